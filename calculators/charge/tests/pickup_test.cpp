// Taking C, S and b from the composition or the conductance search, both
// loaded from the program folder when the user asks: the values in the
// window's units, the pair the button serves, Cancel, and a program folder
// without the composition.
#include "FormHost.h"

#include "locale/FixedTexts.h"
#include "units/ResultValues.h"
#include "tolvex/cond_mix.h"

#include <QFile>
#include <cmath>

namespace vrx::charge::testing {
namespace {

class PickUp : public ChargeHost {
protected:
    void SetUp() override {
        ChargeHost::SetUp();
        QFile::link(QStringLiteral(VRX_MIVANE_LIB), path("libMivane.so"));
    }
    void WithComposition() { QFile::link(QStringLiteral(VRX_DROVIN_LIB), path("libDrovin.so")); }
    // The composition window closed with `button` (its two default parts in series).
    void AnswerComposition(const char* button) {
        host->dialogs[QStringLiteral("CompositionCaclForm")] = [button](QWidget* d) {
            QMetaObject::invokeMethod(FindByName(d, button), "click");
            d->setProperty("vrxAnswered", false);
        };
    }
    // A search button, then an entry of its menu.
    void Pick(const char* button, const char* entry) {
        Click(button);
        auto* a = host->find<QAction>(QString::fromLatin1(entry));
        ASSERT_TRUE(a);
        a->trigger();
        QApplication::processEvents();
        if (auto* m = host->find<QWidget>("PopupMenu1"))
            m->hide();
    }
};

// The composition window's two default parts (C 1, b 0.3) in series, as
// the engine composes them and the window hands them back: as its fields
// show them, to six decimals.
TCondMixOutRec TwoDefaultPartsInSeries() {
    TCondMixInRec in{};
    in.Count = 2;
    for (int i = 0; i < 2; ++i)
        in.Elements[i].C = 1, in.Elements[i].b = 0.3;
    TCondMixOutRec out{};
    EXPECT_EQ(GET_CONDMIX(&in, &out), 0);
    for (double* v : {&out.C, &out.S, &out.b})
        *v = std::round(*v * 1e6) / 1e6;
    return out;
}

// The values taken are shown by the digits rule in each item's unit (C in
// L/(min.bar) = 60 x dm3/(s.bar)) and decimals (C and S 4, b 3).
TEST_F(PickUp, TheCompositionFillsCSAndBInTheWindowsUnits) {
    const TCondMixOutRec m = TwoDefaultPartsInSeries();
    WithComposition();
    AnswerComposition("BtnOK");
    QString c, s, b, sAfterSwitch, cAfterSwitch;
    bool front = false;
    Run([&] {
        ChooseUnit("BtnC_C", "n_1");  // L/(min.bar): 60 x dm3/(s.bar)
        Pick("BtnC_Serch_C", "CompositionofConductance1");
        front = host->window->isVisible();
        c = Text("EdtC_C"), s = Text("EdtC_S"), b = Text("EdtC_b");
        Click("RbC_S");
        sAfterSwitch = Text("EdtC_S");
        Click("RbC_C");
        cAfterSwitch = Text("EdtC_C");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_TRUE(front);
    EXPECT_EQ(c, frame::ShownNumber(m.C * 60, 4));
    EXPECT_EQ(s, "");  // S is not chosen: its value waits for a switch
    EXPECT_EQ(b, frame::ShownNumber(m.b, 3));
    EXPECT_EQ(sAfterSwitch, frame::ShownNumber(m.S, 4));
    EXPECT_EQ(cAfterSwitch, c);
}

TEST_F(PickUp, TheConsumersButtonFillsC2AndB2AndLeavesTheSupplySide) {
    const TCondMixOutRec m = TwoDefaultPartsInSeries();
    WithComposition();
    AnswerComposition("BtnOK");
    QString c2, b2, c, b;
    Run([&] {
        host->chooseTab("PageControl1", 3);
        Click("RbCD_C2");
        Pick("BtnCD_Serch_C2", "CompositionofConductance1");
        c2 = Text("EdtCD_C2"), b2 = Text("EdtCD_b2");
        Click("RbCD_C");
        c = Text("EdtCD_C"), b = Text("EdtCD_b");
    });
    EXPECT_EQ(c2, frame::ShownNumber(m.C, 4));
    EXPECT_EQ(b2, frame::ShownNumber(m.b, 3));
    EXPECT_EQ(c, "1");
    EXPECT_EQ(b, "0.3");
}

TEST_F(PickUp, CancellingTheCompositionChangesNothing) {
    WithComposition();
    AnswerComposition("BtnCancle");
    QString c, b;
    Run([&] {
        host->chooseTab("PageControl1", 1);
        Pick("BtnD_Serch_C", "CompositionofConductance1");
        c = Text("EdtD_C"), b = Text("EdtD_b");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(c, "1");
    EXPECT_EQ(b, "0.3");
}

TEST_F(PickUp, WithoutTheCompositionItsFixedMessageShowsAndTheWindowGoesOn) {
    QString c;
    int page = -1;
    Run([&] {
        Pick("BtnC_Serch_C", "CompositionofConductance1");
        c = Text("EdtC_C");
        Click("BtnCalculation");
        page = PageIndex("Notebook1");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, frame::fixed::LibraryNotLoadedText());
    EXPECT_EQ(c, "1");
    EXPECT_EQ(page, 1);
}

TEST_F(PickUp, TheConductanceSearchHandsBackACataloguePart) {
    QString s, c, b;
    bool offered = true;
    host->dialogs[QStringLiteral("frmConSearch")] = [](QWidget* d) {
        qobject_cast<QLineEdit*>(FindByName(d, "EdtFind"))->setText("T0806-3");
        QMetaObject::invokeMethod(FindByName(d, "BtnSelect"), "click");
    };
    Run([&] {
        offered = host->find<QAction>("ConductanceSearch1")->isVisible();
        host->chooseTab("PageControl1", 1);
        Click("RbD_S");
        Pick("BtnD_Serch_S", "ConductanceSearch1");
        s = Text("EdtD_S"), b = Text("EdtD_b");
        Click("RbD_C");
        c = Text("EdtD_C");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(offered);  // not offered in this build, but it works
    EXPECT_EQ(s, "7.5");
    EXPECT_EQ(b, "0.35");
    EXPECT_EQ(c, "1.5");
}

}  // namespace
}  // namespace vrx::charge::testing
