#pragma once
// The small modal dialog in which the cost window shows one of its two
// pop-up panels (electricity cost, air consumption).
#include "skin/FrmShell.h"

#include <initializer_list>

namespace vrx::air_cost {

class TfrmNewGetValue : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TfrmNewGetValue(QWidget* parent = nullptr);

    // Runs `panel` modally in the dialog's work area under `title`; the
    // hint line shows the hints of the panel and of `captions`. The panel
    // goes back to where it was (hidden) afterwards, also when something
    // fails, so that it stays with its window.
    void runPanel(ui::TPanel& panel, std::initializer_list<ui::Control*> captions, const QString& title);

    void FormShow();
};

}  // namespace vrx::air_cost
