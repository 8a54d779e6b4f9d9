/*
 * A modal dialog that borrows one of the cost window's pop-up panels. runPanel moves the panel
 * into the dialog's client area, shows it modally and hands it back afterwards; FormShow centres
 * the dialog and applies the font set.
 */
#include "NewGetValue.h"

#include "locale/FontSet.h"
#include "os/NumberText.h"

namespace vrx::air_cost {

TfrmNewGetValue::TfrmNewGetValue(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmNewGetValue"));
    // Work area: a pop-up panel (340 by 170).
    resize(340 + 8, 35 + 170 + 22);
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TfrmNewGetValue::FormShow() {
    centerOnScreen();
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
}

void TfrmNewGetValue::runPanel(ui::TPanel& panel, std::initializer_list<ui::Control*> captions,
                               const QString& title) {
    QWidget* home = panel.parentWidget();
    const QPoint homePos = panel.pos();
    // Its destructor runs on every way out of runPanel, a thrown exception included. It hides the
    // panel first, then puts it back under its old parent at its old position.
    struct PutBack {
        ui::TPanel& panel;
        QWidget* home;
        QPoint pos;
        ~PutBack() {
            panel.setVisible(false);
            panel.setParent(home);
            panel.move(pos);
        }
    } putBack{panel, home, homePos};
    panel.OnMouseMove = hintLineHandler();
    for (ui::Control* c : captions)
        c->OnMouseMove = hintLineHandler();
    lblTitle->setCaption(title);
    // Moved into the client area at its origin only for the length of the modal run.
    panel.setParent(panClient->qwidget());
    panel.move(0, 0);
    panel.setVisible(true);
    panel.raise();
    showModal();
}

}  // namespace vrx::air_cost
