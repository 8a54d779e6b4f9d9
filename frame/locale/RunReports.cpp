#include "RunReports.h"

#include "FixedTexts.h"
#include "SystemSettings.h"
#include "db/Database.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "ui/Dialogs.h"

#include <QSet>

namespace vrx::frame {

namespace {

// What this run has told, for every library of the process, by program
// folder: the faults are the installation's, and a test that takes a new
// folder starts a new run.
QSet<QString>& told() {
    static QSet<QString> whats;
    return whats;
}

void tell(const QString& text, const QString& caption) {
    ui::MessageRequest r;
    r.text = text;
    r.caption = caption;
    r.type = ui::TMsgDlgType::mtInformation;
    r.buttons = ui::mbOK;
    ui::Dialogs().messageBox(r);
}

}  // namespace

bool FirstTimeInThisRun(const QString& what) {
    const QString key = os::ProgramDir() + QChar(0x1f) + what;
    if (told().contains(key))
        return false;
    told().insert(key);
    return true;
}

void ForgetRunReports() { told().clear(); }

void ReportDatabaseFailure() {
    // The texts of this box live in the database that cannot be read.
    if (FirstTimeInThisRun(QStringLiteral("database")))
        tell(fixed::DatabaseOpenFailedText(), fixed::DatabaseOpenFailedTitle());
}

void WatchForDamage(db::Connection& connection) {
    connection.OnDamaged = [](const QString&) { ReportDatabaseFailure(); };
}

bool CheckSettingsFile() {
    if (!os::IniFile(SystemIniPath()).tooLarge())
        return true;
    // The language is one of the settings that cannot be read.
    if (FirstTimeInThisRun(QStringLiteral("settings")))
        tell(fixed::SettingsFileRefusedText(), fixed::SettingsFileRefusedTitle());
    return false;
}

}  // namespace vrx::frame
