// Flow characteristic of one flow element: solve the flow equation of air, a
// gas, a liquid or saturated steam for one quantity and draw its curve.
#include "flow_characteristic.h"

#include <cstdio>
#include <string>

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

  void Set(int32_t i, double p, double q) const {
    P[i] = p;
    Q[i] = q;
    if (DebugLogEnabled) WriteDebugLog(" P= " + Fixed5(p) + " Q= " + Fixed5(q));
  }
};

double GasGravity(const TRyuryoCondInRec& w) { return w.Fluid == RYURYO_FLUID_AIR ? 1.0 : w.GasG; }

GasFlow GasElement(const TRyuryoCondInRec& w) {
  return GasFlow(w.Kind, w.C, w.b, w.S, TempFactor(w.T), GasGravity(w));
}

// C = Q / (600 P1a phi TF / sqrt(G)); unlike the flow, a phi that cannot be
// evaluated is a fault here.
double ConductanceFromFlow(const TRyuryoCondInRec& w) {
  const double P1a = w.P1 + 0.1;
  const double P2a = w.P2 + 0.1;
  const double r = Div(P2a, P1a);
  double phi = 1.0;
  if (r > Ord(w.b)) {
    const double x = Div(r - w.b, 1.0 - w.b);
    phi = Sqrt(1.0 - Fin(x * x));
  }
  const double per = Div(Fin(Fin(Fin(600.0 * P1a) * phi) * TempFactor(w.T)), Sqrt(GasGravity(w)));
  return Div(w.Q, per);
}

// S = Q / (coefficient x term x TF / sqrt(G)), subsonic above the ratio 0.5.
double AreaFromFlow(const TRyuryoCondInRec& w) {
  const double P1a = w.P1 + 0.1;
  const double P2a = w.P2 + 0.1;
  const double r = Div(P2a, P1a);
  const double tf = TempFactor(w.T);
  const double rootG = Sqrt(GasGravity(w));
  const double per = r > 0.5 ? Div(Fin(Fin(240.0 * Sqrt(Fin(P2a * (w.P1 - w.P2)))) * tf), rootG)
                             : Div(Fin(Fin(120.0 * P1a) * tf), rootG);
  return Div(w.Q, per);
}

// A failed search leaves the last flow it evaluated in the caller's cell.
int32_t SearchFailed(const PressSearchResult& s, double& out) {
  if (s.Evaluated) out = s.LastQ;
  return s.Status;
}

