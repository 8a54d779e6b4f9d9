#include "FirstRun.h"

#include "base/LocaleTable.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"

#include <QFile>

namespace vrx::mainprog {

bool ApplyFirstRunLanguage() {
    const std::optional<QString> line = ReadFirstRunLine();
    if (!line)
        return false;
    os::IniFile ini(frame::SystemIniPath());
    const QString language = FirstRunLanguage(*line, ini);
    if (language.isEmpty())
        return false;
    if (ini.readInteger(QStringLiteral("Version"), QStringLiteral("FirstRun"), 0) != 0)
        return false;
    frame::WriteLanguageName(language, true);
    frame::WriteLanguageName(language, false);
    const bool recorded = frame::WriteSystemIni(
        [](os::IniFile& i) { return i.writeInteger(QStringLiteral("Version"), QStringLiteral("FirstRun"), 1); });
    // The language holds for this run either way; the installer's file
    // goes only once the first run is on record, so that a start after a
    // refused write takes the language again.
    if (recorded)
        QFile::remove(FirstRunFilePath());
    return true;
}

}  // namespace vrx::mainprog
