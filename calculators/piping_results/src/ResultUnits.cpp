/*
 * Tracks the unit of each of the seven result rows that carry one, in the controller's shared
 * OtherMyItems entries, and converts those rows' cells inside a ResultTable. CellsOf maps an entry
 * to its grid, row, value cells and unit cell. ConvertRow reads those cells, converts them through
 * the controller and writes them back. SetUpResultUnits must run first, because it resets every
 * entry to its base unit. The other functions then change a row's unit when the user picks one,
 * reapply the picked units to fresh results, or adopt the units a restored table names.
 */
#include "ResultUnits.h"

#include "UnitControl.h"
#include "os/NumberText.h"

#include <algorithm>
#include <vector>

namespace vrx::piping {

namespace {

// Where an entry's row lies: the grid, the row, the value cells and the unit cell.
struct EntryCells {
    ResultGrid grid;
    int row;
    std::vector<int> valueCols;
    int unitCol;
};

// Entries 0 to 4 are P1 to P5 in rows 1 to 5 of the first grid, and entry 5 is P1-P4Min in row 0
// of the second grid. Entry 6, and any other number, is consumption in row 2. Row 1 of the second
// grid, the ratio, has no entry.
EntryCells CellsOf(int entry) {
    switch (entry) {
    case 0: return {ResultGrid::First, 1, {2}, 3};
    case 1: return {ResultGrid::First, 2, {2}, 3};
    case 2: return {ResultGrid::First, 3, {1, 2}, 3};
    case 3: return {ResultGrid::First, 4, {1, 2}, 3};
    case 4: return {ResultGrid::First, 5, {1, 2}, 3};
    case 5: return {ResultGrid::Second, 0, {1}, 2};
    default: return {ResultGrid::Second, 2, {1}, 2};
    }
}

QString& Cell(ResultTable& t, ResultGrid grid, int col, int row) {
    return grid == ResultGrid::First ? t.first[static_cast<size_t>(row)][static_cast<size_t>(col)]
                                     : t.second[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// The const overload reuses the non-const one and only reads through it.
const QString& Cell(const ResultTable& t, ResultGrid grid, int col, int row) {
    return Cell(const_cast<ResultTable&>(t), grid, col, row);
}

// An out-of-range entry gives null, which every caller treats as failure.
frame::TOtherMyItem* Entry(int entry) {
    return entry >= 0 && entry < kUnitEntries ? frame::TUnitControl::OtherItem(entry) : nullptr;
}

// An unreadable or empty cell counts as absent: it is converted as 0 but never written back. The
// trial conversion of 1.0 makes an impossible unit pair return false before any cell is written.
bool ConvertRow(frame::TUnitControl& units, ResultTable& table, int entry, int from, int to, const QString& name) {
    frame::TOtherMyItem* e = Entry(entry);
    if (!e)
        return false;
    const EntryCells cells = CellsOf(entry);
    std::vector<bool> present;
    e->Values.clear();
    for (int col : cells.valueCols) {
        double v = 0;
        const bool has = os::TryStrToFloat(Cell(table, cells.grid, col, cells.row), v);
        present.push_back(has);
        e->Values.push_back(has ? v : 0.0);
    }
    double probe = 0;
    if (from != to && !units.ConvertValue(e->Category, from, to, 1.0, probe))
        return false;
    e->DisplayValues = e->Values;
    if (from != to) {
        // EnteredUnit and DisplayUnit give ConvertSeries its direction, from `from` to `to`. When
        // the units are equal, the cells are only rewritten as float text.
        e->EnteredUnit = from;
        e->DisplayUnit = to;
        units.ConvertSeries(*e);
    }
    for (size_t i = 0; i < cells.valueCols.size(); ++i)
        if (present[i])
            Cell(table, cells.grid, cells.valueCols[i], cells.row) = os::FloatToStr(e->DisplayValues[i]);
    Cell(table, cells.grid, cells.unitCol, cells.row) = name;
    return true;
}

}  // namespace

// Only unit cells match, so (First, 3, 4) gives entry 3 (P4), and a value cell gives -1.
int EntryAt(ResultGrid grid, int col, int row) {
    for (int entry = 0; entry < kUnitEntries; ++entry) {
        const EntryCells cells = CellsOf(entry);
        if (cells.grid == grid && cells.row == row && cells.unitCol == col)
            return entry;
    }
    return -1;
}

ResultRow RowOfEntry(int entry) {
    static constexpr ResultRow rows[kUnitEntries] = {kRowP1, kRowP2, kRowP3, kRowP4, kRowP5, kRowPressLoss,
                                                     kRowConsumption};
    // Out-of-range entries map to the nearest end, so -1 gives P1.
    return rows[std::clamp(entry, 0, kUnitEntries - 1)];
}

void SetUpResultUnits(int firstItem) {
    auto& entries = frame::OtherMyItems();
    // assign replaces the whole array with seven fresh entries, which discards any earlier picks.
    entries.assign(kUnitEntries, frame::TOtherMyItem{});
    for (int i = 0; i < kUnitEntries; ++i) {
        frame::TOtherMyItem& e = entries[static_cast<size_t>(i)];
        const frame::TMyItem* item = frame::TUnitControl::Item(firstItem + RowOfEntry(i));
        e.Category = item ? item->Category : 0;
        e.BaseUnit = item ? item->BaseUnit : 0;
        // CalcUnit holds the row's current unit and starts at the base unit.
        e.CalcUnit = e.BaseUnit;
        e.Name = e.UnitName = item ? item->UnitName : QString();
        e.Selected = false;
        e.Decimals = 0;
        // Spare holds the count of value cells, 1 or 2.
        e.Spare = static_cast<int>(CellsOf(i).valueCols.size());
    }
}

bool ChangeRowUnit(frame::TUnitControl& units, ResultTable& table, int entry, int unit, const QString& unitName) {
    frame::TOtherMyItem* e = Entry(entry);
    // The conversion runs from the current unit, and the entry changes only if it succeeds.
    if (!e || !ConvertRow(units, table, entry, e->CalcUnit, unit, unitName))
        return false;
    e->CalcUnit = unit;
    e->UnitName = unitName;
    return true;
}

bool ChangeSelectedRowUnit(frame::TUnitControl& units, ResultTable& table, int unit, const QString& unitName) {
    // Only the first selected entry is converted.
    for (int entry = 0; entry < kUnitEntries; ++entry)
        if (const frame::TOtherMyItem* e = Entry(entry); e && e->Selected)
            return ChangeRowUnit(units, table, entry, unit, unitName);
    return false;
}

void ReapplyResultUnits(frame::TUnitControl& units, ResultTable& table) {
    for (int entry = 0; entry < kUnitEntries; ++entry) {
        const frame::TOtherMyItem* e = Entry(entry);
        // Entries still in their base unit need no conversion. The others convert freshly filled
        // base-unit cells into the unit picked before.
        if (e && e->CalcUnit != e->BaseUnit)
            ConvertRow(units, table, entry, e->BaseUnit, e->CalcUnit, e->UnitName);
    }
}

void AdoptRowUnits(const ResultTable& table, const std::function<QStringList(int category)>& unitNames) {
    for (int entry = 0; entry < kUnitEntries; ++entry) {
        frame::TOtherMyItem* e = Entry(entry);
        if (!e)
            continue;
        const EntryCells cells = CellsOf(entry);
        const QString& name = Cell(table, cells.grid, cells.unitCol, cells.row);
        // The unit number is the name's position in the category's list; indexOf gives -1 when the
        // name is missing.
        const int unit = static_cast<int>(unitNames(e->Category).indexOf(name));
        if (unit < 0)
            continue;
        e->CalcUnit = unit;
        e->UnitName = name;
    }
}

}  // namespace vrx::piping
