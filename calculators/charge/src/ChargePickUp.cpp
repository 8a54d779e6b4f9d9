/*
 * A search button stores which pair it fills in target_ and pops the conductance menu at the
 * mouse; either menu item runs the other calculator and hands its result to take. take brings this
 * window back, shows a late-binding failure as a message, or emits picked with the stored target,
 * so target_ carries across the menu.
 */
#include "ChargePickUp.h"

#include "layout/Buttons.h"
#include "calc/CalculatorWindow.h"
#include "ui/Application.h"

#include <QCursor>

namespace vrx::charge {

ChargePickUp::ChargePickUp(QWidget* window, frame::CalculatorCore& core)
    : window_(window), core_(core) {
    const frame::layout::PickUpMenu menu = frame::layout::ConductancePickUpMenu(window);
    PopupMenu1 = menu.menu;
    ConductanceSearch1 = menu.search;
    CompositionofConductance1 = menu.composition;
    ConductanceSearch1->OnClick = [this](ui::Component*) { ConductanceSearch1Click(); };
    CompositionofConductance1->OnClick = [this](ui::Component*) { CompositionofConductance1Click(); };
}

void ChargePickUp::SearchButtonClick(int target) {
    target_ = target;
    const QPoint at = QCursor::pos();
    PopupMenu1->popup(at.x(), at.y());
}

void ChargePickUp::CompositionofConductance1Click() { take(PickFromComposition(ui::Application::HostHandle())); }

void ChargePickUp::ConductanceSearch1Click() { take(PickFromSearch(ui::Application::HostHandle())); }

void ChargePickUp::take(const PickResult& result) {
    // The window comes back to the front however the other one ended.
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A failure ends here, so picked is never emitted for it.
    if (result.failure != frame::LateBindFailure::None) {
        core_.messageText(frame::LateBindFailureText(result.failure), ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    // Values go out only when the user picked and the core has units.
    if (result.picked && core_.units())
        emit picked(result.values, target_);
}

}  // namespace vrx::charge
