// Air receiver sizing: the volume that bridges a period of consumption above
// supply between two pressures, and the pressure left after such a period.
#include "tolvex/air_tank.h"

#include <cmath>

#include "fault.h"

TOLVEX_API int32_t GET_AIRTANK_VOLRANGE(TAirtankRec* Rec) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Rec) return -1;
    TAirtankRec& r = *Rec;
    if (r.ConsumptionGiven == 0) r.Consumption = Div(Fin(r.CycleVolume * 60.0), r.Time);
    const double P1 = r.PressHigh, P2 = r.PressLow;
    const double Qu = r.Consumption, Qs = r.Supply;
    const double t = r.Time;
    if (r.Mode == 0) {
      const double t2 = r.SupplyTime;
      if (!(Ord(Qu) > Ord(Qs))) return -3;
      if (!(Ord(P1) > 0 && Ord(P2) > 0 && Ord(t) > 0 && Ord(t2) > 0 && Qu > 0 && Qs > 0)) return -1;
      // A lower pressure above the upper one gives no volume, not a negative one.
      if (P1 < P2) return -3;
      const double k = Div(0.1, P1 - P2);
      r.ResVolume = Fin(Fin((Qu - Qs) * k * t) / 60.0);
      r.ResVolume2 = Fin(Fin(k * Qs * t2) / 60.0);
      return 0;
    }
    if (!(Ord(P1) > Ord(P2) && Ord(Qu) > Ord(Qs))) return -3;
    if (!(P1 > 0 && P2 > 0 && Ord(t) > 0 && Qu > 0 && Qs >= 0)) return -1;
    r.ResVolume = Fin(Fin(Div(Fin((Qu - Qs) * 0.1), P1 - P2) * t) / 60.0);
    return 0;
  });
}

TOLVEX_API int32_t GET_AIRTANK_RESULT(TAirtankRec* Rec) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Rec) return -1;
    TAirtankRec& r = *Rec;
    const double V = r.TankVolume, Qs = r.Supply, t = r.Time;
    const double dP = std::fabs(Div(Div(Fin((Qs * t - r.Consumption * t) * 0.1), V), 60.0));
    r.ResPress = Fin(r.PressHigh - dP);
    if (r.Mode == 0) r.ResTime = Div(Fin(dP * 60.0 * V), 0.1 * Qs);
    return 0;
  });
}
