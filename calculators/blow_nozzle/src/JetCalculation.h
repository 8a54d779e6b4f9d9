#pragma once
// The engine call of the air-blow nozzle window: its two records with the
// arrays of the output, sized before every call (400 points along the
// axis, the profile points GET_AIRBLOW_USECOUNT asks for, or 5000 when it
// cannot tell), the call itself, and the output rounded to five decimals
// as the charts use it, with the unrounded section values kept for the grids.
#include "tolvex/DynArray.h"
#include "tolvex/air_blow.h"

#include <array>

namespace vrx::blow {

constexpr int kCurvePoints = 400;
constexpr int kProfilePointsWhenUnknown = 5000;

// The latest result as the grids and the report show it: the consumption
// and the three sections (distance, pressure, velocity) unrounded, and the
// jet diameters of the pressure and the velocity profiles.
struct TResData {
    double consumption = 0;
    std::array<double, 3> dist{}, press{}, vel{};
    std::array<double, 3> pressDiameter{}, velDiameter{};
};

class JetCalculation {
public:
    JetCalculation();
    JetCalculation(const JetCalculation&) = delete;
    JetCalculation& operator=(const JetCalculation&) = delete;

    // Sizes the output, calls GET_AIRBLOW_CALC and, when it succeeds (0),
    // keeps the unrounded section values in res() and rounds the output.
    // The engine's status.
    int run(const TAirblowSenteiInRec& in);

    const TAirblowSenteiOutRec& out() const { return out_; }
    TResData& res() { return res_; }
    const TResData& res() const { return res_; }

private:
    TAirblowSenteiInRec in_{};
    TAirblowSenteiOutRec out_{};
    tolvex::TDynArrayF64 pressCurveX_, pressCurveY_, velCurveX_, velCurveY_;
    tolvex::TDynArrayF64 pressProfile_, pressProfileY_, pressProfileSection_;
    tolvex::TDynArrayF64 velProfile_, velProfileY_, velProfileSection_;
    TResData res_;

    void size(int profilePoints);
    void round();
};

}  // namespace vrx::blow
