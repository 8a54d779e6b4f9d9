// The rules of the flow calculator without its window: the inputs and
// results of each target, the checks before a calculation, the engine
// record, the number in a message text and the report's rows.
#include "FlowReport.h"
#include "FlowRules.h"

#include <gtest/gtest.h>

namespace vrx::flow {
namespace {

// Each case lists, for a target and whether C rather than S is chosen, which inputs EnablingFor
// must enable; b and T are expected enabled for every target, and the Conductance target enables
// neither C nor S nor the C-or-S choice.
TEST(FlowRules, EachTargetTakesItsInputsWithCOrSAsChosen) {
    struct Case {
        Target target;
        bool cChosen;
        bool cOrS, p1, p2, q, c, s;
    };
    // Flags after the target and cChosen are, in order, cOrS, p1, p2, q, c and s: the Q target
    // with C chosen enables the choice, P1, P2 and C, while P2 with S enables P1, Q and S.
    const Case cases[] = {
        {Target::Q, true, true, true, true, false, true, false},
        {Target::Q, false, true, true, true, false, false, true},
        {Target::Conductance, true, false, true, true, true, false, false},
        {Target::Conductance, false, false, true, true, true, false, false},
        {Target::P1, true, true, false, true, true, true, false},
        {Target::P2, false, true, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        const InputEnabling e = EnablingFor(c.target, c.cChosen);
        // The cases share one test body, so each failure is tagged with the target's integer
        // value.
        SCOPED_TRACE(static_cast<int>(c.target));
        EXPECT_EQ(e.cOrS, c.cOrS);
        EXPECT_EQ(e.p1, c.p1);
        EXPECT_EQ(e.p2, c.p2);
        EXPECT_EQ(e.q, c.q);
        EXPECT_EQ(e.c, c.c);
        EXPECT_EQ(e.s, c.s);
        EXPECT_TRUE(e.b && e.t);
    }
}

// Conductance is the only target with two result items, C and S; each other target has one.
TEST(FlowRules, EachTargetHasItsResultsPictureAndEngineCode) {
    struct Case {
        Target target;
        std::vector<int> results;
        int picture;
        int32_t engine;
    };
    const Case cases[] = {{Target::Q, {item::ResQ}, 130001, 0},
                          {Target::Conductance, {item::ResC, item::ResS}, 130003, 1},
                          {Target::P1, {item::ResP1}, 130002, 3},
                          {Target::P2, {item::ResP2}, 130004, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResultItems(c.target), c.results);
        EXPECT_EQ(PictureId(c.target), c.picture);
        EXPECT_EQ(EngineTarget(c.target), c.engine);
    }
}

// A refusal needs both pressures to be inputs and P2 not below P1, so 0.5 over 0.5 and 0.6 over
// 0.5 are refused while 0.49 passes.
TEST(FlowRules, PressuresMustFallWhenBothAreInputs) {
    FlowInputs in;
    in.p1 = 0.5, in.p2 = 0.5;
    EXPECT_TRUE(PressuresOutOfOrder(true, true, in));  // equal is refused
    EXPECT_FALSE(PressuresOutOfOrder(true, false, in));
    EXPECT_FALSE(PressuresOutOfOrder(false, true, in));
    in.p2 = 0.6;
    EXPECT_TRUE(PressuresOutOfOrder(true, true, in));
    in.p2 = 0.49;
    EXPECT_FALSE(PressuresOutOfOrder(true, true, in));
}

// C 1 dm3/(s.bar), P1 0.5 MPa, 20 degC: 600 x 1 x 0.6 = 360 dm3/min.
TEST(FlowRules, TheChokedFlowBoundsTheFlowSoughtThroughP2) {
    // The bound scales with C and with the square root of 293 over the absolute temperature; at
    // -273 degC, where that temperature is zero, it is 0.
    EXPECT_DOUBLE_EQ(ChokedFlow(1, 0.5, 20), 360);
    EXPECT_DOUBLE_EQ(ChokedFlow(2, 0.5, 20), 720);
    EXPECT_NEAR(ChokedFlow(1, 0.5, 100), 360 * std::sqrt(293.0 / 373), 1e-12);
    EXPECT_EQ(ChokedFlow(1, 0.5, -273), 0);
    FlowInputs in;
    in.c = 1, in.p1 = 0.5, in.t = 20, in.q = 360;
    double choked = 0;
    // A flow equal to the bound, 360, still passes and only 361 is refused; the call fills choked
    // with the bound either way.
    EXPECT_FALSE(FlowAboveChoked(Target::P2, false, in, choked));
    EXPECT_DOUBLE_EQ(choked, 360);
    in.q = 361;
    EXPECT_TRUE(FlowAboveChoked(Target::P2, false, in, choked));
    EXPECT_FALSE(FlowAboveChoked(Target::P1, false, in, choked));  // only where P2 is sought
}

// With S given the bound is the choked flow of S / 5, whatever C holds:
// S 10 mm2 (C 2) passes 720 dm3/min at P1 0.5, S 2 mm2 (C 0.4) only 144.
TEST(FlowRules, TheChokedFlowOfAGivenSIsThatOfSOverFive) {
    FlowInputs in;
    in.c = 1, in.s = 10, in.p1 = 0.5, in.t = 20, in.q = 500;
    double choked = 0;
    // C holds 1 here, but the bound comes from S alone: 10 / 5 = 2, giving 720, so a flow of 500
    // passes.
    EXPECT_FALSE(FlowAboveChoked(Target::P2, true, in, choked));
    EXPECT_DOUBLE_EQ(choked, 720);
    in.s = 2, in.q = 300;
    EXPECT_TRUE(FlowAboveChoked(Target::P2, true, in, choked));
    EXPECT_DOUBLE_EQ(choked, 144);
}

TEST(FlowRules, TheEngineRecordTakesCFromSWhenSIsGiven) {
    FlowInputs in;
    in.p1 = 0.5, in.p2 = 0.3, in.c = 2, in.s = 5, in.b = 0.3, in.t = 20, in.q = 100;
    // With S chosen the Q target gets S / 5 = 5 / 5 = 1; with C chosen it gets the typed 2.
    EXPECT_DOUBLE_EQ(EngineConductance(Target::Q, true, in), 1);
    EXPECT_DOUBLE_EQ(EngineConductance(Target::Q, false, in), 2);
    EXPECT_DOUBLE_EQ(EngineConductance(Target::Conductance, true, in), 2);  // item 3 as it stands
    // The record must point at these same two buffers, which the address checks at its end
    // confirm.
    double q[kCurvePoints], p[kCurvePoints];
    const TRyuryoCondInRec r = EngineRecord(Target::P2, true, in, q, p);
    EXPECT_EQ(r.Fluid, 0);
    EXPECT_EQ(r.Kind, 0);
    // P2 is engine code 4, and C is 1 from S / 5 even though the inputs hold C 2.
    EXPECT_EQ(r.Target, 4);
    EXPECT_DOUBLE_EQ(r.C, 1);
    EXPECT_DOUBLE_EQ(r.S, 5);
    EXPECT_DOUBLE_EQ(r.b, 0.3);
    EXPECT_DOUBLE_EQ(r.P1, 0.5);
    EXPECT_DOUBLE_EQ(r.P2, 0.3);
    EXPECT_DOUBLE_EQ(r.T, 20);
    EXPECT_DOUBLE_EQ(r.Q, 100);
    EXPECT_EQ(r.Points, 500);
    EXPECT_EQ(r.CurveQ, q);
    EXPECT_EQ(r.CurveP, p);
}

// The number goes into the first printf-style placeholder, whatever its flags or width, and %%
// becomes %. A second placeholder stays as it is. A text with none gets the number after a space,
// an empty text becomes the number alone, and a lone trailing % is not a placeholder.
TEST(FlowRules, AMessageTakesItsNumberAtItsOnePlaceholder) {
    const QString n = QStringLiteral("360 dm³/min");
    struct Case {
        const char* text;
        const char* filled;
    };
    const Case cases[] = {
        {"The largest flow is %f.", "The largest flow is 360 dm³/min."},
        {"Largest: %.2f!", "Largest: 360 dm³/min!"},
        {"%g is the most", "360 dm³/min is the most"},
        {"max %s", "max 360 dm³/min"},
        {"max %0:8.3f", "max 360 dm³/min"},
        {"100%% of %f", "100% of 360 dm³/min"},
        {"only %f, not %f", "only 360 dm³/min, not %f"},
        {"No number here.", "No number here. 360 dm³/min"},
        {"", "360 dm³/min"},
        {"50%", "50% 360 dm³/min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillNumber(QString::fromUtf8(c.text), n), QString::fromUtf8(c.filled)) << c.text;
}

// Each target reports five input rows and leaves out what it solves: Conductance drops the C-or-S
// row and puts Q last, and P1 and P2 each drop their own pressure.
TEST(FlowReport, TheInputRowsFollowTheTarget) {
    using R = ReportInput;
    EXPECT_EQ(ReportInputs(Target::Q), (std::array<R, 5>{R::P1, R::P2, R::CorS, R::B, R::T}));
    EXPECT_EQ(ReportInputs(Target::Conductance), (std::array<R, 5>{R::P1, R::P2, R::B, R::T, R::Q}));
    EXPECT_EQ(ReportInputs(Target::P1), (std::array<R, 5>{R::P2, R::CorS, R::B, R::T, R::Q}));
    EXPECT_EQ(ReportInputs(Target::P2), (std::array<R, 5>{R::P1, R::CorS, R::B, R::T, R::Q}));
}

}  // namespace
}  // namespace vrx::flow
