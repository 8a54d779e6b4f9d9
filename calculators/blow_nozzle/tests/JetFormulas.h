#pragma once
// The air jet by its formulas, for the tests' expected values: a nozzle at
// 20 degC with the critical pressure ratio 0.5 (the fixed parameters of
// the database).
#include "tolvex/air_blow.h"

#include <cmath>

namespace vrx::blow::testing {

constexpr double kCriticalRatio = 0.5;
// 0.9 x pi/4 x 120: the flow of a hole, dm3/min (ANR) per mm2 and MPa(abs).
constexpr double kHoleFlowFactor = 84.82300164692441;

// Below the critical pressure ratio the flow is choked; above it, smaller.
inline double SubsonicFactor(double p) {
    const double r = 0.1 / (p + 0.1), b = kCriticalRatio;
    return r > b ? std::sqrt(1 - ((r - b) / (1 - b)) * ((r - b) / (1 - b))) : 1.0;
}

inline double HoleFlow(double d, double p) { return kHoleFlowFactor * d * d * (p + 0.1) * SubsonicFactor(p); }

// The centre pressure at distance l: the inlet pressure within 5 d.
inline double CentrePressure(double p0, double l, double d) {
    const double f = 0.14 * l / d + 0.3;
    return l / d < 5 ? p0 : p0 / (f * f);
}

inline double ChokedVelocity() { return 331 * std::sqrt(293.0 / 273.0); }
// The velocity at the hole, from the pressure there.
inline double ExitVelocity(double p) {
    const double r = 0.1 / (p + 0.1);
    return r > kCriticalRatio ? 740 * std::sqrt(293.0 / 273.0) * std::sqrt(1 - std::pow(r, 0.286)) : ChokedVelocity();
}
inline double CentreVelocity(double p0, double l, double d) {
    return std::sqrt(CentrePressure(p0, l, d) / p0) * ExitVelocity(p0);
}

// The jet's radius beyond the near field.
inline double FarRadius(double l, double d) { return 0.12278 * l + d / 2; }

// The pressure at the end of a pipe of length x in front of the hole: the
// lowest 0.001 MPa step whose hole flow reaches what the pipe's conductance
// lets through at p0.
inline double PipeEndPressure(double p0, double d, double x) {
    const double c = M_PI / 20 * d * d / std::sqrt(0.0197 * x / std::pow(d, 1.31) + 1);
    const double pipeFlow = 540 * c * (p0 + 0.1) * SubsonicFactor(p0);
    int steps = 0;
    while (HoleFlow(d, steps * 0.001) < pipeFlow)
        ++steps;
    return steps * 0.001;
}

// The engine's record of a single hole at 20 degC with the critical ratio 0.5.
inline TAirblowSenteiInRec SingleHole(double p0, double d, double l) {
    TAirblowSenteiInRec in{};
    in.NozzleType = 0;
    in.InletPress = p0;
    in.Diameter = d;
    in.Distance = l;
    in.PipeLength = 1000;
    in.AirTemp = 20;
    in.CriticalRatio = kCriticalRatio;
    return in;
}

}  // namespace vrx::blow::testing
