// Composition and pressure walk of the blow circuit (see upper_circuit.h).
#include "upper_circuit.h"

#include <cmath>
#include <string>
#include <string_view>

#include "cond_mix.h"
#include "debug_log.h"
#include "fault.h"
#include "flow_characteristic.h"

namespace tolvex {

CircuitSolver::CircuitSolver(double T, int64_t budget) : curveQ_(4), curveP_(4), budget_(budget) {
  flow_.Fluid = RYURYO_FLUID_AIR;
  flow_.Kind = 0;  // through C and b
  flow_.T = T;
  flow_.GasG = 1.0;
  flow_.LiquidG = 1.0;
  flow_.Points = 4;
  flow_.CurveQ = curveQ_.data();
  flow_.CurveP = curveP_.data();
  mix_.Mode = 0;  // the elements' own C and b
  mix_.Count = 2;
}

int32_t CircuitSolver::Compose(int32_t pattern, CondB e, CondB f, CondB& out) {
  if (compositions_ >= kMaxCircuitCompositions) return -1;
  ++compositions_;
  mix_.Pattern = pattern;
  mix_.Elements[0].C = e.C;
  mix_.Elements[0].b = e.b;
  mix_.Elements[1].C = f.C;
  mix_.Elements[1].b = f.b;
  if (const int32_t rc = CondMix(&mix_, &mixOut_); rc != 0) return rc;
  out = {mixOut_.C, mixOut_.b};
  return 0;
}

int32_t CircuitSolver::Solve(int32_t target, CondB e, double& result) {
  if (evaluations_ >= budget_) return -1;
  flow_.Target = target;
  flow_.C = e.C;
  flow_.b = e.b;
  return RyuryoCond(&flow_, &result);
}

// Each solve also draws the element's 4-point curve: 4 evaluations.
int32_t CircuitSolver::Flow(CondB e, double P1, double P2, double& Q) {
  flow_.P1 = P1;
  flow_.P2 = P2;
  double q;
  if (const int32_t rc = Solve(RYURYO_TARGET_Q, e, q); rc != 0) return rc;
  Q = q;
  evaluations_ += 1 + 4;
  return 0;
}

// A search steps from the pressure it keeps by kPressStep, so the pressure
// it found tells how many steps it took.
int32_t CircuitSolver::Search(int32_t target, CondB e, double Q, double from, double& found) {
  flow_.P1 = flow_.P2 = from;
  flow_.Q = Q;
  double p;
  if (const int32_t rc = Solve(target, e, p); rc != 0) return rc;
  found = p;
  evaluations_ += std::llround(std::fabs(p - from) / kPressStep) + 4;
  return 0;
}

namespace {

// The circuit's elements.
struct Elements {
  CondB main, mid, end, valve, nozzle, halfMid;

