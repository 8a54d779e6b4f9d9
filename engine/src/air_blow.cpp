// Free air jet of an air-blow nozzle: consumption of a hole or of a hole at
// the end of a pipe, centre pressure and velocity along the jet, pressure
// and velocity across it at L/3, 2L/3 and L, and the selection that solves
// one of diameter, inlet pressure, distance and pressure at the distance.
#include "tolvex/air_blow.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>

#include "debug_fixed.h"
#include "debug_log.h"
#include "fault.h"

namespace tolvex {
namespace {

// 0.9 x pi/4 x 120: a hole's effective area times the choked flow per area.
constexpr double kHoleFlowCoef = 84.82300164692441;
// Longest pressure search: a million steps, 1000 MPa in 0.001 MPa steps and
// 100 MPa in 0.0001 MPa steps, far beyond any compressed-air pressure;
// passing it means the inputs admit no answer.
constexpr int32_t kPressSearchSteps = 1000000;
// Diameter search of the pipe nozzle: 0.01 mm steps.
constexpr int32_t kDiameterSearchSteps = 100001;

// The jet counts as near (pressure not yet falling) below L/d = 5, judged
// on L/d rounded to four decimals.
bool NearField(double L, double d) { return std::nearbyint(Fin(Div(L, d) * 10000.0)) < 50000.0; }

// Subsonic factor at gauge pressure P against the atmosphere; 1 when choked.
double FlowFactor(double P, double b) {
  const double r = Div(0.1, P + 0.1);
  if (Ord(r) > Ord(b)) {
    const double x = Div(r - b, 1.0 - b);
    return Sqrt(1.0 - x * x);
  }
  return 1.0;
}

double TempRoot(double T) { return Sqrt(Div(293.0, T + 273.0)); }

// Flow (dm3/min ANR) of a hole of diameter d at gauge pressure P.
double HoleFlow(const TAirblowSenteiInRec& w, double d, double P) {
  return Fin(kHoleFlowCoef * (d * d) * (P + 0.1) * TempRoot(w.AirTemp) * FlowFactor(P, w.CriticalRatio));
}

// Sonic conductance of a pipe of diameter d and length x; -2 for d or x not
// positive, -1 on a fault.
double PipeConductance(double d, double x) {
  if (Ord(d) <= 0.0 || Ord(x) <= 0.0) return -2.0;
  return or_fallback(-1.0, [&] {
    return Div(std::numbers::pi / 20.0 * (d * d), Sqrt(Fin(Div(0.0197 * x, Pow(d, 1.31)) + 1.0)));
  });
}

// Flow through conductance C at supply pressure P.
double FlowFromConductance(const TAirblowSenteiInRec& w, double C, double P) {
  return Fin(TempRoot(w.AirTemp) * 540.0 * C * (P + 0.1) * FlowFactor(P, w.CriticalRatio));
}

// (0.14 L/d + 0.3): how far the centre pressure has fallen at L.
double FallOff(double L, double d) { return Fin(Div(0.14 * L, d) + 0.3); }

// Centre pressure at distance L from a nozzle at P0; -2 for d not positive.
double PressAtDistance(double P0, double L, double d) {
  if (Ord(d) <= 0.0) return -2.0;
  if (NearField(L, d)) return P0;
  const double f = FallOff(L, d);
  return Div(P0, Fin(f * f));
}

// Nozzle pressure that gives Pt at distance L; -2 for d not positive.
double SolveInletPress(double Pt, double L, double d) {
  if (Ord(d) <= 0.0) return -2.0;
  if (NearField(L, d)) return Pt;
  const double f = FallOff(L, d);
  return Fin(f * f * Pt);
}

// Diameter that gives Pt at distance L from P0; -2 when there is none.
double SolveDiameter(double P0, double Pt, double L) {
  const double s = Sqrt(Div(P0, Pt)) - 0.3;
  if (s == 0.0) return -2.0;
  return Div(0.14 * L, s);
}

// Distance at which P0 has fallen to Pt; 0 when it never falls that far.
double SolveDistance(double P0, double Pt, double d) {
  const double s = Sqrt(Div(P0, Pt)) - 0.3;
  if (s == 0.0) return 0.0;
  return Fin(s * d) / 0.14;
}

// Velocity at the nozzle exit for pressure P; -1 on a fault.
double ExitVelocity(const TAirblowSenteiInRec& w, double P) {
  return or_fallback(-1.0, [&] {
    const double k = Sqrt(Div(w.AirTemp + 273.0, 273.0));
    const double r = Div(0.1, P + 0.1);
    if (Ord(r) > Ord(w.CriticalRatio)) return Fin(740.0 * k * Sqrt(1.0 - Pow(r, 0.286)));
    return 331.0 * k;
  });
}

// Velocity where the pressure is Ppoint, for exit velocity v0 at P0; -1 on
// a fault.
double PointVelocity(double Ppoint, double P0, double v0) {
  return or_fallback(-1.0, [&] { return Fin(Sqrt(Div(Ppoint, P0)) * v0); });
}

// Jet radius at distance L and the radial step of its profile.
struct Radius {
  double radius;
  double step;
};

Radius JetRadius(double L, double d) {
  if (NearField(L, d)) return {d / 2.0, d / 100.0};
  const double radius = Fin(0.12278 * L + d / 2.0);
  return {radius, radius / 100.0};
}

// Pressure at offset y from the axis at distance L; -2 for d not positive,
// -1 on a fault.
double ProfilePress(double P0, double y, double L, double d) {
  if (Ord(d) <= 0.0) return -2.0;
  return or_fallback(-1.0, [&] {
    if (NearField(L, d)) return P0;
    const double R = Fin(0.152 * L + d / 2.0);
    const double a = 1.0 - Pow(Div(y, R), 1.5);
    const double t = Div(a * a, FallOff(L, d));
    return Fin(P0 * (t * t));
  });
}

// A negative result passed on as the status; one that would truncate to 0
// must not read as success.
int32_t NegativeStatus(double v) {
  const int32_t s = trunc_i32(v);
  return s == 0 ? -1 : s;
}

// Raises a pressure from 0 in `step` until flow(P) reaches `target`: the
// pressure and its flow, or -1 when the search bound passes first.
template <class Flow>
int32_t RaisePressure(double step, double target, Flow&& flow, double& P, double& Q) {
  P = 0.0;
  for (int32_t i = 0; i < kPressSearchSteps; ++i) {
    P = Fin(P + step);
    Q = flow(P);
    if (Ord(Q) >= Ord(target)) return 0;
  }
  return -1;
}

// The pressure at the end of a pipe nozzle (raised in `step`) whose hole
// passes what the pipe passes at the inlet pressure, and that flow. -2 when
// the pipe's conductance cannot be given.
int32_t PipeEndPressure(const TAirblowSenteiInRec& w, double step, double& P, double& Q) {
  const double C = PipeConductance(w.Diameter, w.PipeLength);
  if (C < 0.0) return -2;
  const double Qp = FlowFromConductance(w, C, w.InletPress);
  return RaisePressure(step, Qp, [&](double p) { return HoleFlow(w, w.Diameter, p); }, P, Q);
}

// The working record of one call and what both exports derive from it.
class Jet {
 public:
  explicit Jet(const TAirblowSenteiInRec& in) : w_(in) {}

