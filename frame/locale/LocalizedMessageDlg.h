#pragma once
// The message dialog with the button captions of the current language.
#include "FrameExport.h"
#include "ui/Dialogs.h"

#include <QString>

namespace vrx::frame {

// A message dialog whose Yes, No, OK and Cancel buttons take tokens 1 to 4
// of `buttonCaptions` (";"-separated, as message "R_MSG0021" holds them);
// returns the modal result (Yes 6, No 7, OK 1, Cancel 2).
VRX_FRAME_EXPORT int ShowLocalizedMessageDlg(const QString& message, const QString& caption, ui::TMsgDlgType type,
                            ui::TMsgDlgButtons buttons, const QString& buttonCaptions);
// The same with Yes and No 120 pixels wide, side by side in the middle.
VRX_FRAME_EXPORT int ShowLocalizedMessageDlgWide(const QString& message, const QString& caption, ui::TMsgDlgType type,
                                ui::TMsgDlgButtons buttons, const QString& buttonCaptions);

}  // namespace vrx::frame
