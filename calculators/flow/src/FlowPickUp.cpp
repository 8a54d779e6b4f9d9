// The flow window's conductance pick-up: the composition and the search
// are linked; the window hands its place over so that they open there.
#include "FlowPickUp.h"

#include "FlowCaclForm.h"
#include "units/UnitControl.h"
#include "mivane/ConSearch.h"
#include "ui/Application.h"

#include <drovin/Composition.h>

#include <QCursor>
#include <tuple>

namespace vrx::flow {

void FlowPickUp::popMenu() {
    // What was typed stays the items' whatever the pick-up brings.
    if (frame::TUnitControl* units = calc_.units())
        units->AcceptTypedTexts();
    const QPoint at = QCursor::pos();
    window_.PopupMenu1->popup(at.x(), at.y());
}

void FlowPickUp::takeConductance(double c, int unitC, double s, int unitS, double b) {
    frame::TUnitControl* units = calc_.units();
    // Each keeps its exact value and shows it by the digits rule.
    for (const auto& [i, v, unit, edit] :
         {std::tuple{item::C, c, unitC, window_.EdtC}, std::tuple{item::S, s, unitS, window_.EdtS}}) {
        if (const frame::TMyItem* e = units->Item(i))
            units->ConvertItemValue(i, unit, e->CurUnit, v);
        if (!edit->isEnabled())
            edit->setText(QString());
    }
    units->SetValue(item::B, b);
}

void FlowPickUp::done() {
    window_.show();
    window_.raise();
    window_.activateWindow();
    window_.DiscardResults();
}

void FlowPickUp::compose() {
    if (!calc_.units())
        return;
    VrxStringList models, lengths;
    VrxStringListInit(&models);
    VrxStringListInit(&lengths);
    double c = 0, s = 0, b = 0;
    int32_t unitC = 0, unitS = 0, unitB = 0;
    // The composition window opens where this one stands.
    window_.SaveFormState(window_.x(), window_.y(), window_.width(), window_.height(), window_.isMaximized());
    if (ShowCompositionCaclForm_GetValue(ui::Application::HostHandle(), &c, &s, &b, &unitC, &unitS, &unitB, &models,
                                         &lengths, true))
        takeConductance(c, unitC, s, unitS, b);
    VrxStringListClear(&models);
    VrxStringListClear(&lengths);
    done();
}

void FlowPickUp::search() {
    if (!calc_.units())
        return;
    char model[100] = {};
    double s = 0, c = 0, b = 0, length = 0;
    int32_t unitS = 0, unitC = 0, unitOther = 0, unitLength = 0;
    window_.SaveFormState(window_.x(), window_.y(), window_.width(), window_.height(), window_.isMaximized());
    if (ShowConSearchCaclForm_GetValue(ui::Application::HostHandle(), &s, &c, &b, &length, &unitS, &unitC, &unitOther,
                                       &unitLength, model, 0, 2))
        takeConductance(c, unitC, s, unitS, b);
    done();
}

}  // namespace vrx::flow
