#pragma once
// The rules of the pipe selection calculator that need no window: its item
// numbers, the engine's input record from the inputs, the circuit pictures
// of a circuit, the order of the wizard steps, the hand-over of the chosen
// parts, and the result keys its history files carry.
#include <tolvex/upper_pipe.h>

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace vrx::frame {
class SavedSection;
}

namespace vrx::pipesel {

constexpr int kCalculatorNumber = 40;

namespace item {
constexpr int LengthA = 4, LengthB = 5, LengthC = 6, EndCount = 17, NozzlesPerEnd = 18, Supply = 19,
              NozzlePress = 20, WorkPress = 21, Distance = 22, CondRatio = 23, PressDrop = 24, NozzleDia = 28;
// Results P1, P2, P3, P4, P5, P1-P4Min, conductance ratio, consumption.
constexpr int FirstResult = 42, LastResult = 49;
}  // namespace item

// The choices of the radio pairs.
struct Circuit {
    bool regulator = true;      // RbUsed, else RbNotUsed
    bool valveOnMain = true;    // RbMainPiping, else RbEndPiping
    bool symmetric = false;     // RbSymmetry, else RbAsymmertry
    bool nozzleGiven = false;   // RbNozzle, else RbImping
    bool ratioRequired = true;  // RbCond, else RbPressure
};

// The engine's input record from the circuit and the items' values in
// calculation units. The nozzle and impinging pressures, the ratio and the
// pressure drop are written only when chosen (the others stay as they
// were). `badItem` names a count that is not a whole number (0: none).
struct InputRecord {
    TUpperPipeInRec rec{};
    int badItem = 0;
    QString message;
};
InputRecord BuildInputRecord(const Circuit& circuit, const std::function<double(int item)>& value,
                             const TUpperPipeInRec& previous);

// The number of end pipes a text gives: a whole number, else 0.
int EndCountOf(const QString& text);

// Picture ids of the three circuit pictures. `branches` is empty when the
// branch picture is the one loaded last (no end pipe).
struct CircuitPictures {
    QString regulator, valve, branches;
};
CircuitPictures PicturesFor(const Circuit& circuit, int endCount);

// Wizard steps.
enum Step : int { kInputPage = 0, kValveStep = 1, kMainStep = 2, kMiddleStep = 3, kEndStep = 4, kRegulatorStep = 5,
                  kResultPage = 6 };
// Next from the valve, main or middle step (the middle step only with
// more than one end pipe).
int StepAfter(int step, int endCount);
// Return from a step of the wizard.
int StepBefore(int step, int endCount);
// Colours of the five step panels (valve, main, middle, end, regulator):
// the current one stands out; a greyed panel keeps the colour it has.
constexpr int kCurrentStepColour = 0x6A79FD, kStepColour = 0xE0E0E0;
std::array<int, 5> StepColours(int step);

// The extra key lines of a history file: the eight pressures as text with
// three places in the current decimal separator.
QStringList HistoryKeyLines(const TUpperPipeOutRec& out);
// The same keys read back from a [History] section (its lines "key=value"
// and the separator they were written in); a key missing from the section
// gives 0 with `missingAsZero`, else leaves the field as it was.
void ReadHistoryResults(const QStringList& sectionLines, TUpperPipeOutRec& out, bool missingAsZero);
// Empty when a case holds every pressure of its result as a pressure can
// be (finite, not below a vacuum); else the first key that does not.
QString HistoryResultsFault(const frame::SavedSection& section);

}  // namespace vrx::pipesel
