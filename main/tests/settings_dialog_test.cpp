// The settings dialog behind "AllSetting": its language page, what OK
// writes, and the main menu localised and laid out again afterwards.
#include "locale/FontSet.h"
#include "SettingsTestSupport.h"
#include "settings/SettingsDialog.h"
#include "testhost/CalcHost.h"

#include <QPointer>
#include <QTimer>

namespace vrx::mainprog::testing {
namespace {

class SettingsDialogTest : public SettingsTest {
protected:
    // "AllSetting" with `act` done in the dialog.
    void openSettings(std::function<void(TfrmLanguage&)> act) {
        inDialog([act](ui::TForm& d) { act(static_cast<TfrmLanguage&>(d)); });
        find<frame::TSkinButton>("SkinButton3")->click();
    }
    static int row(const char* language) { return LanguageRowOf(QString::fromLatin1(language)); }
};

TEST_F(SettingsDialogTest, ChoosingALanguageLocalisesTheMainMenuAtOnce) {
    showMain();
    QString subTitle;
    openSettings([&](TfrmLanguage& d) {
        subTitle = d.labSubTitle->caption();
        EXPECT_EQ(d.lvLanguage->itemIndex(), row("English"));
        clickRow(d.lvLanguage, row("German"));
        d.btnOk->click();
    });
    EXPECT_EQ(subTitle, "Settings-Language");
    EXPECT_EQ(iniValue("Version", "LanguageName"), "German");
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "English");  // the box was not ticked
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Einheitenumrechnung");
    EXPECT_EQ(find<ui::TPanel>("pnlTitle4")->caption(), "Weitere Berechnungen");
    EXPECT_EQ(State().dialogButtons, "Ja;Nein;OK;Abbrechen");

    // Japanese: its captions and its font, and the dialog follows at its next showing.
    QString title;
    openSettings([&](TfrmLanguage& d) {
        title = d.lblTitle->caption();
        clickRow(d.lvLanguage, row("Japanese"));
        d.btnOk->click();
    });
    EXPECT_EQ(title, "Einstellungen");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "単位換算");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->tfont().name, "Noto Sans CJK JP");
    EXPECT_EQ(iniValue("Version", "FontName"), "Noto Sans CJK JP");
    EXPECT_EQ(iniValue("Version", "Charset"), "128");
}

// Without System.ini the menu speaks English and the dialog opens on it;
// choosing English keeps it, choosing another language writes the file and
// localises the menu at once.
TEST_F(SettingsDialogTest, WithoutSettingsTheChosenLanguageTakesEffectAtOnce) {
    ASSERT_TRUE(QFile::remove(path("System.ini")));
    showMain();
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Unit Conversion");
    int opened = -1;
    openSettings([&](TfrmLanguage& d) {
        opened = d.lvLanguage->itemIndex();
        clickRow(d.lvLanguage, row("English"));
        UserClicks(d.btnOk);
    });
    EXPECT_EQ(opened, row("English"));
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Unit Conversion");
    EXPECT_EQ(w->windowTitle(), "Compressed-Air Engineering Calculators");

    openSettings([&](TfrmLanguage& d) {
        clickRow(d.lvLanguage, row("German"));
        UserClicks(d.btnOk);
    });
    EXPECT_EQ(iniValue("Version", "LanguageName"), "German");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Einheitenumrechnung");
    EXPECT_EQ(find<ui::TPanel>("pnlTitle1")->caption(), "Pneumatische Grundberechnungen");
    EXPECT_EQ(w->windowTitle(), "Druckluft-Berechnungsprogramme");
    EXPECT_EQ(State().dialogButtons, "Ja;Nein;OK;Abbrechen");
}

// The version at the bottom of the main menu stays where it is whatever
// the settings dialog changes, and follows the window's right edge.
TEST_F(SettingsDialogTest, TheVersionStaysInPlaceAfterTheSettingsDialog) {
    showMain();
    auto* version = find<ui::TLabel>("labVersion");
    ASSERT_NE(version, nullptr);
    const QPoint before = version->pos();
    for (const char* language : {"German", "English"}) {
        SCOPED_TRACE(language);
        openSettings([&](TfrmLanguage& d) {
            clickRow(d.lvLanguage, row(language));
            d.btnOk->click();
        });
        EXPECT_EQ(version->pos(), before);
    }
    openSettings([](TfrmLanguage& d) { d.btnOk->click(); });
    EXPECT_EQ(version->pos(), before);
}

