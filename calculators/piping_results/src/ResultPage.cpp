/*
 * Builds and drives the result page that both piping calculators share. The constructor creates
 * the chart with its two line series and the two grids, and wires their painting and mouse
 * presses. attach hands over the unit controller, which setUpUnits then reads to register each row
 * that has a unit with the ResultGrid. showCaptions, showResults, takeRestoredGrids and clear fill
 * or empty the cells, and each of them refits the columns afterwards. drawChart plots the
 * pressures independently of the grids.
 */
#include "ResultPage.h"

#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "units/UnitControl.h"

#include <iterator>
#include <optional>

namespace vrx::piping {

namespace {

using frame::DrawGridCell;
using frame::DrawGridTitleCell;
using frame::DrawGridYellowCell;

// Column 0 holds the captions and row 0 the header; both are title cells. The remaining cells are
// yellow, with the unit column (3) left-aligned and the values right-aligned.
void PaintResultCell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p,
                     const ui::TStringGrid::DrawState& s) {
    if (col == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignLeft);
    else if (row == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignHCenter);
    else
        DrawGridYellowCell(g, col, row, rect, p, s, col == 3 ? Qt::AlignLeft : Qt::AlignRight);
}

// The second grid has no header row. Its unit column is painted starting one pixel further left
// than its cell.
void PaintResult2Cell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p,
                      const ui::TStringGrid::DrawState& s) {
    if (col == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignLeft);
    else if (col == 1)
        DrawGridYellowCell(g, col, row, rect, p, s, Qt::AlignRight);
    else
        DrawGridYellowCell(g, col, row, rect.adjusted(-1, 0, 0, 0), p, s, Qt::AlignLeft);
}

// The grids have no scroll bars, no selection and no focus. The first grid has one fixed row, the
// header, and the second grid has none.
ui::TStringGrid* MakeGrid(QWidget* page, const char* name, const QRect& b, int cols, int rows, int fixedRows) {
    ui::TStringGrid* g = frame::layout::Grid(page, name, b, cols, rows, fixedRows, {});
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

}  // namespace

PressureResultPage::PressureResultPage(QWidget* page, const Bounds& b, const ChartStyle& style, QObject* parent)
    : QObject(parent), style_(style) {
    Chart1 = new ui::TChart(page, QStringLiteral("Chart1"));
    Chart1->setBounds(b.chart.x(), b.chart.y(), b.chart.width(), b.chart.height());
    Chart1->setLegendVisible(false);
    Chart1->setLeftGridVisible(false);
    Chart1->setBottomLabels({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"),
                             QStringLiteral("P5")});
    Chart1->setLeftLabelsVisible(style.leftLabels);
    // The Min. line first, so that the Max. line and its marks lie on top.
    Chart1->addLineSeries({2, QColor(30, 90, 200), false, {}, {}});
    // An empty function leaves the marks showing the value as plotted. With markDecimals 2, 0.456
    // shows as "0.46".
    std::function<QString(double)> markText;
    if (style.markDecimals >= 0)
        markText = [d = style.markDecimals](double v) { return MarkText(v, d); };
    Chart1->addLineSeries({2, QColor(220, 40, 40), true, style.markBackground, markText});

    StringGridResult = MakeGrid(page, "StringGridResult", b.result, ResultTable::kCols1, ResultTable::kRows1, 1);
    StringGridResult2 = MakeGrid(page, "StringGridResult2", b.result2, ResultTable::kCols2, ResultTable::kRows2, 0);
    ui::TStringGrid* g1 = StringGridResult;
    ui::TStringGrid* g2 = StringGridResult2;
    // Each lambda captures its grid pointer, so painting reaches the grid without using the sender
    // argument.
    g1->OnDrawCell = [g1](ui::Component*, int c, int r, const QRect& rect, QPainter& p, ui::TStringGrid::DrawState s) {
        PaintResultCell(*g1, c, r, rect, p, s);
    };
    g2->OnDrawCell = [g2](ui::Component*, int c, int r, const QRect& rect, QPainter& p, ui::TStringGrid::DrawState s) {
        PaintResult2Cell(*g2, c, r, rect, p, s);
    };
    // Presses on either grid go to results_.press, which opens a unit menu when the press lands on
    // a unit cell.
    g1->OnMouseDown = [this, g1](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        gridPressed(g1, x, y);
    };
    g2->OnMouseDown = [this, g2](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        gridPressed(g2, x, y);
    };
    // Picking a unit changes the lengths of the values and unit names, so the columns are
    // refitted.
    connect(&results_, &frame::ResultGrid::unitChosen, this, [this] { fitColumns(); });
}

