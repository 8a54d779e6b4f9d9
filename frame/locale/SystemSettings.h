#pragma once
// Settings of "System.ini" that every window reads (language, area,
// currency, version) and the writers the main program uses. The process
// has one copy of the current settings, read from the file again whenever
// a window is created.
#include "FrameExport.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace vrx::os {
class IniFile;
class IniReader;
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
VRX_FRAME_EXPORT VersionSettings& Settings();
// Back to the state at load (tests).
VRX_FRAME_EXPORT void ResetSettings();

// Runs `write` on "System.ini" (any number of writes, true when all
// reached the file); a refused write is told once in the run, naming the
// file, and the values still hold for this run.
VRX_FRAME_EXPORT bool WriteSystemIni(const std::function<bool(os::IniFile&)>& write);

// The eleven language names, in their fixed spelling.
VRX_FRAME_EXPORT const QStringList& LanguageNames();
// The fixed spelling of a language name given in any case, or empty when
// the name is not one of the eleven.
VRX_FRAME_EXPORT QString CanonicalLanguage(const QString& name);
// A language name fit for column and file names: unknown names become English.
VRX_FRAME_EXPORT QString SafeLanguage(const QString& name);
// "ASIA", "EUROPE", "NORTHAMERICA", "SOUTHAMERICA", "AllProducts" for 1..5, else empty.
VRX_FRAME_EXPORT QString AreaNameOf(int area);

// "System.ini" and "font.ini" in the program folder.
VRX_FRAME_EXPORT QString SystemIniPath();
QString FontIniPath();

VRX_FRAME_EXPORT bool ReadLanguageSetting(bool useDefault);
VRX_FRAME_EXPORT void ReadCurrencyInfo(TCurrencyInfo& info);
VRX_FRAME_EXPORT bool ReadUseArea();
// Writes of "System.ini": a value the disk refuses still holds for this
// run, the failure is told once in the run naming the file, and the write
// gives false.
VRX_FRAME_EXPORT bool WriteLanguageName(const QString& language, bool asDefault);
// `folder` may end with a separator or not.
VRX_FRAME_EXPORT void ReadFontInfo(const QString& folder, const QString& language, QString& fontName, int& charset);
// The same from "font.ini" read already.
VRX_FRAME_EXPORT void ReadFontInfo(const os::IniReader& fontIni, const QString& language, QString& fontName,
                                   int& charset);
VRX_FRAME_EXPORT void LoadDefaultLanguage();
VRX_FRAME_EXPORT void WriteUseArea(int area);
VRX_FRAME_EXPORT void WriteBigFont(int value);
VRX_FRAME_EXPORT int ReadBigFont();

}  // namespace vrx::frame