  TAirblowSenteiInRec& w() { return w_; }

  // Centre pressure and velocity at distance L into press and vel; both 0
  // where the pressure cannot be given, vel untouched where the exit
  // velocity cannot.
  void Centre(double L, double& press, double& vel) const {
    const double P0 = w_.InletPress;
    const double P = PressAtDistance(P0, L, w_.Diameter);
    if (P < 0.0) {
      press = vel = 0.0;
      return;
    }
    press = P;
    Velocity(P, vel);
  }

  // Velocity where the pressure is P, into vel as above.
  void Velocity(double P, double& vel) const {
    const double P0 = w_.InletPress;
    const double v0 = ExitVelocity(w_, P0);
    if (v0 >= 0.0) {
      const double v = PointVelocity(P, P0, v0);
      vel = v < 0.0 ? 0.0 : v;
    }
  }

  // Offsets of the profile at each section: fn(section 1..3, y) for each
  // point, in order. Returns false when a section gives more points than
  // any jet can (a step far below its radius).
  template <class Fn>
  bool ForEachProfilePoint(const double (&dist)[3], Fn&& fn) const {
    constexpr int32_t kMaxPerSection = 1000;  // a jet gives 51 or 101
    for (int32_t k = 1; k <= 3; ++k) {
      const Radius jr = JetRadius(dist[k - 1], w_.Diameter);
      if (DebugLogEnabled) {
        WriteDebugLog("Setp= " + DebugFixed(jr.step, 6) + " Max= " + DebugFixed(jr.radius, 6));
      }
      if (!(Ord(jr.step) > 0.0)) {
        fn(k, std::nan(""), false);
        continue;
      }
      int32_t n = 0;
      for (double y = 0.0; 1.005 * Ord(jr.radius) > y; y = Fin(y + jr.step)) {
        if (++n > kMaxPerSection) return false;
        fn(k, y, true);
      }
      fn(k, std::nan(""), false);
    }
    return true;
  }

