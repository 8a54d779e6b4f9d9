// Moisture content of compressed air: mixing ratio, relative humidity and
// dew points.
#include "humidity.h"

#include <cmath>

#include "fault.h"
#include "tolvex/humidity.h"

namespace tolvex {

double SaturationPressure(double t) noexcept {
  return or_fallback(0.0, [&] {
    const double T = t + 273.0;
    const double d = T - 483.16;
    return 22.565 * Exp((1.0 - Div(647.31, T)) * (7.21379 + (1.152e-5 - 4.787e-9 * T) * d * d));
  });
}

DewPointSearch FindDewPoint(double pw) noexcept {
  DewPointSearch s{false, kDewPointStart, 0};
  // A NaN would end the search at once with the start as its answer.
  if (!std::isfinite(pw)) return s;
  // Dew points are read to the accumulated grid, not to exact hundredths:
  // t is advanced by repeated addition, as the results always have been.
  while (SaturationPressure(s.T) < pw) {
    if (s.T > kDewPointLimit) return s;
    s.T += kDewPointStep;
    ++s.Steps;
  }
  s.Found = true;
  return s;
}

namespace {

// Partial pressure of water vapour (MPa) in air of mixing ratio x at the
// absolute pressure pa (MPa).
double VapourPressure(double pa, double x) { return Div(pa, Div(0.622, x) + 1.0); }

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_HUMIDITYCONVERT(const THumidityInRec* In, THumidityOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    const THumidityInRec in = *In;
    const double pa = in.Press + 0.1;

    double x;
    switch (in.Mode) {
      case HUMIDITY_MODE_MIXRATIO:
        x = Fin(in.MixRatio);
        break;
      case HUMIDITY_MODE_RELHUM:
        x = Div(0.622, Div(Fin(pa * 100.0), Fin(SaturationPressure(in.Temp) * in.RelHum)) - 1.0);
        break;
      case HUMIDITY_MODE_DEWPOINT_ATM:
        x = Div(0.622, Div(0.1, SaturationPressure(in.DewPointAtm)) - 1.0);
        break;
      case HUMIDITY_MODE_DEWPOINT_PRESS:
        x = Div(0.622, Div(pa, SaturationPressure(in.DewPointPress)) - 1.0);
        break;
      default:
        return -1;
    }
    Out->MixRatio = x;

    double rh = Div(Fin(pa * 100.0), Fin(SaturationPressure(in.Temp) * (Div(0.622, x) + 1.0)));
    if (!(rh >= 0.0))
      rh = 0.0;
    else if (rh > 100.0)
      rh = 100.0;
    Out->RelHum = rh;

    const DewPointSearch atm = FindDewPoint(VapourPressure(0.1, x));
    if (!atm.Found) return -1;
    Out->DewPointAtm = atm.T;

    const DewPointSearch press = FindDewPoint(VapourPressure(pa, x));
    if (!press.Found) return -1;
    Out->DewPointPress = press.T;
    return 0;
  });
}
