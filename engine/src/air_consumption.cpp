// Free-air consumption of cylinders, rotary actuators, grippers and nozzles.
#include "tolvex/air_consumption.h"

#include <numbers>

#include "fault.h"

namespace tolvex {
namespace {

constexpr double kPi = std::numbers::pi;

// Terms of kinds 0 to 2, all scaled by 293 / (T + 273), which is 0 when
// T + 273 is exactly 0.
struct VolumeTerms {
  double tf;

  explicit VolumeTerms(double T) : tf(T + 273.0 == 0.0 ? 0.0 : Div(293.0, T + 273.0)) {}

  // Tube of inner diameter d (mm), length L (m) at gauge pressure P (MPa).
  double Tube(double d, double L, double P) const {
    return Fin(d * d * kPi / 4.0 * L * (P / 0.1) * 1e-3 * tf);
  }
  // Cylinder chambers of area term A (mm2 x pressure ratio) over stroke s.
  double Cylinder(double A, double s) const { return Fin(1e-6 * A * kPi / 4.0 * s * tf); }
  // Chamber of volume V (cm3) at gauge pressure P (MPa), counted absolute.
  double Chamber(double P, double V) const { return (P + 0.1) * V / 0.1; }
};

double ActuatorTubes(const TKuukiSyouhiInRec& in) {
  const VolumeTerms t(in.AmbientTemp);
  const double tubeL = t.Tube(in.TubeDiaLeft, in.TubeLenLeft, in.SupplyPressLeft);
  const double tubeR = t.Tube(in.TubeDiaRight, in.TubeLenRight, in.SupplyPressRight);
  bool useL = true, useR = true;
  double actuator = 0.0;

  if (in.Kind == KUUKI_KIND_CYLINDER) {
    const double rL = (in.SupplyPressLeft + 0.1) / 0.1;
    const double rR = (in.SupplyPressRight + 0.1) / 0.1;
    const double D2 = in.Bore * in.Bore;
    const double annulus = D2 - in.RodDia * in.RodDia;
    switch (in.CylinderType) {
      case 0: actuator = t.Cylinder(rL * annulus + rR * D2, in.Stroke); break;
      case 1: actuator = t.Cylinder(rL * annulus + rR * annulus, in.Stroke); break;
      case 2: actuator = t.Cylinder(rR * D2, in.Stroke); useL = false; break;
      case 3: actuator = t.Cylinder(rL * annulus, in.Stroke); useR = false; break;
      case 4: actuator = 2.0 * t.Cylinder(rL * annulus + rR * D2, in.Stroke); break;
      case 5: actuator = 2.0 * t.Cylinder(rL * annulus + rR * annulus, in.Stroke); break;
      case 6: actuator = t.Cylinder(rL * D2 + rR * D2, in.Stroke); break;
      default: break;  // no actuator term, both tubes
    }
  } else {
    const double chL = t.Chamber(in.SupplyPressLeft, in.VolumeLeft);
    const double chR = t.Chamber(in.SupplyPressRight, in.VolumeRight);
    const int32_t type = in.Kind == KUUKI_KIND_ROTARY ? 0 : in.GripperType;
    switch (type) {
      case 0: actuator = 1e-3 * (chL + chR) * t.tf; break;
      case 1: actuator = 1e-3 * chL * t.tf; useR = false; break;
      case 2: actuator = 1e-3 * chR * t.tf; useL = false; break;
      default: useL = useR = false; break;  // nothing counts
    }
  }
  const double tubes = (useR ? tubeR : 0.0) + (useL ? tubeL : 0.0);
  return Fin((tubes + Fin(actuator)) * in.ActuatingCycle * in.SystemCount);
}

// Nozzle: choked flow 120 x S x Pa through S = 0.9 x pi/4 x d2, subsonic
// above the critical ratio 0.5; -1 when the temperature is at or below
// absolute zero.
int32_t Nozzle(const TKuukiSyouhiInRec& in, double& result) {
  const double P = in.NozzlePress;
  const double Pa = P + 0.1;
  const double r = P == -0.1 ? 0.0 : Div(0.1, Pa);
  double flowPress = Pa;
  if (Ord(r) > 0.5) {
    const double x = (r - 0.5) / 0.5;
    flowPress = Pa * Sqrt(1.0 - x * x);
  }
  const double T = in.AmbientTemp;
  if (Ord(T + 273.0) <= 0.0) return -1;
  result = Fin(in.NozzleDia * in.NozzleDia * kPi / 4.0 * 0.9 * 120.0 * flowPress *
               Sqrt(Div(293.0, T + 273.0)) * in.BlowTime / 60.0 * in.NozzleCount *
               in.SystemCount * in.ActuatingCycle);
  return 0;
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_KUUKISYOUHI(const TKuukiSyouhiInRec* In, double* Result) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Result) return -1;
    // The counts only multiply: the window validates them, the engine takes
    // them as they come.
    const TKuukiSyouhiInRec in = *In;
    double result = 0.0;
    switch (in.Kind) {
      case KUUKI_KIND_CYLINDER:
      case KUUKI_KIND_ROTARY:
      case KUUKI_KIND_GRIPPER:
        result = ActuatorTubes(in);
        break;
      case KUUKI_KIND_NOZZLE:
        if (const int32_t rc = Nozzle(in, result); rc != 0) return rc;
        break;
      default:
        return -1;  // an unknown kind must not pass for a result
    }
    *Result = result;
    return 0;
  });
}
