// Condensate between two humidity states, change of state of a quantity of
// air, and a look-up on a model's characteristic curve.
#include "tolvex/drain_state_filter.h"

#include <algorithm>

#include "fault.h"
#include "humidity.h"

namespace tolvex {
namespace {

// Mixing ratio (kg/kg) of air at gauge pressure p (MPa) with dew point t.
double MixingRatio(double p, double t) { return Div(0.622, Div(p + 0.1, SaturationPressure(t)) - 1); }

constexpr double kAirDensity = 1.185;  // kg/m3

int32_t Drain(const TDrainInRec& in, double* out) {
  double xin = 0;
  switch (in.InputKind) {
    case 0: xin = in.MixingRatio; break;
    case 1:
      xin = Div(0.622, Div(Fin((in.InletPress + 0.1) * 100), Fin(SaturationPressure(in.InletTemp) * in.RelHumidity)) - 1);
      break;
    case 2: xin = Div(0.622, Div(0.1, SaturationPressure(in.AtmDewPoint)) - 1); break;
    case 3: xin = MixingRatio(in.InletPress, in.PressDewPoint); break;
    default: return -1;
  }
  const double xout = MixingRatio(in.OutletPress, in.OutletDewPoint);
  out[0] = 0;
  out[1] = 0;
  // Only air that is dried gives condensate.
  switch (in.OutputKind) {
    case 0:
      if (const double d = Fin(Fin(xin - xout) * in.AirQuantity * kAirDensity * 1000); d > 0) out[0] = d;
      return 0;
    case 1:
      if (const double d = Fin(Fin(xin - xout) * kAirDensity * 1000); d > 0) out[1] = d;
      return 0;
    default: return -1;
  }
}

int32_t StateChange(const TStateChangeInRec& in, TStateChangeOutRec& out) {
  const double T1 = in.Temp1 + 273, T2 = in.Temp2 + 273;
  const double p1 = in.Press1 + 0.1, p2 = in.Press2 + 0.1;
  const double V1 = in.Volume1, V2 = in.Volume2, n = in.Exponent;
  const bool poly = in.Polytropic != 0;
  TStateChangeOutRec r{0, 0, 0};
  int32_t code = 0;
  const bool known = in.Process >= 0 && in.Process <= 2 && in.Sought >= 0 && in.Sought <= 2;
  // Each result stays 0 when its bracketed condition fails.
  switch (known ? in.Process * 10 + in.Sought : -1) {
    case 2:  // pressure held, final volume
      if (!poly && T1 != 0) r.Volume2 = Fin(V1 * T2 / T1);
      if (poly && T1 != 0 && n - 1 != 0) r.Volume2 = Fin(V1 * Pow(Div(T1, T2), 1 / (n - 1)));
      break;
    case 1:  // pressure held, final temperature
      if (!poly && V1 != 0) r.Temp2 = Fin(T1 * V2 / V1) - 273;
      if (poly && V2 != 0) r.Temp2 = Fin(T1 * Pow(V1 / V2, n - 1)) - 273;
      break;
    case 12:  // temperature held, final volume
      if (!poly && p2 != 0) r.Volume2 = Fin(p1 * V1 / p2);
      if (poly && p2 != 0 && n != 0) r.Volume2 = Fin(V1 * Pow(p1 / p2, 1 / n));
      break;
    case 10:  // temperature held, final pressure
      if (!poly && V2 != 0) r.Press2 = Fin(p1 * V1 / V2) - 0.1;
      if (poly && V2 != 0) r.Press2 = Fin(p1 * Pow(V1 / V2, n)) - 0.1;
      break;
    case 20:  // volume held, final pressure
      if (!poly && T1 != 0) r.Press2 = Fin(p1 * T2 / T1) - 0.1;
      if (poly && T1 != 0 && n - 1 != 0) r.Press2 = Fin(p1 * Pow(T2 / T1, n / (n - 1))) - 0.1;
      break;
    case 21:  // volume held, final temperature
      if (!poly && p1 != 0) r.Temp2 = Fin(T1 * p2 / p1) - 273;
      if (poly && p1 != 0 && n != 0) r.Temp2 = Fin(T1 * Pow(p2 / p1, (n - 1) / n)) - 273;
      break;
    default: code = -1; break;
  }
  out = r;
  return code;
}

// Points 0 .. PointCount - 1 in order; the record holds ten, so a larger
// count uses those ten and one below 1 none.
int32_t FilterCheck(TFilterCheckRec& r) {
  const int32_t count = r.PointCount;  // by value: the packed field takes no reference
  const int32_t used = std::min(count, kFilterCheckPoints);
  const double v = Ord(r.Value);
  for (int i = 0; i < used; ++i) {
    double y;
    if (i == 0) {
      if (!(v < r.X[0])) continue;
      y = Fin(Div(r.Y[0] * v, r.X[0]));  // the line through the origin
    } else {
      if (!(r.X[i - 1] <= v && v < r.X[i])) continue;
      y = Fin(r.Y[i - 1] + Div(v - r.X[i - 1], r.X[i] - r.X[i - 1]) * (r.Y[i] - r.Y[i - 1]));
    }
    r.Verdict = Ord(y) >= Ord(r.Limit) ? 1 : 0;
    return 0;
  }
  return -3;
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_DORENCONVERT(const TDrainInRec* In, double* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t { return In && Out ? Drain(*In, Out) : -1; });
}

TOLVEX_API int32_t GET_AIRSTATECHANGE(const TStateChangeInRec* In, TStateChangeOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t { return In && Out ? StateChange(*In, *Out) : -1; });
}

TOLVEX_API int32_t GET_AIRFILTER_CHECK(TFilterCheckRec* Rec) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t { return Rec ? FilterCheck(*Rec) : -1; });
}