// Solves a gas element; a Target without a formula solves nothing (0).
int32_t SolveGas(TRyuryoCondInRec& w, double& out) {
  const GasFlow flow = GasElement(w);
  switch (w.Target) {
    case RYURYO_TARGET_Q: {
      double q, r;
      if (const int32_t rc = flow.Flow(w.P1, w.P2, q, r); rc != 0) return rc;
      w.Q = out = q;
      return 0;
    }
    case RYURYO_TARGET_C:
      if (w.Kind != 0) return 0;
      try {
        w.C = ConductanceFromFlow(w);
      } catch (const EngineFault&) {
        return -1;
      }
      out = w.C;
      return 0;
    case RYURYO_TARGET_S:
      if (w.Kind != 1) return 0;
      try {
        w.S = AreaFromFlow(w);
      } catch (const EngineFault&) {
        return -1;
      }
      out = w.S;
      return 0;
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

// Gas curve: N - 2 points from P2 = -0.099999 up in steps of P1a / (N - 2),
// then the operating point and P2 = P1.
void GasCurve(const TRyuryoCondInRec& w, const Curve& c) {
  const GasFlow flow = GasElement(w);
  const double step = (w.P1 + 0.1) / (c.N - 2);
  WriteDebugLog("Step=", step);
  auto point = [&](int32_t i, double P2) {
    double q, r;
    if (flow.Flow(w.P1, P2, q, r) == 0)
      c.Set(i, r, q);
    else if (w.Kind == 0)
      WriteDebugLog("Error");
  };
  double P2 = -0.099999;
  for (int32_t i = 0; i <= c.N - 3; ++i) {
    point(i, P2);
    P2 += step;
  }
  point(c.N - 2, w.P2);
  point(c.N - 1, w.P1);
  WriteDebugLog("End Graph");
}

int32_t SolveLiquid(TRyuryoCondInRec& w, double& out) {
  try {
    switch (w.Target) {
      case RYURYO_TARGET_Q:
        out = w.Q = LiquidFlow(w.Av, w.dP, w.LiquidG);
        return 0;
      case RYURYO_TARGET_AV:
        out = w.Av = Div(w.Q, Fin(1900000.0 * Sqrt(Div(w.dP, w.LiquidG))));
        return 0;
      case RYURYO_TARGET_DP: {
        const double t = Div(w.Q, Fin(1900000.0 * w.Av));
        out = w.dP = Fin(Fin(t * t) * w.LiquidG);
        return 0;
      }
      default:
        return -1;
    }
  } catch (const EngineFault&) {
    return -1;
  }
}

// Liquid curve: N - 2 pressure drops from 0.000001 in steps of 2 dP / (N - 2),
// then the operating drop and twice it.
void LiquidCurve(const TRyuryoCondInRec& w, const Curve& c) {
  const double step = 2.0 * w.dP / (c.N - 2);
  WriteDebugLog("Step=", step);
  auto point = [&](int32_t i, double dP) {
    double q;
    try {
      q = LiquidFlow(w.Av, dP, w.LiquidG);
    } catch (const EngineFault&) {
      WriteDebugLog("Error");
      return;
    }
    c.Set(i, dP, q);
  };
  double dP = 0.000001;
  for (int32_t i = 0; i <= c.N - 3; ++i) {
    point(i, dP);
    dP += step;
  }
  point(c.N - 2, w.dP);
  point(c.N - 1, 2.0 * w.dP);
  WriteDebugLog("End Graph");
}

int32_t SolveSteam(TRyuryoCondInRec& w, double& out) {
  try {
    switch (w.Target) {
      case RYURYO_TARGET_Q:
        out = w.Q = SteamFlow(w.Av, w.P1, w.P2);
        break;
      case RYURYO_TARGET_P1:
      case RYURYO_TARGET_P2: {
        const PressSearchResult s = SearchSteamPressure(w.Av, w.Target, w.P1, w.P2, w.Q);
        if (s.Status != 0) return SearchFailed(s, out);
        out = (w.Target == RYURYO_TARGET_P1 ? w.P1 : w.P2) = s.Press;
        break;
      }
      case RYURYO_TARGET_AV:
        out = w.Av = Div(w.Q, Fin(8300000.0 * Sqrt(Fin((w.P1 - w.P2) * (w.P2 + 0.1)))));
        break;
      default:
        return -1;
    }
  } catch (const EngineFault&) {
    return -1;
  }
  WriteDebugLog("Result=", out);
  return 0;
}

// Steam curve: N - 2 points from P2 = P1a / 2 - 0.1 (absolute ratio 0.5) up
// in steps of (P1 - P2) / (N - 2), then the operating point and P2 = P1.
void SteamCurve(const TRyuryoCondInRec& w, const Curve& c) {
  const double P1a = w.P1 + 0.1;
  double P2 = P1a * 0.5 - 0.1;
  const double step = (w.P1 - P2) / (c.N - 2);
  WriteDebugLog("Step=", step);
  auto point = [&](int32_t i, double P2) {
    if (DebugLogEnabled) WriteDebugLog("No: " + Index5(i));
    double q, r;
    try {
      q = SteamFlow(w.Av, w.P1, P2);
      r = Div(P2 + 0.1, P1a);
    } catch (const EngineFault&) {
      WriteDebugLog("Error P= ", (P2 + 0.1) / P1a);
      return;
    }
    c.Set(i, r, q);
  };
  for (int32_t i = 0; i <= c.N - 3; ++i) {
    point(i, P2);
    P2 += step;
  }
  point(c.N - 2, w.P2);
  point(c.N - 1, w.P1);
  WriteDebugLog("End Graph");
}

int32_t Solve(TRyuryoCondInRec& in, double& out) {
  if (in.Kind == 0 && !(in.C > 0.0)) return -3;
  if (in.Fluid < RYURYO_FLUID_AIR || in.Fluid > RYURYO_FLUID_GAS) return -1001;
  // The curve writes Points values into each array: refuse what does not fit
  // before anything is written.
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
    default:
      if (w.Kind != 0 && w.Kind != 1) return 0;  // no formula, no curve
      if (const int32_t rc = SolveGas(w, out); rc != 0) return rc;
      GasCurve(w, curve);
      return 0;
  }
}

}  // namespace

