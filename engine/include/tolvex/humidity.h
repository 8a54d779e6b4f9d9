// Humidity conversion: GET_HUMIDITYCONVERT.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Which statement of moisture THumidityInRec::Mode gives.
enum : int32_t {
  HUMIDITY_MODE_MIXRATIO = 0,
  HUMIDITY_MODE_RELHUM = 1,
  HUMIDITY_MODE_DEWPOINT_ATM = 2,
  HUMIDITY_MODE_DEWPOINT_PRESS = 3,
};

// Input of GET_HUMIDITYCONVERT: one statement of the moisture of compressed
// air at Press and Temp.
struct THumidityInRec {
  int32_t Mode;          // 0 mixing ratio, 1 relative humidity, 2 atmospheric dew point, 3 pressure dew point
  double MixRatio;       // kg water per kg dry air (Mode 0)
  double RelHum;         // % (Mode 1)
  double DewPointAtm;    // degrees C, at atmospheric pressure (Mode 2)
  double DewPointPress;  // degrees C, at the air's pressure (Mode 3)
  double Press;          // MPa gauge
  double Temp;           // degrees C
};

// All four statements, same units.
struct THumidityOutRec {
  double MixRatio;
  double RelHum;
  double DewPointAtm;
  double DewPointPress;
};

#pragma pack(pop)

static_assert(sizeof(THumidityInRec) == 52);
static_assert(offsetof(THumidityInRec, MixRatio) == 4);
static_assert(offsetof(THumidityInRec, RelHum) == 12);
static_assert(offsetof(THumidityInRec, DewPointAtm) == 20);
static_assert(offsetof(THumidityInRec, DewPointPress) == 28);
static_assert(offsetof(THumidityInRec, Press) == 36);
static_assert(offsetof(THumidityInRec, Temp) == 44);
static_assert(sizeof(THumidityOutRec) == 32);
static_assert(offsetof(THumidityOutRec, DewPointAtm) == 16);

// Converts the moisture statement of In.Mode into all four. Dew points are
// found in steps of 0.01 degrees from -100 upwards (the relative humidity
// is held to 0..100). 0 done; -1 a Mode outside 0..3 (nothing written), a
// fault, or a vapour pressure that no temperature reaches (the fields
// written before stay).
TOLVEX_API int32_t GET_HUMIDITYCONVERT(const THumidityInRec* In, THumidityOutRec* Out) noexcept;
