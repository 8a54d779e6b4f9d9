#pragma once
// The five arrays of a composition that its grid does not show (whether C
// or S was given, the working b, C and S of rows 1 to 10), as history
// files keep them ("C[n]" ...) and as the remembered inputs keep them
// ("CurParm.C[n]" ...).
#include "CompositionTable.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace vrx::frame {
class SavedSection;
}

namespace vrx::composition {

// The arrays read from a saved section under `prefix`; a key that is
// missing is taken from the table's row as its cells show it.
CompositionTable::Arrays ReadSavedArrays(const frame::SavedSection& saved, const QString& prefix,
                                         const CompositionTable& table, const GridUnits& units);
// "key=value" lines of a history file.
QStringList HistoryArrayLines(const CompositionTable::Arrays& a);
// Keys and values of the remembered inputs.
std::vector<std::pair<QString, QString>> RememberedArrayKeys(const CompositionTable::Arrays& a);

}  // namespace vrx::composition
