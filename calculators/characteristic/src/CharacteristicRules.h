#pragma once
#include "persist/CaseKeys.h"
// The rules of the characteristic calculator that need no window: its item
// numbers, the composition of each pipe (the record handed to Drovin2's
// composition window through "Tmp_R.ini" and the rows the window shows),
// the keys that carry the compositions in "FormInfo.ini" and history
// files, the engine's records from the inputs, and the circuit pictures.
#include <drovin/HandOverFile.h>
#include <tolvex/upper_pipe.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace vrx::charact {

constexpr int kCalculatorNumber = 41;

namespace item {
constexpr int EndCount = 12, NozzlesPerEnd = 13, Supply = 14, Distance = 17, NozzleDia = 50;
// Sonic conductance C and critical pressure ratio b of the main pipe A; the
// window makes the items of the middle pipe B and the end pipe C as copies.
constexpr int SonicA = 23, CritA = 24, SonicB = 51, CritB = 52, SonicC = 53, CritC = 54;
// Results P1, P2, P3, P4, P5, P1-P4Min, conductance ratio, consumption.
constexpr int FirstResult = 32, LastResult = 39;
}  // namespace item

// The three pipes: main pipe A, middle pipe B, end pipe C.
enum Pipe : int { kPipeA = 0, kPipeB = 1, kPipeC = 2, kPipes = 3 };
constexpr int kSonicItem[kPipes] = {item::SonicA, item::SonicB, item::SonicC};
constexpr int kCritItem[kPipes] = {item::CritA, item::CritB, item::CritC};

// The composition of one pipe: the hand-over file's image. Values in the
// units the composition window shows.
using TCurParm = drovin::HandOverRecord;
constexpr int kMaxParts = drovin::kHandOverParts;

// The reset values: no composed rows (IsDef), two rows, composed values 0,
// every part C 1 given, S 5, b 0.3, new.
TCurParm ResetRecord();

// A row of a pipe's composition grid below its header: model and length
// as shown.
struct CompositionRow {
    QString model, length;
};

// What the window hands to the composition window for a pipe: the first
// `parts` parts of its record (at most ten: flags, values, models and
// lengths) and the conductance and ratio typed in its edits (each only
// when it is a number; S is 5 x C).
TCurParm HandOverImage(const TCurParm& pipe, int parts, const QString& cText, const QString& bText);
// The pipe's record after a confirmed composition: the composed values and
// the parts in use taken from it; the parts beyond keep what they held.
void TakeComposition(TCurParm& pipe, const TCurParm& confirmed);
// The grid's rows of a composition: one per part in use (length empty when 0).
std::vector<CompositionRow> RowsOf(const TCurParm& record);
// A restored case's composition grid (its rows below the header), read
// once into the pipe's record: the parts' models and lengths (a length
// that is no number is 0) and their number, at most ten, which it returns.
int TakeRestoredRows(TCurParm& pipe, const std::vector<CompositionRow>& rows);

// The keys of the three compositions in "FormInfo.ini" and history files,
// rows 1 to 10, in each row pipe A, then B, then C:
// "CurRecordData_A.CDisp[1]=1", ".SDisp[1]", ".C[1]", ".S[1]", ".B[1]"
// (numbers in the current decimal separator).
QStringList CompositionKeyLines(const std::array<TCurParm, kPipes>& pipes);
// The same keys read from a saved section's lines; a missing key gives 1,
// 0, 1.0, 5.0 and 0.3.
void ReadCompositionKeys(const QStringList& sectionLines, std::array<TCurParm, kPipes>& pipes);
// What a saved case holds besides the window's controls: those keys (flags
// 0 or 1, C and S not negative, b from 0 up to 1) and the list of the
// composed parts (its three columns, a heading and at most ten parts and a
// separator a pipe).
frame::CaseKeys CharacteristicCaseKeys();

// The circuit as the engine takes it.
struct Circuit {
    bool regulator = false;  // RbUsed, else RbNotUsed
    bool symmetric = true;   // RbSymmetry, else RbAsymmetry
};
// The engine's records from the circuit and the items' values in
// calculation units. `badItem` names a count that is not a whole number
// within the engine's range (0: none), with its message.
struct EngineRecords {
    TUpperPipeInRec in{};
    TUpperPipeOutRec out{};
    int badItem = 0;
    QString message;
};
EngineRecords BuildEngineRecords(const Circuit& circuit, const std::function<double(int item)>& value);

// The number of end pipings a text gives: a whole number, else 0; 3 for
// an empty text.
int EndCountOf(const QString& text);
// Picture ids of the three circuit pictures; `branches` is empty when the
// picture last loaded stays (fewer than one end piping).
struct CircuitPictures {
    QString regulator, mainPipe, branches;
};
CircuitPictures PicturesFor(const Circuit& circuit, int endCount);

}  // namespace vrx::charact
