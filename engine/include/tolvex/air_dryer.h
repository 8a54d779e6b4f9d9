// Air dryer check: GET_AIRDRYER_CHECK.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Kinds of TAirdryerRec::DryerType.
enum : int32_t {
  DRYER_REFRIGERATED = 1,
  DRYER_HEATLESS = 2,
  DRYER_MEMBRANE = 3,
};

// One pressure band of the outlet dew-point curves (heatless, membrane):
// T(x) = K1 x2 + K2 x + K3 at band pressure P.
struct TAirdryerPressBand {
  double P;
  double K1, K2, K3;
};

// One dryer model and the operating point (degrees C, MPa, dm3/min ANR).
struct TAirdryerRec {
  int32_t DryerType;    // 1 refrigerated, 2 heatless, 3 membrane
  double InletTemp;     // TI
  double Press;         // P
  double OutTemp;       // TO (refrigerated)
  double DewLimit;      // highest allowed outlet dew point (heatless, membrane)
  double Flow;          // Q
  double AmbientTemp;   // TE (refrigerated)
  int32_t Reserved;
  double RatedFlow;     // rated capacity (refrigerated)
  double PurgePress2, PurgePress1;
  double PurgeFlow2, PurgeFlow1;  // purge flow at PurgePress2 and PurgePress1
  double TiTable[8];    // inlet-temperature breakpoints, ascending
  double TeTable[5];    // ambient-temperature breakpoints, ascending
  double Spare[3];
  double ToTable[3];    // outlet-temperature breakpoints, ascending
  double FactorCode[120];   // keys i x 100 + j x 10 + k of the correction factors
  double FactorValue[120];  // factor of each key
  double KpValue[10];   // pressure factors
  double KpPress[10];   // their pressure breakpoints, ascending
  TAirdryerPressBand Band[3];
  double MemTemp[9];    // inlet-temperature breakpoints of the membrane factor
  double MemFactor[9];  // membrane flow factors
  int32_t Verdict;      // out: 1 the model fits, 0 it does not
  double TotalFlow;     // out: flow including purge air (heatless, membrane)
};

#pragma pack(pop)

static_assert(sizeof(TAirdryerPressBand) == 32);
static_assert(sizeof(TAirdryerRec) == 2580);
static_assert(offsetof(TAirdryerRec, InletTemp) == 4);
static_assert(offsetof(TAirdryerRec, AmbientTemp) == 44);
static_assert(offsetof(TAirdryerRec, RatedFlow) == 56);
static_assert(offsetof(TAirdryerRec, PurgeFlow1) == 88);
static_assert(offsetof(TAirdryerRec, TiTable) == 96);
static_assert(offsetof(TAirdryerRec, TeTable) == 160);
static_assert(offsetof(TAirdryerRec, ToTable) == 224);
static_assert(offsetof(TAirdryerRec, FactorCode) == 248);
static_assert(offsetof(TAirdryerRec, FactorValue) == 1208);
static_assert(offsetof(TAirdryerRec, KpValue) == 2168);
static_assert(offsetof(TAirdryerRec, KpPress) == 2248);
static_assert(offsetof(TAirdryerRec, Band) == 2328);
static_assert(offsetof(TAirdryerRec, MemTemp) == 2424);
static_assert(offsetof(TAirdryerRec, MemFactor) == 2496);
static_assert(offsetof(TAirdryerRec, Verdict) == 2568);
static_assert(offsetof(TAirdryerRec, TotalFlow) == 2572);

// Checks the model; 0 when the check was made (result in Verdict, and
// TotalFlow for a fitting heatless or membrane dryer). Failures: -1 unknown
// DryerType or a fault; -101/-102/-103 TI/TE/TO outside its table; -104 the
// factor interpolation faulted; -201 P outside KpPress, -202 a fault once its
// band was found; -301 P below the first band pressure, -302 a fault once the
// band was found; -401 TI outside MemTemp, -402 a fault once its band was
// found.
TOLVEX_API int32_t GET_AIRDRYER_CHECK(TAirdryerRec* Rec) noexcept;
