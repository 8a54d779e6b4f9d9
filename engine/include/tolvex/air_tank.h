// Air tank sizing: GET_AIRTANK_VOLRANGE, GET_AIRTANK_RESULT.
#pragma once

#include <cstddef>

#include "tolvex/Exports.h"

#pragma pack(push, 1)

// One record for both exports. Flows dm3/min (ANR), pressures MPa, times s,
// volumes dm3.
struct TAirtankRec {
  int32_t Mode;              // variant (0 or other)
  int32_t ConsumptionGiven;  // 0: Consumption = CycleVolume x 60 / Time
  double PressHigh;          // upper pressure P1
  double PressLow;           // lower pressure P2
  double Supply;             // supply flow Qs
  double Consumption;        // consumption flow Qu
  double SupplyTime;         // second time t2 (GET_AIRTANK_VOLRANGE Mode 0)
  double Time;               // time of the consumption period
  double Spare[3];           // not used
  double CycleVolume;        // air volume (ANR) consumed during Time
  double TankVolume;         // tank volume (GET_AIRTANK_RESULT)
  double ResVolume;          // required tank volume
  double ResVolume2;         // second volume (GET_AIRTANK_VOLRANGE Mode 0)
  double ResPress;           // GET_AIRTANK_RESULT: pressure after the period
  double ResTime;            // GET_AIRTANK_RESULT Mode 0: recovery time
};

#pragma pack(pop)

static_assert(sizeof(TAirtankRec) == 128);
static_assert(offsetof(TAirtankRec, ConsumptionGiven) == 4);
static_assert(offsetof(TAirtankRec, PressHigh) == 8);
static_assert(offsetof(TAirtankRec, Consumption) == 32);
static_assert(offsetof(TAirtankRec, Time) == 48);
static_assert(offsetof(TAirtankRec, Spare) == 56);
static_assert(offsetof(TAirtankRec, CycleVolume) == 80);
static_assert(offsetof(TAirtankRec, TankVolume) == 88);
static_assert(offsetof(TAirtankRec, ResVolume) == 96);
static_assert(offsetof(TAirtankRec, ResTime) == 120);

// Tank volume that bridges Time of consumption above supply between
// PressHigh and PressLow (Mode 0 also ResVolume2 for SupplyTime). 0 done;
// -3 consumption not above supply or PressHigh below PressLow (Mode 0) /
// not above it (other modes); -1 a non-positive input or a fault.
// Writes Consumption back when ConsumptionGiven is 0.
TOLVEX_API int32_t GET_AIRTANK_VOLRANGE(TAirtankRec* Rec) noexcept;

// Pressure left in TankVolume after Time (ResPress) and, Mode 0, the time
// the supply needs to refill it (ResTime). 0 done, -1 a fault.
TOLVEX_API int32_t GET_AIRTANK_RESULT(TAirtankRec* Rec) noexcept;
