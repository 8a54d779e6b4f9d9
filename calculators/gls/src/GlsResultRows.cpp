// The GLS result rows: laid out from the design and stacked.
#include "GlsResultRows.h"

#include "GlsReport.h"
#include "GlsRules.h"
#include "layout/Layout.h"
#include "units/UnitControl.h"

namespace vrx::gls {

using namespace frame::layout;

// Creates a label, a read-only yellow bold field and a unit label for each of the twelve specs,
// keyed by item in `rows_`. Calling it again overwrites the map entries.
void GlsResultRows::build(QWidget* panel) {
    struct Spec {
        int item;
        const char *label, *field, *unit, *caption, *unitCaption;
    };
    const Spec specs[] = {
        {item::ResGasQ, "LblRes1_Q", "EdtRes1_Q", "BtnRes1_Q", "Q", "dm3/min(ANR)"},
        {item::ResGasC, "LblRes1_C", "EdtRes1_C", "BtnRes1_C", "C", "dm3/(s.bar)"},
        {item::ResGasS, "LblRes1_S", "EdtRes1_S", "BtnRes1_S", "S", "mm2"},
        {item::ResGasP1, "LblRes1_P1", "EdtRes1_P1", "BtnRes1_P1", "P1", "Mpa"},
        {item::ResGasP2, "LblRes1_P2", "EdtRes1_P2", "BtnRes1_P2", "P2", "Mpa"},
        {item::ResLiquidQ, "LblRes2_Q", "EdtRes2_Q", "BtnRes2_Q", "Q", "L/min"},
        {item::ResLiquidAv, "LblRes2_AV", "EdtRes2_AV", "BtnRes2_AV", "Av", "E-6 m2"},
        {item::ResLiquidDP, "LblRes2_dP", "EdtRes2_dP", "BtnRes2_dP", "dP", "Mpa"},
        {item::ResSteamQ, "LblRes3_Q", "EdtRes3_Q", "BtnRes3_Q", "Q", "kg/h"},
        {item::ResSteamAv, "LblRes3_AV", "EdtRes3_AV", "BtnRes3_AV", "Av", "E-6 m2"},
        {item::ResSteamP1, "LblRes3_P1", "EdtRes3_P1", "BtnRes3_P1", "P1", "Mpa"},
        {item::ResSteamP2, "LblRes3_P2", "EdtRes3_P2", "BtnRes3_P2", "P2", "Mpa"},
    };
    for (const Spec& s : specs) {
        // The gas C row stands on the second line at design time: when C
        // and S both show, S takes that line and C moves up.
        const int y = s.item == item::ResGasC ? 66 : 32;
        ResultRow row;
        // The caption's tag is 800700000 plus the item. For an item below 100, the last two digits
        // of the tag give the item back.
        row.label = Label(panel, s.label, 800700000 + s.item, Q(s.caption), 10, y - 3);
        row.label->setAutoSize(false);
        row.label->setWordWrap(true);
        row.label->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The unit column holds a free-air flow's "(ANR)" name whole; the
        // caption column gives it the room (its captions wrap).
        row.label->setBounds(10, y - 3, 126, 30);
        row.field = NumberField(panel, s.field, s.item, 138, y, 98);
        row.field->setReadOnly(true);
        row.field->setColor(ui::clYellow);
        row.field->setFontStyle(true, false, false);
        row.field->setHeight(24);
        // The unit label's tag is the item itself.
        row.unit = Label(panel, s.unit, s.item, Q(s.unitCaption), 240, y + 4);
        row.unit->setAutoSize(false);
        row.unit->setBounds(240, y + 4, 96, 17);
        rows_[s.item] = row;
    }
}

// Needs `build` first, because `at` throws for a missing row. Positions are read before any row
// moves: C takes Q's line and S takes C's design line. A second call reads C's moved position, so
// S would then land on Q's line as well.
void GlsResultRows::place() {
    const ResultRow& q = rows_.at(item::ResGasQ);
    const ResultRow& c = rows_.at(item::ResGasC);
    const QPoint l = q.label->pos(), f = q.field->pos(), u = q.unit->pos();
    const QPoint cl = c.label->pos(), cf = c.field->pos(), cu = c.unit->pos();
    for (auto& [i, row] : rows_) {
        const bool s = i == item::ResGasS;
        row.label->move(s ? cl : l);
        row.field->move(s ? cf : f);
        row.unit->move(s ? cu : u);
    }
}

void GlsResultRows::clear(frame::TUnitControl* units) {
    for (auto& [i, row] : rows_) {
        // Each item's value is cleared only when `units` is given, but every field shows "0"
        // regardless.
        if (units)
            units->ClearValue(i);
        row.field->setText(QStringLiteral("0"));
    }
}

std::vector<GlsReportLine> GlsResultRows::lines(int mode) const {
    std::vector<GlsReportLine> out;
    // Rows follow the mode's result order. For mode 2 that is C then S.
    for (int i : ModeOf(mode).results) {
        const ResultRow& r = rows_.at(i);
        out.push_back({r.label->caption(), r.field->text(), r.unit->caption()});
    }
    return out;
}

}  // namespace vrx::gls
