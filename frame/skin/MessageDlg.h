#pragma once
// Message boxes in the suite's own look: the skinned dialog shell with the
// box's title, an icon of its kind drawn in code, the text wrapped to the
// dialog's width and one skin button per answer. Every frame window
// installs it as the platform's message-box window, so every message of
// the process (through the DialogProvider) shows this way.
#include "FrameExport.h"
#include "FrmShell.h"
#include "ui/Dialogs.h"

#include <vector>

namespace vrx::frame {

class VRX_FRAME_EXPORT TFrmMessageDlg : public TFrmShell {
    Q_OBJECT
public:
    explicit TFrmMessageDlg(const ui::MessageRequest& request, QWidget* parent = nullptr);

    ui::TImage* imgIcon;
    ui::TLabel* lblText;
    // In the platform's button order; named btnYes, btnNo, btnOK, btnCancel ...
    std::vector<TSkinButton*> buttons;

    // The modal result when the box is closed without a button: Cancel, No or OK, as present.
    int closeResult() const { return closeResult_; }

private:
    int closeResult_ = ui::mrNone;
};

// Shows the request in a TFrmMessageDlg over the active window; the modal
// result of the pressed button.
int RunFrameMessageBox(const ui::MessageRequest& request);
// Installs it as the process's message-box window.
VRX_FRAME_EXPORT void UseFrameMessageBoxes();

}  // namespace vrx::frame
