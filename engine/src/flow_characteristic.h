// Flow characteristic for the engine's own callers (the upstream-piping
// walk), which solve through RyuryoCond directly, and the flow formulas the
// pressure searches step through.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "fault.h"
#include "tolvex/flow_characteristic.h"

namespace tolvex {

// Exactly what GET_RYURYOCOND does (the export is a thin wrapper). The curve
// arrays must carry their length in front (TDynArrayF64), at least Points.
int32_t RyuryoCond(TRyuryoCondInRec* In, double* Result) noexcept;

// Pressure searches move one pressure by this step, accumulated.
inline constexpr double kPressStep = 0.00001;
// A gas search fails once a pressure falls below this (near vacuum) ...
inline constexpr double kPressVacuum = -0.09999;
// ... and every search once a pressure rises above this (MPa gauge), far
// above any pneumatic or process pressure: without it a target that cannot
// be reached would be searched for ever.
inline constexpr double kPressSearchMax = 100.0;

// Flow of one gas element (air, or a gas of specific gravity G) between
// gauge pressures P1 and P2, with what does not depend on the pressures
// worked out once. The arithmetic is that of the direct formulas, operation
// by operation, so a search gives the same flows as single evaluations.
class GasFlow {
 public:
  // Kind 0 through C and b, Kind 1 through S; tf the temperature factor
  // TempFactor(T); G is 1 for air.
  GasFlow(int32_t kind, double C, double b, double S, double tf, double G) noexcept
      : kind_(kind), b_(b), oneMinusB_(1.0 - b), coefC_(600.0 * C), coefSub_(240.0 * S),
        coefChoked_(120.0 * S), tf_(tf),
        rootG_(G >= 0.0 && std::isfinite(G) ? std::sqrt(G) : std::numeric_limits<double>::quiet_NaN()) {}

  int32_t Kind() const noexcept { return kind_; }

  // Q and the absolute pressure ratio P2a/P1a. 0 done; -1 for P1 = -0.1
  // (nothing computed) or a fault through S; -2 a fault through C and b.
  int32_t Flow(double P1, double P2, double& Q, double& ratio) const noexcept {
    if (P1 == -0.1) return -1;
    try {
      Q = Evaluate(P1, P2, ratio);
      return 0;
    } catch (const EngineFault&) {
      return kind_ == 0 ? -2 : -1;
    }
  }

  // The same for P1 other than -0.1, raising EngineFault on a fault; loops
  // keep their fault handler outside the loop.
  double Evaluate(double P1, double P2, double& ratio) const {
    return kind_ == 0 ? FlowCb(P1, P2, ratio) : FlowS(P1, P2, ratio);
  }

  // Q = 600 C P1a phi TF / sqrt(G); phi = sqrt(1 - ((r - b)/(1 - b))^2)
  // above the critical ratio, 0 where that cannot be evaluated (r above 1,
  // b equal to 1).
  [[gnu::always_inline]] double FlowCb(double P1, double P2, double& ratio) const {
    const double P1a = P1 + 0.1;
    const double P2a = P2 + 0.1;
    const double r = Div(P2a, P1a);
    double phi = 1.0;
    if (r > Ord(b_)) {
      const double x = (r - b_) / oneMinusB_;
      const double y = 1.0 - x * x;
      phi = std::isfinite(x) && y >= 0.0 ? std::sqrt(y) : 0.0;
    }
    ratio = r;
    return Div(Fin(Fin(Fin(coefC_ * P1a) * phi) * tf_), rootG_);
  }

  // Subsonic above the ratio 0.5: Q = 240 S sqrt(P2a (P1 - P2)) TF / sqrt(G);
  // choked: Q = 120 S P1a TF / sqrt(G).
  [[gnu::always_inline]] double FlowS(double P1, double P2, double& ratio) const {
    const double P1a = P1 + 0.1;
    const double P2a = P2 + 0.1;
    const double r = Div(P2a, P1a);
    double Q;
    if (r > 0.5)
      Q = Div(Fin(Fin(coefSub_ * Sqrt(Fin(P2a * (P1 - P2)))) * tf_), rootG_);
    else
      Q = Div(Fin(Fin(coefChoked_ * P1a) * tf_), rootG_);
    ratio = r;
    return Q;
  }

 private:
  int32_t kind_;
  double b_, oneMinusB_;
  double coefC_, coefSub_, coefChoked_;
  double tf_;
  double rootG_;  // NaN where sqrt(G) faults, so that every evaluation faults
};

// Saturated steam through Av (m2): Q = 8.3e6 Av sqrt((P1 - P2) P2a). Raises
// EngineFault where the formula cannot be evaluated.
inline double SteamFlow(double Av, double P1, double P2) {
  return Fin(Fin(8300000.0 * Av) * Sqrt(Fin((P1 - P2) * (P2 + 0.1))));
}

// Liquid through Av: Q = 1.9e6 Av sqrt(dP / G).
inline double LiquidFlow(double Av, double dP, double G) {
  return Fin(Fin(1900000.0 * Av) * Sqrt(Div(dP, G)));
}

// Outcome of one pressure search, for the solver and for tests.
struct PressSearchResult {
  int32_t Status = 0;     // 0 found; else the code the export returns
  double Press = 0.0;     // the found pressure (status 0)
  double LastQ = 0.0;     // the last flow evaluated ...
  bool Evaluated = false; // ... when any evaluation succeeded
  int64_t Steps = 0;      // pressure steps taken
};

// Target 3 raises P1 from P2, Target 4 lowers P2 from P1, until the flow
// reaches Q. -1 when a pressure leaves [kPressVacuum, kPressSearchMax], an
// evaluation fails, or an input is not finite.
PressSearchResult SearchGasPressure(const GasFlow& flow, int32_t target, double P1, double P2,
                                    double Q) noexcept;

// The same for steam through Av: before each evaluation the gauge ratio
// P2/P1 must stay above 0.5 and the pressures within +-kPressSearchMax,
// else -1001; a fault gives -1002; a flow Q that is not finite -1.
PressSearchResult SearchSteamPressure(double Av, int32_t target, double P1, double P2,
                                      double Q) noexcept;

}  // namespace tolvex
