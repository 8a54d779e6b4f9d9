#pragma once
// History files: a calculator's case saved as the history section of its
// inputs (the air-consumption calculator appends its list of systems and
// the length of the ini text), scrambled byte by byte. Saving and opening
// are each one object whose constructor runs the whole dialogue; opening
// leaves "History.ini" (and "Tmp.xml" for the air-consumption calculator)
// in the program folder, from which the window restores itself.
#include <QByteArray>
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

// The calculators that keep history files, by number; the extension is
// ".H" followed by the number.
const std::vector<int>& HistoryCalculatorNumbers();
QString HistoryExtension(int calculatorNumber);
constexpr int kAirConsumptionCalculator = 16;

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
bool UnscrambleFile(const QString& fileName);
// The same on bytes in memory.
void ScrambleBytes(QByteArray& bytes);
void UnscrambleBytes(QByteArray& bytes);

// The data packet of an empty list of systems: what an ".H16" file holds
// when its list is empty, so that it opens again.
QByteArray EmptyListPacket();

// Save: runs the save dialogue in the constructor. The window's inputs are
// written as the history section; the air-consumption window has written
// its list of systems to "tmp.xml" in the program folder before.
class TSaveHistoryDlg {
public:
    TSaveHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query);
    bool saved() const { return saved_; }
    const QString& fileName() const { return fileName_; }

private:
    int calculatorNumber_;
    ui::TForm& form_;
    QString language_;
    QString title_, msg13_, msg14_, msg15_, msg16_, buttons_;
    QString fileName_;
    bool saved_ = false;
    bool run();
};

// Open: runs the open dialogue in the constructor and leaves "History.ini"
// (and "Tmp.xml") in the program folder; the caller then runs
// LoadHistoryIni. A file that is not a history file of this calculator
// (wrong extension, damaged, cut short) is refused with a message and
// leaves no work file behind.
class TDispHistoryDlg {
public:
    TDispHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query, bool unscramble);
    bool opened() const { return opened_; }
    const QString& fileName() const { return fileName_; }

private:
    int calculatorNumber_;
    ui::TForm& form_;
    bool unscramble_;
    QString language_;
    QString title_, msg13_, buttons_;
    QString fileName_;
    bool opened_ = false;
    bool run();
    void refuse();
};

// Whether unscrambled text is a history section this frame can restore:
// valid text, "[History]" first, key lines only, grid sizes within bounds.
bool IsHistoryText(const QByteArray& text);

}  // namespace vrx::frame
