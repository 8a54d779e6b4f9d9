#pragma once
// Settings of "System.ini" that every window reads (language, area,
// currency, version) and the writers the main program uses. The process
// has one copy of the current settings, read from the file again whenever
// a window is created.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vrx::os {
class IniFile;
}

namespace vrx::frame {

struct TCurrencyInfo {
    int32_t Currency = 1;
    QString CurrencySign1 = QStringLiteral("$");
    QString CurrencySign2 = QStringLiteral("k$");
    int32_t Factor = 1000;
};

struct VersionSettings {
    // Part of database column names and file names: always one of
    // LanguageNames() once read.
    QString languageName = QStringLiteral("English");
    QString defaultLanguageName = QStringLiteral("English");
    QString versionText;
    // What the version text is when "System.ini" has none: empty unless
    // set (the main program's windows read the version with their own
    // default, "1.0.00").
    QString versionDefault;
    int32_t areaNumber = 0;  // 0 = not read
    QString areaName;        // one of the five area names, or empty
    TCurrencyInfo currency;
};

// The current settings (one for the process).
VersionSettings& Settings();
// Back to the state at load (tests).
void ResetSettings();

// Runs `write` on "System.ini" (any number of writes, true when all
// reached the file); a refused write is told once in the run, naming the
// file, and the values still hold for this run.
bool WriteSystemIni(const std::function<bool(os::IniFile&)>& write);

// The eleven language names, in their fixed spelling.
const QStringList& LanguageNames();
// The fixed spelling of a language name given in any case, or empty when
// the name is not one of the eleven.
QString CanonicalLanguage(const QString& name);
// A language name fit for column and file names: unknown names become English.
QString SafeLanguage(const QString& name);
// "ASIA", "EUROPE", "NORTHAMERICA", "SOUTHAMERICA", "AllProducts" for 1..5, else empty.
QString AreaNameOf(int area);

// "System.ini" and "font.ini" in the program folder.
QString SystemIniPath();
QString FontIniPath();

bool ReadLanguageSetting(bool useDefault);
void ReadCurrencyInfo(TCurrencyInfo& info);
bool ReadUseArea();
// Writes of "System.ini": a value the disk refuses still holds for this
// run, the failure is told once in the run naming the file, and the write
// gives false.
bool WriteLanguageName(const QString& language, bool asDefault);
// `folder` may end with a separator or not.
void ReadFontInfo(const QString& folder, const QString& language, QString& fontName, int& charset);
void LoadDefaultLanguage();
void WriteUseArea(int area);
void WriteBigFont(int value);
int ReadBigFont();

}  // namespace vrx::frame
