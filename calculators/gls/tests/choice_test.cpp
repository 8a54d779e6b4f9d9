// The choices of the GLS window as a user clicks them: every radio group
// (the modes of each page, C or S, Cv, Kv or Av) keeps exactly one choice
// whatever is clicked, reset or reopened, and the calculation follows the
// choice shown; the liquid's pressure drop is a difference in every unit.
#include "GlsHost.h"

#include "units/ResultValues.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cmath>

namespace vrx::gls::testing {
namespace {

using Names = std::vector<std::string>;

const std::vector<const char*> kGasModes = {"RbGas_Flow", "RbGas_Conductance", "RbGas_P1", "RbGas_P2"};
const std::vector<const char*> kGiven = {"RbGas_C", "RbGas_S"};
const std::vector<const char*> kLiquidModes = {"RbLiquid_Flowrate", "RbLiquid_Cofficient", "RbLiquid_DiffPress"};
const std::vector<const char*> kSteamModes = {"RbStream_Flowrate", "RbStream_Coefficient", "RbStream_P1",
                                              "RbStream_P2"};

class Choice : public GlsHost {
protected:
    Names CheckedOf(const std::vector<const char*>& group) const {
        Names out;
        for (const char* n : group)
            if (auto* r = host->find<QRadioButton>(QLatin1String(n)); r && r->isChecked())
                out.emplace_back(n);
        return out;
    }
    // The unit entries a unit label's menu offers.
    QStringList UnitMenu(const char* label) {
        QTest::mousePress(host->widget(QLatin1String(label)), Qt::LeftButton);
        QApplication::processEvents();
        QStringList names;
        if (auto* menu = host->find<QMenu>(QStringLiteral("popShellMenu"))) {
            for (QAction* a : menu->actions())
                names << a->text();
            menu->hide();
        }
        return names;
    }
};

// Every radio of every page clicked, each also a second time: its group has
// exactly it, the other groups keep theirs, also over page changes.
TEST_F(Choice, EachGroupKeepsExactlyOneChoice) {
    struct Group {
        int page;
        const std::vector<const char*>* radios;
        std::vector<const char*> clicks;
    };
    const Group groups[] = {
        {0, &kGiven, {"RbGas_S", "RbGas_S", "RbGas_C", "RbGas_S"}},
        {0, &kGasModes, {"RbGas_P1", "RbGas_P1", "RbGas_Conductance", "RbGas_P2", "RbGas_Flow", "RbGas_P2"}},
        {1, &kLiquidModes, {"RbLiquid_DiffPress", "RbLiquid_DiffPress", "RbLiquid_Cofficient"}},
        {2, &kSteamModes, {"RbStream_P2", "RbStream_P2", "RbStream_Coefficient", "RbStream_P1"}},
    };
    Run([&] {
        std::map<const std::vector<const char*>*, Names> chosen = {{&kGiven, {"RbGas_C"}},
                                                                   {&kGasModes, {"RbGas_Flow"}},
                                                                   {&kLiquidModes, {"RbLiquid_Flowrate"}},
                                                                   {&kSteamModes, {"RbStream_Flowrate"}}};
        for (const Group& g : groups) {
            Page(g.page);
            for (const char* radio : g.clicks) {
                SCOPED_TRACE(radio);
                Click(radio);
                chosen[g.radios] = {radio};
                for (const auto& [group, names] : chosen)
                    EXPECT_EQ(CheckedOf(*group), names);
            }
        }
        Page(0);
        for (const auto& [group, names] : chosen)
            EXPECT_EQ(CheckedOf(*group), names);
    });
}

// The choices come back from "FormInfo.ini" one in each group; Reset
// brings C and the flow modes back, with the fields they take.
TEST_F(Choice, AReopenedOrResetWindowHasOneConsistentChoice) {
    Run([&] {
        Click("RbGas_S");
        Type("EdtGas_S", "10");
        Click("RbGas_P2");
        Page(1);
        Click("RbLiquid_DiffPress");
        Page(2);
        Click("RbStream_P1");
    });
    Run([&] {
        EXPECT_EQ(CheckedOf(kGiven), Names{"RbGas_S"});
        EXPECT_EQ(CheckedOf(kGasModes), Names{"RbGas_P2"});
        EXPECT_EQ(CheckedOf(kLiquidModes), Names{"RbLiquid_DiffPress"});
        EXPECT_EQ(CheckedOf(kSteamModes), Names{"RbStream_P1"});
        Page(0);
        EXPECT_TRUE(Enabled("EdtGas_S"));
        EXPECT_FALSE(Enabled("EdtGas_C"));
        EXPECT_EQ(Text("EdtGas_S"), "10");
        host->answers = {QMessageBox::Yes};
        Click("sbtnReset");
        EXPECT_EQ(CheckedOf(kGiven), Names{"RbGas_C"});
        EXPECT_EQ(CheckedOf(kGasModes), Names{"RbGas_Flow"});
        EXPECT_EQ(CheckedOf(kLiquidModes), Names{"RbLiquid_Flowrate"});
        EXPECT_EQ(CheckedOf(kSteamModes), Names{"RbStream_Flowrate"});
        EXPECT_TRUE(Enabled("EdtGas_C"));
        EXPECT_FALSE(Enabled("EdtGas_S"));
        EXPECT_EQ(Text("EdtGas_C"), "1");
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes1_Q"), "306.661");
    });
}

// A file an earlier run left with both C and S (and two gas modes) chosen
// comes back with one of each, and the fields and the calculation follow
// the one shown.
TEST_F(Choice, AFileWithTwoChoicesInAGroupComesBackWithOne) {
    Run([&] {
        Click("RbGas_S");
        Type("EdtGas_S", "10");
    });
    QByteArray ini = folder->read("FormInfo.ini");
    ASSERT_TRUE(ini.contains("RbGas_C.Checked=False") && ini.contains("RbGas_P2.Checked=False"));
    ini.replace("RbGas_C.Checked=False", "RbGas_C.Checked=True").replace("RbGas_P2.Checked=False",
                                                                         "RbGas_P2.Checked=True");
    folder->write("FormInfo.ini", ini);
    QString result;
    bool sShown = false;
    Run([&] {
        ASSERT_EQ(CheckedOf(kGiven).size(), 1u);
        ASSERT_EQ(CheckedOf(kGasModes), Names{"RbGas_P2"});
        sShown = CheckedOf(kGiven)[0] == "RbGas_S";
        EXPECT_EQ(Enabled("EdtGas_S"), sShown);
        EXPECT_EQ(Enabled("EdtGas_C"), !sShown);
        EXPECT_FALSE(Enabled("EdtGas_P2"));
        Click("RbGas_Flow");
        Click("sbtnCalc");
        result = Text("EdtRes1_Q");
    });
    EXPECT_EQ(result, frame::ShownNumber(GasFlow(sShown ? 2 : 1, 0.3, 0.5, 0.3, 20), 3));
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The flow-coefficient dialog's Cv, Kv and Av are one group as well.
TEST_F(Choice, TheFlowCoefficientDialogKeepsOneKind) {
    std::vector<Names> seen;
    Run([&] {
        Page(1);
        host->dialogs["ParamInputForm"] = [&](QWidget* d) {
            for (const char* kind : {"RbKV", "RbKV", "RbAV", "RbCV", "RbAV"}) {
                QMetaObject::invokeMethod(vrx::testing::FindByName(d, QLatin1String(kind)), "click");
                Names checked;
                for (const char* n : {"RbCV", "RbKV", "RbAV"})
                    if (qobject_cast<QRadioButton*>(vrx::testing::FindByName(d, QLatin1String(n)))->isChecked())
                        checked.emplace_back(n);
                seen.push_back(checked);
            }
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "BtnCancle"), "click");
        };
        Click("BtnLiquid_Select_AV");
    });
    EXPECT_EQ(seen, (std::vector<Names>{{"RbKV"}, {"RbKV"}, {"RbAV"}, {"RbCV"}, {"RbAV"}}));
}

// The liquid's dP is a difference: 2 atm is 0.20265 MPa, and the flow
// through Av 24e-6 m2 is 1.9e6 x 24e-6 x sqrt(0.20265) = 20.528 L/min;
// 1 atm is no vacuum and is taken. Neither the input nor the result offers
// a gauge or an absolute unit; a solved dP of (10 / 45.6)^2 MPa reads
// 0.47463 atm.
TEST_F(Choice, TheLiquidsPressureDropIsADifferenceInEveryUnit) {
    const double atm = 0.101325;
    ASSERT_EQ(frame::ShownNumber(1.9e6 * 24e-6 * std::sqrt(2 * atm), 3), "20.528");
    QStringList dpUnits, resultUnits;
    QString two, one, solved;
    Run([&] {
        Page(1);
        dpUnits = UnitMenu("BtnLiquid_dP");
        host->chooseUnit("BtnLiquid_dP", "n_5");  // atm
        Type("EdtLiquid_dP", "2");
        Click("sbtnCalc");
        two = Text("EdtRes2_Q");
        Type("EdtLiquid_dP", "1");
        Click("sbtnCalc");
        one = Text("EdtRes2_Q");
        Click("RbLiquid_DiffPress");
        Type("EdtLiquid_Q", "10");
        resultUnits = UnitMenu("BtnRes2_dP");
        host->chooseUnit("BtnRes2_dP", "n_5");
        Click("sbtnCalc");
        solved = Text("EdtRes2_dP");
    });
    EXPECT_EQ(two, "20.528");
    EXPECT_EQ(one, frame::ShownNumber(1.9e6 * 24e-6 * std::sqrt(atm), 3));
    EXPECT_EQ(solved, frame::ShownNumber(std::pow(10 / 45.6, 2) / atm, 5));
    EXPECT_EQ(solved, "0.47463");
    for (const QStringList& units : {dpUnits, resultUnits}) {
        EXPECT_EQ(units.size(), 9) << units.join(", ").toStdString();
        EXPECT_TRUE(units.contains("atm"));
        for (const QString& u : units)
            EXPECT_FALSE(u.contains("(G)") || u.contains("(abs)")) << u.toStdString();
    }
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::gls::testing