  Elements(const TUpperPipeInRec& in, const TUpperPipeOutRec& out, const TUpperPipeWork& w, double halfMidC)
      : main{w.CMain, out.MainB},
        mid{w.CMid, out.MidB},
        end{w.CEnd, out.EndB},
        valve{out.ValveC, out.ValveB},
        nozzle{in.NozzleC, in.NozzleB},
        halfMid{halfMidC, out.MidB} {}
};

bool Symmetric(const TUpperPipeInRec& in) { return in.Symmetric != 0; }
bool OddCount(const TUpperPipeInRec& in) { return in.EndCount % 2 != 0; }

// Middle segments walked from the farthest branch: with a symmetric feed
// only one half of the header, the centre branch (n odd) or the half
// segment (n even) joining the halves.
int32_t MiddleSegments(const TUpperPipeInRec& in) {
  const int32_t n = in.EndCount;
  if (!Symmetric(in)) return n - 1;
  return OddCount(in) ? (n - 1) / 2 : n / 2 - 1;
}

// The trunk (main pipe) and one branch (end pipe), with the valve composed
// into the one that carries it in mode 1. The circuit composition
// (`composing`) also puts the nozzle group into the branch in mode 2 and
// takes mode 3 as it is; the walk knows modes 1 and 2 only. 0, or -1 for a
// failed composition or a mode the caller does not have.
int32_t TrunkAndBranch(int32_t mode, bool composing, const TUpperPipeInRec& in, const Elements& e,
                       CircuitSolver& s, CondB& trunk, CondB& branch) {
  trunk = e.main;
  branch = e.end;
  switch (mode) {
    case CIRCUIT_WITH_VALVE:
      if (in.ValveOnMain == 1) return s.Series(e.main, e.valve, trunk) == 0 ? 0 : -1;
      return s.Series(e.end, e.valve, branch) == 0 ? 0 : -1;
    case CIRCUIT_WITH_NOZZLES:
      if (composing) return s.Series(e.end, e.nozzle, branch) == 0 ? 0 : -1;
      return 0;
    case CIRCUIT_UPSTREAM:
      return composing ? 0 : -1;
    default:
      return -1;
  }
}

std::string Pair(std::string_view t1, double v1, std::string_view t2, double v2) {
  return std::string(t1) + DebugNum(v1) + std::string(t2) + DebugNum(v2);
}

// A single end pipe: main pipe, end pipe and, by mode, valve or nozzles in
// series.
int32_t ComposeSingle(int32_t mode, const TUpperPipeInRec& in, const Elements& e, CircuitSolver& s,
                      CondB& result) {
  CondB first;
  switch (mode) {
    case CIRCUIT_WITH_VALVE: {
      const bool onMain = in.ValveOnMain == 1;
      const CondB second = onMain ? e.valve : e.end;
      if (DebugLogEnabled)
        WriteDebugLog(Pair("C1=", e.main.C, " C2=", second.C) + Pair(" b1=", e.main.b, " b2=", second.b));
      if (s.Series(e.main, second, first) != 0) {
        WriteDebugLog("CondMixError 2");
        return -1;
      }
      return s.Series(first, onMain ? e.end : e.valve, result) == 0 ? 0 : -1;
    }
    case CIRCUIT_WITH_NOZZLES:
      if (s.Series(e.main, e.end, first) != 0) return -1;
      return s.Series(first, e.nozzle, result) == 0 ? 0 : -1;
    case CIRCUIT_UPSTREAM:
      return s.Series(e.main, e.end, result) == 0 ? 0 : -1;
    default:
      return -1;
  }
}

// Sets the debug switch only for the walk's own lines.
class WalkLog {
 public:
  explicit WalkLog(bool on) : on_(on) {}
  bool On() const { return on_; }
  void operator()(std::string_view text, double v) const {
    if (on_) Write(std::string(text) + DebugNum(v));
  }
  void Write(const std::string& line) const {
    DebugLogEnabled = true;
    WriteDebugLog(line);
    DebugLogEnabled = false;
  }

