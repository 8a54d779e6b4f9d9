/*
 * Gives the main program's dialogs their shared steps: localising through the data module, growing
 * field heights to the font, applying the font-size layout, and building buttons, labels and
 * drop-down lists with name, tag, caption and bounds in one call.
 */
#include "DialogSupport.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"
#include "DataModule.h"
#include "ProgramState.h"

#include <algorithm>

namespace vrx::mainprog {

void LocalizeDialog(frame::TFrmShell& dialog) {
    if (TDM* dm = DM())
        frame::LocalizeForm(dialog, 0, dm->ADOQTemp, frame::Settings().languageName, dialog.hintLineHandler());
}

void FitHeightsToFont(std::initializer_list<QWidget*> fields) {
    for (QWidget* f : fields)
        f->resize(f->width(), std::max(f->height(), f->sizeHint().height()));
}

void ApplyDialogLayout(frame::TFrmShell& dialog) {
    try {
        // A damaged layout file's conversion error is dropped so the dialog still shows in its
        // design layout; State decides whether the small layout is forced.
        frame::ApplyFontSet(dialog, State().smallLayoutForced);
    } catch (const os::ConvertError&) {
    }
}

frame::TSkinButton* TextButton(QWidget* parent, const QString& name, int32_t tag, const QString& caption,
                               QRect bounds) {
    auto* b = new frame::TSkinButton(parent, name);
    b->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
    b->setTag(tag);
    b->setCaption(caption);
    b->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return b;
}

ui::TLabel* CaptionLabel(QWidget* parent, const QString& name, int32_t tag, const QString& caption, QRect bounds) {
    auto* l = new ui::TLabel(parent, name);
    l->setTag(tag);
    l->setCaption(caption);
    l->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return l;
}

ui::TLabel* HiddenLabel(QWidget* parent, const QString& name, int32_t tag, const QString& caption) {
    // A fixed 40 by 16 box, since the label is hidden and only its caption is read.
    ui::TLabel* l = CaptionLabel(parent, name, tag, caption, QRect(0, 0, 40, 16));
    l->setVisible(false);
    return l;
}

ui::TComboBox* DropDownList(QWidget* parent, const QString& name, QRect bounds) {
    auto* c = new ui::TComboBox(parent, name);
    c->setStyle(ui::TComboBoxStyle::csDropDownList);
    c->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return c;
}

}  // namespace vrx::mainprog
