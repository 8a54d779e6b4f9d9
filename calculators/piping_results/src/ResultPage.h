#pragma once
// The part of the "Result" page that both piping calculators share: the
// pressure chart (Chart1), the result grid of P1 to P5 (StringGridResult)
// and the grid of P1-P4Min, conductance ratio and consumption
// (StringGridResult2), painted as the design paints them, with the unit
// menus of their unit cells. The grids show the page's result table; the
// window fills the table from a calculation or from a restored case.
#include "PressureResults.h"
#include "ResultUnits.h"
#include "chart/Chart.h"
#include "ui/Controls.h"

#include <QObject>
#include <QPointer>

namespace vrx::db {
class Query;
}
namespace vrx::frame {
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
    // The seven result-unit entries for the result items from `firstItem`.
    void setUpUnits(int firstItem);

    // New results in calculation units: shown in the units picked before.
    void showResults(const ResultTable& table);
    const ResultTable& table() const { return table_; }
    // The grids as a restored case left them become the table; the rows'
    // unit names tell the entries their units.
    void takeRestoredGrids();
    // Every value cell and the chart emptied; captions and header stay.
    void clear();

    void drawChart(const PressureValues& values);

    // A press at (x, y) of a grid's viewport: on a unit cell, the row's
    // unit menu opens at the mouse.
    void gridPressed(ResultGrid grid, int x, int y);

private:
    ChartStyle style_;
    ResultTable table_;
    QPointer<frame::TUnitControl> units_;
    QPointer<ui::TPopupMenu> menu_;
    db::Query* query_ = nullptr;

    void show();
    void unitChosen(ui::Component* item);
};

}  // namespace vrx::piping
