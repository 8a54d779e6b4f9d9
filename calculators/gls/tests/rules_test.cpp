// The GLS rules without a window: the modes, the checks before a
// calculation, the engine record and the results it gives.
#include "GlsRules.h"

#include <gtest/gtest.h>

namespace vrx::gls {
namespace {

// The mode table fixes, for every mode number, its page, the engine target it asks for and the
// result items it fills.
TEST(GlsModes, EachModeHasItsPageUnknownAndResults) {
    struct Case {
        int mode;
        Page page;
        int target;
        std::vector<int> results;
    };
    // Modes 1 to 4 are gas, 5 to 7 liquid and 8 to 11 steam. Only mode 2 fills two results, C and
    // S.
    const Case cases[] = {
        {1, Page::Gas, RYURYO_TARGET_Q, {item::ResGasQ}},
        {2, Page::Gas, RYURYO_TARGET_C, {item::ResGasC, item::ResGasS}},
        {3, Page::Gas, RYURYO_TARGET_P1, {item::ResGasP1}},
        {4, Page::Gas, RYURYO_TARGET_P2, {item::ResGasP2}},
        {5, Page::Liquid, RYURYO_TARGET_Q, {item::ResLiquidQ}},
        {6, Page::Liquid, RYURYO_TARGET_AV, {item::ResLiquidAv}},
        {7, Page::Liquid, RYURYO_TARGET_DP, {item::ResLiquidDP}},
        {8, Page::Steam, RYURYO_TARGET_Q, {item::ResSteamQ}},
        {9, Page::Steam, RYURYO_TARGET_AV, {item::ResSteamAv}},
        {10, Page::Steam, RYURYO_TARGET_P1, {item::ResSteamP1}},
        {11, Page::Steam, RYURYO_TARGET_P2, {item::ResSteamP2}},
    };
    for (const Case& c : cases) {
        const Mode& m = ModeOf(c.mode);
        EXPECT_EQ(m.page, c.page) << c.mode;
        EXPECT_EQ(m.target, c.target) << c.mode;
        EXPECT_EQ(m.results, c.results) << c.mode;
    }
    // ModesOf gives a page's mode numbers in ascending order.
    EXPECT_EQ(ModesOf(Page::Liquid), (std::vector<int>{5, 6, 7}));
    // A mode number past the table, 12, gives mode 1.
    EXPECT_EQ(ModeOf(12).number, 1);
    // The unknown is never an input of its own mode.
    EXPECT_EQ(std::count(ModeOf(3).inputs.begin(), ModeOf(3).inputs.end(), item::GasP1), 0);
    EXPECT_EQ(std::count(ModeOf(6).inputs.begin(), ModeOf(6).inputs.end(), item::LiquidAv), 0);
}

TEST(GlsModes, ResultRowsAreTheTagsEndingIn12To19Or41To44) {
    // Only the last two digits count: 800700015 ends in 15 and 800700043 in 43.
    for (int tag : {12, 19, 41, 44, 800700015, 800700043})
        EXPECT_TRUE(IsResultRowTag(tag)) << tag;
    // -12 is rejected although it ends in 12, and 800700034 ends in 34, which is outside both
    // ranges.
    for (int tag : {0, -12, 11, 20, 40, 45, 800700010, 800700034, 800700051})
        EXPECT_FALSE(IsResultRowTag(tag)) << tag;
    // The item is the tag's last two digits: 800700042 gives 42.
    EXPECT_EQ(ResultItemOfTag(800700042), 42);
}

// Both steam pressure fields are on, with the given base values. The mode defaults to 8, the steam
// flow mode.
Inputs Steam(double p1, double p2, int mode = 8) {
    Inputs in;
    in.mode = mode;
    in.fields[item::SteamP1] = {true, true, p1};
    in.fields[item::SteamP2] = {true, true, p2};
    return in;
}

TEST(GlsChecks, PressuresOfTheActivePageOnly) {
    Inputs gas;
    gas.mode = 1;
    gas.fields[item::GasP1] = {true, true, 0.5};
    gas.fields[item::GasP2] = {true, true, 0.6};
    // With P2 0.6 above P1 0.5, the gas page gives R_ERR13_1.
    EXPECT_EQ(PressureProblem(gas), "R_ERR13_1");
    gas.fields[item::GasP2].base = 0.5;
    EXPECT_EQ(PressureProblem(gas), "R_ERR13_1");  // strictly above
    gas.fields[item::GasP2].base = 0.49;
    EXPECT_EQ(PressureProblem(gas), "");
    gas.mode = 4;  // P2 sought: its field is off
    gas.fields[item::GasP2] = {false, false, 0.9};
    EXPECT_EQ(PressureProblem(gas), "");

    // The steam page also requires P2 / P1 to be above 0.5. Here 0.2 / 0.5 = 0.4, which fails;
    // 0.26 / 0.5 = 0.52 passes.
    EXPECT_EQ(PressureProblem(Steam(0.5, 0.2)), "R_ERR13_3");   // 0.4
    EXPECT_EQ(PressureProblem(Steam(0.5, 0.25)), "R_ERR13_3");  // 0.5 is not above
    EXPECT_EQ(PressureProblem(Steam(0.5, 0.26)), "");
    EXPECT_EQ(PressureProblem(Steam(0.5, 0.6)), "R_ERR13_1");
    // The same steam pressures under liquid mode 5 give no problem.
    Inputs liquid = Steam(0.5, 0.6, 5);  // the steam page plays no part
    EXPECT_EQ(PressureProblem(liquid), "");
}

TEST(GlsRecord, GasThroughSGivesCOfAFifthAndTheGasGravity) {
    Inputs in;
    in.mode = 1;
    in.sGiven = true;
    in.fields[item::GasS] = {true, true, 10};
    in.fields[item::GasC] = {false, false, 1};
    in.fields[item::GasB] = {true, true, 0.3};
    in.fields[item::GasG] = {false, true, 1.519};  // chosen medium: shown, not typed
    in.fields[item::GasT] = {true, true, 20};
    in.fields[item::GasP1] = {true, true, 0.5};
    in.fields[item::GasP2] = {true, true, 0.3};
    in.fields[item::GasQ] = {false, false, 100};
    EngineCall call;
    // FillRecord writes the engine record into call.record.
    FillRecord(in, call);
    const TRyuryoCondInRec& r = call.record;
    // Gas flow is Fluid 3, Kind 0, Target 0.
    EXPECT_EQ(std::make_tuple(r.Fluid, r.Kind, r.Target), std::make_tuple(3, 0, 0));
    EXPECT_DOUBLE_EQ(r.S, 10);
    // With S given, C is the S item divided by 5: 10 / 5 = 2.
    EXPECT_DOUBLE_EQ(r.C, 2);
    // The gas gravity is sent even though its field is only shown, not typed.
    EXPECT_DOUBLE_EQ(r.GasG, 1.519);
    EXPECT_DOUBLE_EQ(r.Q, 0);  // the unknown's field is off
    EXPECT_EQ(std::make_tuple(r.P1, r.P2, r.T, r.b), std::make_tuple(0.5, 0.3, 20.0, 0.3));
    // The record asks for 500 curve points and gets two curves of that length, starting at zero.
    ASSERT_EQ(r.Points, 500);
    EXPECT_EQ(tolvex::DynArrayLength(r.CurveQ), 500);
    EXPECT_EQ(tolvex::DynArrayLength(r.CurveP), 500);
    EXPECT_EQ(r.CurveQ[499], 0.0);

    // S given is the S item / 5 even with its field empty beside a C field
    // with text: the C item is never divided by 5.
    in.fields[item::GasS] = {false, false, 10};
    in.fields[item::GasC] = {true, true, 3};
    FillRecord(in, call);
    // The C field's 3 is ignored, and C is still 10 / 5 = 2.
    EXPECT_DOUBLE_EQ(call.record.C, 2);

    in.mode = 2;  // C sought: the C item, whatever the radio says
    in.fields[item::GasC] = {false, false, 1};
    in.fields[item::GasQ] = {true, true, 100};
    FillRecord(in, call);
    EXPECT_EQ(call.record.Target, RYURYO_TARGET_C);
    // In mode 2, C comes from the C item even though sGiven is still true, and the now-typed Q is
    // sent.
    EXPECT_DOUBLE_EQ(call.record.C, 1);
    EXPECT_DOUBLE_EQ(call.record.Q, 100);
}

TEST(GlsRecord, LiquidAndSteamSendAvInSquareMetres) {
    Inputs in;
    in.mode = 5;
    in.fields[item::LiquidAv] = {true, true, 24};
    in.fields[item::LiquidDP] = {true, true, 0.1};
    in.fields[item::LiquidQ] = {false, false, 7};
    in.fields[item::LiquidG] = {true, true, 0.87};
    in.fields[item::GasT] = {true, true, 20};
    EngineCall call;
    FillRecord(in, call);
    EXPECT_EQ(std::make_tuple(call.record.Fluid, call.record.Kind, call.record.Target), std::make_tuple(1, 1, 0));
    // Av is typed in 1e-6 m² and sent in m²: 24 becomes 24e-6.
    EXPECT_DOUBLE_EQ(call.record.Av, 24e-6);
    EXPECT_DOUBLE_EQ(call.record.dP, 0.1);
    EXPECT_DOUBLE_EQ(call.record.LiquidG, 0.87);
    // The sought Q is sent as 0, and the liquid record carries no pressures.
    EXPECT_EQ(call.record.Q, 0.0);
    EXPECT_EQ(std::make_tuple(call.record.P1, call.record.P2), std::make_tuple(0.0, 0.0));

    Inputs steam = Steam(0.5, 0.3, 9);
    steam.fields[item::SteamQ] = {true, true, 40};
    steam.fields[item::SteamAv] = {false, false, 24};
    FillRecord(steam, call);
    // Steam is Fluid 2 and Kind 1. Mode 9, with Av sought, is Target 5, and Av is sent as 0.
    EXPECT_EQ(std::make_tuple(call.record.Fluid, call.record.Kind, call.record.Target), std::make_tuple(2, 1, 5));
    EXPECT_EQ(std::make_tuple(call.record.P1, call.record.P2, call.record.Q, call.record.Av),
              std::make_tuple(0.5, 0.3, 40.0, 0.0));
}

TEST(GlsResults, AvIsShownIn1e6SquareMetresAndSIsFiveTimesC) {
    using R = std::vector<std::pair<int, double>>;
    // An Av result is multiplied by 1e6 for display, so the engine's 1e-6 m² shows as 1.
    EXPECT_EQ(ResultValues(6, 2.4e-5), (R{{item::ResLiquidAv, 2.4e-5 * 1e6}}));
    EXPECT_EQ(ResultValues(9, 1e-6), (R{{item::ResSteamAv, 1.0}}));
    // Mode 2 fills C with the result and S with five times it: 0.4 gives 2.0.
    EXPECT_EQ(ResultValues(2, 0.4), (R{{item::ResGasC, 0.4}, {item::ResGasS, 2.0}}));
    EXPECT_EQ(ResultValues(11, 0.41), (R{{item::ResSteamP2, 0.41}}));
    // Cv is multiplied by 24 (0.41 gives 9.84) and Kv by 28 (0.36 gives 10.08).
    EXPECT_DOUBLE_EQ(AvFromCv(0.41), 9.84);
    EXPECT_DOUBLE_EQ(AvFromKv(0.36), 10.08);
}

}  // namespace
}  // namespace vrx::gls
