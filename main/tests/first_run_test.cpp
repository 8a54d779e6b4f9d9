// The first start after installation: the language from the installer's
// first-run file, taken once, and the first-settings dialog that asks the
// area and the currency once.
#include "startup/FirstRun.h"
#include "base/LocaleTable.h"
#include "SettingsTestSupport.h"
#include "settings/FirstSettings.h"

namespace vrx::mainprog::testing {
namespace {

TEST(LocaleTable, TheFirstNumberOfTheLineNamesTheLanguage) {
    const struct {
        const char* line;
        const char* language;
    } cases[] = {
        {"1033", "English"},      {"2052", "Chinese"},    {"1041", "Japanese"}, {"1031", "German"},
        {"1036", "French"},       {"1034", "Spanish"},    {"1040", "Italian"},  {"1042", "Korean"},
        {"1049", "Russian"},      {"1046", "Portuguese"}, {"2070", "Portuguese"},
        {"LCID=1036", "French"},  // after other characters
        {" 1041 \t", "Japanese"}, {"\xEF\xBB\xBF" "1041", "Japanese"},  // blanks, a byte-order mark
        {"3082", ""},             // Spanish (modern sort): not offered by the installer
        {"1044", ""},             // Norwegian, not Portuguese
        {"10331", ""},            // a longer number is another number
        {"", ""},                 {"English", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LcidToLanguageName(QString::fromUtf8(c.line)), QString::fromLatin1(c.language)) << c.line;
}

TEST(LocaleTable, ALanguageSwitchedOffFallsBackToEnglish) {
    QTemporaryDir dir;
    os::IniFile ini(dir.filePath("System.ini"));
    EXPECT_EQ(FirstRunLanguage("1040", ini), "Italian");  // no file: every language is offered
    ini.writeString("Version", "Italian", "0");
    ini.writeString("Version", "Russian", "1");
    EXPECT_EQ(FirstRunLanguage("1040", ini), "English");
    EXPECT_EQ(FirstRunLanguage("1049", ini), "Russian");
    EXPECT_EQ(FirstRunLanguage("3082", ini), "");
    EXPECT_EQ(EnableKeyOf("ChineseTraditional"), "UseChineseTraditional");
    EXPECT_EQ(EnableKeyOf("Klingon"), "");
}

class FirstRunTest : public SettingsTest {
protected:
    void writeFirstRunFile(const QByteArray& text) {
        QFile f(path("VrxLanguage.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray systemIni() const {
        QFile f(path("System.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A start of the program: the splash takes the first-run language,
    // then the main window is shown and activated.
    void start() {
        w.reset();
        dm.reset();
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = folder->dir.path();
        State().firstRun = ApplyFirstRunLanguage();
        w = std::make_unique<TfrmNewVrxMain>();
        dm = std::make_unique<TDM>();
        showMain();
    }
};

TEST_F(FirstRunTest, AFileNaming1041StartsInJapaneseAndAsksAreaAndCurrencyOnce) {
    writeFirstRunFile("1041\r\nsecond line\r\n");
    QStringList areas, signs;
    QString title;
    inDialog([&](ui::TForm& d) {
        auto* dialog = static_cast<TfrmFirstSet*>(&d);
        title = dialog->lblTitle->caption();
        areas = dialog->cbArea->items();
        signs = dialog->cbCurrency->items();
        choose(dialog->cbArea, 2);
        choose(dialog->cbCurrency, 2);
        dialog->btnOk->click();
    });
    start();

    EXPECT_EQ(modalNames, QStringList{"frmFirstSet"});
    EXPECT_FALSE(QFile::exists(path("VrxLanguage.txt")));
    EXPECT_EQ(iniValue("Version", "FirstRun"), "1");
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "Japanese");
    EXPECT_EQ(iniValue("Version", "LanguageName"), "Japanese");
    EXPECT_EQ(iniValue("Version", "FontName"), "Noto Sans CJK JP");
    // The main menu and the dialog speak Japanese.
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "単位換算");
    EXPECT_EQ(title, "初期設定");
    EXPECT_EQ(areas, QStringList({"アジア", "ヨーロッパ", "北米", "南米", "全製品"}));
    EXPECT_EQ(signs.value(2), "円");
    // The third area (North America) and the currency of ID 3 are written.
    EXPECT_EQ(iniValue("Version", "UseArea"), "3");
    EXPECT_EQ(iniValue("Version", "AreaName"), "NORTHAMERICA");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "円");
    EXPECT_EQ(iniValue("Currency", "CurrencySign2"), "千円");
    EXPECT_EQ(iniValue("Currency", "Factor"), "1000");
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "3");
    EXPECT_EQ(iniValue("Currency", "Currency"), "3");

    // Once per run: a later activation does not ask again.
    w->hide();
    showMain();
    EXPECT_EQ(modalNames.size(), 1);

    // The next start asks nothing and keeps the choices.
    const QByteArray before = systemIni();
    start();
    EXPECT_EQ(modalNames.size(), 1);
    EXPECT_EQ(iniValue("Version", "UseArea"), "3");
    EXPECT_EQ(iniValue("Currency", "Currency"), "3");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "単位換算");
    EXPECT_EQ(before, systemIni());
}

TEST_F(FirstRunTest, AnIdentifierOutsideTheTableChangesNothingAndKeepsTheFile) {
    writeFirstRunFile("3082\n");
    const QByteArray before = systemIni();
    EXPECT_FALSE(ApplyFirstRunLanguage());
    EXPECT_EQ(systemIni(), before);
    EXPECT_TRUE(QFile::exists(path("VrxLanguage.txt")));
    start();
    EXPECT_TRUE(modalNames.isEmpty());
    EXPECT_EQ(iniValue("Version", "FirstRun"), "0");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Unit Conversion");
}

TEST_F(FirstRunTest, TheFileIsTakenOnlyOnTheFirstRunAndNeverOverridesALaterChoice) {
    // No file: nothing happens.
    EXPECT_FALSE(ApplyFirstRunLanguage());
    // An empty file names no language.
    writeFirstRunFile("");
    EXPECT_FALSE(ApplyFirstRunLanguage());
    // After the first run the user chose German; a file left behind (or
    // written again) does not take that choice back.
    ini().writeInteger("Version", "FirstRun", 1);
    ini().writeString("Version", "DefaultLanguageName", "German");
    writeFirstRunFile("1041");
    const QByteArray before = systemIni();
    EXPECT_FALSE(ApplyFirstRunLanguage());
    EXPECT_EQ(systemIni(), before);
    EXPECT_TRUE(QFile::exists(path("VrxLanguage.txt")));
}

TEST_F(FirstRunTest, ALanguageSwitchedOffStartsInEnglish) {
    ini().writeString("Version", "Italian", "0");
    writeFirstRunFile("1040");
    EXPECT_TRUE(ApplyFirstRunLanguage());
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "English");
    EXPECT_EQ(iniValue("Version", "LanguageName"), "English");
    EXPECT_FALSE(QFile::exists(path("VrxLanguage.txt")));
}

TEST_F(FirstRunTest, EachCurrencyEntryKeepsTheIdOfItsRow) {
    // IDs 1, 2 and 5: the third entry is the row of ID 5, not of ID 3.
    sql("DELETE FROM VrxCurrency WHERE ID NOT IN (1, 2, 5)");
    writeFirstRunFile("1033");
    QStringList signs;
    inDialog([&](ui::TForm& d) {
        auto* dialog = static_cast<TfrmFirstSet*>(&d);
        signs = dialog->cbCurrency->items();
        choose(dialog->cbCurrency, 2);
        dialog->btnOk->click();
    });
    start();
    EXPECT_EQ(signs, QStringList({"$", "€", "NT$"}));
    EXPECT_EQ(iniValue("Currency", "Currency"), "5");
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "5");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "NT$");
    EXPECT_EQ(iniValue("Currency", "CurrencySign2"), "kNT$");
    EXPECT_EQ(frame::Settings().currency.Currency, 5);
}

TEST_F(FirstRunTest, ClosingTheDialogWritesNothingAndAnEmptyTableWritesOnlyTheArea) {
    writeFirstRunFile("1033");
    inDialog([&](ui::TForm& d) { d.close(); });
    start();
    EXPECT_EQ(modalNames, QStringList{"frmFirstSet"});
    EXPECT_EQ(iniValue("Version", "UseArea"), "1");
    EXPECT_EQ(iniValue("Version", "AreaName"), "ASIA");

    // No currency rows: OK writes the area and leaves [Currency] alone.
    sql("DELETE FROM VrxCurrency");
    const QString sign = iniValue("Currency", "CurrencySign1");
    inDialog([&](ui::TForm& d) {
        auto* dialog = static_cast<TfrmFirstSet*>(&d);
        EXPECT_EQ(dialog->cbCurrency->itemCount(), 0);
        choose(dialog->cbArea, 4);
        dialog->btnOk->click();
    });
    ShowFirstSettings(w.get());
    EXPECT_EQ(iniValue("Version", "UseArea"), "5");
    EXPECT_EQ(iniValue("Version", "AreaName"), "AllProducts");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), sign);
}

}  // namespace
}  // namespace vrx::mainprog::testing
