// Tank charge and discharge: GET_TANKINOUT.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Situations of TTankInOutInRec::TYPEID.
enum : int32_t {
  TANK_CHARGE = 0,
  TANK_DISCHARGE = 1,
  TANK_TO_TANK = 2,
  TANK_CHARGE_DISCHARGE = 3,
};

// Input and output of GET_TANKINOUT. Pressures MPa gauge, temperatures
// degrees C, volumes dm3, times s, flows dm3/min (ANR), C in dm3/(s bar).
// The curves are caller-owned arrays with their length stored in front;
// the caller sizes those the TYPEID fills to StepCount (CurveTime, CurveIso,
// CurveAdia; for TYPEID 2 also CurveIsoB, CurveAdiaB) and clears the result
// block before the call.
struct TTankInOutInRec {
  int32_t TYPEID;      // 0 charge, 1 discharge, 2 tank to tank, 3 charge and discharge cycle
  int32_t StepCount;   // simulation steps = length of every curve
  double P0;           // initial pressure (tank 1)
  double P0B;          // initial pressure of tank 2 (TYPEID 2)
  double V;            // tank volume (tank 1)
  double VB;           // volume of tank 2 (TYPEID 2)
  double T;            // supply temperature, also the initial tank temperature
  double H_PRESS;      // exhaust (downstream) pressure
  double J_PRESS;      // supply pressure
  double C;            // flow element: supply side (0, 3), exhaust side (1), between tanks (2)
  double b;
  double C2;           // consumer side, TYPEID 3
  double b2;
  double Q1;           // supply flow, TYPEID 3 with SupplyByC 0
  double Q21;          // consumption in on-phase 1, TYPEID 3 with ExhaustByC 0
  double Q22;          // consumption in on-phase 2
  int32_t SupplyByC;   // TYPEID 3: 1 supply through C, b; 0 by Q1
  int32_t ExhaustByC;  // TYPEID 3: 1 consumption through C2, b2; 0 by Q21/Q22
  double On1TimeQ;     // on-phase durations when ExhaustByC is 0
  double On2TimeQ;
  double On1TimeC;     // on-phase durations when ExhaustByC is 1
  double On2TimeC;
  double Off1Time;
  double Off2Time;
  int32_t Reserved;    // not used
  double* CurveTime;   // time after each step
  double* CurveIso;    // isothermal pressure (tank 1)
  double* CurveAdia;   // adiabatic pressure (tank 1)
  double* CurveIsoB;   // isothermal pressure of tank 2 (TYPEID 2)
  double* CurveAdiaB;  // adiabatic pressure of tank 2 (TYPEID 2)
  // Results; only the fields of the TYPEID computed are written.
  double ResIsoPress;          // 0, 1, 2: final tank-1 pressure, isothermal
  double ResIsoTimeCharge;     // 0
  double ResIsoTimeDischarge;  // 1
  double ResIsoTimeTank;       // 2
  double ResIsoOn1C;           // 3 with ExhaustByC 1: pressure at the end of on-phase 1
  double ResIsoOn2C;
  double ResIsoOff1;           // 3: pressure at the end of off-phase 1
  double ResIsoOff2;
  double ResIsoOn1Q;           // 3 with ExhaustByC 0
  double ResIsoOn2Q;
  double ResAdiaPress;
  double ResAdiaTimeCharge;
  double ResAdiaTimeDischarge;
  double ResAdiaTimeTank;
  double ResAdiaOn1C;
  double ResAdiaOn2C;
  double ResAdiaOff1;
  double ResAdiaOff2;
  double ResAdiaOn1Q;
  double ResAdiaOn2Q;
  double CallerReserved;  // the caller's; the engine does not use it
  double ViewTime;        // the calculator's view point; not read or written here
  double ViewPress1;
  double ViewPress2;
};

#pragma pack(pop)

static_assert(offsetof(TTankInOutInRec, StepCount) == 4);
static_assert(offsetof(TTankInOutInRec, P0) == 8);
static_assert(offsetof(TTankInOutInRec, J_PRESS) == 56);
static_assert(offsetof(TTankInOutInRec, Q22) == 112);
static_assert(offsetof(TTankInOutInRec, SupplyByC) == 120);
static_assert(offsetof(TTankInOutInRec, ExhaustByC) == 124);
static_assert(offsetof(TTankInOutInRec, On1TimeQ) == 128);
static_assert(offsetof(TTankInOutInRec, Off2Time) == 168);
static_assert(offsetof(TTankInOutInRec, Reserved) == 176);
static_assert(offsetof(TTankInOutInRec, CurveTime) == 180);
static_assert(offsetof(TTankInOutInRec, ResIsoPress) == 180 + 5 * sizeof(double*));
static_assert(offsetof(TTankInOutInRec, ResAdiaPress) == 180 + 5 * sizeof(double*) + 80);
static_assert(offsetof(TTankInOutInRec, ViewPress2) == 180 + 5 * sizeof(double*) + 184);
static_assert(sizeof(TTankInOutInRec) == 180 + 5 * sizeof(double*) + 192);

// Simulates the tank pressure over StepCount steps, isothermal and
// adiabatic, into the curves and the result block. 0 done (a run that never
// reaches its end leaves its time and pressure results at 0); TYPEID 3:
// -100 - 10 x phase (0..3) - run (0 isothermal, 1 adiabatic) when a phase
// cannot be completed; -1 for StepCount below 1, a curve the TYPEID fills
// shorter than StepCount (nothing written), a TYPEID outside 0..3, or a
// fault.
TOLVEX_API int32_t GET_TANKINOUT(TTankInOutInRec* In) noexcept;
