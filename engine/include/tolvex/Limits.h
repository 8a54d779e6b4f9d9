// The counts an export refuses although its formulas would take them.
//
// A count an export's record defines is taken as that export defines it:
// a multiplier multiplies whatever it is, a curve gets as many points as
// its count says (its arrays' stored lengths, see DynArray.h, must hold
// them), a table uses its first entries. A count that a formula divides by
// or loops over is refused below its least meaningful value (no element to
// compose, no end pipe or nozzle, no booster, no curve point), before
// anything is written: a result computed from it would be a failure
// passed off as one. Beyond that an export refuses a count only where it
// would write past an array or run without end; the bounds below are for
// counts whose work grows far faster than the arrays that carry them.
// (The upstream-piping walks stop at a budget of flow evaluations instead,
// see upper_circuit.h.)
#pragma once

#include <cstdint>

namespace tolvex {

// Pipe network (GET_KANROCALC): nodes and branches from the arrays' stored
// lengths. Every relaxation step eliminates the nn x nn node matrix and
// sums each branch's flow history, so a network that does not settle within
// the step limit takes a few seconds at these bounds and hours far beyond
// them; the networks the calculation is made for are small.
inline constexpr int32_t kMaxNetworkNodes = 200;
inline constexpr int32_t kMaxNetworkBranches = 1000;

// True when lo <= n <= hi.
constexpr bool CountWithin(int32_t n, int32_t lo, int32_t hi) { return n >= lo && n <= hi; }

}  // namespace tolvex
