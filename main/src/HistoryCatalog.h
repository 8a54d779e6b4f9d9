#pragma once
// What the history browser offers and what its OK does, without widgets:
// the categories and calculators of the main menu with their history-file
// masks, the text keys of their names, and the restoring of a chosen file
// as the hand-over that a calculator reads when it opens.
#include <QString>
#include <QStringList>

namespace vrx::mainprog {

constexpr int kHistoryCategories = 4;

// Text keys of the list of names: the four category names (positions 0 to
// 3), then the 27 calculator names (positions 4 to 30) in menu order.
const QStringList& HistoryNameKeys();
// List positions of a category's calculators (none outside 0 to 3).
QList<int> HistoryPositionsOf(int category);
// The mask of the category's n-th calculator ("*.H35" for 1 and 4);
// empty outside the table.
QString HistoryMask(int category, int calculator);

// The calculator number a history file name carries: its last two
// characters as a number; 0 when they are not two digits.
int HistoryNumberOf(const QString& fileName);
// Files that their calculators keep as plain text (".H36", ".H38", ".H71",
// compared exactly); all others are scrambled.
bool IsPlainHistoryFile(const QString& fileName);

// Reads the file, unscrambles it unless it is plain, and leaves it as the
// hand-over ("History.ini" and, for files with a part, the part). Returns
// the calculator number, or 0 (and no hand-over left) when the file cannot
// be read, names no calculator or holds no history section.
int RestoreHistoryFile(const QString& fileName);

}  // namespace vrx::mainprog
