#pragma once
// Result values in grid cells with the unit menus of their unit cells: a
// window binds each quantity of its results to the cells that show its
// values and to the cell that names its unit. A press on a unit cell (at
// least one pixel inside it) opens the quantity's unit menu; the unit
// chosen converts the quantity from its calculation-unit values and stays
// for later results. Cells are written from the values, never read back.
#include "units/ResultValues.h"
#include "ui/Controls.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <vector>

namespace vrx::db {
class Query;
}

namespace vrx::frame {

class TUnitControl;

class ResultGrid : public QObject {
    Q_OBJECT
public:
    struct Cell {
        ui::TStringGrid* grid = nullptr;
        int col = 0, row = 0;
    };

    explicit ResultGrid(QObject* parent = nullptr) : QObject(parent) {}

    // A quantity shown in `cells` (value i in cells[i]) with its unit name
    // in `unitCell` (no grid: the window shows the unit elsewhere).
    int add(const ResultQuantity& q, std::vector<Cell> cells, Cell unitCell);
    int add(const ResultQuantity& q, std::vector<Cell> cells) { return add(q, std::move(cells), Cell{}); }
    // No quantity any more (the unit controller and menu stay attached).
    void removeAll();
    ResultValues& values() { return values_; }
    const ResultValues& values() const { return values_; }

    // The window's unit controller, pop-up menu and scratch query, from its
    // showing to its closing (null: no unit menus open).
    void attach(TUnitControl* units, ui::TPopupMenu* menu, db::Query* query);

    // New values of a quantity in its calculation unit, shown at once.
    void setValues(int q, std::vector<std::optional<double>> base);
    // Every value emptied and every bound cell written.
    void clear();
    // Writes every bound value cell and unit cell.
    void show();

    // A press at (x, y) of the grid's viewport: on a unit cell, the
    // quantity's unit menu opens at the mouse. True when one opened.
    bool press(ui::TStringGrid* grid, int x, int y);
    // The quantity shows `unit` (a unit menu's choice, or a window's own);
    // false when the units cannot convert.
    bool chooseUnit(int q, int unit, const QString& name);
    // A case restored from a file names each quantity's unit in its unit
    // cell and shows its values there: the quantity takes that unit (a name
    // the category does not have, nor had in older files, leaves the unit
    // as it was) and the values.
    void takeShownCells();

signals:
    void unitChosen(int quantity);

private:
    struct Binding {
        std::vector<Cell> cells;
        Cell unitCell;
    };
    ResultValues values_;
    std::vector<Binding> bindings_;
    QPointer<TUnitControl> units_;
    QPointer<ui::TPopupMenu> menu_;
    db::Query* query_ = nullptr;

    int quantityAtUnitCell(ui::TStringGrid* grid, int col, int row) const;
    void showQuantity(int q);
};

}  // namespace vrx::frame