void PressureResultPage::setColumnWidths(const std::array<int, ResultTable::kCols1>& first,
                                         const std::array<int, ResultTable::kCols2>& second) {
    // The widths are kept because fitColumns runs again after every change of the cells; until
    // this call they are all zero.
    widths1_ = first;
    widths2_ = second;
    fitColumns();
}

void PressureResultPage::fitColumns() {
    // Only the value and unit columns are passed, each with its design width; column 0 is not in
    // the list.
    frame::FitColumnsToTexts(*StringGridResult, {{1, widths1_[1]}, {2, widths1_[2]}, {3, widths1_[3]}}, 0);
    frame::FitColumnsToTexts(*StringGridResult2, {{1, widths2_[1]}, {2, widths2_[2]}}, 0);
}

void PressureResultPage::attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query) {
    // units_ is kept for setUpUnits. Null means every row keeps a default quantity.
    units_ = units;
    results_.attach(units, menu, query);
}

void PressureResultPage::setUpUnits(int firstItem, bool fiveDecimalP5) {
    // The rows with a unit, in result-row order: P1 and P2 (Max. only), P3
    // to P5 (Min. and Max.), P1-P4Min and the consumption; the conductance
    // ratio has no unit and is written as it stands.
    using Cell = frame::ResultGrid::Cell;
    ui::TStringGrid* g1 = StringGridResult;
    ui::TStringGrid* g2 = StringGridResult2;
    struct Row {
        ResultRow row;
        std::vector<Cell> cells;
        Cell unit;
    };
    const Row rows[] = {
        {kRowP1, {{g1, 2, 1}}, {g1, 3, 1}},
        {kRowP2, {{g1, 2, 2}}, {g1, 3, 2}},
        {kRowP3, {{g1, 1, 3}, {g1, 2, 3}}, {g1, 3, 3}},
        {kRowP4, {{g1, 1, 4}, {g1, 2, 4}}, {g1, 3, 4}},
        {kRowP5, {{g1, 1, 5}, {g1, 2, 5}}, {g1, 3, 5}},
        {kRowPressLoss, {{g2, 1, 0}}, {g2, 2, 0}},
        {kRowConsumption, {{g2, 1, 2}}, {g2, 2, 2}},
    };
    // Rows are removed first, so calling setUpUnits again does not register them twice.
    results_.removeAll();
    for (const Row& r : rows) {
        frame::ResultQuantity q;
        // The item number is firstItem plus the row, so with firstItem 20 the P4 row reads item
        // 23. Without a controller or item, q keeps its defaults.
        if (const frame::TMyItem* e = units_ ? units_->Item(firstItem + r.row) : nullptr) {
            q.category = e->Category;
            q.baseUnit = q.unit = e->BaseUnit;
            q.unitName = e->UnitName;
            q.decimals = e->Decimals;
        }
        // Only the P5 row can have its decimals fixed, at five.
        q.fixedDecimals = fiveDecimalP5 && r.row == kRowP5;
        if (q.fixedDecimals)
            q.decimals = 5;
        results_.add(q, r.cells, r.unit);
    }
    // The ratio has no ResultGrid row, so its decimals are kept here for showResults.
    ratioDecimals_ = 0;
    if (const frame::TMyItem* e = units_ ? units_->Item(firstItem + kRowRatio) : nullptr)
        ratioDecimals_ = e->Decimals;
    // The chart plots the pressures in their calculation unit, whatever
    // unit the rows show: its left axis names it, so that the numbers of
    // the chart (its marks and labels, in the report too) carry their unit.
    if (const frame::TMyItem* p1 = units_ ? units_->Item(firstItem + kRowP1) : nullptr)
        Chart1->setLeftTitle(p1->BaseUnitName);
    // The rows are shown and the columns fitted only after every row has been added.
    results_.show();
    fitColumns();
}