namespace {

// The stepping of a gas search over one flow formula, chosen before the loop.
template <class Formula>
PressSearchResult GasSearch(Formula formula, bool up, double fixed, double Q) noexcept {
  PressSearchResult res;
  const double step = up ? kPressStep : -kPressStep;
  double moving = fixed;  // starts at the fixed pressure
  double lastQ = 0.0;
  bool evaluated = false;
  int64_t steps = 0;
  int32_t status = -1;
  try {
    for (;;) {
      moving += step;
      ++steps;
      const double p1 = up ? moving : fixed;
      const double p2 = up ? fixed : moving;
      if (p1 == -0.1) break;  // the flow cannot be evaluated there
      const double q = formula(p1, p2);
      lastQ = q;
      evaluated = true;
      // Within [kPressVacuum, kPressSearchMax] every step moves the
      // pressure, so the search ends after at most about 10 million steps.
      if (p1 < kPressVacuum || p2 < kPressVacuum || p1 > kPressSearchMax || p2 > kPressSearchMax)
        break;
      if (q >= Q) {
        status = 0;
        res.Press = moving;
        break;
      }
    }
  } catch (const EngineFault&) {
    // a failed evaluation ends the search
  }
  res.Status = status;
  res.LastQ = lastQ;
  res.Evaluated = evaluated;
  res.Steps = steps;
  return res;
}

}  // namespace

PressSearchResult SearchGasPressure(const GasFlow& flow, int32_t target, double P1, double P2,
                                    double Q) noexcept {
  if (!Finite(P1) || !Finite(P2) || !Finite(Q) ||
      (target != RYURYO_TARGET_P1 && target != RYURYO_TARGET_P2)) {
    PressSearchResult res;
    res.Status = -1;
    return res;
  }
  const bool up = target == RYURYO_TARGET_P1;
  const double fixed = up ? P2 : P1;
  double r;
  if (flow.Kind() == 0)
    return GasSearch([&](double p1, double p2) { return flow.FlowCb(p1, p2, r); }, up, fixed, Q);
  return GasSearch([&](double p1, double p2) { return flow.FlowS(p1, p2, r); }, up, fixed, Q);
}

PressSearchResult SearchSteamPressure(double Av, int32_t target, double P1, double P2,
                                      double Q) noexcept {
  PressSearchResult res;
  if (!Finite(Av) || !Finite(P1) || !Finite(P2) || !Finite(Q) ||
      (target != RYURYO_TARGET_P1 && target != RYURYO_TARGET_P2)) {
    res.Status = -1;
    return res;
  }
  const bool up = target == RYURYO_TARGET_P1;
  const double fixed = up ? P2 : P1;
  const double step = up ? kPressStep : -kPressStep;
  double moving = fixed;
  double lastQ = 0.0;
  bool evaluated = false;
  int64_t steps = 0;
  int32_t status = -1001;
  try {
    for (;;) {
      moving += step;
      ++steps;
      const double p1 = up ? moving : fixed;
      const double p2 = up ? fixed : moving;
      // The gauge ratio bounds the search; the range keeps a step from
      // vanishing against a huge pressure.
      if (p1 > kPressSearchMax || p2 > kPressSearchMax || p1 < -kPressSearchMax ||
          p2 < -kPressSearchMax || !(Div(p2, p1) > 0.5))
        break;
      const double q = SteamFlow(Av, p1, p2);
      lastQ = q;
      evaluated = true;
      if (q >= Q) {
        status = 0;
        res.Press = moving;
        break;
      }
    }
  } catch (const EngineFault&) {
    status = -1002;
  }
  res.Status = status;
  res.LastQ = lastQ;
  res.Evaluated = evaluated;
  res.Steps = steps;
  return res;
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