 private:
  bool on_;
};

void Widen(double p, double& lo, double& hi) {
  if (p < lo) lo = p;
  if (p > hi) hi = p;
}

}  // namespace

int32_t ComposeCircuit(int32_t mode, const TUpperPipeInRec& in, const TUpperPipeOutRec& out,
                       const TUpperPipeWork& w, double halfMidC, CircuitSolver& s, CondB& result) {
  const Elements e(in, out, w, halfMidC);
  const int32_t n = in.EndCount;
  if (n <= 1) return ComposeSingle(mode, in, e, s, result);

  CondB trunk, branch;
  if (TrunkAndBranch(mode, true, in, e, s, trunk, branch) != 0) return -1;
  const int32_t k = MiddleSegments(in);
  const bool centre = Symmetric(in) && OddCount(in);
  CondB acc = branch;
  for (int64_t j = 1; j <= k; ++j) {
    if (s.Series(e.mid, acc, acc) != 0) return -1;
    if (j == k && centre) break;
    if (s.Parallel(acc, branch, acc) != 0) return -1;
  }
  if (DebugLogEnabled) WriteDebugLog(Pair("YC0:", acc.C, " YR0:", acc.b));
  if (Symmetric(in)) {
    if (OddCount(in)) {
      CondB other;
      if (s.Parallel(acc, branch, other) != 0 || s.Parallel(acc, other, acc) != 0) return -1;
    } else {
      CondB half;
      if (s.Series(e.halfMid, acc, half) != 0 || s.Parallel(half, half, acc) != 0) return -1;
    }
  }
  if (s.Series(trunk, acc, result) != 0) return -1;
  if (DebugLogEnabled) WriteDebugLog(Pair("MixC:", result.C, " MixB:", result.b));
  return 0;
}

int32_t PressureWalk(int32_t mode, const TUpperPipeInRec& in, const TUpperPipeOutRec& out, TUpperPipeWork& w,
                     double halfMidC, bool log, CircuitSolver& s) {
  DebugLogMute mute;
  const WalkLog L(log);
  const Elements e(in, out, w, halfMidC);
  CondB trunk, branch;
  if (TrunkAndBranch(mode, false, in, e, s, trunk, branch) != 0) return -1;
  const CondB nozzle = e.nozzle;
  const double Pn = in.NozzlePress;
  w.PNozzleMin = w.PNozzleMax = Pn;
  w.PBranchMax = 0.0;
  w.PBranchMin = 100000000.0;
  w.FlowTotal = 0.0;
  w.PSupplyCalc = 0.0;
  L("Pn1 : ", Pn);

  // The nozzles of the farthest branch at Pn, and the branch's inlet.
  double Q1, Pb;
  if (s.Flow(nozzle, Pn, 0.0, Q1) != 0) return -1;
  if (L.On()) L.Write(Pair("Q : ", Q1, " ZC : ", nozzle.C) + Pair(" ZR : ", nozzle.b, " XC : ", branch.C) +
                      " XR : " + DebugNum(branch.b));
  if (s.Upstream(branch, Q1, Pn, Pb) != 0) return -1;
  L("Pb1 : ", Pb);
  if (in.EndCount <= 1)
    w.PBranchMin = w.PBranchMax = Pb;
  else
    Widen(Pb, w.PBranchMin, w.PBranchMax);
  w.PMainOut = Pb;
  w.FlowTotal = Q1;

  double trunkFlow = Q1;
  if (in.EndCount >= 2) {
    const int32_t k = MiddleSegments(in);
    double nozzleSum = Q1;
    if (k > 0) {
      if (s.Upstream(e.mid, w.FlowTotal, Pb, Pb) != 0) return -1;
      L("Pb2 : ", Pb);
      Widen(Pb, w.PBranchMin, w.PBranchMax);
      w.PMainOut = Pb;
    }
    CondB fed{};  // one branch with its nozzles
    double lastQ = 0.0, lastNozzleQ = 0.0;
    for (int64_t i = 1; i <= k; ++i) {
      if (i == 1 && s.Series(branch, nozzle, fed) != 0) return -1;
      double Qi, Pni, nozzleQ;
      if (s.Flow(fed, Pb, 0.0, Qi) != 0) return -1;
      w.FlowTotal = Fin(w.FlowTotal + Qi);
      if (s.Downstream(branch, Qi, Pb, Pni) != 0) return -1;
      if (s.Flow(nozzle, Pni, 0.0, nozzleQ) != 0) return -1;
      nozzleSum = Fin(nozzleSum + nozzleQ);
      Widen(Pni, w.PNozzleMin, w.PNozzleMax);
      if (L.On()) L.Write("Pn" + std::to_string(i + 1) + " : " + DebugNum(Pni));
      lastQ = Qi;
      lastNozzleQ = nozzleQ;
      if (i == k) break;
      if (s.Upstream(e.mid, w.FlowTotal, Pb, Pb) != 0) return -1;
      Widen(Pb, w.PBranchMin, w.PBranchMax);
      w.PMainOut = Pb;
      if (L.On()) L.Write("Pb" + std::to_string(i + 2) + " : " + DebugNum(Pb));
    }
    if (Symmetric(in) && OddCount(in)) {
      // The last branch is the centre: the other branches count twice.
      w.FlowTotal = Fin(lastQ + Fin(2.0 * (w.FlowTotal - lastQ)));
      trunkFlow = w.FlowTotal;
      nozzleSum = Fin(lastNozzleQ + Fin(2.0 * (nozzleSum - lastNozzleQ)));
    } else if (Symmetric(in)) {
      // Two equal halves joined by half a middle segment.
      if (s.Upstream(e.halfMid, w.FlowTotal, Pb, Pb) != 0) return -1;
      w.PMainOut = Pb;
      if (Pb < w.PBranchMin) w.PBranchMin = Pb;
      trunkFlow = Fin(2.0 * w.FlowTotal);
      nozzleSum = Fin(2.0 * nozzleSum);
    } else {
      trunkFlow = w.FlowTotal;
    }
    w.FlowTotal = nozzleSum;
  }

  if (L.On()) L.Write(Pair("PRESS2 : ", Pb, " YC : ", trunk.C) + " YR : " + DebugNum(trunk.b));
  double P1;
  if (s.Upstream(trunk, trunkFlow, Pb, P1) != 0) return -1;
  w.PSupplyCalc = P1;
  if (w.PSupplyCalc > Ord(in.SupplyPress)) w.PSupplyCalc = in.SupplyPress;
  return 0;
}

}  // namespace tolvex