TEST_F(SettingsDialogTest, TheDefaultBoxMakesTheChosenLanguageTheDefault) {
    showMain();
    bool defaultEnabledOnDefaultRow = true;
    openSettings([&](TfrmLanguage& d) {
        // The default cannot be switched off by unticking it.
        clickRow(d.lvLanguage, row("English"));
        defaultEnabledOnDefaultRow = d.cbDefault->isEnabled();
        clickRow(d.lvLanguage, row("French"));
        EXPECT_FALSE(d.cbDefault->checked());
        EXPECT_TRUE(d.cbDefault->isEnabled());
        d.cbDefault->click();
        d.btnOk->click();
    });
    EXPECT_FALSE(defaultEnabledOnDefaultRow);
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "French");
    EXPECT_EQ(iniValue("Version", "LanguageName"), "French");
    auto& dialog = *w->findChild<TfrmLanguage*>();
    EXPECT_TRUE(dialog.defaultChanged());
    EXPECT_EQ(dialog.defaultLanguage, "French");
}

TEST_F(SettingsDialogTest, TheCurrentLanguageIsSelectedAndAnUnchangedChoiceWritesNothing) {
    showMain();
    for (const char* language : {"Italian", "Russian"}) {
        ini().writeString("Version", "LanguageName", language);
        frame::ReadLanguageSetting(false);
        int selected = -1;
        openSettings([&](TfrmLanguage& d) { selected = d.lvLanguage->itemIndex(); });
        EXPECT_EQ(selected, row(language)) << language;
    }
    EXPECT_EQ(row("Italian"), 7);
    EXPECT_EQ(row("Russian"), 9);

    // OK on the current language, area and fonts: the file stays as it is.
    QFile f(path("System.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    openSettings([&](TfrmLanguage& d) { d.btnOk->click(); });
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(w->findChild<TfrmLanguage*>()->languageChanged());
}

TEST_F(SettingsDialogTest, ALanguageSwitchedOffIsGreyAndCannotBeChosen) {
    ini().writeString("Version", "Italian", "0");
    showMain();
    ui::TColor italian = ui::clWindowText, german = ui::clWindowText;
    int selected = 0;
    bool defaultEnabled = true, areaEnabled = true;
    openSettings([&](TfrmLanguage& d) {
        d.lvLanguage->OnCustomDrawSubItem(d.lvLanguage, row("Italian"), 1, italian);
        d.lvLanguage->OnCustomDrawSubItem(d.lvLanguage, row("German"), 1, german);
        clickRow(d.lvLanguage, row("Italian"));
        selected = d.lvLanguage->itemIndex();
        defaultEnabled = d.cbDefault->isEnabled();
        areaEnabled = d.cbArea->isEnabled();
        // Nor by the keys: down from German is Italian.
        clickRow(d.lvLanguage, row("German"));
        QTest::keyClick(d.lvLanguage, Qt::Key_Down);
        EXPECT_EQ(d.lvLanguage->itemIndex(), -1);
        d.btnOk->click();
    });
    EXPECT_EQ(italian, 13160660);
    EXPECT_EQ(german, ui::clWindowText);
    EXPECT_EQ(selected, -1);
    EXPECT_FALSE(defaultEnabled);
    EXPECT_FALSE(areaEnabled);
    EXPECT_EQ(iniValue("Version", "LanguageName"), "English");
    // However the row came to be chosen, a language switched off is not written.
    LanguageState state{"English", "English", 1};
    ApplyLanguageChoice({row("Italian"), true, -1, false, false}, state);
    EXPECT_FALSE(state.languageChanged);
    EXPECT_EQ(iniValue("Version", "LanguageName"), "English");
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "English");
}

TEST_F(SettingsDialogTest, TheBigFontBoxShowsTheStoredSettingAndTheMenuTakesItsLayout) {
    ini().writeInteger("Version", "BigFont", 0);
    showMain();
    const int openBefore = w->openCategory();
    // Clicked twice: still reported, written with its final state.
    openSettings([&](TfrmLanguage& d) {
        EXPECT_FALSE(d.cbBIgFont->checked());
        d.cbBIgFont->click();
        d.cbBIgFont->click();
        d.btnOk->click();
    });
    EXPECT_TRUE(w->findChild<TfrmLanguage*>()->bigFontClicked());
    EXPECT_EQ(iniValue("Version", "BigFont"), "0");
    // The menu took the small layout (forced) and kept its open category.
    EXPECT_TRUE(frame::LastFontSetFile().endsWith("/FontSetS.ini"));
    EXPECT_EQ(find<ui::TLabel>("labMainTitle")->tfont().size, 11);
    EXPECT_EQ(w->openCategory(), openBefore);

    openSettings([&](TfrmLanguage& d) {
        d.cbBIgFont->click();
        d.btnOk->click();
    });
    EXPECT_EQ(iniValue("Version", "BigFont"), "1");
    EXPECT_TRUE(frame::LastFontSetFile().endsWith("/FontSetL.ini"));
    EXPECT_EQ(find<ui::TLabel>("labMainTitle")->tfont().size, 12);
    EXPECT_EQ(w->font().pointSize(), 10);

    // Unticked and cancelled: the next showing shows the stored setting again.
    bool ticked = false;
    openSettings([&](TfrmLanguage& d) {
        d.cbBIgFont->click();
        d.close();
    });
    openSettings([&](TfrmLanguage& d) { ticked = d.cbBIgFont->checked(); });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(iniValue("Version", "BigFont"), "1");
}

// The settings dialog and the currency editor are kept for the run: after
// the large layout widened them, the small one gives them their designed
// size again.
TEST_F(SettingsDialogTest, KeptDialogsTakeTheirDesignedSizeAgainWhenTheFontsGetSmall) {
    ini().writeInteger("Version", "BigFont", 1);
    showMain();
    int settingsWidth = 0, currencyWidth = 0;
    const auto currencyEditor = [&] {
        inDialog([&](ui::TForm& d) {
            currencyWidth = d.width();
            d.close();
        });
        w->SkinButton5Click(nullptr);
    };
    currencyEditor();
    openSettings([&](TfrmLanguage& d) {
        settingsWidth = d.width();
        d.cbBIgFont->click();
        d.btnOk->click();
    });
    EXPECT_EQ(settingsWidth, 700);
    EXPECT_EQ(currencyWidth, 700);
    ASSERT_EQ(iniValue("Version", "BigFont"), "0");

    openSettings([&](TfrmLanguage& d) {
        settingsWidth = d.width();
        EXPECT_EQ(d.nbMain->width(), 603);
        d.close();
    });
    currencyEditor();
    EXPECT_EQ(settingsWidth, 627);
    EXPECT_EQ(currencyWidth, 620);
}

// The small layout the menu is forced into after the font size changed is
// the main program's own: a calculator it opens (which shares the frame)
// keeps its design layout while BigFont is 0.
TEST_F(SettingsDialogTest, TheForcedSmallLayoutStaysWithTheMainProgramsWindows) {
    ini().writeInteger("Version", "BigFont", 0);
    {
        QFile f(path("FontSetS.ini"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\r\n[frmNewUnitConversion]\r\nFontSize=5\r\n");
    }
    showMain();
    openSettings([&](TfrmLanguage& d) {
        d.cbBIgFont->click();
        d.cbBIgFont->click();
        d.btnOk->click();
    });
    ASSERT_EQ(find<ui::TLabel>("labMainTitle")->tfont().size, 11);  // the menu took it

    int converterFont = -1;
    QPointer<QTimer> watcher = vrx::testing::WhenWindowShows(
        [](QWidget* t) { return t->objectName() == QLatin1String("frmNewUnitConversion"); },
        [&](QWidget* calc) {
            converterFont = calc->font().pointSize();
            calc->close();
        },
        [] { ADD_FAILURE() << "the unit converter never appeared"; });
    w->SkinButton1Click(find<frame::TSkinButton>("SkinButton1"));
    delete watcher.data();
    EXPECT_GT(converterFont, 0);
    EXPECT_NE(converterFont, 5);
}

TEST_F(SettingsDialogTest, TheAreaIsWrittenOnlyWhenItChanged) {
    showMain();
    ini().deleteKey("Version", "AreaName");
    openSettings([&](TfrmLanguage& d) {
        EXPECT_EQ(d.cbArea->items(), QStringList({"Asia", "Europe", "North America", "South America", "All products"}));
        EXPECT_EQ(d.cbArea->itemIndex(), 0);
        d.btnOk->click();
    });
    EXPECT_EQ(iniValue("Version", "AreaName"), "<missing>");
    openSettings([&](TfrmLanguage& d) {
        choose(d.cbArea, 3);
        d.btnOk->click();
    });
    EXPECT_EQ(iniValue("Version", "UseArea"), "4");
    EXPECT_EQ(iniValue("Version", "AreaName"), "SOUTHAMERICA");
}

TEST_F(SettingsDialogTest, ThePageButtonsShowTheirPagesAndTheVersion) {
    ini().writeString("Version", "Version", "2.0.01");
    showMain();
    openSettings([&](TfrmLanguage& d) {
        d.BitBtnCurrency->click();
        EXPECT_EQ(d.nbMain->activePageIndex(), 1);
        EXPECT_EQ(d.labSubTitle->caption(), "Settings-Currency");
        d.BitBtnVision->click();
        EXPECT_EQ(d.nbMain->activePageIndex(), 2);
        EXPECT_EQ(d.labVersion->caption(), "Version: 2.0.01");
        d.BitBtnLanguage->click();
        EXPECT_EQ(d.nbMain->activePageIndex(), 0);
    });
    EXPECT_EQ(modalNames, QStringList{"frmLanguage"});
}

}  // namespace
}  // namespace vrx::mainprog::testing
