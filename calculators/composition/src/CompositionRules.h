#pragma once
// What the composition calculator knows without a window: its unit items,
// pictures and grid columns, the record of a composition handed over in
// "Tmp_R.ini", and the lists other calculators hand in.
#include <drovin/HandOverFile.h>

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "persist/CaseKeys.h"

namespace vrx::composition {

constexpr int kCalculatorNumber = 14;
constexpr int kMaxParts = drovin::kHandOverParts;

// Unit items of calculator 14 (control tag = item number).
namespace item {
constexpr int S = 1;        // effective area of the current row, mm2
constexpr int C = 2;        // sonic conductance of the current row, dm3/(s.bar)
constexpr int B = 3;        // critical pressure ratio of the current row
constexpr int Length = 4;   // length of the current row, m (filled by the search)
constexpr int ResC = 5;     // composed C
constexpr int ResS = 6;     // composed S
constexpr int ResB = 7;     // composed b
}  // namespace item

// Grid columns.
enum Column { ColNo = 0, ColC = 1, ColS = 2, ColB = 3, ColModel = 4, ColLength = 5, kColumns = 6 };

// The current row's unit item of a column: C, S, b, else the length.
constexpr int ItemOf(Column col) {
    return col == ColC ? item::C : col == ColS ? item::S : col == ColB ? item::B : item::Length;
}

enum class Pattern { Series = 0, Parallel = 1 };

// The picture of a pattern with C or S given.
int PictureId(Pattern pattern, bool sonic);

// One composition as another calculator hands it over (the window's record
// of the same name): the hand-over file's image and, per part, the
// window's working b.
struct TCurParm : drovin::HandOverRecord {
    std::array<double, kMaxParts> P{};
};

// "Tmp_R.ini" in the program folder.
QString HandOverFilePath();
// The file as the window takes it (drovin/HandOverFile.h); RowCount is kept
// within 1..10.
TCurParm ReadHandOverFile(const QString& path);
// Replaces the file with every key written anew; false when it cannot be written.
bool WriteHandOverFile(const QString& path, const TCurParm& record);

// The models and lengths another calculator hands in, as the window takes
// them: at most 10 models, and no more lengths than models.
struct PartLists {
    QStringList models, lengths;
};
PartLists TakePartLists(QStringList models, QStringList lengths);

// What a saved composition case holds besides the window's controls: the
// parts' grid (its number, C, S and b within their items' limits in the
// units the case names, model and length) and, under `prefix` ("" in
// history files, "CurParm." in the remembered inputs), the arrays the grid
// does not show: whether C or S was given (0 or 1), the working b from 0
// up to 1, C and S not negative (keys "CDisp[n]" ... "S[n]"; a missing key
// is taken from the row's cells).
frame::CaseKeys CompositionCaseKeys(const QString& prefix);
// The arrays' key names, in the order history files write them.
enum ArrayKey : size_t { KeyCDisp, KeySDisp, KeyP, KeyC, KeyS };
inline constexpr std::array<const char*, 5> kArrayNames = {"CDisp", "SDisp", "P", "C", "S"};

// What is wrong with a saved composition case's own keys (empty: nothing):
// a grid of 1 to 10 parts and the arrays as CompositionCaseKeys declares
// them.
QString CompositionCaseFault(const frame::SavedSection& section);

}  // namespace vrx::composition
