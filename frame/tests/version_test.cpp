/*
 * Tests the readers and writers of the program's settings: language, version, area, currency,
 * big-font and font values kept in System.ini and font.ini. The ProgramFolderTest fixture gives
 * each test a folder whose files write() creates and path() names. Settings() is shared state that
 * the readers fill, so tests call ResetSettings() or preset fields to show what a reader
 * overwrites. The last test instead checks the ini files shipped in the application folder against
 * the fonts installed on the machine.
 */
#include "FrameTestSupport.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"

#include <QFontDatabase>

using namespace vrx::frame;
using vrx::frame::testing::ProgramFolderTest;

namespace {

using VersionTest = ProgramFolderTest;

TEST_F(VersionTest, LanguageSettingRequiresTheFileAndAKnownName) {
    // With no System.ini the reader reports false, and the language name reads as English.
    EXPECT_FALSE(ReadLanguageSetting(false));  // no System.ini
    EXPECT_EQ(Settings().languageName, "English");

    // Each case pairs a raw LanguageName value with the expected return and stored name; unknown
    // names still return true, so only the empty value fails.
    const struct { const char* value; bool ok; const char* language; } cases[] = {
        {"Japanese", true, "Japanese"},
        {"  russian ", true, "Russian"},             // trimmed, any case
        {"chinesetraditional", true, "ChineseTraditional"},
        {"Klingon", true, "English"},                // unknown names become English
        {"../../etc", true, "English"},              // never part of a path or column
        {"", false, "English"},                      // present but empty: false
    };
    for (const auto& c : cases) {
        // Clears the previous case's name so a stale value cannot pass for a correct one.
        ResetSettings();
        // Version is written with every case to show versionText is read whatever the language
        // outcome.
        write("System.ini", QByteArray("[Version]\nLanguageName=") + c.value + "\nVersion=2.1.07\n");
        EXPECT_EQ(ReadLanguageSetting(false), c.ok) << c.value;
        EXPECT_EQ(Settings().languageName, QString::fromLatin1(c.language)) << c.value;
        EXPECT_EQ(Settings().versionText, "2.1.07");
    }
    // Missing key: "English".
    write("System.ini", "[Version]\nDefaultLanguageName=German\n");
    // Presetting Korean proves the reader overwrites the name when the key is missing rather than
    // keeping the old value.
    Settings().languageName = "Korean";
    EXPECT_TRUE(ReadLanguageSetting(false));
    EXPECT_EQ(Settings().languageName, "English");
    EXPECT_EQ(Settings().versionText, "");
    // Without a Version key, versionText falls back to versionDefault, which was empty on the
    // check above.
    Settings().versionDefault = "1.0.00";  // the main program's default
    EXPECT_TRUE(ReadLanguageSetting(false));
    EXPECT_EQ(Settings().versionText, "1.0.00");
    // With true the reader takes DefaultLanguageName instead.
    EXPECT_TRUE(ReadLanguageSetting(true));
    EXPECT_EQ(Settings().defaultLanguageName, "German");
}

TEST_F(VersionTest, AreaNumberAndName) {
    // No file: false, and the area number stays 0.
    EXPECT_FALSE(ReadUseArea());
    EXPECT_EQ(Settings().areaNumber, 0);
    write("System.ini", "[Version]\nUseArea=3\n");
    EXPECT_TRUE(ReadUseArea());
    EXPECT_EQ(Settings().areaName, "NORTHAMERICA");
    // Outside 1..5 the number is taken and the name keeps its previous value.
    write("System.ini", "[Version]\nUseArea=7\n");
    EXPECT_TRUE(ReadUseArea());
    EXPECT_EQ(Settings().areaNumber, 7);
    EXPECT_EQ(Settings().areaName, "NORTHAMERICA");
    // After the reset the number 7 has no name to keep, so areaName is empty.
    ResetSettings();
    EXPECT_TRUE(ReadUseArea());
    EXPECT_EQ(Settings().areaName, "");
    write("System.ini", "[Version]\nUseArea=0\n");
    // Zero is the value in this test that makes the reader return false.
    EXPECT_FALSE(ReadUseArea());
    write("System.ini", "[Version]\n");
    EXPECT_TRUE(ReadUseArea());  // default 1
    EXPECT_EQ(Settings().areaName, "ASIA");
}

TEST_F(VersionTest, CurrencyDefaultsAndValues) {
    TCurrencyInfo info;
    // A non-default Factor shows the reader replaces it with 1000.
    info.Factor = 5;
    ReadCurrencyInfo(info);  // no file: the defaults
    EXPECT_EQ(info.Currency, 1);
    EXPECT_EQ(info.CurrencySign1, "$");
    EXPECT_EQ(info.CurrencySign2, "k$");
    EXPECT_EQ(info.Factor, 1000);
    write("System.ini", "[Currency]\nCurrency=2\nCurrencySign1=€\nCurrencySign2=k€\nFactor=abc\n");
    ReadCurrencyInfo(info);
    EXPECT_EQ(info.Currency, 2);
    EXPECT_EQ(info.CurrencySign1, "€");
    EXPECT_EQ(info.CurrencySign2, "k€");
    EXPECT_EQ(info.Factor, 1000);  // not an integer: the default
}

TEST_F(VersionTest, WritersOfTheMainProgram) {
    // Only Japanese has a font.ini section, so other languages use the built-in font.
    write("font.ini", "[Japanese]\nFontName=Noto Sans CJK JP\nCharset=128\n");
    // Missing System.ini: the area, big-font and default-language writers do nothing.
    WriteUseArea(2);
    WriteBigFont(1);
    LoadDefaultLanguage();
    EXPECT_FALSE(QFile::exists(path("System.ini")));
    // The missing file reads as big font 0.
    EXPECT_EQ(ReadBigFont(), 0);
    // WriteLanguageName creates it and copies the language's font.
    EXPECT_TRUE(WriteLanguageName("Japanese", false));
    vrx::os::IniFile ini(path("System.ini"));
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "Japanese");
    EXPECT_EQ(ini.readString("Version", "FontName", ""), "Noto Sans CJK JP");
    EXPECT_EQ(ini.readInteger("Version", "Charset", 0), 128);
    // A language without a font.ini section: the built-in font.
    EXPECT_TRUE(WriteLanguageName("Korean", false));
    EXPECT_EQ(ini.readString("Version", "FontName", ""), "MS Sans Serif");
    EXPECT_EQ(ini.readInteger("Version", "Charset", 0), 1);
    // With true only DefaultLanguageName changes; LanguageName keeps Korean.
    EXPECT_TRUE(WriteLanguageName("German", true));
    EXPECT_EQ(ini.readString("Version", "DefaultLanguageName", ""), "German");
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "Korean");

    // LoadDefaultLanguage copies DefaultLanguageName into both Settings() and the LanguageName
    // key.
    LoadDefaultLanguage();  // every start begins in the default language
    EXPECT_EQ(Settings().languageName, "German");
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "German");

    WriteUseArea(4);
    EXPECT_EQ(ini.readInteger("Version", "UseArea", 0), 4);
    EXPECT_EQ(ini.readString("Version", "AreaName", "x"), "SOUTHAMERICA");
    // Unlike ReadUseArea, which keeps the previous name, the writer stores an empty AreaName for
    // an area outside the known ones.
    WriteUseArea(9);
    EXPECT_EQ(ini.readString("Version", "AreaName", "x"), "");
    EXPECT_EQ(ReadBigFont(), 0);  // key missing
    WriteBigFont(1);
    EXPECT_EQ(ReadBigFont(), 1);

    QString font;
    int charset = 0;
    // The folder argument carries its trailing slash and is joined directly with font.ini.
    ReadFontInfo(dir.path() + "/", "Japanese", font, charset);
    EXPECT_EQ(font, "Noto Sans CJK JP");
    EXPECT_EQ(charset, 128);
    // A folder without font.ini overwrites both outputs with the built-in font and charset 1.
    ReadFontInfo("/nonexistent/", "Japanese", font, charset);
    EXPECT_EQ(font, "MS Sans Serif");
    EXPECT_EQ(charset, 1);
}

