// The blow circuit of the upstream-piping exports: a supply, a main pipe,
// optionally a valve, a header of end pipes joined by middle segments, and
// the nozzles of each end pipe. Reduced to one conductance by composition,
// or walked from the nozzle pressure back to the supply with the flow
// solver.
#pragma once

#include <cstdint>

#include "tolvex/DynArray.h"
#include "tolvex/cond_mix.h"
#include "tolvex/flow_characteristic.h"
#include "tolvex/upper_pipe.h"

namespace tolvex {

// One flow element: sonic conductance and critical pressure ratio.
struct CondB {
  double C;
  double b;
};

// Working values shared by the composition and the walk.
struct TUpperPipeWork {
  double CMain;        // main pipe
  double CMid;         // one middle segment
  double CEnd;         // one end pipe
  double Spare;
  double PMainOut;     // main-pipe outlet (header at the branch nearest the main pipe)
  double PBranchMin;   // end-pipe inlets
  double PBranchMax;
  double PNozzleMin;   // nozzle inlets
  double PNozzleMax;
  double PSupplyCalc;  // pressure needed at the supply, at most SupplyPress
  double FlowTotal;    // flow of all nozzles
};

// What the circuit holds.
enum CircuitMode : int32_t {
  CIRCUIT_WITH_VALVE = 1,    // with its valve; the composition leaves the nozzles out
  CIRCUIT_WITH_NOZZLES = 2,  // without valve; the composition includes the nozzles
  CIRCUIT_UPSTREAM = 3,      // composition only: pipes without valve and nozzles
};

// Flow evaluations one export call may make (about a second). The heaviest
// real circuits (30 end pipes at 2 MPa, ten at 4 MPa) need under 8e7;
// without a limit a circuit far outside them (an absurd supply pressure, a
// hundred end pipes, pipes of no size) walks for hours.
inline constexpr int64_t kMaxCircuitEvaluations = 100000000;

// Compositions one export call may make: about two per end pipe and
// circuit, so up to two million end pipes are composed (more than the walk
// could take within its evaluations) and a larger header fails in a fraction
// of a second instead of composing for minutes.
inline constexpr int64_t kMaxCircuitCompositions = 4000000;

// The nested flow and composition calls of one export call, with their
// records set up once: every solve goes through RyuryoCond (air through C
// and b, 4 curve points) and every composition through CondMix (two
// elements), as a calculator would call them. Once `budget` evaluations
// are spent every further solve fails, and every composition once
// kMaxCircuitCompositions are made.
class CircuitSolver {
 public:
  explicit CircuitSolver(double T, int64_t budget = kMaxCircuitEvaluations);

  // e upstream of f (series) or side by side; non-zero when CondMix fails.
  int32_t Series(CondB e, CondB f, CondB& out) { return Compose(0, e, f, out); }
  int32_t Parallel(CondB e, CondB f, CondB& out) { return Compose(1, e, f, out); }

  // Flow of e from P1 to P2; the upstream pressure that passes Q with P2
  // downstream; the downstream pressure that passes Q from P1. Non-zero
  // when the solver fails (its searches give up above 100 MPa).
  int32_t Flow(CondB e, double P1, double P2, double& Q);
  int32_t Upstream(CondB e, double Q, double P2, double& P1) { return Search(RYURYO_TARGET_P1, e, Q, P2, P1); }
  int32_t Downstream(CondB e, double Q, double P1, double& P2) { return Search(RYURYO_TARGET_P2, e, Q, P1, P2); }

  // Flow evaluations made so far: search steps, direct flows and curve
  // points.
  int64_t Evaluations() const { return evaluations_; }

 private:
  int32_t Compose(int32_t pattern, CondB e, CondB f, CondB& out);
  int32_t Solve(int32_t target, CondB e, double& result);
  int32_t Search(int32_t target, CondB e, double Q, double from, double& found);

  TDynArrayF64 curveQ_, curveP_;
  TRyuryoCondInRec flow_{};
  TCondMixInRec mix_{};
  TCondMixOutRec mixOut_{};
  int64_t evaluations_ = 0;
  int64_t budget_;
  int64_t compositions_ = 0;
};

// The circuit of In and Out with the conductances of `w` and a half middle
// segment of conductance halfMidC, reduced to one element. 0, or -1 when a
// composition fails or the mode is not 1..3.
int32_t ComposeCircuit(int32_t mode, const TUpperPipeInRec& in, const TUpperPipeOutRec& out,
                       const TUpperPipeWork& w, double halfMidC, CircuitSolver& solver, CondB& result);

// Pressures from In's NozzlePress at the farthest branch back to the supply
// (modes 1 and 2) into w. 0, or -1 when a flow or composition call fails or
// the mode is not 1 or 2. Clears the debug switch while it works and writes
// its own lines when `log` is set.
int32_t PressureWalk(int32_t mode, const TUpperPipeInRec& in, const TUpperPipeOutRec& out, TUpperPipeWork& w,
                     double halfMidC, bool log, CircuitSolver& solver);

// GET_UPPERPIPESENTEI_2 and GET_UPPERPIPE_SPCALC, also telling how many flow
// evaluations the call made when `evaluations` is given, with a budget of
// evaluations of the caller's choice.
int32_t UpperPipeSentei2(TUpperPipeInRec* In, TUpperPipeOutRec* Out, int64_t* evaluations,
                         int64_t budget = kMaxCircuitEvaluations) noexcept;
int32_t UpperPipeSpCalc(TUpperPipeInRec* In, TUpperPipeOutRec* Out, int64_t* evaluations,
                        int64_t budget = kMaxCircuitEvaluations) noexcept;

}  // namespace tolvex
