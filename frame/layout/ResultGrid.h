#pragma once
// Result values in grid cells with the unit menus of their unit cells: a
// window binds each quantity of its results to the cells that show its
// values and to the cell that names its unit. A press on a unit cell (at
// least one pixel inside it) opens the quantity's unit menu; the unit
// chosen converts the quantity from its calculation-unit values and stays
// for later results. Cells are written from the values, never read back.
#include "FrameExport.h"
#include "units/ResultValues.h"
#include "ui/Controls.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace vrx::db {
class Query;
}

namespace vrx::frame {

class SavedSection;
class TUnitControl;

class VRX_FRAME_EXPORT ResultGrid : public QObject {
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
    // What a saved case keeps of the quantities besides their cells, as
    // "key=value" lines: the unit of each unit cell by its number and, with
    // `values`, each value cell's value in the calculation unit (names and
    // texts are those of one language and of the digits shown).
    QStringList savedLines(bool values) const;
    // A case restored from a file (its cells restored, `saved` its
    // section): each quantity takes the unit its unit cell was saved in and,
    // with `values`, the values its cells show, to the digits the saved
    // calculation-unit values keep.
    void takeSaved(const SavedSection& saved, bool values);
    // The same for a case that keeps nothing besides its cells.
    void takeShownCells();
    // The unit a case gives a unit cell of a quantity of `category`: the
    // number it was saved with; a case saved without one, the unit the
    // cell's name names in any language. -1 when neither.
    int savedUnit(const SavedSection& saved, const Cell& unitCell, int category, bool currency) const;
    // The keys of a unit cell's unit and of a value cell's value.
    static QString unitKey(const Cell& unitCell);
    static QString valueKey(const Cell& cell);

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
