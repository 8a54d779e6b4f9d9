#pragma once
// What the main program's dialogs share: each is created on first use and
// kept for the rest of the run as a window of the main window, and is
// localised and laid out when shown.
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "ui/Controls.h"

#include <QRect>
#include <QWidget>
#include <initializer_list>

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
// Fields as high as their font needs at least (the CJK fonts need more
// than the design gave); they grow downwards into the gap below them.
void FitHeightsToFont(std::initializer_list<QWidget*> fields);

// Controls the dialogs build alike: a text skin button, a caption with its
// text key (0 for none), a label that only carries a text, a drop-down list.
frame::TSkinButton* TextButton(QWidget* parent, const QString& name, int32_t tag, const QString& caption,
                               QRect bounds);
ui::TLabel* CaptionLabel(QWidget* parent, const QString& name, int32_t tag, const QString& caption, QRect bounds);
ui::TLabel* HiddenLabel(QWidget* parent, const QString& name, int32_t tag, const QString& caption);
ui::TComboBox* DropDownList(QWidget* parent, const QString& name, QRect bounds);

}  // namespace vrx::mainprog