 private:
  TAirblowSenteiInRec w_;
};

void SectionDistances(double L, double (&dist)[3]) {
  dist[0] = L / 3.0;
  dist[1] = Fin(L / 3.0 * 2.0);
  dist[2] = L;
}

// Profile points the sections give; a fault stops the count where the
// profile pass will fault too, so the points counted are those written.
int32_t CountProfilePoints(const Jet& jet, const double (&dist)[3]) {
  DebugLogMute mute;
  int32_t count = 0;
  try {
    if (!jet.ForEachProfilePoint(dist, [&](int32_t, double, bool point) { count += point ? 1 : 0; })) return -1;
  } catch (const EngineFault&) {
  }
  return count;
}

// Every array holds at least n elements by its stored length (a null
// array holds none).
bool ArraysHold(int32_t n, std::initializer_list<const double*> arrays) {
  for (const double* p : arrays)
    if (DynArrayLength(p) < n) return false;
  return true;
}

// The engine writes CurvePoints points into all four curves (at least one:
// the curve's step divides by the count) and the nProfile points the
// sections give into all six profile arrays; the counts the caller
// declares beside them (VelCurvePoints, ProfilePoints, ProfileCapacity)
// are not read.
bool ArraysHoldPoints(const TAirblowSenteiOutRec& out, int32_t nCurve, int32_t nProfile) {
  return ArraysHold(nCurve, {out.PressCurveX, out.PressCurveY, out.VelCurveX, out.VelCurveY}) &&
         ArraysHold(nProfile, {out.PressProfile, out.PressProfileY, out.PressProfileSection, out.VelProfile,
                               out.VelProfileY, out.VelProfileSection});
}

// Hole flow of the single-hole nozzle, or the pipe nozzle's flow with the
// equivalent pressure at the pipe end, which then replaces the inlet
// pressure. 0, or the status to return.
int32_t Consumption(Jet& jet, TAirblowSenteiOutRec& out) {
  TAirblowSenteiInRec& w = jet.w();
  if (w.NozzleType == 0) {
    const double Q = HoleFlow(w, w.Diameter, w.InletPress);
    if (Q < 0.0) return NegativeStatus(Q);
    out.AirConsumption = Q;
  } else if (w.NozzleType == 1) {
    double P = 0.0, Q = 0.0;
    if (const int32_t rc = PipeEndPressure(w, 0.001, P, Q); rc != 0) return rc;
    w.InletPress = P;
    out.AirConsumption = Q;
  }
  return 0;
}

int32_t Calc(const TAirblowSenteiInRec& in, TAirblowSenteiOutRec& out) {
  StartDebugLog("GET_AIRBLOW_CALC");
  Jet jet(in);
  const TAirblowSenteiInRec& w = jet.w();
  const int32_t nCurve = out.CurvePoints;
  const double L = w.Distance;
  double dist[3];
  SectionDistances(L, dist);
  const int32_t nProfile = CountProfilePoints(jet, dist);
  if (nCurve < 1 || nProfile < 0 || !ArraysHoldPoints(out, nCurve, nProfile)) return -1;

  if (const int32_t rc = Consumption(jet, out); rc != 0) return rc;
  // An unknown nozzle type keeps the inlet pressure unchecked so far: one
  // that is not finite would run through every section and profile.
  const double P0 = Fin(w.InletPress);

  for (int k = 0; k < 3; ++k) out.SectionDist[k] = dist[k];
  for (int k = 0; k < 3; ++k) {
    // Through locals: the record is packed, its fields take no references.
    double press = out.SectionPress[k], vel = out.SectionVel[k];
    jet.Centre(dist[k], press, vel);
    out.SectionPress[k] = press;
    out.SectionVel[k] = vel;
  }

  const double step = Div(L, nCurve);
  double x = 0.00001;
  for (int32_t i = 0; i < nCurve; ++i) {
    out.PressCurveX[i] = out.VelCurveX[i] = x;
    jet.Centre(x, out.PressCurveY[i], out.VelCurveY[i]);
    if (DebugLogEnabled) {
      WriteDebugLog("L= " + DebugFixed(x, 4) + " P= " + DebugFixed(out.PressCurveY[i], 4) +
                    " V= " + DebugFixed(out.VelCurveY[i], 4));
    }
    x = Fin(x + step);
    if (x > L) x = L;
  }

  int32_t j = 0;
  jet.ForEachProfilePoint(dist, [&](int32_t k, double y, bool point) {
    if (!point) {
      out.ProfilePoints = j;
      return;
    }
    if (j >= nProfile) raise_fault("more profile points than counted");  // never: same walk as the count
    const double P = ProfilePress(P0, y, dist[k - 1], w.Diameter);
    if (P >= 0.0) {
      out.PressProfile[j] = P;
      out.PressProfileY[j] = out.VelProfileY[j] = y;
      out.PressProfileSection[j] = out.VelProfileSection[j] = k;
      jet.Velocity(P, out.VelProfile[j]);
    } else {
      out.PressProfile[j] = out.VelProfile[j] = 0.0;
    }
    ++j;
    if (DebugLogEnabled) {
      WriteDebugLog("NO= " + DebugPadded(j, 4) + " X= " + DebugFixed(out.PressProfile[j - 1], 4) +
                    " Y= " + DebugFixed(y, 4) + " VY= " + DebugFixed(y, 4));
    }
  });
  return 0;
}

// Hole at the end of a pipe: the smallest diameter (0.01 mm steps) whose
// pipe passes the flow the hole needs for Pt at the distance.
int32_t PipeDiameter(Jet& jet, TAirblowSenteiInRec& caller, TAirblowSenteiOutRec& out) {
  TAirblowSenteiInRec& w = jet.w();
  const double P0 = w.InletPress;
  double d = 0.0;
  for (int32_t i = 0; i < kDiameterSearchSteps; ++i) {
    d = Fin(d + 0.01);
    const double Pn = SolveInletPress(w.TargetPress, w.Distance, d);
    const double Qt = HoleFlow(w, d, Pn);
    const double C = PipeConductance(d, w.PipeLength);
    if (C < 0.0) return -2;
    const double Qn = FlowFromConductance(w, C, P0);
    if (DebugLogEnabled) {
      WriteDebugLog("dn=" + DebugFixed(d, 2) + " P=" + DebugFixed(Pn, 5) + " C=" + DebugFixed(C, 5) +
                    " QtVal=" + DebugFixed(Qt, 5) + " QnVal=" + DebugFixed(Qn, 5) + " GAP=" + DebugFixed(Qt - Qn, 5));
    }
    if (Ord(Qn) >= Ord(Qt)) {
      out.AirConsumption = Qt;
      out.SolvedValue = caller.Diameter = d;
      return 0;
    }
  }
  return -5;
}

// Hole at the end of a pipe: the supply pressure (0.001 MPa steps) whose
// pipe passes the flow the hole needs for Pt at the distance.
int32_t PipeInletPress(Jet& jet, TAirblowSenteiInRec& caller, TAirblowSenteiOutRec& out) {
  TAirblowSenteiInRec& w = jet.w();
  const double Pn = SolveInletPress(w.TargetPress, w.Distance, w.Diameter);
  const double Qt = HoleFlow(w, w.Diameter, Pn);
  const double C = PipeConductance(w.Diameter, w.PipeLength);
  if (C < 0.0) return -2;
  double P = 0.0, Q = 0.0;
  if (const int32_t rc = RaisePressure(0.001, Qt, [&](double p) { return FlowFromConductance(w, C, p); }, P, Q); rc)
    return rc;
  out.AirConsumption = Qt;
  out.SolvedValue = caller.InletPress = P;
  return 0;
}

// Hole at the end of a pipe: the equivalent pressure at the pipe end (0.0001
// MPa steps), then the distance (2) or the pressure at the distance (3).
int32_t PipeDistanceOrPress(Jet& jet, TAirblowSenteiInRec& caller, TAirblowSenteiOutRec& out) {
  TAirblowSenteiInRec& w = jet.w();
  double P = 0.0, Q = 0.0;
  if (const int32_t rc = PipeEndPressure(w, 0.0001, P, Q); rc != 0) return rc;
  out.AirConsumption = Q;
  if (w.SolveFor == 2) {
    out.SolvedValue = caller.Distance = SolveDistance(P, w.TargetPress, w.Diameter);
  } else {
    out.SolvedValue = caller.TargetPress = PressAtDistance(P, w.Distance, w.Diameter);
  }
  return 0;
}

// The solved quantity of SolveFor 0..3 into its field of r.
void StoreSolved(TAirblowSenteiInRec& r, int32_t solveFor, double v) {
  switch (solveFor) {
    case 0: r.Diameter = v; break;
    case 1: r.InletPress = v; break;
    case 2: r.Distance = v; break;
    default: r.TargetPress = v; break;
  }
}

int32_t SingleHole(Jet& jet, TAirblowSenteiInRec& caller, TAirblowSenteiOutRec& out) {
  TAirblowSenteiInRec& w = jet.w();
  double v = 0.0;
  switch (w.SolveFor) {
    case 0: v = SolveDiameter(w.InletPress, w.TargetPress, w.Distance); break;
    case 1: v = SolveInletPress(w.TargetPress, w.Distance, w.Diameter); break;
    case 2: v = SolveDistance(w.InletPress, w.TargetPress, w.Diameter); break;
    case 3: v = PressAtDistance(w.InletPress, w.Distance, w.Diameter); break;
    default: return -2;
  }
  if (Ord(v) < 0.0) return NegativeStatus(v);
  out.SolvedValue = v;
  StoreSolved(w, w.SolveFor, v);
  StoreSolved(caller, w.SolveFor, v);
  const double Q = HoleFlow(w, w.Diameter, w.InletPress);
  if (Q < 0.0) return NegativeStatus(Q);
  out.AirConsumption = Q;
  return 0;
}

int32_t Sentei(TAirblowSenteiInRec& in, TAirblowSenteiOutRec& out) {
  StartDebugLog("GET_AIRBLOW_SENTEI");
  Jet jet(in);
  if (jet.w().NozzleType == 0) return SingleHole(jet, in, out);
  if (jet.w().NozzleType != 1) return -2;
  switch (jet.w().SolveFor) {
    case 0: return PipeDiameter(jet, in, out);
    case 1: return PipeInletPress(jet, in, out);
    case 2:
    case 3: return PipeDistanceOrPress(jet, in, out);
    default: return -2;
  }
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_AIRBLOW_USECOUNT(double Diameter, double Distance) noexcept {
  using namespace tolvex;
  return guarded(0, [&]() -> int32_t {
    const Radius jr = JetRadius(Distance, Diameter);
    if (!(Ord(jr.radius) > 0.0)) return 0;
    // The quotient in extended precision: with the rounded step it lies just
    // below or above 50 (100), which decides the count.
    const long double q = DivL(static_cast<long double>(jr.radius), static_cast<long double>(jr.step)) + 2.0L;
    const long double n = 3.0L * std::trunc(q);
    return n > 2147483647.0L ? 0 : static_cast<int32_t>(n);
  });
}

TOLVEX_API int32_t GET_AIRBLOW_CALC(const TAirblowSenteiInRec* In, TAirblowSenteiOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    return Calc(*In, *Out);
  });
}

TOLVEX_API int32_t GET_AIRBLOW_SENTEI(TAirblowSenteiInRec* In, TAirblowSenteiOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    return Sentei(*In, *Out);
  });
}
