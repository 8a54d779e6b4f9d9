/*
 * Builds and fills the summary on the result page: a disabled grid of caption, value and unit rows
 * for a system's inputs, and a hidden two-row result grid of air and cost placed right below it.
 * show sets the input grid to one row per summary row and sizes it, fits its columns and rows into
 * the room above bottom, copies its column widths to the result grid, then fills and positions the
 * result. The air is formatted by writing it to the hidden air field and reading that field's text
 * back.
 */
#include "SummaryPanel.h"

#include "ConsumptionRules.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "ListFigures.h"
#include "units/UnitControl.h"

namespace vrx::consumption {

using namespace frame::layout;

SummaryPanel::SummaryPanel(QWidget* page, frame::CalculatorCore& core) : core_(core) {
    // The captions are kept as hidden labels so the list, summary and report can look them up by
    // name.
    HiddenCaption(page, "LblNo", 800160055, Q("No."));
    HiddenCaption(page, "LblComponents", 800160040, Q("Components"));
    HiddenCaption(page, "LblSystemName", 800160041, Q("System name"));
    HiddenCaption(page, "LblAirconsumption", 800160030, Q("Air consumption"));
    HiddenCaption(page, "LblCost", 800160029, Q("Cost"));
    EdtAirconsumption = NumberField(page, "EdtAirconsumption", item::Air, 0, 0);
    EdtAirconsumption->setVisible(false);
    // Its caption serves showResult as the unit shown beside the air.
    HiddenCaption(page, "BtnAirconsumption", item::Air, QString());

    // Below its rows the grid is the page.
    StringGridInput2 = Grid(page, "StringGridInput2", {12, 10, 372, 487}, 3, 1, 0, {197, 115, 58});
    StringGridInput2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setFrameShape(QFrame::NoFrame);
    StringGridInput2->setColor(colour::WorkArea);
    // Disabled, the grid only shows the rows and takes no input.
    StringGridInput2->qwidget()->setEnabled(false);
    StringGridResult = Grid(page, "StringGridResult", {12, 0, 372, 44}, 3, 2, 0, {150, 130, 70});
    StringGridResult->setVisible(false);
    frame::PaintAsNameValueUnit(*StringGridInput2);
    frame::PaintAsNameValueUnit(*StringGridResult);
}

void SummaryPanel::clear() {
    for (ui::TStringGrid* g : {StringGridInput2, StringGridResult})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                g->setCells(c, r, QString());
}

void SummaryPanel::show(const SystemRecord& sys, const CaptionOf& caption, const ShowValue& values,
                        const QString& currency, int bottom) {
    const std::vector<SummaryRow> rows = SummaryRows(sys, caption, values);
    StringGridInput2->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput2->setCells(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    // Air blow systems get 9 pixels more than the rest.
    const int extra = sys[fld::Type_Index].toInt() == static_cast<int>(Kind::AirBlow) ? 9 : 0;
    // 20 pixels a row plus 27: five rows give 127, or 136 for air blow.
    StringGridInput2->setHeight(20 * static_cast<int>(rows.size()) + 27 + extra);
    // Long type texts keep their width and long captions break onto a
    // second line; the grid grows down to the result grid's room above the
    // buttons, past that it scrolls.
    frame::FitNameValueUnitColumns(*StringGridInput2);
    // The room left is bottom less the result grid's height, its 2-pixel gap and the grid's own
    // top.
    frame::FitRowsToTexts(*StringGridInput2, bottom - StringGridResult->height() - 2 - StringGridInput2->top());
    // Equal widths keep the result columns under the input columns.
    for (int c = 0; c < 3; ++c)
        StringGridResult->setColWidths(c, StringGridInput2->colWidths(c));
    showResult(sys, caption, currency);
}

void SummaryPanel::showResult(const SystemRecord& sys, const CaptionOf& caption, const QString& currency) {
    // The hidden result: the air in the unit of item 30, the cost.
    if (frame::TUnitControl* units = core_.units())
        units->ShowBaseValue(item::Air, sys.air());
    const std::vector<SummaryRow> result =
        ResultRows(caption, {EdtAirconsumption->text(), caption(QStringLiteral("BtnAirconsumption"))},
                   {ListFigures::ShownCost(sys.cost()), currency});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            StringGridResult->setCells(c, r, result[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    // The result grid sits 2 pixels below the input grid, at its left edge, keeping its size.
    StringGridResult->setBounds(StringGridInput2->left(), StringGridInput2->top() + StringGridInput2->height() + 2,
                                StringGridResult->width(), StringGridResult->height());
}

}  // namespace vrx::consumption
