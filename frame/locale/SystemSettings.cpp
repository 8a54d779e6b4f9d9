/*
 * Reads and writes the settings kept in "System.ini" in the program folder and keeps what it read
 * in one process-wide VersionSettings. Each reader opens the file anew through a fresh IniFile, so
 * a value written by one window is seen by the next one that reads. Language names are reduced to
 * the eleven fixed spellings before they are stored or written, because they become parts of
 * column and file names. Every write goes through WriteSystemIni, which reports a refused write at
 * most once per file in a run. Font name and charset for a language come from the language's
 * section of "font.ini".
 */
#include "SystemSettings.h"

#include "QtLanguage.h"
#include "RunReports.h"
#include "WriteFailures.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"

#include <QFileInfo>

namespace vrx::frame {

namespace {
// Used both as the section name and as the key of the version text within it.
const QString kVersion = QStringLiteral("Version");
const QString kDefaultFontName = QStringLiteral("MS Sans Serif");

// A new reader on each call, so each caller sees what the file holds now.
os::IniFile systemIni() { return os::IniFile(SystemIniPath()); }
}  // namespace

bool WriteSystemIni(const std::function<bool(os::IniFile&)>& write) {
    os::IniFile ini = systemIni();
    // `write` returns true only when every one of its writes reached the file.
    if (write(ini))
        return true;
    // What was written still holds for this run (the ini layer keeps it).
    // A settings file refused as far too large was told about already.
    if (!ini.tooLarge())
        TellWriteFailureOnce(ini.fileName(), ini.lastWrite());
    return false;
}

VersionSettings& Settings() {
    static VersionSettings s;
    return s;
}

// Assigns a default-constructed VersionSettings, so language names go back to "English" and the
// area number back to 0.
void ResetSettings() { Settings() = VersionSettings(); }

const QStringList& LanguageNames() {
    static const QStringList names = {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean", "Spanish",
                                      "French", "German", "Italian", "Portuguese", "Russian"};
    return names;
}

QString CanonicalLanguage(const QString& name) {
    const QString t = name.trimmed();
    // Linear, case-insensitive search after trimming, so " french " gives "French" and "Klingon"
    // gives an empty text.
    for (const QString& n : LanguageNames())
        if (n.compare(t, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

QString SafeLanguage(const QString& name) {
    const QString c = CanonicalLanguage(name);
    // An empty result from CanonicalLanguage falls back to English, so the stored name is always
    // one of the eleven.
    return c.isEmpty() ? QStringLiteral("English") : c;
}

QString AreaNameOf(int area) {
    static const char* const names[] = {"ASIA", "EUROPE", "NORTHAMERICA", "SOUTHAMERICA", "AllProducts"};
    // Area 1 is index 0: area 3 gives "NORTHAMERICA", while 0, 6 or a negative area give an empty
    // text.
    return area >= 1 && area <= 5 ? QString::fromLatin1(names[area - 1]) : QString();
}

QString SystemIniPath() { return os::ProgramFile(QStringLiteral("System.ini")); }
QString FontIniPath() { return os::ProgramFile(QStringLiteral("font.ini")); }

// Without the file it returns false and leaves every setting as it was; `useDefault` chooses which
// of the two language keys is read and stored.
bool ReadLanguageSetting(bool useDefault) {
    const os::IniFile ini = systemIni();
    if (!ini.exists())
        return false;
    // A refused file reads as empty: the defaults below.
    CheckSettingsFile();
    VersionSettings& s = Settings();
    const QString text = ini.readString(kVersion, useDefault ? QStringLiteral("DefaultLanguageName")
                                                             : QStringLiteral("LanguageName"),
                                        QStringLiteral("English"));
    // Only an empty text fails; any other unknown name is stored as English through SafeLanguage.
    const bool ok = !text.isEmpty();
    // An empty name leaves the current one: it would make no column name.
    if (ok)
        (useDefault ? s.defaultLanguageName : s.languageName) = SafeLanguage(text);
    // Every window reads the current language here when it is made (and
    // the main program after a switch): Qt's own dialogs follow it.
    if (ok && !useDefault)
        UseQtLanguage(s.languageName);
    // Read on every call, even when the language text was empty, and falls back to versionDefault.
    s.versionText = ini.readString(kVersion, kVersion, s.versionDefault);
    return ok;
}

void ReadCurrencyInfo(TCurrencyInfo& info) {
    // Reset first, so a missing file or missing keys leave the struct's defaults.
    info = TCurrencyInfo();
    const os::IniFile ini = systemIni();
    if (!ini.exists())
        return;
    const QString sec = QStringLiteral("Currency");
    info.Currency = ini.readInteger(sec, QStringLiteral("Currency"), 1);
    info.CurrencySign1 = ini.readString(sec, QStringLiteral("CurrencySign1"), QStringLiteral("$"));
    info.CurrencySign2 = ini.readString(sec, QStringLiteral("CurrencySign2"), QStringLiteral("k$"));
    info.Factor = ini.readInteger(sec, QStringLiteral("Factor"), 1000);
}

bool ReadUseArea() {
    VersionSettings& s = Settings();
    // Starts at 0, so without the file the result is false; an area number outside 1..5 keeps the
    // area name read earlier.
    s.areaNumber = 0;
    const os::IniFile ini = systemIni();
    if (ini.exists()) {
        s.areaNumber = ini.readInteger(kVersion, QStringLiteral("UseArea"), 1);
        if (const QString name = AreaNameOf(s.areaNumber); !name.isEmpty())
            s.areaName = name;
    }
    return s.areaNumber > 0;
}

// With `asDefault`, only DefaultLanguageName is written; otherwise LanguageName is written
// together with the font name and charset that "font.ini" gives for that language.
bool WriteLanguageName(const QString& language, bool asDefault) {
    const QString lang = SafeLanguage(language);
    if (asDefault)
        return WriteSystemIni(
            [&](os::IniFile& ini) { return ini.writeString(kVersion, QStringLiteral("DefaultLanguageName"), lang); });
    QString fontName;
    // Start value only; ReadFontInfo always overwrites both outputs, falling back to its own
    // defaults.
    int charset = 1;
    ReadFontInfo(os::ProgramDir(), lang, fontName, charset);
    return WriteSystemIni([&](os::IniFile& ini) {
        // Every value is written (each holds for the run when refused).
        const bool language = ini.writeString(kVersion, QStringLiteral("LanguageName"), lang);
        const bool font = ini.writeString(kVersion, QStringLiteral("FontName"), fontName);
        const bool set = ini.writeInteger(kVersion, QStringLiteral("Charset"), charset);
        return language && font && set;
    });
}

void ReadFontInfo(const QString& folder, const QString& language, QString& fontName, int& charset) {
    QString dir = folder;
    // Every trailing separator is removed, so "dir/", "dir\\" and "dir" all give "dir/font.ini".
    while (dir.endsWith(u'/') || dir.endsWith(u'\\'))
        dir.chop(1);
    ReadFontInfo(os::IniFile(dir + QStringLiteral("/font.ini")), language, fontName, charset);
}

void ReadFontInfo(const os::IniReader& fontIni, const QString& language, QString& fontName, int& charset) {
    // The language name is the section name; a missing section gives kDefaultFontName and charset
    // 1.
    fontName = fontIni.readString(language, QStringLiteral("FontName"), kDefaultFontName);
    charset = fontIni.readInteger(language, QStringLiteral("Charset"), 1);
}

// Makes the saved default the current language: it sets the setting, switches Qt's own texts, and
// writes the name back as LanguageName with its font.
void LoadDefaultLanguage() {
    os::IniFile ini = systemIni();
    if (!ini.exists())
        return;
    const QString lang =
        SafeLanguage(ini.readString(kVersion, QStringLiteral("DefaultLanguageName"), QStringLiteral("English")));
    Settings().languageName = lang;
    UseQtLanguage(lang);
    WriteLanguageName(lang, false);
}

void WriteUseArea(int area) {
    // A missing file is never created here; the area is only written into an existing one.
    if (!systemIni().exists())
        return;
    WriteSystemIni([&](os::IniFile& ini) {
        const bool number = ini.writeInteger(kVersion, QStringLiteral("UseArea"), area);
        const bool name = ini.writeString(kVersion, QStringLiteral("AreaName"), AreaNameOf(area));
        return number && name;
    });
}

void WriteBigFont(int value) {
    if (systemIni().exists())
        WriteSystemIni([&](os::IniFile& ini) { return ini.writeInteger(kVersion, QStringLiteral("BigFont"), value); });
}

int ReadBigFont() {
    const os::IniFile ini = systemIni();
    // 0 both when the file is missing and when the key is absent.
    return ini.exists() ? ini.readInteger(kVersion, QStringLiteral("BigFont"), 0) : 0;
}

}  // namespace vrx::frame
