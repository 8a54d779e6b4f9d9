// The counts the exports accept, in one place.
//
// Each bound admits everything the suite's windows can send and lies far
// above any real installation; it keeps a mistyped or damaged count from
// running a calculation for minutes or passing a meaningless result off as
// success. An export refuses a count outside its range with -1 before it
// writes anything. Counts that size a caller's array are also compared with
// the array's stored length (see DynArray.h).
#pragma once

#include <cstdint>

namespace tolvex {

// Air consumption (GET_KUUKISYOUHI): the window's items allow up to 10 000
// systems, 1 000 000 actuating cycles and 1000 nozzles; 0 is a valid count
// (the consumption is then 0).
inline constexpr int32_t kMaxSystemCount = 10000;
inline constexpr int32_t kMaxActuatingCycles = 1000000;
inline constexpr int32_t kMaxNozzleCount = 1000;

// Flow characteristic curve (GET_RYURYOCOND Points, at least 3): the GLS and
// flow windows draw 500 points, the upstream-piping walk 4.
inline constexpr int32_t kMaxCurvePoints = 100000;

// Conductance composition (GET_CONDMIX Count): the record's 21 elements; 0
// and 1 give element 1 alone. The calculators compose at most 10.
// (kCondMixMaxElements in cond_mix.h.)

// Air-blow jet (GET_AIRBLOW_CALC): the window draws 400 curve points and
// allocates the profile count GET_AIRBLOW_USECOUNT gives (at most 306), or
// 5000 when it gives none.
inline constexpr int32_t kMaxJetCurvePoints = 100000;
inline constexpr int32_t kMaxJetProfilePoints = 100000;

// Tank simulation (GET_TANKINOUT StepCount, at least 1): the window
// simulates 1000 steps.
inline constexpr int32_t kMaxTankSteps = 100000;

// Upstream piping (GET_UPPERPIPESENTEI_1/_2, GET_UPPERPIPE_SPCALC EndCount;
// GET_UPPERPIPE_COND Branches of a header, kinds 2 and 3): a blow header
// carries a handful of end pipes, ten in the heaviest case the calculation
// is sized for; the windows give no larger limit.
inline constexpr int32_t kMaxEndPipes = 100;
// Nozzles on one end pipe (NozzlesPerEnd, at least 1).
inline constexpr int32_t kMaxNozzlesPerEnd = 1000;

// Booster check (GET_ZOUATUBEN_CHECK MAX_DAISU, at least 1): boosters
// working in parallel on one line.
inline constexpr int32_t kMaxBoosters = 100;

// Pipe network (GET_KANROCALC): nodes and branches from the arrays' stored
// lengths, nozzles per node (Nn, 0 allowed). The node matrix is solved by
// elimination in every relaxation step, so the node count also bounds the
// time of a network that does not settle (a few seconds at the limit).
inline constexpr int32_t kMaxNetworkNodes = 200;
inline constexpr int32_t kMaxNetworkBranches = 1000;
inline constexpr int32_t kMaxNozzlesPerNode = 1000;

// Filter curve (GET_AIRFILTER_CHECK PointCount): the record's 10 points; 0
// uses none.
inline constexpr int32_t kMaxFilterPoints = 10;

// True when lo <= n <= hi.
constexpr bool CountWithin(int32_t n, int32_t lo, int32_t hi) { return n >= lo && n <= hi; }

}  // namespace tolvex
