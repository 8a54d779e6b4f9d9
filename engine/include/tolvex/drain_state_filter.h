// Drain, change of state, filter check: GET_DORENCONVERT, GET_AIRSTATECHANGE, GET_AIRFILTER_CHECK.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Input of GET_DORENCONVERT (MPa gauge, degrees C, m3 ANR).
struct TDrainInRec {
  int32_t OutputKind;     // 0 amount for AirQuantity, 1 amount per m3
  double InletPress;
  double InletTemp;       // InputKind 1
  int32_t InputKind;      // 0 mixing ratio, 1 relative humidity, 2 atmospheric dew point, 3 pressure dew point
  double MixingRatio;     // kg water per kg dry air (InputKind 0)
  double RelHumidity;     // % (InputKind 1)
  double AtmDewPoint;     // degrees C (InputKind 2)
  double PressDewPoint;   // degrees C at InletPress (InputKind 3)
  double OutletPress;
  double OutletDewPoint;  // degrees C at OutletPress
  double AirQuantity;     // m3 ANR
};

// Input of GET_AIRSTATECHANGE (MPa gauge, degrees C). The exponent follows
// the one-byte flag without alignment.
struct TStateChangeInRec {
  int32_t Process;  // held quantity: 0 pressure, 1 temperature, 2 volume
  double Press1;
  double Temp1;
  double Volume1;
  int32_t Sought;   // 0 final pressure, 1 final temperature, 2 final volume
  double Press2;
  double Temp2;
  double Volume2;
  uint8_t Polytropic;  // 0 ideal-gas relation, else polytropic with Exponent
  double Exponent;
};

// Output of GET_AIRSTATECHANGE: only the sought value is non-zero.
struct TStateChangeOutRec {
  double Press2;
  double Temp2;
  double Volume2;
};

inline constexpr int32_t kFilterCheckPoints = 10;

// A model's characteristic curve looked up at Value against Limit.
struct TFilterCheckRec {
  double Value;
  double Limit;
  int32_t PointCount;  // points used; at most the first 10
  double X[kFilterCheckPoints];  // ascending
  double Y[kFilterCheckPoints];
  int32_t Verdict;     // out: 1 the interpolated y reaches Limit
};

#pragma pack(pop)

static_assert(sizeof(TDrainInRec) == 80);
static_assert(offsetof(TDrainInRec, InletPress) == 4);
static_assert(offsetof(TDrainInRec, InputKind) == 20);
static_assert(offsetof(TDrainInRec, MixingRatio) == 24);
static_assert(offsetof(TDrainInRec, OutletPress) == 56);
static_assert(offsetof(TDrainInRec, AirQuantity) == 72);

static_assert(sizeof(TStateChangeInRec) == 65);
static_assert(offsetof(TStateChangeInRec, Press1) == 4);
static_assert(offsetof(TStateChangeInRec, Volume1) == 20);
static_assert(offsetof(TStateChangeInRec, Sought) == 28);
static_assert(offsetof(TStateChangeInRec, Press2) == 32);
static_assert(offsetof(TStateChangeInRec, Volume2) == 48);
static_assert(offsetof(TStateChangeInRec, Polytropic) == 56);
static_assert(offsetof(TStateChangeInRec, Exponent) == 57);
static_assert(sizeof(TStateChangeOutRec) == 24);

static_assert(sizeof(TFilterCheckRec) == 184);
static_assert(offsetof(TFilterCheckRec, PointCount) == 16);
static_assert(offsetof(TFilterCheckRec, X) == 20);
static_assert(offsetof(TFilterCheckRec, Y) == 100);
static_assert(offsetof(TFilterCheckRec, Verdict) == 180);

// Condensate (g) falling out between inlet and outlet humidity: Out[0] for
// AirQuantity (OutputKind 0) or Out[1] per m3 (OutputKind 1); both are set
// to 0 first and the chosen one is written only when positive. 0; -1 an
// input or output kind outside the lists, or a fault.
TOLVEX_API int32_t GET_DORENCONVERT(const TDrainInRec* In, double* Out) noexcept;

// Final pressure, temperature or volume of a change of state. 0; -1 a
// Process outside 0..2 or a Sought not allowed for it (Out all zero), or a
// fault (Out not written).
TOLVEX_API int32_t GET_AIRSTATECHANGE(const TStateChangeInRec* In, TStateChangeOutRec* Out) noexcept;

// Verdict from the curve (X, Y) at Value over the first PointCount points
// (all ten when it is larger, none when it is below 1). 0 with Verdict set;
// -3 Value at or beyond the last point used (Verdict not written); -1 a
// fault.
TOLVEX_API int32_t GET_AIRFILTER_CHECK(TFilterCheckRec* Rec) noexcept;
