/*
 * Localises a dialog through the data module's scratch query and applies its font-size layout,
 * dropping a conversion error so the design layout stays.
 */
#include "DialogSupport.h"

#include "DisplayFnc.h"
#include "FontSet.h"
#include "Version.h"
#include "os/NumberText.h"
#include "u_dm.h"

namespace vrx::mainprog {

void LocalizeDialog(frame::TFrmShell& dialog) {
    if (TDM* dm = DM())
        frame::LocalizeForm(dialog, 0, dm->ADOQTemp, frame::Settings().languageName, dialog.hintLineHandler());
}

void ApplyDialogLayout(frame::TFrmShell& dialog) {
    try {
        frame::ApplyFontSet(dialog);
    } catch (const os::ConvertError&) {
    }
}

}  // namespace vrx::mainprog
