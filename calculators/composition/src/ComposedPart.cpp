/*
 * Lays out three read-only, yellow result rows (composed C, S and b) under a rule, and moves the
 * composed values between these fields, the unit controller and the report. Results come either
 * from the engine through show, which lets the controller convert and display them, or from a
 * caller through showHanded, which writes plain numbers and records them with the controller when
 * there is one. shown reads the values back from the controller's last displayed state, and none
 * tests the C text for "0". The constructor sets the control pointers every other member uses.
 */
#include "ComposedPart.h"

#include "layout/Layout.h"
#include "units/UnitControl.h"
#include "os/NumberText.h"

namespace vrx::composition {

using namespace frame::layout;

ComposedPart::ComposedPart(QWidget* panel, int top) {
    // An empty-captioned heading panel 4 pixels high serves only as the dividing rule.
    ui::TPanel* rule = Heading(panel, "PnlComposed", 0, QString(), {1, top, 338, 4});
    rule->setCaption(QString());
    const RowColumns cols{12, 130, 246, 110};
    // The b row has no unit button, so rows[2].unit is not taken.
    const auto rows = AddNumberRows(panel, cols, top + 16,
                                    {{"LblC", 800140005, "Composed C", "EdtC", item::ResC, "BtnC"},
                                     {"LblS", 800140006, "Composed S", "EdtS", item::ResS, "BtnS"},
                                     {"LblB", 800140007, "Composed b", "EdtB", item::ResB}});
    LblC = rows[0].label, EdtC = rows[0].field, BtnC = rows[0].unit;
    LblS = rows[1].label, EdtS = rows[1].field, BtnS = rows[1].unit;
    LblB = rows[2].label, EdtB = rows[2].field;
    for (ui::TLabel* l : {LblC, LblS, LblB})
        BreakIntoLines(l, {cols.label, l->top() - 6, cols.field - cols.label - 4, 28});
    for (ui::TRichEdit* e : {EdtC, EdtS, EdtB}) {
        e->setReadOnly(true);
        e->setColor(ui::clYellow);
    }
}

void ComposedPart::markResults(frame::TUnitControl& units) {
    for (int i : {item::ResC, item::ResS, item::ResB})
        units.MarkResult(i);
}

void ComposedPart::clear(frame::TUnitControl* units) {
    for (ui::TRichEdit* field : {EdtC, EdtS, EdtB}) {
        // The "0" text is what none() reads as "no composition"; with a controller the item's kept
        // value is cleared too, and without one only the texts change.
        field->setText(QStringLiteral("0"));
        if (units)
            units->ClearValue(field->tag());
    }
}

void ComposedPart::show(frame::TUnitControl& units, const TCondMixOutRec& out) {
    // The controller converts from the calculation units into the units the user picked.
    units.ShowResults({{item::ResC, out.C}, {item::ResS, out.S}, {item::ResB, out.b}});
}

void ComposedPart::showHanded(frame::TUnitControl* units, const TCurParm& r) {
    const std::pair<ui::TRichEdit*, double> shown[] = {{EdtC, r.ResC}, {EdtS, r.ResS}, {EdtB, r.ResB}};
    for (const auto& [field, value] : shown) {
        // Also tells the controller that the field now holds this value, so its record matches the
        // text.
        field->setText(frame::PlainNumberText(value));
        if (units)
            units->TakeWrittenValue(field->tag(), value);
    }
}

// True only when the trimmed C text is exactly "0"; a text such as "0.0" counts as a composition.
bool ComposedPart::none() const { return EdtC->text().trimmed() == QLatin1String("0"); }

ComposedValues ComposedPart::shown(const frame::TUnitControl* units) const {
    // A missing controller or item yields value 0 and unit number 0.
    const auto valueOf = [units](int i) {
        const frame::TMyItem* e = units ? units->Item(i) : nullptr;
        return e ? e->LastShown : 0.0;
    };
    const auto unitOf = [units](int i) {
        const frame::TMyItem* e = units ? units->Item(i) : nullptr;
        return e ? e->CurUnit : 0;
    };
    return {valueOf(item::ResC), valueOf(item::ResS), valueOf(item::ResB),
            unitOf(item::ResC),  unitOf(item::ResS),  unitOf(item::ResB)};
}

std::array<CompositionReportData::Result, 3> ComposedPart::reportLines() const {
    // The b line has no unit caption.
    return {{{LblC->caption(), EdtC->text(), BtnC->caption()},
             {LblS->caption(), EdtS->text(), BtnS->caption()},
             {LblB->caption(), EdtB->text(), QString()}}};
}

}  // namespace vrx::composition
