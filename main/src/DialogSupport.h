#pragma once
// What the main program's dialogs share: each is created on first use and
// kept for the rest of the run as a window of the main window, and is
// localised and laid out when shown.
#include "FrmShell.h"

#include <QWidget>

namespace vrx::mainprog {

template <class Dialog>
Dialog& KeptDialog(QWidget* owner) {
    if (auto* d = owner->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly))
        return *d;
    return *new Dialog(owner);
}

// Captions, hints and fonts in the current language (nothing without the
// data module).
void LocalizeDialog(frame::TFrmShell& dialog);
// The font-size layout; a damaged layout file leaves the design layout.
void ApplyDialogLayout(frame::TFrmShell& dialog);

}  // namespace vrx::mainprog
