/*
 * Start-up notices whose texts come from GetMsgText, which reads them through the data module's
 * database.
 */
#include "StartMessages.h"

#include "DataModule.h"
#include "ProgramState.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/ProgramFolder.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"

#include <memory>

namespace vrx::mainprog {

void TellProgramRunning(const std::optional<LockHolder>& holder) {
    // No main window has opened the database yet.
    std::unique_ptr<TDM> own;
    // Without a data module GetMsgText returns empty texts, so a temporary one is opened on
    // Vrx.mdb in the program folder; it is destroyed at the end of the function, after the dialog
    // has closed.
    if (!DM()) {
        own = std::make_unique<TDM>();
        frame::ReopenConnection(own->ADOC, GetConnectionString(os::ProgramDir(), QStringLiteral("Vrx.mdb")));
    }
    frame::ReadLanguageSetting(false);
    const QString text = holder ? GetMsgText(QStringLiteral("MSG0087")).arg(holder->user, QString::number(holder->pid))
                                : GetMsgText(QStringLiteral("MSG0088"));
    frame::ShowLocalizedMessageDlg(text, GetMsgText(QStringLiteral("R_MSG0020")), ui::TMsgDlgType::mtInformation,
                                   ui::mbOK, GetMsgText(QStringLiteral("R_MSG0021")));
}

void TellInstallUndone() {
    if (!State().installUndone)
        return;
    // The flag is cleared before the box is shown, so each flag set gives only one notice.
    State().installUndone = false;
    frame::ShowLocalizedMessageDlg(GetMsgText(QStringLiteral("MSG0089")), State().dialogCaption,
                                   ui::TMsgDlgType::mtInformation, ui::mbOK, State().dialogButtons);
}

}  // namespace vrx::mainprog
