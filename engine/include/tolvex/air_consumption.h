// Air consumption of an actuator with its supply tubes: GET_KUUKISYOUHI.
#pragma once

#include <cstddef>

#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Kinds of TKuukiSyouhiInRec::Kind.
enum : int32_t {
  KUUKI_KIND_CYLINDER = 0,
  KUUKI_KIND_ROTARY = 1,
  KUUKI_KIND_GRIPPER = 2,
  KUUKI_KIND_NOZZLE = 3,
};

// Input of GET_KUUKISYOUHI, in calculation units (MPa gauge, degrees C, mm,
// m for tube lengths, cm3 for chamber volumes, s for the blow time).
struct TKuukiSyouhiInRec {
  int32_t Kind;            // 0 cylinder, 1 rotary actuator, 2 air gripper, 3 air-blow nozzle
  int32_t CylinderType;    // 0..6, Kind 0 only
  int32_t GripperType;     // 0 double acting, 1 single NO, 2 single NC; Kind 2 only
  double AmbientTemp;      // degrees C
  int32_t SystemCount;     // multiplier
  int32_t ActuatingCycle;  // multiplier
  double TubeDiaLeft;      // mm
  double TubeDiaRight;     // mm
  double TubeLenLeft;      // m
  double TubeLenRight;     // m
  double SupplyPressLeft;  // MPa gauge
  double SupplyPressRight; // MPa gauge
  double Bore;             // mm
  double RodDia;           // mm
  double Stroke;           // mm
  double VolumeLeft;       // cm3
  double VolumeRight;      // cm3
  double NozzleDia;        // mm
  double NozzlePress;      // MPa gauge
  double BlowTime;         // s per cycle
  int32_t NozzleCount;
};

#pragma pack(pop)

static_assert(sizeof(TKuukiSyouhiInRec) == 144);
static_assert(offsetof(TKuukiSyouhiInRec, AmbientTemp) == 12);
static_assert(offsetof(TKuukiSyouhiInRec, SystemCount) == 20);
static_assert(offsetof(TKuukiSyouhiInRec, TubeDiaLeft) == 28);
static_assert(offsetof(TKuukiSyouhiInRec, Bore) == 76);
static_assert(offsetof(TKuukiSyouhiInRec, VolumeLeft) == 100);
static_assert(offsetof(TKuukiSyouhiInRec, NozzleDia) == 116);
static_assert(offsetof(TKuukiSyouhiInRec, NozzleCount) == 140);

// Free-air consumption (dm3 ANR) of Kind, times systems and cycles (and
// nozzles, Kind 3), into *Result; the counts are not validated. 0 done; -1
// a fault, Kind 3 below -273 degrees C or a Kind outside 0..3 (Result not
// written on failure).
TOLVEX_API int32_t GET_KUUKISYOUHI(const TKuukiSyouhiInRec* In, double* Result) noexcept;
