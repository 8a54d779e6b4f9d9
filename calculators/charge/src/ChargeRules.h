#pragma once
// What the tank charge window knows without any window: its items and the
// copies its pages show again, the four modes and the choices between C
// and S, supply flow and conductance, consumption flow and conductance; the
// pressure checks, how the engine record is filled, which result rows,
// view-point rows and input-summary rows each mode has, and how numbers
// are written into the grids.
#include "tolvex/tank_charge.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vrx::charge {

// Calculator number: unit-item category, history extension, "Index.ini" prefix.
constexpr int kCalculatorNumber = 15;
// Simulation steps of every calculation (and points of every curve).
constexpr int32_t kStepCount = 1000;

// One page each, in page order; the engine's TYPEID is the page index.
enum class Mode : int { Charge = 0, Discharge = 1, TankToTank = 2, ChargeDischarge = 3 };
constexpr int kModeCount = 4;

// Item numbers of calculator 15: the tags of the inputs and unit labels.
namespace item {
enum : int {
    P0 = 5,
    V0 = 6,
    T = 7,
    TankP2 = 10,
    TankV2 = 11,
    ExhaustP2 = 12,
    SupplyP1 = 13,
    C = 14,
    S = 15,
    B = 16,
    Q1 = 17,
    Q21 = 18,
    Q22 = 19,
    C2 = 20,
    B2 = 21,
    On1 = 22,
    On2 = 23,
    Off1 = 26,
    Off2 = 27,
    // Copies of the items above for the pages that show them again.
    D_P0 = 45,
    D_V0 = 46,
    D_T = 47,
    D_C = 48,
    D_S = 49,
    D_B = 50,
    TT_P1 = 51,
    TT_V1 = 52,
    TT_T = 53,
    TT_C = 54,
    TT_S = 55,
    TT_B = 56,
    CD_P0 = 57,
    CD_V0 = 58,
    CD_T = 59,
    CD_C = 60,
    CD_B = 61,
    CD_P1 = 62,
    CD_P2 = 63,
};
}  // namespace item

// A copy (`to`) of a loaded item (`from`), made before the controls are bound.
struct ItemCopy {
    int from, to;
};
const std::vector<ItemCopy>& ItemCopies();
// The phase durations, which take 0 whatever the database's minimum.
constexpr std::array<int, 4> kZeroMinimumItems = {item::On1, item::On2, item::Off1, item::Off2};

// The ten choices of the pages, one radio button each.
enum class Radio : int { C_C, C_S, D_C, D_S, TT_C, TT_S, CD_Q1, CD_C, CD_Q21, CD_C2 };
constexpr int kRadioCount = 10;
// The radio's name in the window.
const char* RadioName(Radio radio);

// What the user chose on the pages.
struct Choices {
    std::array<bool, 3> byS{};  // Charge, Discharge, Tank to Tank: S instead of C
    bool supplyByC = false;     // Charge and Discharge: C and b instead of Q1
    bool exhaustByC = false;    // Charge and Discharge: C2 and b2 instead of Q21, Q22
    void choose(Radio radio);
};

// The inputs one choice enables and disables.
struct SwitchEffect {
    std::vector<int> enable, disable;
};
SwitchEffect EffectOf(Radio radio);
// The choices of a fresh window (C; Q1; Q21).
constexpr std::array<Radio, 5> kDefaultRadios = {Radio::C_C, Radio::D_C, Radio::TT_C, Radio::CD_Q1, Radio::CD_Q21};
// The inputs a choice switches.
constexpr std::array<int, 14> kSwitchedItems = {item::CD_B, item::C,     item::S,    item::D_C,  item::D_S,
                                                item::TT_C, item::TT_S,  item::Q1,   item::CD_C, item::Q21,
                                                item::C2,   item::B2,    item::CD_P2, item::Q22};

// The items of the flow element of Charge, Discharge and Tank to Tank.
struct Element {
    int c, s, b;
};
Element ElementOf(Mode mode);

// The pressure check of the mode on values in calculation units: the id of
// the message to show, or empty when the pressures fit.
QString PressureCheck(Mode mode, const std::function<double(int item)>& base);

// The record's inputs for the mode (TYPEID, pressures, volumes, elements,
// flows, phases) from the items' calculation values; the curves, results
// and view fields are left as they are.
void FillInputs(TTankInOutInRec& record, Mode mode, const Choices& choices,
                const std::function<double(int item)>& base);
// The time the view starts at after a calculation: the isothermal end time,
// or the end of on-phase 1 in the cycle.
double FirstViewTime(const TTankInOutInRec& record, Mode mode);
// Whether that view time holds for every curve (the cycle), or each
// adiabatic curve is viewed at its own end time.
bool FirstViewTimeSet(Mode mode);

// A row of the result grid: the name's caption control, the isothermal and
// adiabatic result and whether they are pressures (their unit can be
// chosen) or times (s).
// The values are read by functions, not member pointers: the record is
// packed, and a load through a member pointer assumes an aligned double.
struct ResultRow {
    const char* caption;
    double (*iso)(const TTankInOutInRec&);
    double (*adia)(const TTankInOutInRec&);
    bool pressure;  // MPa; else s
};
std::vector<ResultRow> ResultRows(Mode mode, bool exhaustByC);
// The unit category of the pressures and their calculation unit (MPa);
// of the times, and their unit (s).
constexpr int kPressureCategory = 1000;
constexpr int kPressureUnit = 0;
constexpr int kTimeCategory = 1021;
constexpr int kSecondUnit = 0;
// The caption controls of the view-point rows (two, four for Tank to Tank).
std::vector<const char*> ViewRowCaptions(Mode mode);
// The legend's caption controls of the curves drawn (two, four for Tank to Tank).
std::vector<const char*> LegendCaptions(Mode mode);

// A row of the input summary: a section (the caption of a tab or panel),
// or a quantity with its caption control (label or radio button), its
// input and its unit label (none for b).
struct SummaryRow {
    bool section;
    QString caption, edit, unit;
};
std::vector<SummaryRow> SummaryRows(Mode mode, const Choices& choices);
// The marker of a section row in the summary's second and third cells.
inline QString TitleRowMarker() { return QStringLiteral("[DARW_ONELINE]"); }

// A result, view-point time or pressure as the grids show it: three
// decimals, more where a small value needs them for four significant digits.
constexpr int kResultDecimals = 3;
QString ResultText(double value);

// The pressure axis of the chart around the curves' least and greatest
// value: 5 % more room on each side away from the data; a range without
// width gets one around its value.
struct AxisRange {
    double min, max;
};
AxisRange PressureAxisRange(double least, double greatest);
// The time axis: 0 to the last time (a usable range when that is not above 0).
AxisRange TimeAxisRange(double lastTime);
// A round step between an axis's ticks (1, 2 or 5 times a power of ten),
// about five of them over the range.
double TickStep(const AxisRange& range);

}  // namespace vrx::charge
