/*
 * Installs, at most once per process, an exception handler that ignores the error's text and shows
 * a localised error box.
 */
#include "ErrorBoxes.h"

#include "DisplayFnc.h"
#include "LocalizedMessageDlg.h"
#include "ui/Application.h"

namespace vrx::frame {

void InstallErrorBoxes() {
    using ui::Application::ErrorKind;
    if (ui::Application::HasExceptionHandler())
        return;  // installed before (or by a test that watches the errors)
    ui::Application::SetExceptionHandler([](const QString&, ErrorKind kind) {
        // Database errors get the database message, every other kind gets the general one; each
        // text falls back to English.
        const QString text =
            SuiteMessageText(QLatin1String(kind == ErrorKind::Database ? "R_MSG0098" : "R_MSG0097"));
        ShowLocalizedMessageDlg(text, SuiteMessageText(QStringLiteral("R_MSG0009")), ui::TMsgDlgType::mtError,
                                ui::mbOK, SuiteMessageText(QStringLiteral("R_MSG0021")));
    });
}

}  // namespace vrx::frame
