// C, S and b picked up from the composition calculator (libDrovin.so) and
// from the conductance search (libMivane.so): they arrive in the window's
// units, a cancelled pick-up takes nothing over, and the inputs are shown
// again from their items.
#include "FormHost.h"

#include "units/ResultValues.h"

#include <QLineEdit>
#include <QTextEdit>

namespace vrx::flow::testing {
namespace {

using vrx::testing::FindByName;

// Two default parts in series (C 1, b 0.3 each), as the composition
// window calculates them at once: C 0.757216, S 3.786078, b 0.197274.
class PickUp : public FlowHost {};

// Each value shows by the digits rule and is used exactly: the flow is that
// of the composed element, not of the digits shown.
TEST_F(PickUp, TheComposedConductanceArrivesInTheWindowsUnits) {
    QString c, s, b, sAfterSwitch, flow;
    bool sEnabled = true;
    Run([&] {
        host->chooseUnit("BtnC", "n_1");  // L/(min.bar)
        EXPECT_EQ(Text("EdtC"), "60");
        Calculate();
        AnswerComposition(true);
        Click("BtnSerch_C");
        Pick("CompositionofConductance1");
        c = Text("EdtC");
        s = Text("EdtS");
        b = Text("EdtB");
        sEnabled = Enabled("EdtS");
        EXPECT_EQ(Text("EdtRes_Q"), "0");
        EXPECT_FALSE(Enabled("skbtnPrint"));
        Calculate();
        flow = Text("EdtRes_Q");
        Click("RbS");
        sAfterSwitch = Text("EdtS");
    });
    EXPECT_EQ(composedShown, "0.757216");
    EXPECT_EQ(c, "45.433");  // 0.757216 dm3/(s.bar) x 60 = 45.43296
    EXPECT_EQ(s, "");        // S is not chosen: its field stays empty
    EXPECT_FALSE(sEnabled);
    EXPECT_EQ(b, "0.1973");  // b unchanged: 0.197274
    EXPECT_EQ(sAfterSwitch, "3.7861");
    // 221.135332 dm3/min through the composed element; the digits shown
    // (C 0.7572, b 0.1973) would give 221.133.
    EXPECT_NEAR(FlowThrough(0.757216, 0.197274, 0.5, 0.3, 20), 221.135332, 1e-6);
    EXPECT_EQ(frame::ShownNumber(FlowThrough(0.7572, 0.1973, 0.5, 0.3, 20), 3), "221.133");
    EXPECT_EQ(flow, "221.135");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(PickUp, ACancelledPickUpTakesNothingAndClearsTheResults) {
    QString c, b, result;
    Run([&] {
        Calculate();
        AnswerComposition(false);
        Click("BtnSerch_C");
        Pick("CompositionofConductance1");
        c = Text("EdtC");
        b = Text("EdtB");
        result = Text("EdtRes_Q");
        EXPECT_FALSE(Enabled("skbtnPrint"));
    });
    EXPECT_EQ(c, "1");
    EXPECT_EQ(b, "0.3");
    EXPECT_EQ(result, "0");
}

// Both buttons remember what was typed before the pick-up: a pick-up left
// without a value shows it again.
TEST_F(PickUp, ATypedValueIsKeptOverAPickUpLeftWithoutAValue) {
    QString c, s;
    Run([&] {
        Type("EdtC", "2");
        AnswerComposition(false);
        Click("BtnSerch_C");
        Pick("CompositionofConductance1");
        c = Text("EdtC");
        Click("RbS");
        Type("EdtS", "7");
        AnswerComposition(false);
        Click("BtnSerch_S");
        Pick("CompositionofConductance1");
        s = Text("EdtS");
    });
    EXPECT_EQ(c, "2");
    EXPECT_EQ(s, "7");
}

// The search is not offered in the menu; its entry still hands a
// catalogue part's C and b over (the tube T0806-3: C 1.5, b 0.35).
TEST_F(PickUp, TheSearchEntryIsHiddenButTakesAPartsConductance) {
    bool visible = true;
    QString c, b;
    host->dialogs["frmConSearch"] = [](QWidget* d) {
        qobject_cast<QLineEdit*>(FindByName(d, "EdtFind"))->setText("T0806-3");
        QMetaObject::invokeMethod(FindByName(d, "BtnSelect"), "click");
    };
    Run([&] {
        auto* search = host->find<QAction>(QStringLiteral("ConductanceSearch1"));
        ASSERT_NE(search, nullptr);
        visible = search->isVisible();
        Pick("ConductanceSearch1");
        c = Text("EdtC");
        b = Text("EdtB");
    });
    EXPECT_FALSE(visible);
    EXPECT_EQ(c, "1.5");
    EXPECT_EQ(b, "0.35");
}

}  // namespace
}  // namespace vrx::flow::testing
