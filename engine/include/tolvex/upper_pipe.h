// Upstream piping selection and pressure distribution: GET_UPPERPIPESENTEI_1/_2/_3, GET_UPPERPIPE_COND, GET_UPPERPIPE_SPCALC.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// The blow circuit and what the selection derives for it, in calculation
// units: MPa gauge, pipe lengths m, diameters mm, C in dm3/(s bar), flows
// dm3/min (ANR), degrees C. Several exports write results into it.
struct TUpperPipeInRec {
  int32_t PressKind;      // 1: WorkPress given, NozzlePress derived; else NozzlePress given
  double NozzlePress;     // P4 (written by _1 for PressKind 1, stepped by _SPCALC)
  double WorkPress;       // P5, impinging pressure on the work
  double Distance;        // nozzle to work, in the unit of NozzleDia
  double NozzleDia;       // d
  int32_t PressKind2;     // set by the characteristic calculator; not read
  int32_t RequiredKind;   // 0: CondRatio given; else PressDrop given
  double CondRatio;       // required upstream / nozzle conductance
  double PressDrop;       // allowed pressure drop
  double NozzleB;         // critical pressure ratio of the nozzles
  double UpperB;          // critical pressure ratio of the upstream part
  double Temp;            // air temperature (_SPCALC sets 20)
  int32_t UseRegulator;   // 1: a regulator at the supply
  int32_t ValveOnMain;    // 1: valve on the main pipe; 0: one at each end pipe
  int32_t Symmetric;      // not 0: the main pipe feeds the middle of the header
  int32_t EndCount;       // end pipes n
  int32_t NozzlesPerEnd;  // nozzles on each end pipe
  double SupplyPress;
  double LengthA;  // main pipe
  double LengthB;  // one middle segment between end pipes
  double LengthC;  // one end pipe
  double RES_VALVE_Q;       // not written by the engine
  double RES_VALVE_PRESS;   // required pressure upstream of the valve
  double RES_VALVE_C;       // required valve conductance
  double RES_MAINPIPE_C;    // required main-pipe C (input of _SPCALC)
  double RES_EDAKANPIPE_C;  // required middle-segment C (input of _SPCALC)
  double RES_EDAPIPE_C;     // required end-pipe C (input of _SPCALC)
  double NozzleC;           // conductance of the nozzles of one end pipe
};

// The chosen parts and the pressures along the circuit.
struct TUpperPipeOutRec {
  double ValveC, ValveB;              // chosen valve (input of _2)
  double MainDia, MainK1, MainB;      // main pipe: inner diameter, friction K1, b
  double MidDia, MidK1, MidB;         // middle segment
  double EndDia, EndK1, EndB;         // end pipe
  double Spare;                       // not used
  double Consumption;                 // flow of all nozzles
  double PressLoss;                   // RES_PRESS - RES_NOZZLE_MIN
  double ConductanceRatio;            // upstream C / C of all nozzles
  double RES_PRESS;                   // P1, supply side (after the regulator)
  double RES_MAIN_P;                  // P2, main-pipe outlet
  double RES_EDA_MIN, RES_EDA_MAX;    // P3, end-pipe inlets
  double RES_NOZZLE_MIN, RES_NOZZLE_MAX;  // P4, nozzle inlets
  double RES_WORKP_MIN, RES_WORKP_MAX;    // P5, on the work
};

#pragma pack(pop)

static_assert(sizeof(TUpperPipeInRec) == 192);
static_assert(offsetof(TUpperPipeInRec, NozzlePress) == 4);
static_assert(offsetof(TUpperPipeInRec, NozzleDia) == 28);
static_assert(offsetof(TUpperPipeInRec, PressKind2) == 36);
static_assert(offsetof(TUpperPipeInRec, RequiredKind) == 40);
static_assert(offsetof(TUpperPipeInRec, CondRatio) == 44);
static_assert(offsetof(TUpperPipeInRec, Temp) == 76);
static_assert(offsetof(TUpperPipeInRec, UseRegulator) == 84);
static_assert(offsetof(TUpperPipeInRec, EndCount) == 96);
static_assert(offsetof(TUpperPipeInRec, NozzlesPerEnd) == 100);
static_assert(offsetof(TUpperPipeInRec, SupplyPress) == 104);
static_assert(offsetof(TUpperPipeInRec, LengthC) == 128);
static_assert(offsetof(TUpperPipeInRec, RES_VALVE_Q) == 136);
static_assert(offsetof(TUpperPipeInRec, RES_EDAPIPE_C) == 176);
static_assert(offsetof(TUpperPipeInRec, NozzleC) == 184);
static_assert(sizeof(TUpperPipeOutRec) == 184);
static_assert(offsetof(TUpperPipeOutRec, MainDia) == 16);
static_assert(offsetof(TUpperPipeOutRec, MidB) == 56);
static_assert(offsetof(TUpperPipeOutRec, EndB) == 80);
static_assert(offsetof(TUpperPipeOutRec, Consumption) == 96);
static_assert(offsetof(TUpperPipeOutRec, RES_PRESS) == 120);
static_assert(offsetof(TUpperPipeOutRec, RES_NOZZLE_MIN) == 152);
static_assert(offsetof(TUpperPipeOutRec, RES_WORKP_MAX) == 176);

// Required valve and pipe conductances for the nozzles (into In's RES_
// fields and NozzleC; NozzlePress derived for PressKind 1) and RES_PRESS.
// 0; -101 the supply cannot reach the required ratio (no RES_ written);
// -1 a fault. The exports of the circuit refuse (-1, nothing written) an
// EndCount or a NozzlesPerEnd below 1; an EndCount of 1 is one end pipe.
TOLVEX_API int32_t GET_UPPERPIPESENTEI_1(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept;

// Pressures along the chosen circuit (Out's parts) from In's NozzlePress.
// 0, or -1 when the circuit cannot be composed or walked (also when the walk
// would take more than 1e8 flow evaluations, about a second, or its header
// more than 4e6 compositions), or on a fault; -1 with nothing written for
// an EndCount or a NozzlesPerEnd below 1.
TOLVEX_API int32_t GET_UPPERPIPESENTEI_2(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept;

// PressLoss = RES_PRESS - RES_NOZZLE_MIN. `Unused` is not read. 0; -1 when
// the difference is not finite (PressLoss not written), when the debug line
// fails or Out is null.
TOLVEX_API int32_t GET_UPPERPIPESENTEI_3(void* Unused, TUpperPipeOutRec* Out) noexcept;

// Conductance of a pipe: kinds 1 and 4 over Length, kind 2 over Length x
// (Branches - 1), kind 3 over half that (the bore's C0 for one branch); -2
// for a Kind outside 1..4, -1 for kind 2 or 3 with Branches below 1 or on a
// fault. Kinds 1 and 4 do not read Branches.
TOLVEX_API double GET_UPPERPIPE_COND(int32_t Kind, double Length, double K1, double InnerDia,
                                     int32_t Branches) noexcept;

// Pressure distribution of a circuit given by its pipe conductances
// (In's RES_..._C, Out's MainB, MidB, EndB): steps NozzlePress by 0.001 MPa
// until the supply is needed. Writes In's NozzleC, Temp (20), NozzlePress.
// 0; -1 composition (also beyond 4e6 compositions) or fault; -101 no
// nozzle pressure found (also when the walks would take more than 1e8 flow
// evaluations, about a second); -102 the upstream part cannot be composed.
// An EndCount or a NozzlesPerEnd below 1: -1, nothing written.
TOLVEX_API int32_t GET_UPPERPIPE_SPCALC(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept;
