// Short closed-form calculations and the engine's temperature factor.
#include "simple_calc.h"

#include <cmath>
#include <numbers>

#include "fault.h"
#include "tolvex/simple_calc.h"

namespace tolvex {

// At T = 20 this gives sqrt(293 / 293) = 1; warmer air gives less than 1 and colder air gives
// more.
double TempFactor(double T) noexcept {
  return or_fallback(0.0, [&] { return T > -273.0 ? Sqrt(Div(293.0, T + 273.0)) : 0.0; });
}

namespace {

constexpr double kPi = std::numbers::pi;

// 0.9 x pi/4: the effective area of a round hole of diameter 1.
constexpr double kHoleAreaFactor = 0.7068583470577035;

}  // namespace
}  // namespace tolvex

TOLVEX_API double GET_DENRYOKUHI(double A, double B, double C) noexcept {
  using namespace tolvex;
  // A x B / C, with 0.0 returned whenever the product or the division faults.
  return or_fallback(0.0, [&] { return Div(Fin(A * B), C); });
}

TOLVEX_API double GET_PRESSAIR(double A, double B) noexcept {
  // A cost window shows this number as it stands: never an infinity or NaN.
  const double v = A * 60.0 * B;
  return std::isfinite(v) ? v : 0.0;
}

TOLVEX_API int32_t GET_AIRPRESSCOST(const TAirPressCostInRec* In, double* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    // The four costs are summed and then scaled by the currency factor before being divided by the
    // air volume.
    const double n =
        Fin(Fin(In->PowerCost + In->OperatingCost + In->MaintenanceCost + In->Depreciation) * In->CurrencyFactor);
    // Nothing spent or no air used: a cost of 0 rather than a failure.
    *Out = (n == 0.0 || In->AirVolume == 0.0) ? 0.0 : Div(n, In->AirVolume);
    return 0;
  });
}

TOLVEX_API int32_t GET_PIPE_C(TPipeCRec* Rec) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Rec) return -1;
    const double d = Rec->PipeDia;
    // The loss term A x B / d^1.31 is added to 1 under the root in the next line. For example, d =
    // 1 and A x B = 3 give loss 3 and PipeC = 0.785 / 2, about 0.39.
    const double loss = Div(Fin(Rec->PipeFactorA * Rec->PipeFactorB), Pow(d, 1.31));
    Rec->PipeC = Div(Fin(d * d * kPi / 4.0), Sqrt(Fin(loss + 1.0)));
    return 0;
  });
}

TOLVEX_API int32_t GET_MEINPIPE_AK(const TMainPipeDropRec* In, double* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    const double L = In->PipeLength, d = In->PipeDia, P = In->SupplyPress, Q = In->Flow;
    // The negated test also rejects NaN, because a NaN fails every comparison.
    if (!(L > 0.0 && d > 0.0 && Q > 0.0)) return -1;
    const double a = Fin(Q * Q * In->DropCoef * L);
    const double c = Fin(Pow(d, 5.31) * (P + 0.1));
    // drop = Q² x coefficient x L / (d^5.31 x (P + 0.1)); a non-positive numerator or denominator
    // gives 0.
    const double drop = (a > 0.0 && c > 0.0) ? Div(a, c) : 0.0;
    *Out = drop;
    // Out is written even when the drop exceeds the supply pressure and -101 is returned.
    return Ord(P) < drop ? -101 : 0;
  });
}

TOLVEX_API int32_t GET_MEINPIPE_SR(const TMainPipeFlowRec* In, double* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    const double d = In->PipeDia, P = In->SupplyPress;
    if (!(d > 0.0 && P > 0.0)) return -1;
    // The rounded tenths of the diameter choose the coefficient. For example, d = 20 gives 200 and
    // k = 0.05, while d = 53 gives 530 and -2.
    const int32_t n = round_i32(d * 10.0);
    double k;
    if (n >= 65 && n <= 161)
      k = 0.1;
    else if (n >= 162 && n <= 529)
      k = 0.05;
    else
      return -2;
    const double pa = P + 0.1;
    const double v = Fin(Pow(d, 5.31) * Fin(pa * pa) * k);
    if (v == 0.0) return -3;
    *Out = Sqrt(v / 75213.0);
    return 0;
  });
}