TEST(ShippedSettings, SystemAndFontIniHoldEveryKeyAndInstalledFonts) {
    // An application object must exist before QFontDatabase can list families.
    vrx::testing::EnsureApplication();
    const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
    vrx::os::IniFile sys(app + "/System.ini");
    vrx::os::IniFile font(app + "/font.ini");
    const QStringList versionKeys = {
        "LanguageName", "DefaultLanguageName", "FontName", "Charset", "Version", "IniFileVersion", "UseArea",
        "AreaName", "BigFont", "FirstRun", "DisplayAgree", "Japanese", "Chinese", "Korean", "English", "Spanish",
        "German", "Italian", "French", "Portuguese", "Russian", "UseChineseTraditional", "Parleyvoo", "Russia"};
    for (const QString& k : versionKeys)
        EXPECT_TRUE(sys.valueExists("Version", k)) << qPrintable(k);
    for (const char* k : {"Currency", "DefaultCurrency", "CurrencySign1", "CurrencySign2", "Factor"})
        EXPECT_TRUE(sys.valueExists("Currency", k)) << k;
    for (const char* k : {"Max", "Left", "Top", "Width", "Height"})
        EXPECT_TRUE(sys.valueExists("FormState", k)) << k;
    for (const char* k : {"Url", "UseProxy", "ProxyAddress", "ProxyPort", "UserLogin", "UserName",
                          "UserPassword", "FilePath"})
        EXPECT_TRUE(sys.valueExists("HTTPURL", k)) << k;
    EXPECT_TRUE(sys.valueExists("System", "DefaultLanguage"));
    const QStringList families = QFontDatabase::families();
    // For each language the face named in font.ini must be installed, and System.ini must hold
    // that language's labTitle and the same FontName.
    for (const QString& lang : LanguageNames()) {
        const QString face = font.readString(lang, "FontName", "");
        EXPECT_TRUE(families.contains(face)) << qPrintable(lang + ": " + face + " is not installed");
        EXPECT_TRUE(sys.valueExists(lang, "labTitle")) << qPrintable(lang);
        EXPECT_EQ(sys.readString(lang, "FontName", ""), face) << qPrintable(lang);
    }
    // The three CJK sections must keep these fixed Charset values.
    EXPECT_EQ(font.readInteger("Japanese", "Charset", 0), 128);
    EXPECT_EQ(font.readInteger("Chinese", "Charset", 0), 134);
    EXPECT_EQ(font.readInteger("Korean", "Charset", 0), 129);
}

}  // namespace
