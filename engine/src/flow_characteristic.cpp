// Flow characteristic of one flow element: solve the flow equation of air, a
// gas, a liquid or saturated steam for one quantity and draw its curve.
#include "flow_characteristic.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "debug_log.h"
#include "simple_calc.h"

namespace tolvex {
namespace {

bool Finite(double v) { return std::isfinite(v); }

// A number as the curve lines show it ("0.00000") and a point index ("00000").
std::string Fixed5(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.5f", v);
  return buf;
}

std::string Index5(int32_t i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%05d", static_cast<int>(i));
  return buf;
}

// The curve arrays of the caller, already checked to hold N points.
struct Curve {
  double* Q;
  double* P;
  int32_t N;

  void Set(int32_t i, double p, double q, std::string_view prefix = {}) const {
    P[i] = p;
    Q[i] = q;
    if (DebugLogEnabled) WriteDebugLog(std::string(prefix) + " P= " + Fixed5(p) + " Q= " + Fixed5(q));
  }
};

double GasGravity(const TRyuryoCondInRec& w) { return w.Fluid == RYURYO_FLUID_AIR ? 1.0 : w.GasG; }

// The element as the record stands; tf = TempFactor(w.T).
GasFlow GasElement(const TRyuryoCondInRec& w, double tf) {
  return GasFlow(w.Kind, w.C, w.b, w.S, tf, GasGravity(w));
}

// C = Q / (600 P1a phi TF / sqrt(G)); unlike the flow, a phi that cannot be
// evaluated is a fault here.
double ConductanceFromFlow(const TRyuryoCondInRec& w, double tf) {
  const double P1a = w.P1 + 0.1;
  const double P2a = w.P2 + 0.1;
  const double r = Div(P2a, P1a);
  double phi = 1.0;
  if (r > Ord(w.b)) {
    const double x = Div(r - w.b, 1.0 - w.b);
    phi = Sqrt(1.0 - Fin(x * x));
  }
  const double per = Div(Fin(Fin(Fin(600.0 * P1a) * phi) * tf), Sqrt(GasGravity(w)));
  return Div(w.Q, per);
}

// S = Q / (coefficient x term x TF / sqrt(G)), subsonic above the ratio 0.5.
double AreaFromFlow(const TRyuryoCondInRec& w, double tf) {
  const double P1a = w.P1 + 0.1;
  const double P2a = w.P2 + 0.1;
  const double r = Div(P2a, P1a);
  const double rootG = Sqrt(GasGravity(w));
  const double per = r > 0.5 ? Div(Fin(Fin(240.0 * Sqrt(Fin(P2a * (w.P1 - w.P2)))) * tf), rootG)
                             : Div(Fin(Fin(120.0 * P1a) * tf), rootG);
  return Div(w.Q, per);
}

// What one step of a search found.
enum class StepOutcome {
  Flow,      // q evaluated, the search goes on
  LastFlow,  // q evaluated, and the search fails there
  Stop,      // the search fails before evaluating
};

// Moves one pressure from `fixed` by accumulated steps (P1 up for Target 3,
// P2 down for Target 4) until the flow reaches Q. `step(p1, p2, q)` checks
// and evaluates one point; it is chosen before the loop and inlined, so a
// step costs what its evaluation costs. A stop gives `stopCode`, a fault
// `faultCode`.
template <class Step>
PressSearchResult SteppedSearch(int32_t target, double P1, double P2, double Q, int32_t stopCode,
                                int32_t faultCode, Step step) noexcept {
  PressSearchResult res;
  res.Status = stopCode;
  const bool up = target == RYURYO_TARGET_P1;
  const double fixed = up ? P2 : P1;
  const double increment = up ? kPressStep : -kPressStep;
  double moving = fixed;
  double lastQ = 0.0;
  bool evaluated = false;
  int64_t steps = 0;
  try {
    for (;;) {
      moving += increment;
      ++steps;
      const double p1 = up ? moving : fixed;
      const double p2 = up ? fixed : moving;
      double q;
      const StepOutcome o = step(p1, p2, q);
      if (o == StepOutcome::Stop) break;
      lastQ = q;
      evaluated = true;
      if (o == StepOutcome::LastFlow) break;
      if (q >= Q) {
        res.Status = 0;
        res.Press = moving;
        break;
      }
    }
  } catch (const EngineFault&) {
    res.Status = faultCode;
  }
  res.LastQ = lastQ;
  res.Evaluated = evaluated;
  res.Steps = steps;
  return res;
}

// One step of a gas search: after each evaluation the pressures must stay
// within [kPressVacuum, kPressSearchMax], where every step moves the
// pressure, so a search ends after at most about 10 million steps.
template <class Formula>
PressSearchResult GasSearch(int32_t target, double P1, double P2, double Q, Formula formula) noexcept {
  return SteppedSearch(target, P1, P2, Q, -1, -1, [&](double p1, double p2, double& q) {
    if (p1 == -0.1) return StepOutcome::Stop;  // the flow cannot be evaluated there
    q = formula(p1, p2);
    const bool inRange = p1 >= kPressVacuum && p2 >= kPressVacuum && p1 <= kPressSearchMax &&
                         p2 <= kPressSearchMax;
    return inRange ? StepOutcome::Flow : StepOutcome::LastFlow;
  });
}

bool SearchInputsBad(int32_t target, std::initializer_list<double> values) {
  if (target != RYURYO_TARGET_P1 && target != RYURYO_TARGET_P2) return true;
  for (double v : values)
    if (!Finite(v)) return true;
  return false;
}

// A failed search leaves the last flow it evaluated in the caller's cell.
int32_t SearchFailed(const PressSearchResult& s, double& out) {
  if (s.Evaluated) out = s.LastQ;
  return s.Status;
}

// Sets a field of the working record (through `store`: the record is
// packed, so its fields take no references) and the caller's cell to a
// formula's value; a fault gives -1 with both untouched.
template <class Store, class Formula>
int32_t SolveInto(Store store, double& out, Formula formula) {
  double v;
  try {
    v = formula();
  } catch (const EngineFault&) {
    return -1;
  }
  store(v);
  out = v;
  return 0;
}

// Solves a gas element; a Target without a formula solves nothing (0).
int32_t SolveGas(TRyuryoCondInRec& w, double tf, double& out) {
  const GasFlow flow = GasElement(w, tf);
  switch (w.Target) {
    case RYURYO_TARGET_Q: {
      double q, r;
      if (const int32_t rc = flow.Flow(w.P1, w.P2, q, r); rc != 0) return rc;
      w.Q = out = q;
      return 0;
    }
    case RYURYO_TARGET_C:
      if (w.Kind != 0) return 0;
      return SolveInto([&](double v) { w.C = v; }, out, [&] { return ConductanceFromFlow(w, tf); });
    case RYURYO_TARGET_S:
      if (w.Kind != 1) return 0;
      return SolveInto([&](double v) { w.S = v; }, out, [&] { return AreaFromFlow(w, tf); });
    case RYURYO_TARGET_P1:
    case RYURYO_TARGET_P2: {
      // Inputs that are not finite would end the search at once with a
      // wrong pressure, or never let it reach its flow.
      const bool element = w.Kind == 0 ? Finite(w.C) && Finite(w.b) : Finite(w.S);
      if (!element || !Finite(w.T) || !Finite(GasGravity(w))) return -1;
      const PressSearchResult s = SearchGasPressure(flow, w.Target, w.P1, w.P2, w.Q);
      if (s.Status != 0) return SearchFailed(s, out);
      (w.Target == RYURYO_TARGET_P1 ? w.P1 : w.P2) = s.Press;
      out = s.Press;
      return 0;
    }
    default:
      return 0;  // nothing to solve; the curve shows the given values
  }
}

// Points 0 .. N - 3 from `first` by accumulated steps, then the operating
// point and the end point; `point(i, x)` evaluates and stores one.
template <class Point>
void DrawCurve(const Curve& c, double first, double step, double operating, double end, Point point) {
  WriteDebugLog("Step=", step);
  double x = first;
  for (int32_t i = 0; i <= c.N - 3; ++i) {
    point(i, x);
    x += step;
  }
  point(c.N - 2, operating);
  point(c.N - 1, end);
  WriteDebugLog("End Graph");
}

// Gas curve: from P2 = -0.099999 in steps of P1a / (N - 2); the end point
// P2 = P1 (ratio 1, no flow).
void GasCurve(const TRyuryoCondInRec& w, double tf, const Curve& c) {
  const GasFlow flow = GasElement(w, tf);
  DrawCurve(c, -0.099999, (w.P1 + 0.1) / (c.N - 2), w.P2, w.P1, [&](int32_t i, double P2) {
    double q, r;
    if (flow.Flow(w.P1, P2, q, r) == 0)
      c.Set(i, r, q);
    else if (w.Kind == 0)
      WriteDebugLog("Error");
  });
}

int32_t SolveLiquid(TRyuryoCondInRec& w, double& out) {
  switch (w.Target) {
    case RYURYO_TARGET_Q:
      return SolveInto([&](double v) { w.Q = v; }, out, [&] { return LiquidFlow(w.Av, w.dP, w.LiquidG); });
    case RYURYO_TARGET_AV:
      return SolveInto([&](double v) { w.Av = v; }, out,
                       [&] { return Div(w.Q, Fin(1900000.0 * Sqrt(Div(w.dP, w.LiquidG)))); });
    case RYURYO_TARGET_DP:
      return SolveInto([&](double v) { w.dP = v; }, out, [&] {
        const double t = Div(w.Q, Fin(1900000.0 * w.Av));
        return Fin(Fin(t * t) * w.LiquidG);
      });
    default:
      return -1;
  }
}

// Liquid curve: drops from 0.000001 in steps of 2 dP / (N - 2); the end
// point at twice the drop.
void LiquidCurve(const TRyuryoCondInRec& w, const Curve& c) {
  DrawCurve(c, 0.000001, 2.0 * w.dP / (c.N - 2), w.dP, 2.0 * w.dP, [&](int32_t i, double dP) {
    double q;
    try {
      q = LiquidFlow(w.Av, dP, w.LiquidG);
    } catch (const EngineFault&) {
      WriteDebugLog("Error");
      return;
    }
    c.Set(i, dP, q);
  });
}

int32_t SolveSteam(TRyuryoCondInRec& w, double& out) {
  int32_t rc;
  switch (w.Target) {
    case RYURYO_TARGET_Q:
      rc = SolveInto([&](double v) { w.Q = v; }, out, [&] { return SteamFlow(w.Av, w.P1, w.P2); });
      break;
    case RYURYO_TARGET_P1:
    case RYURYO_TARGET_P2: {
      const PressSearchResult s = SearchSteamPressure(w.Av, w.Target, w.P1, w.P2, w.Q);
      if (s.Status != 0) return SearchFailed(s, out);
      out = (w.Target == RYURYO_TARGET_P1 ? w.P1 : w.P2) = s.Press;
      rc = 0;
      break;
    }
    case RYURYO_TARGET_AV:
      rc = SolveInto([&](double v) { w.Av = v; }, out, [&] {
        return Div(w.Q, Fin(8300000.0 * Sqrt(Fin((w.P1 - w.P2) * (w.P2 + 0.1)))));
      });
      break;
    default:
      return -1;
  }
  if (rc == 0) WriteDebugLog("Result=", out);
  return rc;
}

// Steam curve: from P2 = P1a / 2 - 0.1 (absolute ratio 0.5) in steps of
// (P1 - P2) / (N - 2); the end point P2 = P1.
void SteamCurve(const TRyuryoCondInRec& w, const Curve& c) {
  const double P1a = w.P1 + 0.1;
  const double first = P1a * 0.5 - 0.1;
  DrawCurve(c, first, (w.P1 - first) / (c.N - 2), w.P2, w.P1, [&](int32_t i, double P2) {
    double q, r;
    try {
      q = SteamFlow(w.Av, w.P1, P2);
      r = Div(P2 + 0.1, P1a);
    } catch (const EngineFault&) {
      WriteDebugLog("Error P= ", (P2 + 0.1) / P1a);
      return;
    }
    c.Set(i, r, q, DebugLogEnabled ? "No: " + Index5(i) : std::string());
  });
}

int32_t Solve(TRyuryoCondInRec& in, double& out) {
  if (in.Kind == 0 && !(in.C > 0.0)) return -3;
  if (in.Fluid < RYURYO_FLUID_AIR || in.Fluid > RYURYO_FLUID_GAS) return -1001;
  // The curve writes Points values into each array, at least 3: refuse what
  // does not fit before anything is written.
  if (in.Points < 3 || DynArrayLength(in.CurveQ) < in.Points || DynArrayLength(in.CurveP) < in.Points)
    return -1;
  if (in.Fluid == RYURYO_FLUID_AIR && in.Kind == 1) in.b = 0.5;

  TRyuryoCondInRec w = in;
  const Curve curve{in.CurveQ, in.CurveP, in.Points};
  switch (w.Fluid) {
    case RYURYO_FLUID_LIQUID:
      if (const int32_t rc = SolveLiquid(w, out); rc != 0) return rc;
      LiquidCurve(w, curve);
      return 0;
    case RYURYO_FLUID_STEAM:
      if (const int32_t rc = SolveSteam(w, out); rc != 0) return rc;
      SteamCurve(w, curve);
      return 0;
    default: {
      if (w.Kind != 0 && w.Kind != 1) return 0;  // no formula, no curve
      const double tf = TempFactor(w.T);
      if (const int32_t rc = SolveGas(w, tf, out); rc != 0) return rc;
      GasCurve(w, tf, curve);
      return 0;
    }
  }
}

}  // namespace

PressSearchResult SearchGasPressure(const GasFlow& flow, int32_t target, double P1, double P2,
                                    double Q) noexcept {
  if (SearchInputsBad(target, {P1, P2, Q})) return PressSearchResult{-1};
  double r;
  if (flow.Kind() == 0)
    return GasSearch(target, P1, P2, Q, [&](double p1, double p2) { return flow.FlowCb(p1, p2, r); });
  return GasSearch(target, P1, P2, Q, [&](double p1, double p2) { return flow.FlowS(p1, p2, r); });
}

PressSearchResult SearchSteamPressure(double Av, int32_t target, double P1, double P2,
                                      double Q) noexcept {
  // A flow that is not finite would end the search at once or never; other
  // inputs end it by the range, the ratio or a fault.
  if (SearchInputsBad(target, {Q})) return PressSearchResult{-1};
  return SteppedSearch(target, P1, P2, Q, -1001, -1002, [&](double p1, double p2, double& q) {
    // The gauge ratio bounds the search; the range keeps a step from
    // vanishing against a huge pressure.
    if (p1 > kPressSearchMax || p2 > kPressSearchMax || p1 < -kPressSearchMax ||
        p2 < -kPressSearchMax || !(Div(p2, p1) > 0.5))
      return StepOutcome::Stop;
    q = SteamFlow(Av, p1, p2);
    return StepOutcome::Flow;
  });
}

int32_t RyuryoCond(TRyuryoCondInRec* In, double* Result) noexcept {
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Result) return -1;
    const int32_t rc = Solve(*In, *Result);
    if (rc != -3) WriteDebugLog("result=", rc);
    return rc;
  });
}

}  // namespace tolvex

TOLVEX_API int32_t GET_RYURYOCOND(TRyuryoCondInRec* In, double* Result) noexcept {
  return tolvex::RyuryoCond(In, Result);
}
