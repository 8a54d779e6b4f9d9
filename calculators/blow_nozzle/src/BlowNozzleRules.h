#pragma once
// What the air-blow nozzle calculator (number 39) knows without a window:
// its unit items, the limit on the distance over the diameter, the result
// quantities of its grids and the rounding of the engine's output.
#include <QString>
#include <array>

namespace vrx::blow {

constexpr int kCalculatorNumber = 39;

// Unit items of category 39 (item 4 has no control on the window).
namespace item {
constexpr int InletPress = 1, Diameter = 2, PipeLength = 3, TargetPress = 4, Distance = 5;
}

// Pictures of the nozzle types.
inline const QString kSingleHolePicture = QStringLiteral("380001");
inline const QString kPipePicture = QStringLiteral("380002");

// Distance over diameter allowed at most; a ratio that is not a number
// (no diameter) is refused as well.
constexpr double kMaxDistanceRatio = 500;
bool DistanceRatioAllowed(double distance, double diameter);

// Round(v x 100 000) / 100 000, half to even, as the engine's output is kept.
double Round5(double value);

// The result quantities of the grids: columns 0 to 3 of the section grid
// (distance, pressure, velocity, jet diameter) and the consumption, each
// shown with five places; the section values and the consumption with at
// least five significant digits (0.072104, 0.0093826), a jet diameter
// with at least four. The consumption is a flow of free air (the free-air
// group 1022, L/min(ANR)).
struct ResultUnit {
    int category;
    int calcUnit;  // the engine's unit, shown first
    const char* unitName;
    int values;
    int decimals;     // places shown at least
    int significant;  // significant digits shown at least
};
constexpr int kResultDecimals = 5;
constexpr int kResultSignificant = 5;
constexpr int kResultUnitCount = 5;
constexpr int kConsumptionEntry = 4;
constexpr std::array<ResultUnit, kResultUnitCount> kResultUnits{{
    {1003, 2, "mm", 3, kResultDecimals, kResultSignificant},
    {1000, 0, "MPa", 3, kResultDecimals, kResultSignificant},
    {1011, 1, "m/s", 3, kResultDecimals, kResultSignificant},
    {1003, 2, "mm", 3, kResultDecimals, 0},
    {1022, 1, "L/min(ANR)", 1, kResultDecimals, kResultSignificant},
}};

}  // namespace vrx::blow
