// Values the GLS window takes from elsewhere: a conductance composed in the
// composition calculator or picked in the conductance search (loaded by
// file name when the user asks), and a flow coefficient entered as Cv, Kv
// or Av in the flow-coefficient dialog.
#include "GlsPickUp.h"

#include "GlsForm.h"

#include "calc/LateLibrary.h"
#include "ParamInput.h"
#include "units/UnitControl.h"
#include "ui/Application.h"

#include <drovin/Composition.h>
#include <mivane/ConSearch.h>

#include <QCursor>
#include <array>

namespace vrx::gls {

namespace {

using CompositionGetValueFn = decltype(&ShowCompositionCaclForm_GetValue);

// The composition's two lists, freed however the call ends.
struct PartLists {
    // Set up empty and handed to the composition call to fill. The destructor clears both lists on
    // every return path, and copying is deleted so no copy can clear the same lists twice.
    VrxStringList models, lengths;
    PartLists() {
        VrxStringListInit(&models);
        VrxStringListInit(&lengths);
    }
    ~PartLists() {
        VrxStringListClear(&models);
        VrxStringListClear(&lengths);
    }
    PartLists(const PartLists&) = delete;
    PartLists& operator=(const PartLists&) = delete;
};

}  // namespace

void GlsPickUp::popMenu() {
    // What was typed stays the items' whatever the pick-up brings.
    if (frame::TUnitControl* units = calc_.units())
        units->AcceptTypedTexts();
    window_.PopupMenu1->popup(QCursor::pos().x(), QCursor::pos().y());
}

double GlsPickUp::currentValue(int item) const {
    const frame::TMyItem* e = calc_.units() ? calc_.units()->Item(item) : nullptr;
    // Yields 0 when there is no unit control or no such item. `compose` uses these values as the
    // starting C, S and b.
    return e ? e->CurValue : 0.0;
}

void GlsPickUp::takeConductance(double c, int unitC, double s, int unitS, double b) {
    frame::TUnitControl* units = calc_.units();
    if (!units)
        return;
    // Each entry pairs an item with its value and the unit code handed back for it. b has no unit
    // and is set separately below.
    const std::array<std::pair<int, std::pair<double, int>>, 2> values = {
        {{item::GasC, {c, unitC}}, {item::GasS, {s, unitS}}}};
    // Each shown by the digits rule, whatever was typed before; a field the
    // mode leaves out stays empty.
    const auto emptyIfOff = [units](int i) {
        const frame::TMyItem* e = units->Item(i);
        if (auto* field = e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr; field && !field->isEnabled())
            field->setText(QString());
    };
    for (const auto& [i, value] : values) {
        // Converts the handed value, given in the handed unit, for the item's current unit. An
        // item that does not exist is skipped, but its field is still checked.
        if (const frame::TMyItem* e = units->Item(i))
            units->ConvertItemValue(i, value.second, e->CurUnit, value.first);
        emptyIfOff(i);
    }
    units->SetValue(item::GasB, b);
    emptyIfOff(item::GasB);
}

void GlsPickUp::showConductance() {
    if (frame::TUnitControl* units = calc_.units())
        for (int i : {item::GasC, item::GasS, item::GasB})
            if (const frame::TMyItem* e = units->Item(i); e && e->Input && e->Input->isEnabled())
                units->DisplayItem(i);
    window_.ClearResults();
}

void* GlsPickUp::lateExportAddress(const char* library, const char* name) {
    const frame::LateExport e = frame::BindProgramFolderExport(QString::fromLatin1(library), name);
    if (!e.address)
        window_.tell(frame::LateBindFailureText(e.failure));
    // On failure, the failure text has already been told, so callers only need to return on null.
    return e.address;
}

void GlsPickUp::compose() {
    const auto getValue = lateExport<CompositionGetValueFn>("libDrovin.so", "ShowCompositionCaclForm_GetValue");
    if (!getValue)
        return;
    PartLists lists;
    double c = currentValue(item::GasC), s = currentValue(item::GasS), b = currentValue(item::GasB);
    // The unit codes start at 0 and are filled by the composition call.
    int32_t unitC = 0, unitS = 0, unitB = 0;
    const bool confirmed = getValue(ui::Application::HostHandle(), &c, &s, &b, &unitC, &unitS, &unitB, &lists.models,
                                    &lists.lengths, false);
    // Only a confirmed composition is taken, but the window is shown again either way.
    if (confirmed) {
        takeConductance(c, unitC, s, unitS, b);
        showConductance();
    }
    window_.show();
}

void GlsPickUp::search() {
    const auto search = lateExport<ShowConSearchCaclForm_GetValueFn>("libMivane.so", "ShowConSearchCaclForm_GetValue");
    if (!search)
        return;
    // A zero-filled 100-byte buffer, so it starts as an empty C string for the search to write the
    // model into.
    std::array<char, 100> model{};
    double s = 0, c = 0, b = 0, length = 0;
    int32_t unitS = 0, unitC = 0, unitOther = 0, unitLength = 0;
    // Unlike `compose`, this calls `showConductance` even when the search returns false. The
    // enabled conductance fields are redisplayed and the results cleared in both cases.
    if (search(ui::Application::HostHandle(), &s, &c, &b, &length, &unitS, &unitC, &unitOther, &unitLength,
               model.data(), 0, 2))
        takeConductance(c, unitC, s, unitS, b);
    showConductance();
    window_.show();
}

void GlsPickUp::setAv(Page page, double av) {
    // Any page other than Steam uses the liquid Av item.
    const int i = page == Page::Steam ? item::SteamAv : item::LiquidAv;
    frame::TUnitControl* units = calc_.units();
    const frame::TMyItem* e = units ? units->Item(i) : nullptr;
    if (!e)
        return;
    double shown = av;
    // The value is converted only when the shown unit differs from the base unit. If the
    // conversion fails, the field is left as it was and the results are not cleared.
    if (e->CurUnit != e->BaseUnit && !units->ConvertValue(e->Category, e->BaseUnit, e->CurUnit, av, shown))
        return;
    units->SetValue(i, shown);
    if (e->Input && !e->Input->isEnabled())
        window_.avField(page)->setText(QString());  // the unknown of its page stays empty
    window_.ClearResults();
}

void GlsPickUp::enterAv(Page page) {
    TParamInputForm& dialog = ParamInputForm(window_);
    dialog.open(window_.avField(page)->text());
    const int answer = dialog.showModal();
    // The dialog is shared, so its window is dropped once the modal call returns.
    dialog.setWindow(nullptr);
    if (answer != ui::mrOk)
        return;
    double value = 0;
    switch (dialog.choice()) {
        case TParamInputForm::Choice::Cv:
            // Cv and Kv are turned into an Av before going through `setAv`. If the number cannot
            // be read, nothing is set. The Av choice instead copies the dialog's text into the
            // field without conversion.
            if (dialog.number(value))
                setAv(page, AvFromCv(value));
            break;
        case TParamInputForm::Choice::Kv:
            if (dialog.number(value))
                setAv(page, AvFromKv(value));
            break;
        case TParamInputForm::Choice::Av:
            window_.avField(page)->setText(dialog.EdtAV->getText());
            break;
    }
    // Runs for every OK answer, even one whose number could not be read.
    window_.ClearResults();
}

}  // namespace vrx::gls
