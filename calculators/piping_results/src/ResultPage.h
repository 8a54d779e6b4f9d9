#pragma once
// The part of the "Result" page that both piping calculators share: the
// pressure chart (Chart1), the result grid of P1 to P5 (StringGridResult)
// and the grid of P1-P4Min, conductance ratio and consumption
// (StringGridResult2), painted as the design paints them, with the unit
// menus of their unit cells. The grids show the page's result table; the
// window fills the table from a calculation or from a restored case.
#include "PressureResults.h"
#include "layout/ResultGrid.h"
#include "chart/Chart.h"
#include "ui/Controls.h"

#include <QObject>
#include <array>

namespace vrx::db {
class Query;
}
namespace vrx::frame {
class SavedSection;
class TUnitControl;
}

namespace vrx::piping {

struct ChartStyle {
    bool roundToThree = true;      // plotted values and axis top rounded to three places
    bool leftLabels = true;        // the left axis shows its numbers
    QColor markBackground;         // behind the Max. line's marks; invalid: none
    // The marks' text: the value rounded to this many places, without
    // trailing zeros (-1: the value as plotted).
    int markDecimals = -1;
};

class PressureResultPage : public QObject {
    Q_OBJECT
public:
    struct Bounds {
        QRect chart, result, result2;
    };
    PressureResultPage(QWidget* page, const Bounds& bounds, const ChartStyle& style, QObject* parent = nullptr);

    ui::TChart* Chart1;
    // The chart's series.
    static constexpr int kMinLine = 0, kMaxLine = 1;
    ui::TStringGrid* StringGridResult;
    ui::TStringGrid* StringGridResult2;

    // The window's unit controller, pop-up menu and scratch query, from its
    // showing to its closing (null: no unit menus).
    void attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query);
    // The rows with a unit, from the attached controller's result items
    // from `firstItem` (their quantity, calculation unit, name and
    // decimals); `fiveDecimalP5`: both P5 cells with five places always.
    void setUpUnits(int firstItem, bool fiveDecimalP5 = false);

    // The design widths of the grids' columns. The value and unit columns
    // widen to their texts (a value in Pa is twice as long as in MPa), the
    // captions take what they leave; kept so at every change of the cells.
    void setColumnWidths(const std::array<int, ResultTable::kCols1>& first,
                         const std::array<int, ResultTable::kCols2>& second);

    // The row captions and the header.
    void showCaptions(const ResultCaptions& captions);
    // New results in calculation units, shown in the units picked before.
    // The Min. cells of P3 to P5 are filled only with more than one end pipe.
    void showResults(const PressureValues& values, int endCount);
    // The cells as shown (for the report).
    ResultTable table() const;
    // The grids as a restored case left them (`saved` its section): the
    // rows take the units they were saved in and, with `values`, the values
    // their cells show.
    void takeRestoredGrids(const frame::SavedSection& saved, bool values);
    // Every value cell and the chart emptied; captions and header stay.
    void clear();

    void drawChart(const PressureValues& values);

    // The rows with a unit, in result-row order without the ratio: P1, P2,
    // P3, P4, P5, P1-P4Min, consumption.
    frame::ResultGrid& results() { return results_; }

    // A press at (x, y) of a grid's viewport: on a unit cell, the row's
    // unit menu opens at the mouse.
    void gridPressed(ui::TStringGrid* grid, int x, int y) { results_.press(grid, x, y); }

private:
    ChartStyle style_;
    frame::TUnitControl* units_ = nullptr;
    frame::ResultGrid results_;
    int ratioDecimals_ = 0;
    std::array<int, ResultTable::kCols1> widths1_{};
    std::array<int, ResultTable::kCols2> widths2_{};

    // The columns as wide as their texts need (setColumnWidths).
    void fitColumns();
};

}  // namespace vrx::piping
