// The view point: where a curve passes a pressure, and what the view-point
// grid and the chart's markers show at a time or a pressure; the engine
// run of a case with its curves.
#include "TankCase.h"
#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <gtest/gtest.h>

namespace vrx::charge {
namespace {

TEST(ViewPoint, ARisingCurveIsPassedWhereASampleIsBeyondTheTargetOrWhereItTurnsFlat) {
    const double rising[] = {0, 0.1, 0.2, 0.3, 0.3, 0.3};
    const struct {
        double target;
        int index;
    } cases[] = {{0.15, 2},      // sample 2 (0.2) is the first beyond 0.15
                 {0.1, 2},       // 0.1 itself is not beyond it by more than 1e-5
                 {0.3, 3},       // the final pressure: the first sample of the flat end
                 {0.30001, 3},   // within the resolution of the end
                 {0.5, -1},      // above every value
                 {-0.5, -1}};    // below every value
    for (const auto& c : cases)
        EXPECT_EQ(FindCrossingIndex(rising, 6, c.target), c.index) << c.target;
    const double falling[] = {0.5, 0.4, 0.3, 0.2};
    EXPECT_EQ(FindCrossingIndex(falling, 4, 0.35), 2);
    EXPECT_EQ(FindCrossingIndex(falling, 4, 0.6), -1);
    EXPECT_EQ(FindCrossingIndex(falling, 1, 0.3), -1);
    EXPECT_EQ(FindCrossingIndex(nullptr, 4, 0.3), -1);
}

class ViewPointCase : public ::testing::Test {
protected:
    void SetUp() override {
        vrx::testing::EnsureApplication();
        os::SetDecimalSeparator(u'.');
        for (int i = 0; i < 5; ++i) {
            time[i] = i + 1;
            iso[i] = 0.1 * (i + 1);
            adia[i] = 0.1 * (i + 1) + 0.05;
            isoB[i] = 0.5 - 0.05 * i;
            adiaB[i] = 0.45 - 0.05 * i;
        }
        r.ResIsoTimeCharge = 2.5;
        r.ResAdiaTimeCharge = 1.75;
        r.ResAdiaTimeTank = 3.25;
        r.ViewTime = 2.5;
    }
    double time[5], iso[5], adia[5], isoB[5], adiaB[5];
    TTankInOutInRec r{};
    Curves curves() const { return {time, iso, adia, isoB, adiaB, 5}; }
};

TEST_F(ViewPointCase, RightAfterAChargeEachCurveIsViewedAtItsOwnEndTime) {
    const ViewPoint v = ReadViewPoint(Mode::Charge, r, curves(), false, false);
    ASSERT_EQ(v.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(v.rows[0].time.value.value_or(-1), 2.5);
    EXPECT_DOUBLE_EQ(v.rows[1].time.value.value_or(-1), 1.75);
    // The first sample at or after 2.5 s is sample 2 (3 s).
    EXPECT_DOUBLE_EQ(v.rows[0].pressure.value.value_or(-1), 0.3);
    EXPECT_DOUBLE_EQ(v.rows[1].pressure.value.value_or(-1), 0.35);
    ASSERT_EQ(v.markers.size(), 2u);
    EXPECT_EQ(v.markers[0], QPointF(2.5, 0.3));
    EXPECT_EQ(v.markers[1], QPointF(1.75, 0.35));
}

TEST_F(ViewPointCase, AViewTimeHoldsForEveryCurveAndBeyondTheCurvesChangesOnlyTheTimes) {
    r.ViewTime = 1;
    ViewPoint v = ReadViewPoint(Mode::TankToTank, r, curves(), false, true);
    ASSERT_EQ(v.rows.size(), 4u);
    for (const ViewPoint::Row& row : v.rows)
        EXPECT_DOUBLE_EQ(row.time.value.value_or(-1), 1);
    EXPECT_DOUBLE_EQ(v.rows[2].pressure.value.value_or(-1), 0.5);
    EXPECT_DOUBLE_EQ(v.rows[3].pressure.value.value_or(-1), 0.45);
    EXPECT_EQ(v.markers.size(), 4u);

    // The last sample is never the one read: a time beyond the fourth reads nothing.
    r.ViewTime = 4.5;
    v = ReadViewPoint(Mode::Charge, r, curves(), false, true);
    EXPECT_DOUBLE_EQ(v.rows[0].time.value.value_or(-1), 4.5);
    EXPECT_FALSE(v.rows[0].pressure.written);
    EXPECT_FALSE(v.rows[1].pressure.written);
    EXPECT_TRUE(v.markers.empty());
}

TEST_F(ViewPointCase, AViewPressureFindsEachCurvesTimeOrEmptiesItsCell) {
    // The adiabatic curve of tank 1 is read against ViewPress2, the others against ViewPress1.
    r.ViewPress1 = 0.38;
    r.ViewPress2 = 0.25;
    ViewPoint v = ReadViewPoint(Mode::TankToTank, r, curves(), true, true);
    ASSERT_EQ(v.rows.size(), 4u);
    for (const ViewPoint::Row& row : v.rows)
        EXPECT_DOUBLE_EQ(row.pressure.value.value_or(-1), 0.38);
    const double times[] = {4, 3, 4, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(v.rows[static_cast<size_t>(i)].time.value.value_or(-1), times[i]) << i;
    ASSERT_EQ(v.markers.size(), 4u);
    EXPECT_EQ(v.markers[0], QPointF(4, iso[3]));
    EXPECT_EQ(v.markers[2], QPointF(4, isoB[3]));

    // Above every value of a curve: no time, no marker.
    r.ViewPress1 = 0.6;
    v = ReadViewPoint(Mode::TankToTank, r, curves(), true, true);
    EXPECT_EQ(v.rows[0].time.value, std::nullopt);
    EXPECT_TRUE(v.rows[0].time.written);
    EXPECT_DOUBLE_EQ(v.rows[1].time.value.value_or(-1), 3);
    EXPECT_EQ(v.rows[2].time.value, std::nullopt);
    EXPECT_TRUE(v.rows[2].time.written);
    EXPECT_EQ(v.rows[3].time.value, std::nullopt);
    EXPECT_TRUE(v.rows[3].time.written);
    EXPECT_EQ(v.markers.size(), 1u);
}

TEST(TankCaseRun, TheCaseRunsTheEngineWithFullCurvesAndClearsWhatTheCallerOwns) {
    TankCase c;
    TTankInOutInRec& r = c.record();
    r.TYPEID = 0;
    r.P0 = 0, r.V = 10, r.T = 20, r.J_PRESS = 0.5, r.C = 1, r.b = 0.3;
    r.ResIsoTimeDischarge = 9;  // left over from an earlier case
    c.clearResults();
    EXPECT_EQ(r.ResIsoTimeDischarge, 0);
    ASSERT_EQ(c.run(), 0);
    const Curves k = c.curves();
    EXPECT_EQ(k.count, kStepCount);
    EXPECT_EQ(r.StepCount, kStepCount);
    EXPECT_GT(r.ResIsoTimeCharge, 0);
    EXPECT_GT(r.ResAdiaTimeCharge, 0);
    EXPECT_LT(r.ResAdiaTimeCharge, r.ResIsoTimeCharge);  // the adiabatic tank fills sooner
    EXPECT_NEAR(k.iso[k.count - 1], 0.5, 1e-3);
    r.ViewTime = 3, r.CallerReserved = 1;
    c.clearView();
    EXPECT_EQ(std::make_tuple(r.ViewTime, r.ViewPress1, r.ViewPress2, r.CallerReserved),
              std::make_tuple(0.0, 0.0, 0.0, 0.0));
}

}  // namespace
}  // namespace vrx::charge