void PressureResultPage::showCaptions(const ResultCaptions& c) {
    StringGridResult->setCells(1, 0, c.min);
    StringGridResult->setCells(2, 0, c.max);
    for (int r = kRowP1; r <= kRowP5; ++r)
        StringGridResult->setCells(0, r + 1, c.rows[static_cast<size_t>(r)]);
    StringGridResult2->setCells(0, 0, c.rows[kRowPressLoss]);
    StringGridResult2->setCells(0, 1, c.rows[kRowRatio]);
    StringGridResult2->setCells(0, 2, c.rows[kRowConsumption]);
    fitColumns();
}

void PressureResultPage::showResults(const PressureValues& v, int endCount) {
    // With one end pipe or none, the Min. value is nullopt and its cell stays empty. With endCount
    // 1, the P3 row gets {nullopt, p3Max}.
    const bool branches = endCount > 1;
    auto minOf = [branches](double value) { return branches ? std::optional<double>(value) : std::nullopt; };
    // Quantities in the order setUpUnits added them.
    const std::vector<std::optional<double>> values[] = {
        {v.p1}, {v.p2}, {minOf(v.p3Min), v.p3Max}, {minOf(v.p4Min), v.p4Max}, {minOf(v.p5Min), v.p5Max},
        {v.pressLoss}, {v.consumption}};
    // The loop stops at the smaller count, so quantities that were never registered are skipped.
    for (int q = 0; q < results_.values().count() && q < static_cast<int>(std::size(values)); ++q)
        results_.setValues(q, values[q]);
    // The ratio is written directly because results_ does not hold it.
    StringGridResult2->setCells(1, 1, frame::ShownNumber(v.ratio, ratioDecimals_));
    fitColumns();
    StringGridResult->qwidget()->update();
    StringGridResult2->qwidget()->update();
}

// Copying stops at both the table's fixed size and the grid's real size; any cells the grid lacks
// stay empty.
ResultTable PressureResultPage::table() const {
    ResultTable t;
    for (int r = 0; r < ResultTable::kRows1 && r < StringGridResult->rowCount(); ++r)
        for (int c = 0; c < ResultTable::kCols1 && c < StringGridResult->colCount(); ++c)
            t.first[static_cast<size_t>(r)][static_cast<size_t>(c)] = StringGridResult->cells(c, r);
    for (int r = 0; r < ResultTable::kRows2 && r < StringGridResult2->rowCount(); ++r)
        for (int c = 0; c < ResultTable::kCols2 && c < StringGridResult2->colCount(); ++c)
            t.second[static_cast<size_t>(r)][static_cast<size_t>(c)] = StringGridResult2->cells(c, r);
    return t;
}

void PressureResultPage::takeRestoredGrids(const frame::SavedSection& saved, bool values) {
    results_.takeSaved(saved, values);
    fitColumns();
}

void PressureResultPage::clear() {
    results_.clear();
    // The ratio cell is emptied separately because results_.clear does not reach it.
    StringGridResult2->setCells(1, 1, QString());
    fitColumns();
    Chart1->clearAllSeries();
}

void PressureResultPage::drawChart(const PressureValues& values) {
    // The series are cleared first, so a redraw replaces the old points. Max. takes x 0 to 4 for
    // P1 to P5, and Min. takes x 1 to 4 for P2 to P5.
    const ChartLines lines = BuildChartLines(values, style_.roundToThree);
    Chart1->clearAllSeries();
    for (int i = 0; i < 5; ++i)
        Chart1->addPoint(kMaxLine, i, lines.max[static_cast<size_t>(i)]);
    for (int i = 0; i < 4; ++i)
        Chart1->addPoint(kMinLine, i + 1, lines.min[static_cast<size_t>(i)]);
    Chart1->setLeftRange(0, lines.axisTop);
}

}  // namespace vrx::piping
