// Flow characteristic of gas, liquid and steam: GET_RYURYOCOND.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Media of TRyuryoCondInRec::Fluid.
enum : int32_t {
  RYURYO_FLUID_AIR = 0,
  RYURYO_FLUID_LIQUID = 1,
  RYURYO_FLUID_STEAM = 2,
  RYURYO_FLUID_GAS = 3,  // gas of specific gravity GasG (air = 1)
};

// Sought quantities of TRyuryoCondInRec::Target.
enum : int32_t {
  RYURYO_TARGET_Q = 0,
  RYURYO_TARGET_C = 1,
  RYURYO_TARGET_S = 2,
  RYURYO_TARGET_P1 = 3,
  RYURYO_TARGET_P2 = 4,
  RYURYO_TARGET_AV = 5,
  RYURYO_TARGET_DP = 6,
};

// One flow element and the quantity sought, in calculation units: MPa gauge,
// degrees C, dm3/min (ANR) for gases, C in dm3/(s bar), S in mm2, Av in m2.
struct TRyuryoCondInRec {
  int32_t Fluid;   // 0 air, 1 liquid, 2 saturated steam, 3 gas of gravity GasG
  int32_t Kind;    // gases: 0 through C and b, 1 through S; liquid and steam: 1
  int32_t Target;  // 0 Q, 1 C, 2 S, 3 P1, 4 P2, 5 Av, 6 dP
  double C;        // sonic conductance
  double b;        // critical pressure ratio (set to 0.5 for air through S)
  double P1;       // upstream pressure
  double P2;       // downstream pressure
  double T;        // temperature
  double Q;        // flow
  double S;        // effective area
  double Av;       // flow factor
  double dP;       // pressure drop of a liquid
  double LiquidG;  // specific gravity of the liquid
  double GasG;     // specific gravity of the gas
  int32_t Points;  // curve points N (at least 3)
  double* CurveQ;  // N flows, filled by the engine
  double* CurveP;  // N pressure ratios P2/P1 absolute (liquid: pressure drops)
};

#pragma pack(pop)

static_assert(offsetof(TRyuryoCondInRec, Target) == 8);
static_assert(offsetof(TRyuryoCondInRec, C) == 12);
static_assert(offsetof(TRyuryoCondInRec, b) == 20);
static_assert(offsetof(TRyuryoCondInRec, P1) == 28);
static_assert(offsetof(TRyuryoCondInRec, P2) == 36);
static_assert(offsetof(TRyuryoCondInRec, T) == 44);
static_assert(offsetof(TRyuryoCondInRec, Q) == 52);
static_assert(offsetof(TRyuryoCondInRec, S) == 60);
static_assert(offsetof(TRyuryoCondInRec, Av) == 68);
static_assert(offsetof(TRyuryoCondInRec, dP) == 76);
static_assert(offsetof(TRyuryoCondInRec, LiquidG) == 84);
static_assert(offsetof(TRyuryoCondInRec, GasG) == 92);
static_assert(offsetof(TRyuryoCondInRec, Points) == 100);
static_assert(offsetof(TRyuryoCondInRec, CurveQ) == 104);
static_assert(offsetof(TRyuryoCondInRec, CurveP) == 104 + sizeof(double*));
static_assert(sizeof(TRyuryoCondInRec) == 104 + 2 * sizeof(double*));

// Solves the element's flow equation for Target into *Result and fills the
// N-point curve (point N - 2 the operating point, N - 1 the end point).
//   0     solved (a gas Target without a formula solves nothing: *Result
//         untouched, curve from the given values)
//   -1    formula not evaluable, a pressure search left its range, a liquid
//         or steam Target without a formula, Points below 3 or arrays
//         shorter than Points, a non-finite search input
//   -2    the flow through C and b faulted while Q was sought
//   -3    Kind 0 with C not above 0 (tested first; nothing done)
//   -1001 Fluid outside 0..3, or the steam search left its range
//   -1002 a fault inside the steam search
// Writes back b = 0.5 for air through S. After a failed pressure search
// *Result holds the last flow evaluated; other failures leave it untouched.
TOLVEX_API int32_t GET_RYURYOCOND(TRyuryoCondInRec* In, double* Result) noexcept;
