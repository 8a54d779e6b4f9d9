// The engine interface: every record passed to libtolvex and every export.
//
// Records are packed, fields in the order the calculation declares them;
// arrays inside records are native pointers to element 0 with the length
// stored in front (see DynArray.h). Exports are bound by name. Each returns
// 0 for success and a negative code for failure unless its comment says it
// returns a value; no export keeps state between calls or lets a fault out.
//
// Export directory of the library this interface was taken from, kept for
// reference (ordinals have no meaning here; names are what binds):
//     1 GET_UNITCONVERT          12 GET_PRESS_ENERGY        191 GET_UPPERPIPESENTEI_1
//     2 GET_HUMIDITYCONVERT      13 GET_AIRLOSTCOST         192 GET_UPPERPIPESENTEI_2
//     3 GET_AIRPRESSCOST      14/171 GET_AIRBLOW_SENTEI     193 GET_UPPERPIPESENTEI_3
//     4 GET_MEINPIPE_AK       15/181 GET_AIRBLOW_CALC       194 GET_UPPERPIPE_COND
//     5 GET_ENERGYCONVERT        16 GET_PIPE_C              195 GET_UPPERPIPE_SPCALC
//     6 GET_DORENCONVERT         17 GET_AIRBLOW_USECOUNT    211 GET_GENATUBEN_CHECK
//     7 GET_AIRSTATECHANGE       18 GET_TANKINOUT           231 GET_AIRTANK_VOLRANGE
//     8 GET_KUUKISYOUHI          99 CHECK_CONVERTRANGE      232 GET_AIRTANK_RESULT
//     9 GET_RYURYOCOND          101 GET_DENRYOKUHI          241 GET_AIRDRYER_CHECK
//    10 GET_CONDMIX             102 GET_PRESSAIR            251 GET_AFTERCOOLER_SENTEI
//    11 GET_MEINPIPE_SR                                     261 GET_AIRFILTER_CHECK
//                                                           361 GET_KANROCALC
//                                                           521 GET_ZOUATUBEN_CYLQ
//                                                           522 GET_ZOUATUBEN_CHECK
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"
#include "tolvex/Limits.h"

#include "tolvex/unit_convert.h"
#include "tolvex/simple_calc.h"
#include "tolvex/humidity.h"
#include "tolvex/air_consumption.h"
#include "tolvex/flow_characteristic.h"
#include "tolvex/cond_mix.h"
#include "tolvex/air_blow.h"
#include "tolvex/air_tank.h"
#include "tolvex/aftercooler.h"
#include "tolvex/regulator.h"
#include "tolvex/air_dryer.h"
#include "tolvex/booster.h"
#include "tolvex/tank_charge.h"
#include "tolvex/pipe_network.h"
#include "tolvex/upper_pipe.h"
#include "tolvex/drain_state_filter.h"
