#pragma once
// History files: a calculator's case saved as the history section of its
// inputs, scrambled byte by byte. A calculator may carry more: key lines of
// its own in the section, and a part of its own appended after the ini text
// with the length of that text last (HistoryExtras). Saving and opening are
// each one object whose constructor runs the whole dialogue; opening leaves
// "History.ini" in the program folder, from which the window restores
// itself, and hands the appended part back in memory.
#include "FrameExport.h"
#include <QByteArray>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <vector>

namespace vrx::db {
class Query;
}
namespace vrx::ui {
class TForm;
}

namespace vrx::frame {

// Far above any history file the suite writes (the largest grids and lists
// of a case take a few megabytes): a larger file is refused unread.
constexpr qint64 kMaxHistoryFileBytes = 16 * 1024 * 1024;

// The calculators that keep history files, by number; the extension is
// ".H" followed by the number.
const std::vector<int>& HistoryCalculatorNumbers();
QString HistoryExtension(int calculatorNumber);

// What a calculator's history file carries besides its window's controls.
struct HistoryExtras {
    QStringList keyLines;  // further "key=value" lines of the [History] section
    bool hasPart = false;  // this calculator's files end with a part of its own
    QByteArray part;       // that part (it may be empty)
};

// The scrambler's constants: fixed once for every library of the suite
// (files written with other values cannot be read).
namespace scrambler {
constexpr uint8_t kSeedEven = 0xA7;
constexpr uint8_t kSeedOdd = 0x3C;
constexpr uint8_t kMultiplier = 0x6B;
constexpr uint8_t kAddend = 0x35;
}  // namespace scrambler

// Transforms the first `count` bytes in place: each byte XOR the key of
// its offset class (even, odd); the key then becomes ((key + stored byte)
// * multiplier - addend) mod 256, the stored byte being the byte as it is
// in the file. False when count is 0 (nothing processed).
bool ScrambleBuffer(uint8_t* buffer, uint16_t count, uint8_t seedEven, uint8_t seedOdd);
bool UnscrambleBuffer(uint8_t* buffer, uint16_t count, uint8_t seedEven, uint8_t seedOdd);
// The bytes a file of that size has transformed: size modulo 65536.
uint16_t ScrambleCount(qint64 size);
// Transform a whole file (count = size modulo 65536; bytes beyond stay),
// written back through a temporary file. True when done, also when there
// was nothing to transform; false when the file cannot be read or written.
bool ScrambleFile(const QString& fileName);
VRX_FRAME_EXPORT bool UnscrambleFile(const QString& fileName);
// The same on bytes in memory.
VRX_FRAME_EXPORT void ScrambleBytes(QByteArray& bytes);
VRX_FRAME_EXPORT void UnscrambleBytes(QByteArray& bytes);

// The bytes of a file with a part: ini text, part, 4-byte little-endian
// length of the ini text. SplitHistoryBytes refuses a length that does not
// fit the bytes or an ini part that is not a history section.
VRX_FRAME_EXPORT QByteArray JoinHistoryBytes(const QByteArray& ini, const QByteArray& part);
VRX_FRAME_EXPORT bool SplitHistoryBytes(const QByteArray& bytes, QByteArray& ini, QByteArray& part);

// A case handed to a calculator from outside its window (the history
// browser): "History.ini" and, when the file has a part, the part in
// "HistoryPart.dat" (program folder; both live for one run). A file that
// does not split is taken whole as the ini text. False when the text is
// not a history section or cannot be written (no file is left then).
VRX_FRAME_EXPORT QString HistoryPartPath();
VRX_FRAME_EXPORT bool WriteHistoryHandOver(const QByteArray& unscrambled);
// The handed-over part, read and removed (empty when there is none).
QByteArray TakeHistoryPart();
// Removes both files (and a held case, below) once the calculator has
// returned.
VRX_FRAME_EXPORT void RemoveHistoryHandOver();
// A case handed over in memory when the program folder cannot take the
// files: held by the frame for the calculator the main program starts
// next, which takes a held case before "History.ini".
VRX_FRAME_EXPORT void HoldHistoryHandOver(const QByteArray& ini, const QByteArray& part);
// The held case, taken (no longer held); false when none is held.
VRX_FRAME_EXPORT bool TakeHeldHistoryHandOver(QByteArray& ini, QByteArray& part);

// Save: runs the save dialogue in the constructor. The window's inputs and
// the extras' key lines are written as the history section, then the part.
class TSaveHistoryDlg {
public:
    TSaveHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query, const HistoryExtras& extras = {});
    bool saved() const { return saved_; }
    const QString& fileName() const { return fileName_; }

private:
    int calculatorNumber_;
    ui::TForm& form_;
    const HistoryExtras& extras_;
    QString language_;
    QString title_, msg13_, msg14_, msg15_, msg16_, buttons_;
    QString fileName_;
    bool saved_ = false;
    bool run(db::Query& query);
};

// Open: runs the open dialogue in the constructor and holds the case's
// text (`iniText`), which the caller restores through a
// HistoryBeingRestored and LoadHistoryIni; nothing is written. With
// `withPart` the file must end with the calculator's part, handed back by
// part(). A file that is not a history file of this calculator (wrong
// extension, damaged, cut short) is refused with a message and leaves no
// work file behind.
class TDispHistoryDlg {
public:
    TDispHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query, bool unscramble, bool withPart = false);
    bool opened() const { return opened_; }
    const QString& fileName() const { return fileName_; }
    const QByteArray& part() const { return part_; }
    const QByteArray& iniText() const { return ini_; }

private:
    int calculatorNumber_;
    ui::TForm& form_;
    bool unscramble_;
    bool withPart_;
    QByteArray ini_, part_;
    QString language_;
    QString title_, msg13_, buttons_;
    QString fileName_;
    bool opened_ = false;
    bool run();
    void refuse();
    bool fail();
};

// Whether unscrambled text is a history section this frame can restore:
// valid text, "[History]" first, key lines only, grid sizes within bounds.
VRX_FRAME_EXPORT bool IsHistoryText(const QByteArray& text);

}  // namespace vrx::frame
