// Booster check: GET_ZOUATUBEN_CYLQ, GET_ZOUATUBEN_CHECK.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// One record for both exports (MPa gauge, dm3/min ANR, s, dm3, mm).
struct TZouatubenRec {
  int32_t CheckMode;      // with OptionA/OptionB: check without tank
  double FIRST_PRESS;     // booster inlet pressure P1
  double Press;           // pressure required at the cylinders P
  double USE_RYURYO_Q;    // required flow Q
  int32_t OptionA, OptionB;
  int32_t MAX_DAISU;      // number of boosters n, at least 1
  int32_t Side;           // 0 push (full bore), 1 pull (annulus), 2 both
  int32_t CylType;        // cylinder type 0..6
  double Bore, Stroke, RodDia;
  double CylCount;        // cylinders moving together
  int32_t Reserved;
  double PushTime;        // push stroke duration
  double PushLimit;       // longest allowed refill time after a push stroke
  double PullTime;        // pull stroke duration
  double PullLimit;       // longest allowed refill time after a pull stroke
  double Spare1;
  double MaxTankPress;    // highest tank pressure
  double MAX_SET_PRESS;   // highest set pressure of the booster
  double Z_MAX_B_R;       // highest boost ratio
  double Spare2[27];
  double RR[5];           // pressure-ratio breakpoints of the refill table, ascending
  double KRR[5];          // refill times at RR, per 10 dm3 of tank and booster
  int32_t RES_VALUE;      // out: 1 fits, 0 does not fit, 9 fits without tank
  int32_t RES_DAISU;      // out: number of boosters
  double RES_1ST_USE_Q;   // out: flow drawn on the inlet side
  double RES_TANK_MIN_V;  // out: minimum tank volume
  double Spare3;
  int32_t BoosterModel;   // 0..4
};

#pragma pack(pop)

static_assert(sizeof(TZouatubenRec) == 480);
static_assert(offsetof(TZouatubenRec, FIRST_PRESS) == 4);
static_assert(offsetof(TZouatubenRec, OptionA) == 28);
static_assert(offsetof(TZouatubenRec, CylType) == 44);
static_assert(offsetof(TZouatubenRec, Bore) == 48);
static_assert(offsetof(TZouatubenRec, CylCount) == 72);
static_assert(offsetof(TZouatubenRec, PushTime) == 84);
static_assert(offsetof(TZouatubenRec, MaxTankPress) == 124);
static_assert(offsetof(TZouatubenRec, Z_MAX_B_R) == 140);
static_assert(offsetof(TZouatubenRec, RR) == 364);
static_assert(offsetof(TZouatubenRec, KRR) == 404);
static_assert(offsetof(TZouatubenRec, RES_VALUE) == 444);
static_assert(offsetof(TZouatubenRec, RES_1ST_USE_Q) == 452);
static_assert(offsetof(TZouatubenRec, RES_TANK_MIN_V) == 460);
static_assert(offsetof(TZouatubenRec, BoosterModel) == 476);

// Free-air volume (dm3 ANR) of one stroke of the cylinder at Press into
// *RValue. 0; -1 a CylType outside 0..6 or a fault (RValue not written).
TOLVEX_API int32_t GET_ZOUATUBEN_CYLQ(const TZouatubenRec* Rec, double* RValue) noexcept;

// Whether MAX_DAISU boosters of BoosterModel deliver USE_RYURYO_Q at Press,
// directly or with a buffer tank (results in RES_*). 0 the check was made
// (verdict in RES_VALUE); 102 the booster cannot reach Press at any flow, or
// its set pressure does not exceed Press so no tank can buffer; -201, -202,
// -203 refill time too long (push, pull, either with both sides); -301, -302
// a pressure ratio outside RR; -303 a fault while tracing; -1 any other
// fault or an invalid cylinder or side, or (nothing written) a MAX_DAISU
// below 1.
TOLVEX_API int32_t GET_ZOUATUBEN_CHECK(TZouatubenRec* Rec) noexcept;
