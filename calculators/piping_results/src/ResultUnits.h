#pragma once
// The units of the result rows of both piping calculators: seven entries
// of the unit controller's result-unit array, one for each row with a
// unit (P1 to P5, P1-P4Min, consumption; the conductance ratio has none).
// The user picks a row's unit on its unit cell; the row is converted and
// every later result is shown in the unit picked. Rows are read from and
// written to the result table; an empty cell (a Min. cell with one end
// pipe) is no value and stays empty.
#include "PressureResults.h"

#include <QStringList>
#include <functional>

namespace vrx::frame {
class TUnitControl;
}

namespace vrx::piping {

constexpr int kUnitEntries = 7;

enum class ResultGrid { First, Second };

// The entry whose unit cell is (col, row) of the grid, or -1.
int EntryAt(ResultGrid grid, int col, int row);
// The result row of an entry.
ResultRow RowOfEntry(int entry);

// The seven entries, unselected, each in the calculation unit of its row's
// result item (item number = firstItem + row), with the item's unit name.
void SetUpResultUnits(int firstItem);

// The entry's row converted from its current unit into `unit`, which
// becomes its current unit named `unitName`. False (nothing changed) when
// the units cannot convert.
bool ChangeRowUnit(frame::TUnitControl& units, ResultTable& table, int entry, int unit, const QString& unitName);
// The same for the selected entry (a unit menu's choice); false when none is selected.
bool ChangeSelectedRowUnit(frame::TUnitControl& units, ResultTable& table, int unit, const QString& unitName);
// Rows just filled in calculation units, converted into the units picked before.
void ReapplyResultUnits(frame::TUnitControl& units, ResultTable& table);
// A table restored from a file names the unit of each row: the entries take
// those units (`unitNames(category)`: the names by unit number). A name
// not found leaves the entry's unit as it was.
void AdoptRowUnits(const ResultTable& table, const std::function<QStringList(int category)>& unitNames);

}  // namespace vrx::piping
