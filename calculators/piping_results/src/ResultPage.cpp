#include "ResultPage.h"

#include "DrawFunc.h"
#include "Layout.h"
#include "UFunc.h"
#include "UnitControl.h"
#include "os/NumberText.h"

#include <QCursor>

namespace vrx::piping {

namespace {

using frame::DrawGridCell;
using frame::DrawGridTitleCell;
using frame::DrawGridYellowCell;

void PaintResultCell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p,
                     const ui::TStringGrid::DrawState& s) {
    if (col == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignLeft);
    else if (row == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignHCenter);
    else
        DrawGridYellowCell(g, col, row, rect, p, s, col == 3 ? Qt::AlignLeft : Qt::AlignRight);
}

void PaintResult2Cell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p,
                      const ui::TStringGrid::DrawState& s) {
    if (col == 0)
        DrawGridTitleCell(g, col, row, rect, p, s, Qt::AlignLeft);
    else if (col == 1)
        DrawGridYellowCell(g, col, row, rect, p, s, Qt::AlignRight);
    else
        DrawGridYellowCell(g, col, row, rect.adjusted(-1, 0, 0, 0), p, s, Qt::AlignLeft);
}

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
    std::function<QString(double)> markText;
    if (style.markDecimals >= 0)
        markText = [d = style.markDecimals](double v) { return ResultText(v, d); };
    Chart1->addLineSeries({2, QColor(220, 40, 40), true, style.markBackground, markText});

    StringGridResult = MakeGrid(page, "StringGridResult", b.result, ResultTable::kCols1, ResultTable::kRows1, 1);
    StringGridResult2 = MakeGrid(page, "StringGridResult2", b.result2, ResultTable::kCols2, ResultTable::kRows2, 0);
    ui::TStringGrid* g1 = StringGridResult;
    ui::TStringGrid* g2 = StringGridResult2;
    g1->OnDrawCell = [g1](ui::Component*, int c, int r, const QRect& rect, QPainter& p, ui::TStringGrid::DrawState s) {
        PaintResultCell(*g1, c, r, rect, p, s);
    };
    g2->OnDrawCell = [g2](ui::Component*, int c, int r, const QRect& rect, QPainter& p, ui::TStringGrid::DrawState s) {
        PaintResult2Cell(*g2, c, r, rect, p, s);
    };
    g1->OnMouseDown = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        gridPressed(ResultGrid::First, x, y);
    };
    g2->OnMouseDown = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        gridPressed(ResultGrid::Second, x, y);
    };
}

void PressureResultPage::attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query) {
    units_ = units;
    menu_ = menu;
    query_ = query;
}

void PressureResultPage::setUpUnits(int firstItem) { SetUpResultUnits(firstItem); }

void PressureResultPage::show() {
    for (int r = 0; r < ResultTable::kRows1; ++r)
        for (int c = 0; c < ResultTable::kCols1; ++c)
            StringGridResult->setCells(c, r, table_.first[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    for (int r = 0; r < ResultTable::kRows2; ++r)
        for (int c = 0; c < ResultTable::kCols2; ++c)
            StringGridResult2->setCells(c, r, table_.second[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    StringGridResult->qwidget()->update();
    StringGridResult2->qwidget()->update();
}

void PressureResultPage::showResults(const ResultTable& table) {
    table_ = table;
    if (units_)
        ReapplyResultUnits(*units_, table_);
    show();
}

void PressureResultPage::takeRestoredGrids() {
    for (int r = 0; r < ResultTable::kRows1 && r < StringGridResult->rowCount(); ++r)
        for (int c = 0; c < ResultTable::kCols1 && c < StringGridResult->colCount(); ++c)
            table_.first[static_cast<size_t>(r)][static_cast<size_t>(c)] = StringGridResult->cells(c, r);
    for (int r = 0; r < ResultTable::kRows2 && r < StringGridResult2->rowCount(); ++r)
        for (int c = 0; c < ResultTable::kCols2 && c < StringGridResult2->colCount(); ++c)
            table_.second[static_cast<size_t>(r)][static_cast<size_t>(c)] = StringGridResult2->cells(c, r);
    if (!units_ || !query_)
        return;
    frame::TUnitControl* units = units_;
    db::Query* query = query_;
    AdoptRowUnits(table_, [units, query](int category) {
        QStringList names;
        units->GetUnitNames(names, 0, category, *query, false);
        return names;
    });
}

void PressureResultPage::clear() {
    for (int r = 1; r < ResultTable::kRows1; ++r)
        for (int c = 1; c < ResultTable::kCols1; ++c)
            table_.first[static_cast<size_t>(r)][static_cast<size_t>(c)].clear();
    for (auto& row : table_.second)
        for (int c = 1; c < ResultTable::kCols2; ++c)
            row[static_cast<size_t>(c)].clear();
    show();
    Chart1->clearAllSeries();
}

void PressureResultPage::drawChart(const PressureValues& values) {
    const ChartLines lines = BuildChartLines(values, style_.roundToThree);
    Chart1->clearAllSeries();
    for (int i = 0; i < 5; ++i)
        Chart1->addPoint(kMaxLine, i, lines.max[static_cast<size_t>(i)]);
    for (int i = 0; i < 4; ++i)
        Chart1->addPoint(kMinLine, i + 1, lines.min[static_cast<size_t>(i)]);
    Chart1->setLeftRange(0, lines.axisTop);
}

void PressureResultPage::gridPressed(ResultGrid grid, int x, int y) {
    ui::TStringGrid* g = grid == ResultGrid::First ? StringGridResult : StringGridResult2;
    const int col = g->columnAt(x), row = g->rowAt(y);
    if (col < 0 || row < 0)
        return;
    // At least one pixel inside the cell.
    const QRect cell = g->visualRect(g->model()->index(row, col));
    if (!cell.adjusted(1, 1, -1, -1).contains(x, y))
        return;
    const int entry = EntryAt(grid, col, row);
    if (entry < 0 || !units_ || !menu_ || !query_)
        return;
    units_->SelectOtherItem(entry);
    const frame::TOtherMyItem* e = frame::TUnitControl::OtherItem(entry);
    if (!e || !units_->BuildUnitMenu(*menu_, 0, e->Category, *query_, false))
        return;
    for (ui::TMenuItem* m : menu_->items())
        m->OnClick = [this](ui::Component* s) { unitChosen(s); };
    const QPoint at = QCursor::pos();
    menu_->popup(at.x(), at.y());
}

void PressureResultPage::unitChosen(ui::Component* item) {
    int unit = 0;
    if (!units_ || !item || !os::TryStrToInt(frame::GetToken(item->name(), QStringLiteral("_"), 2), unit))
        return;
    if (ChangeSelectedRowUnit(*units_, table_, unit, item->caption()))
        show();
}

}  // namespace vrx::piping
