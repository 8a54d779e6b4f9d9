/*
 * Keeps one binding per quantity alongside the values in `values_`, so a quantity index q
 * addresses both `bindings_[q]` and `values_.at(q)`. `showQuantity` writes the texts and unit name
 * held in `values_` into the bound cells. `press` turns a viewport point into a cell, finds the
 * quantity whose unit cell it is, fills the attached menu and makes each item call `chooseUnit`.
 * `savedLines` and `takeSaved` carry units and calculation-unit values through keys built from
 * each grid's object name and the cell's column and row.
 */
#include "ResultGrid.h"

#include "locale/TextHelpers.h"
#include "persist/FormInfo.h"
#include "units/UnitControl.h"
#include "os/NumberText.h"

#include <QCursor>
#include <cmath>

namespace vrx::frame {

// The binding and the quantity are added together so the two lists stay the same length;
// `showQuantity` relies on that through `bindings_.at(q)`.
int ResultGrid::add(const ResultQuantity& q, std::vector<Cell> cells, Cell unitCell) {
    bindings_.push_back({std::move(cells), unitCell});
    return values_.add(q);
}

// Both lists are reset together to keep them in step; the attached controller, menu and query
// stay.
void ResultGrid::removeAll() {
    values_ = ResultValues();
    bindings_.clear();
}

void ResultGrid::attach(TUnitControl* units, ui::TPopupMenu* menu, db::Query* query) {
    units_ = units;
    menu_ = menu;
    query_ = query;
}

// Only quantity q's cells are rewritten, not the whole grid.
void ResultGrid::setValues(int q, std::vector<std::optional<double>> base) {
    values_.setValues(q, std::move(base));
    showQuantity(q);
}

void ResultGrid::clear() {
    values_.clearValues();
    show();
}

void ResultGrid::show() {
    for (int q = 0; q < values_.count(); ++q)
        showQuantity(q);
}

// `bindings_.at` throws `std::out_of_range` for a q that has no binding. Cells without a grid are
// skipped, and value i's text comes from `values_.text(q, i)`.
void ResultGrid::showQuantity(int q) {
    const Binding& b = bindings_.at(static_cast<size_t>(q));
    for (size_t i = 0; i < b.cells.size(); ++i)
        if (b.cells[i].grid)
            b.cells[i].grid->setCells(b.cells[i].col, b.cells[i].row, values_.text(q, i));
    if (b.unitCell.grid)
        b.unitCell.grid->setCells(b.unitCell.col, b.unitCell.row, values_.at(q).unitName);
}

// Linear search where the first match wins; -1 means the cell names no quantity's unit.
int ResultGrid::quantityAtUnitCell(ui::TStringGrid* grid, int col, int row) const {
    for (int q = 0; q < static_cast<int>(bindings_.size()); ++q) {
        const Cell& u = bindings_[static_cast<size_t>(q)].unitCell;
        if (u.grid == grid && u.col == col && u.row == row)
            return q;
    }
    return -1;
}

bool ResultGrid::press(ui::TStringGrid* grid, int x, int y) {
    if (!grid)
        return false;
    // `columnAt` and `rowAt` give -1 for a point outside every cell.
    const int col = grid->columnAt(x), row = grid->rowAt(y);
    if (col < 0 || row < 0)
        return false;
    // At least one pixel inside the cell.
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    // The rectangle shrinks by one pixel on each side: for a cell spanning x 0 to 99, a press at x
    // 0 or x 99 is refused and x 1 to 98 is accepted.
    if (!cell.adjusted(1, 1, -1, -1).contains(x, y))
        return false;
    const int q = quantityAtUnitCell(grid, col, row);
    if (q < 0 || !units_ || !menu_ || !query_)
        return false;
    const ResultQuantity& r = values_.at(q);
    // A quantity of `kNoUnitChoiceCategory` never gets a menu, and neither does one whose menu
    // cannot be built.
    if (r.category == kNoUnitChoiceCategory ||
        !units_->BuildUnitMenu(*menu_, 0, r.category, *query_, r.currency))
        return false;
    // The handlers are reassigned on every press so that each item captures the current q. The
    // unit number is token 2 of the item's name split at "_", and an item whose token is not an
    // integer does nothing.
    for (ui::TMenuItem* m : menu_->items())
        m->OnClick = [this, q](ui::Component* item) {
            int unit = 0;
            if (item && os::TryStrToInt(GetToken(item->name(), QStringLiteral("_"), 2), unit))
                chooseUnit(q, unit, item->caption());
        };
    // The menu opens at the mouse's screen position, not at (x, y), which are viewport
    // coordinates.
    const QPoint at = QCursor::pos();
    menu_->popup(at.x(), at.y());
    return true;
}

bool ResultGrid::chooseUnit(int q, int unit, const QString& name) {
    // When the units cannot convert, nothing is redrawn and no signal is sent.
    if (!values_.setUnit(q, unit, name))
        return false;
    showQuantity(q);
    emit unitChosen(q);
    return true;
}

// For example, a grid named "Grid1" at column 2, row 3 gives "Grid1.UnitItem[2,3]". The grid must
// not be null, which every caller here checks.
QString ResultGrid::unitKey(const Cell& u) {
    return QStringLiteral("%1.UnitItem[%2,%3]").arg(u.grid->objectName()).arg(u.col).arg(u.row);
}

QString ResultGrid::valueKey(const Cell& c) {
    return QStringLiteral("%1.BaseValue[%2,%3]").arg(c.grid->objectName()).arg(c.col).arg(c.row);
}

// Unit lines are written whether or not `values` is set. A value that is empty, or has no entry at
// index i, is saved as "key=" with nothing after it.
QStringList ResultGrid::savedLines(bool values) const {
    QStringList lines;
    for (int q = 0; q < values_.count(); ++q) {
        const Binding& b = bindings_[static_cast<size_t>(q)];
        const ResultQuantity& r = values_.at(q);
        if (b.unitCell.grid)
            lines << unitKey(b.unitCell) + u'=' + QString::number(r.unit);
        if (!values)
            continue;
        for (size_t i = 0; i < b.cells.size(); ++i)
            if (b.cells[i].grid) {
                const bool has = i < r.values.size() && r.values[i];
                lines << valueKey(b.cells[i]) + u'=' + (has ? os::FloatToStr(*r.values[i]) : QString());
            }
    }
    return lines;
}

// The order is the saved unit number if it is 0 or more, then the unit the cell's text names in
// `category`, then the same name in the former-names category.
int ResultGrid::savedUnit(const SavedSection& saved, const Cell& u, int category, bool currency) const {
    if (!u.grid)
        return -1;
    if (const int unit = saved.integer(unitKey(u), -1); unit >= 0)
        return unit;
    if (!units_)
        return -1;
    const QString name = u.grid->cells(u.col, u.row);
    const int unit = units_->UnitOfName(category, name, currency);
    // A file written while the quantity's units had other names names the
    // same unit number in them.
    if (unit < 0 && FormerNamesCategory(category))
        return units_->UnitOfName(FormerNamesCategory(category), name, currency);
    return unit;
}

void ResultGrid::takeSaved(const SavedSection& saved, bool values) {
    for (int q = 0; q < values_.count(); ++q) {
        const Binding& b = bindings_[static_cast<size_t>(q)];
        const ResultQuantity& r = values_.at(q);
        if (units_ && r.category != kNoUnitChoiceCategory) {
            // Named in this language, whatever language the case was saved in.
            // A unit as it is keeps its name.
            const int unit = savedUnit(saved, b.unitCell, r.category, r.currency);
            // The name stays empty, and the unit is left unchanged, when no unit was found, when
            // it is already the current one, or when `UnitName` returns nothing.
            const QString name = unit >= 0 && unit != r.unit ? units_->UnitName(r.category, unit, r.currency) : QString();
            if (!name.isEmpty())
                values_.setUnit(q, unit, name);
        }
        if (values) {
            std::vector<QString> texts;
            std::vector<std::optional<double>> base;
            for (const Cell& c : b.cells) {
                texts.push_back(c.grid ? c.grid->cells(c.col, c.row) : QString());
                // A missing key yields the NaN default, and any non-finite value becomes "no
                // value". `texts` and `base` always have one entry per cell.
                const double v = c.grid ? saved.number(valueKey(c), std::nan("")) : std::nan("");
                base.push_back(std::isfinite(v) ? std::optional<double>(v) : std::nullopt);
            }
            values_.takeSavedValues(q, texts, base);
        }
        showQuantity(q);
    }
}

void ResultGrid::takeShownCells() { takeSaved(SavedSection({}), true); }

}  // namespace vrx::frame

#include "moc_ResultGrid.cpp"
