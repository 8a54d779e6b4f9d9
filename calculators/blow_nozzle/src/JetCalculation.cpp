/*
 * Runs the engine calculation of the air-blow nozzle. run sizes the output arrays and points the
 * output record at them, then calls GET_AIRBLOW_CALC. On success it copies the unrounded section
 * values into res_ and rounds the output in place for the charts.
 */
#include "JetCalculation.h"

#include "BlowNozzleRules.h"

#include <algorithm>

namespace vrx::blow {

// Sizing with no profile points already points the record at the four curve arrays.
JetCalculation::JetCalculation() { size(0); }

void JetCalculation::size(int profilePoints) {
    // Every array's stored length is the count the record gives the engine.
    for (tolvex::TDynArrayF64* a : {&pressCurveX_, &pressCurveY_, &velCurveX_, &velCurveY_})
        a->SetLength(kCurvePoints);
    for (tolvex::TDynArrayF64* a : {&pressProfile_, &pressProfileY_, &pressProfileSection_, &velProfile_,
                                    &velProfileY_, &velProfileSection_})
        a->SetLength(profilePoints);
    // The record is reset before it is pointed at the arrays again, so no value from an earlier
    // call survives a resize; the arrays stay owned by this object.
    out_ = TAirblowSenteiOutRec{};
    out_.CurvePoints = out_.VelCurvePoints = kCurvePoints;
    out_.PressCurveX = pressCurveX_.data();
    out_.PressCurveY = pressCurveY_.data();
    out_.VelCurveX = velCurveX_.data();
    out_.VelCurveY = velCurveY_.data();
    // Both counts start at the stored length; round reads ProfilePoints back but never goes past
    // the stored length.
    out_.ProfilePoints = out_.ProfileCapacity = profilePoints;
    out_.PressProfile = pressProfile_.data();
    out_.PressProfileY = pressProfileY_.data();
    out_.PressProfileSection = pressProfileSection_.data();
    out_.VelProfile = velProfile_.data();
    out_.VelProfileY = velProfileY_.data();
    out_.VelProfileSection = velProfileSection_.data();
}

int JetCalculation::run(const TAirblowSenteiInRec& in) {
    in_ = in;
    // A count of zero or less falls back to 5000 profile points; for example, a count of 0 sizes
    // each profile array to 5000.
    const int32_t count = GET_AIRBLOW_USECOUNT(in.Diameter, in.Distance);
    size(count > 0 ? count : kProfilePointsWhenUnknown);
    // On failure res_ and the rounding are left untouched, so res_ still holds the previous
    // success.
    const int32_t status = GET_AIRBLOW_CALC(&in_, &out_);
    if (status != 0)
        return status;
    // Resetting also zeroes both diameter arrays; they stay 0 until the profile charts fill them.
    res_ = TResData{};
    res_.consumption = out_.AirConsumption;
    // Copied before round(), so the grids get the engine's unrounded section values.
    for (size_t r = 0; r < 3; ++r) {
        res_.dist[r] = out_.SectionDist[r];
        res_.press[r] = out_.SectionPress[r];
        res_.vel[r] = out_.SectionVel[r];
    }
    round();
    return 0;
}

void JetCalculation::round() {
    for (int r = 0; r < 3; ++r) {
        out_.SectionDist[r] = Round5(out_.SectionDist[r]);
        out_.SectionPress[r] = Round5(out_.SectionPress[r]);
        out_.SectionVel[r] = Round5(out_.SectionVel[r]);
    }
    // The four curve arrays are rounded over CurvePoints. The profile section arrays are left as
    // they are, since only their whole part is read.
    for (int i = 0; i < out_.CurvePoints; ++i)
        for (double* a : {out_.PressCurveX, out_.PressCurveY, out_.VelCurveX, out_.VelCurveY})
            a[i] = Round5(a[i]);
    // Guards against a ProfilePoints larger than the arrays were sized to.
    const int points = std::min(out_.ProfilePoints, pressProfile_.Length());
    for (int i = 0; i < points; ++i)
        for (double* a : {out_.PressProfileY, out_.VelProfileY, out_.PressProfile, out_.VelProfile})
            a[i] = Round5(a[i]);
}

}  // namespace vrx::blow
