// Values the window takes from elsewhere: Av from Cv, Kv, as typed or from
// the conductance search in the flow-coefficient dialog, and C and S from
// the composition calculator, loaded by file name when asked for.
#include "GlsHost.h"

#include "units/ResultValues.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMenu>

namespace vrx::gls::testing {
namespace {

using vrx::testing::FindByName;

class PickUp : public GlsHost {
protected:
    // The flow-coefficient dialog worked by `work` once it shows (every time).
    void InDialog(const std::function<void(QWidget*)>& work) {
        host->dialogs["ParamInputForm"] = [work](QWidget* d) {
            work(d);
            d->setProperty("vrxAnswered", false);
        };
    }
    static QString Field(QWidget* d, const char* name) {
        auto* e = qobject_cast<QLineEdit*>(FindByName(d, QString::fromLatin1(name)));
        return e ? e->text() : QStringLiteral("<none>");
    }
    static void Set(QWidget* d, const char* name, const QString& text) {
        qobject_cast<QLineEdit*>(FindByName(d, QString::fromLatin1(name)))->setText(text);
    }
    static void Press(QWidget* d, const char* name) {
        QMetaObject::invokeMethod(FindByName(d, QString::fromLatin1(name)), "click");
    }
    static bool On(QWidget* d, const char* name) {
        return qobject_cast<QWidget*>(FindByName(d, QString::fromLatin1(name)))->isEnabled();
    }
    // The pop-up of a select button, and one of its entries chosen.
    void Choose(const char* button, const char* entry) {
        Click(button);
        auto* item = host->find<QAction>(QString::fromLatin1(entry));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());
        item->trigger();
        if (auto* menu = host->find<QMenu>("PopupMenu1"))
            menu->hide();
        QApplication::processEvents();
    }
};

// The dialog is kept between openings of the window: after a switch of
// language it speaks the new one.
TEST_F(PickUp, TheKeptDialogFollowsALanguageSwitch) {
    QStringList cancel;
    for (const char* language : {"English", "German", "Japanese", "English"}) {
        QFile ini(path("System.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        text.replace(QRegularExpression(QStringLiteral("LanguageName=[^\\r\\n]*")),
                     QStringLiteral("LanguageName=") + QLatin1String(language));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text.toUtf8());
        ini.close();
        Run([&] {
            Page(1);
            InDialog([&](QWidget* d) {
                cancel << qobject_cast<QAbstractButton*>(FindByName(d, "BtnCancle"))->text();
                Press(d, "BtnCancle");
            });
            Click("BtnLiquid_Select_AV");
        });
    }
    // The captions of the database for the four languages.
    EXPECT_EQ(cancel, (QStringList{"Cancel", "Abbrechen", QString::fromUtf8("キャンセル"), "Cancel"}));
}

TEST_F(PickUp, CvAndKvBecomeAvByTheirFactors) {
    QStringList opened;
    Run([&] {
        Page(1);
        InDialog([&](QWidget* d) {
            Press(d, "RbCV");
            opened << Field(d, "EdtCV");
            Press(d, "BtnOk");
        });
        Click("BtnLiquid_Select_AV");
        EXPECT_EQ(Text("EdtLiquid_Av"), "9.84");  // 24 x 0.41
        Click("sbtnCalc");
        InDialog([&](QWidget* d) {
            Press(d, "RbKV");
            opened << Field(d, "EdtKV");
            Press(d, "BtnOk");
        });
        Click("BtnLiquid_Select_AV");
        EXPECT_EQ(Text("EdtLiquid_Av"), "10.08");  // 28 x 0.36
        EXPECT_EQ(Text("EdtRes2_Q"), "0");         // the result went with the old Av
        // In another unit of Av the same Av is shown in that unit.
        host->chooseUnit("BtnLiquid_Av", "n_1");  // cm2
        InDialog([&](QWidget* d) {
            Set(d, "EdtKV", "1");
            Press(d, "BtnOk");
        });
        Click("BtnLiquid_Select_AV");
        EXPECT_EQ(Text("EdtLiquid_Av"), "0.28");
    });
    EXPECT_EQ(opened, (QStringList{"0.41", "0.36"}));
}

TEST_F(PickUp, TheDialogKeepsItsChoiceButOffersCvAndKvAnewAndCancelChangesNothing) {
    QStringList seen;
    bool searchForCv = true, searchForAv = false;
    Run([&] {
        Page(2);
        InDialog([&](QWidget* d) {
            Press(d, "RbKV");
            Set(d, "EdtKV", "2");
            searchForCv = On(d, "BtnSearch");
            Press(d, "BtnCancle");
        });
        Click("BtnStream_Select_AV");
        EXPECT_EQ(Text("EdtStream_Av"), "24");
        InDialog([&](QWidget* d) {
            seen << Field(d, "EdtKV") << QString::number(On(d, "EdtCV"));
            Press(d, "RbAV");
            searchForAv = On(d, "BtnSearch");
            seen << Field(d, "EdtAV");  // the page's Av as shown
            Set(d, "EdtAV", "30");
            Press(d, "BtnOk");
        });
        Click("BtnStream_Select_AV");
        EXPECT_EQ(Text("EdtStream_Av"), "30");
        Click("sbtnCalc");
        // A typed Av: 8.3e6 x 30e-6 x sqrt(0.2 x 0.4)
        EXPECT_EQ(Text("EdtRes3_Q"), "70.428");
    });
    EXPECT_EQ(seen, (QStringList{"0.36", "0", "24"}));
    EXPECT_FALSE(searchForCv);
    EXPECT_TRUE(searchForAv);
}

TEST_F(PickUp, AvFromTheSearchGoesIntoBothPages) {
    Run([&] {
        Page(2);
        InDialog([&](QWidget* d) {
            Press(d, "RbAV");
            vrx::testing::WhenWindowShows([](QWidget* w) { return w->objectName() == "frmConSearch"; },
                                          [](QWidget* w) {
                                              qobject_cast<QLineEdit*>(FindByName(w, "EdtFind"))->setText("PV2-04");
                                              QMetaObject::invokeMethod(FindByName(w, "BtnSelect"), "click");
                                          },
                                          [] { ADD_FAILURE() << "no search window"; });
            Press(d, "BtnSearch");
        });
        Click("BtnStream_Select_AV");
        EXPECT_EQ(Text("EdtStream_Av"), "60");  // PV2-04: C 9, Av 20 C / 3
        EXPECT_EQ(Text("EdtLiquid_Av"), "60");
    });
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(PickUp, TheComposedConductanceComesInTheUnitOfTheWindow) {
    QString flow;
    Run([&] {
        host->chooseUnit("BtnGas_C", "n_1");  // L/(min.bar)
        ComposeTwoParts();
        // 0.757216 dm3/(s.bar) of two parts of C 1, b 0.3, shown in L/(min.bar).
        EXPECT_EQ(Text("EdtGas_C"), "45.433");  // 45.43296, by the digits rule
        EXPECT_EQ(Text("EdtGas_S"), "");  // S is not the given one
        EXPECT_EQ(Text("EdtGas_B"), "0.1973");  // b 0.197274, four significant digits
        EXPECT_TRUE(host->window->isVisible());
        // Over mode and page changes the values stay the composed ones, not
        // the digits shown (C 45.433 L/(min.bar) would give 221.136).
        Click("RbGas_P2");
        Click("RbGas_Flow");
        Page(1);
        Page(0);
        Click("sbtnCalc");
        flow = Text("EdtRes1_Q");
    });
    EXPECT_EQ(flow, frame::ShownNumber(GasFlow(0.757216, 0.197274, 0.5, 0.3, 20), 3));
    EXPECT_EQ(flow, "221.135");
    EXPECT_TRUE(host->boxes.empty());
}

// Av from a Cv of many digits: the field shows it by the digits rule, the
// calculation uses it exactly (29.63 would give 17.803 L/min).
TEST_F(PickUp, AnAvFromCvIsUsedExactly) {
    const double av = 24 * 1.23456789;
    ASSERT_EQ(frame::ShownNumber(1.9 * 29.63 * std::sqrt(0.1), 3), "17.803");
    QString shown, flow;
    Run([&] {
        Page(1);
        InDialog([&](QWidget* d) {
            Press(d, "RbCV");
            Set(d, "EdtCV", "1.23456789");
            Press(d, "BtnOk");
        });
        Click("BtnLiquid_Select_AV");
        shown = Text("EdtLiquid_Av");
        Click("RbLiquid_Cofficient");
        Click("RbLiquid_Flowrate");
        Click("sbtnCalc");
        flow = Text("EdtRes2_Q");
    });
    EXPECT_EQ(shown, "29.63");
    EXPECT_EQ(flow, frame::ShownNumber(1.9 * av * std::sqrt(0.1), 3));
    EXPECT_EQ(flow, "17.802");
}

TEST_F(PickUp, TheSearchInThePopUpIsNotOfferedAndAMissingLibraryIsTold) {
    Run([&] {
        Click("BtnGas_Select_C");
        auto* search = host->find<QAction>("ConductanceSearch1");
        ASSERT_NE(search, nullptr);
        EXPECT_FALSE(search->isVisible());
        if (auto* menu = host->find<QMenu>("PopupMenu1"))
            menu->hide();
        QFile::remove(path("libDrovin.so"));
        Choose("BtnGas_Select_C", "CompositionofConductance1");
        EXPECT_EQ(Text("EdtGas_C"), "1");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, QString::fromUtf8("无法加载指定的DLL,程序将终止运行！"));
}

}  // namespace
}  // namespace vrx::gls::testing