TOLVEX_API int32_t GET_ENERGYCONVERT(const TEnergyConvertInRec* In, TEnergyConvertOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    const double time = In->Time;
    if (Ord(time) <= 0.0) return -2;
    // Direction 0 takes Total as given, so Total 10 over time 30 gives Rate 10 x 60 / 30 = 20. Any
    // other direction takes Rate as given and derives Total = time x Rate / 60.
    if (In->Direction == 0) {
      if (Ord(In->Total) <= 0.0) return -2;
      Out->Total = In->Total;
      Out->Rate = Div(Fin(In->Total * 60.0), time);
    } else {
      if (Ord(In->Rate) <= 0.0) return -2;
      Out->Rate = In->Rate;
      Out->Total = Fin(time * In->Rate) / 60.0;
    }
    const double rate = Out->Rate;
    // time x rate / 60 equals Total, so each derived value is its factor times Total.
    Out->Derived1 = Fin(In->Factor1 * time * rate) / 60.0;
    Out->Derived2 = Fin(In->Factor2 * time * rate) / 60.0;
    Out->Derived3 = Fin(In->Factor3 * time * rate) / 60.0;
    return 0;
  });
}

TOLVEX_API int32_t GET_PRESS_ENERGY(const TPressEnergyInRec* In, TPressEnergyOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    *Out = TPressEnergyOutRec{};
    const double z = In->Stages, k = In->HeatRatio;
    const double zk = Fin(z * k);
    const double ratio = Div(In->DischargePress + 0.1, In->SuctionPress + 0.1);
    // The stage count z and heat ratio k give Flow x 0.1 / 0.06 x zk / (k - 1) x (ratio^((k - 1) /
    // zk) - 1). The ratio uses absolute pressures, gauge + 0.1.
    const double power =
        Fin(Fin(In->Flow * 0.1 / 0.06 * Div(zk, k - 1.0)) * (Pow(ratio, Div(k - 1.0, zk)) - 1.0));
    Out->Power = power;
    if (power != 0.0) Out->ShaftPower = Div(power, In->Efficiency);
    return 0;
  });
}

TOLVEX_API int32_t GET_AIRLOSTCOST(TAirLostCostInRec* In, TAirLostCostOutRec* Out) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In || !Out) return -1;
    *Out = TAirLostCostOutRec{};
    const int32_t kind = In->HoleKind;
    // HoleC and CriticalRatio are written back into In. The conductance kind keeps both as given,
    // and other kinds replace a zero ratio with 0.5.
    if (kind == AIRLOST_HOLE_DIAMETER)
      In->HoleC = Fin(In->HoleDia * In->HoleDia * kHoleAreaFactor) / 5.0;
    else if (kind == AIRLOST_HOLE_AREA)
      In->HoleC = Fin(0.9 * In->HoleArea) / 5.0;
    if (kind != AIRLOST_HOLE_CONDUCTANCE && In->CriticalRatio == 0.0) In->CriticalRatio = 0.5;

    const double C = In->HoleC, b = In->CriticalRatio, P = In->Press;
    const double pa = P + 0.1;
    const double r = Div(0.1, pa);
    // This is the choked flow, which the subsonic branch below then reduces.
    double Q = Fin(Fin(TempFactor(In->AirTemp) * 600.0 * C) * pa);
    // Subsonic when the pressure ratio, to four places, lies above b.
    if (round_i32(r * 10000.0) > Ord(b) * 10000.0) {
      const double x = Div(r - b, 1.0 - b);
      Q = Q * Sqrt(1.0 - Fin(x * x));
    }
    // The given-flow kind discards the computed flow and uses GivenFlow.
    if (kind == AIRLOST_HOLE_FLOW) Q = In->GivenFlow;

    // Q is per minute, so multiplying by 60 and the leak count gives the hourly volume, which is
    // divided by 1000 below.
    const double perHour = Fin(60.0 * Q * In->LeakCount);
    Out->VolumeRate = perHour / 1000.0;
    Out->CostRate = Fin(Out->VolumeRate * In->UnitCost);
    Out->VolumeTotal = Fin(perHour * In->Hours) / 1000.0;
    Out->CostTotal = Div(Fin(Out->VolumeTotal * In->UnitCost), In->CostDivisor);
    return 0;
  });
}
