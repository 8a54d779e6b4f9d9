#include "RunReports.h"

#include "FixedTexts.h"
#include "SystemSettings.h"
#include "db/Database.h"
#include "os/IniFile.h"
#include "ui/Dialogs.h"

namespace vrx::frame {

bool FirstTimeInThisRun(const QString& what) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return true;
    QStringList told = app->property(kToldInThisRunProperty).toStringList();
    if (told.contains(what))
        return false;
    told << what;
    app->setProperty(kToldInThisRunProperty, told);
    return true;
}

namespace {

void tell(const QString& text, const QString& caption) {
    ui::MessageRequest r;
    r.text = text;
    r.caption = caption;
    r.type = ui::TMsgDlgType::mtInformation;
    r.buttons = ui::mbOK;
    ui::Dialogs().messageBox(r);
}

}  // namespace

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
