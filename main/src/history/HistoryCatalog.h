#pragma once
// What the history browser offers and what its OK does, without widgets:
// the categories and calculators of the main menu with their history-file
// masks, the text keys of their names, and the restoring of a chosen file
// as the hand-over that a calculator reads when it opens.
#include "os/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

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

// A case read from a history file and held in memory: the calculator's
// number, its history section and, for a file with a part of its own,
// that part (a file that does not split is taken whole as the section).
struct HistoryCase {
    int number = 0;
    QByteArray ini;
    bool hasPart = false;
    QByteArray part;
};
// Reads the file and unscrambles it unless it is plain. Nothing when the
// file names no calculator, is no regular file within the size of a
// history file, cannot be read or holds no history section.
std::optional<HistoryCase> ReadHistoryCase(const QString& fileName);

// The hand-over that the calculator reads when the main menu launches it:
// "History.ini" and, for a case with a part, "HistoryPart.dat", both or
// neither. On failure the file the disk refused and why; the case is then
// held in memory for the calculator instead.
struct HandOverFailure {
    QString path;
    os::WriteResult result;
};
std::optional<HandOverFailure> HandOverHistoryCase(const HistoryCase& historyCase);

// What opening a file in the browser did: the calculator's number of the
// case handed over (in memory where the disk refused the files), or 0 for
// a file that is no case. No earlier hand-over is left when it fails.
struct RestoredHistory {
    int number = 0;
};
RestoredHistory RestoreHistoryFile(const QString& fileName);

}  // namespace vrx::mainprog
