// What is typed into a pipe's fields is what the calculation uses, after
// the fields were switched off and on again: cleared after a composition,
// or left out with one end piping and back.
#include "FormHost.h"

#include <QMessageBox>

namespace vrx::charact::testing {
namespace {

class TypedThroughSwitches : public FormHost {
protected:
    // The composition window confirms its two default parts at once.
    void ComposeWithDefaults() {
        WhenComposing([](QWidget* w) {
            QMetaObject::invokeMethod(vrx::testing::FindByName(w, "BtnOK"), "click");
        });
    }
};

// Pipe A composed (C 0.757216, b 0.197274), calculated, then cleared and
// typed C 8, b 0.35 (b not left): the engine's results for C 8, b 0.35.
TEST_F(TypedThroughSwitches, APipeTypedAfterItsCompositionWasClearedIsTheOneCalculated) {
    QString composedC, composedB, consumption;
    bool greyed = false;
    TUpperPipeInRec in = DefaultIn();
    in.RES_MAINPIPE_C = 8;
    TUpperPipeOutRec out = DefaultOut();
    out.MainB = 0.35;
    const TUpperPipeOutRec e = Engine(in, out);
    ComposeWithDefaults();
    Run([&] {
        host->click("BtnSerch_A");
        composedC = host->text("EdtSonic_A");
        composedB = host->text("EdtCrit_A");
        greyed = !host->enabled("EdtSonic_A") && !host->enabled("EdtCrit_A");
        host->click("BtnCalculation");
        consumption = Cell("StringGridResult2", 1, 2);
        host->click("SkinButton6");
        host->click("BtnClear_A");
        host->type("EdtSonic_A", "8");
        host->type("EdtCrit_A", "0.35");
        host->click("BtnCalculation");
        ExpectResults(e, true);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_NEAR(Number(composedC), 0.757216, 0.0005);
    EXPECT_NEAR(Number(composedB), 0.197274, 0.00005);
    EXPECT_TRUE(greyed);
    EXPECT_EQ(consumption, "275.3");
    EXPECT_EQ(Digits(e.Consumption, 1), "1126.1");
    EXPECT_NEAR(e.RES_NOZZLE_MAX, 0.45946, 5e-6);
}

// Each pipe: its fields switched off (composed, or left out with one end
// piping) and on again (cleared, or back to three), then C and b typed, b
// last and not left.
TEST_F(TypedThroughSwitches, EveryPipesFieldsTakeWhatIsTypedAfterComingBack) {
    struct Case {
        const char* name;
        int pipe;                // 0 A, 1 B, 2 C
        bool composeAndClear;    // else one end piping and back to three
    };
    const Case cases[] = {{"A composed and cleared", 0, true},
                          {"B composed and cleared", 1, true},
                          {"C composed and cleared", 2, true},
                          {"B left out with one end piping", 1, false}};
    const char* const sonic[] = {"EdtSonic_A", "EdtSonic_B", "EdtSonic_C"};
    const char* const crit[] = {"EdtCrit_A", "EdtCrit_B", "EdtCrit_C"};
    const char* const search[] = {"BtnSerch_A", "BtnSerch_B", "BtnSerch_C"};
    const char* const clear[] = {"BtnClear_A", "BtnClear_B", "BtnClear_C"};
    ComposeWithDefaults();
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const auto p = static_cast<size_t>(c.pipe);
            if (c.composeAndClear) {
                host->click(search[p]);
                host->click("BtnCalculation");
                host->click("SkinButton6");
                host->click(clear[p]);
            } else {
                host->type("EdtNumberPiping", "1");
                host->type("EdtNumberPiping", "3");
            }
            host->type(sonic[p], "8");
            host->type(crit[p], "0.35");
            host->click("BtnCalculation");
            TUpperPipeInRec in = DefaultIn();
            TUpperPipeOutRec out = DefaultOut();
            double* const cs[] = {&in.RES_MAINPIPE_C, &in.RES_EDAKANPIPE_C, &in.RES_EDAPIPE_C};
            double* const bs[] = {&out.MainB, &out.MidB, &out.EndB};
            *cs[p] = 8;
            *bs[p] = 0.35;
            ExpectResults(Engine(in, out), true);
            // The next case starts from the defaults.
            host->click("SkinButton6");
            host->answers = {QMessageBox::Yes};
            host->click("BtnReset");
        }
    });
    // Only the questions of the resets: no field was refused.
    EXPECT_EQ(host->boxes.size(), std::size(cases)) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::charact::testing
