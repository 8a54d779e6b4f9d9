#pragma once
// What the GLS calculator knows without its window: the unit items, the
// eleven modes (which page, which unknown, which inputs, which results),
// the checks before a calculation, the engine record and the result it
// gives, and the flow coefficient from Cv or Kv.
#include <tolvex/DynArray.h>
#include <tolvex/flow_characteristic.h>

#include <QString>
#include <map>
#include <vector>

namespace vrx::gls {

constexpr int kCalculatorNumber = 70;
constexpr int kCurvePoints = 500;

// The unit items of calculator 70 (control tag = item number).
namespace item {
constexpr int GasP1 = 1, GasP2 = 2, LiquidAv = 3, GasC = 4, GasS = 5, GasB = 6, GasT = 7, GasQ = 8;
constexpr int LiquidDP = 9, GasG = 10, LiquidQ = 35, SteamQ = 36, LiquidG = 45, SteamP1 = 46, SteamP2 = 47;
constexpr int SteamAv = 28;
// Results.
constexpr int ResGasQ = 12, ResLiquidAv = 13, ResGasC = 14, ResGasS = 15, ResGasP1 = 16, ResGasP2 = 17;
constexpr int ResLiquidDP = 18, ResLiquidQ = 19, ResSteamQ = 41, ResSteamP1 = 42, ResSteamP2 = 43;
constexpr int ResSteamAv = 44;
}  // namespace item

// The medium is the page: gas, liquid, steam.
enum class Page { Gas = 0, Liquid = 1, Steam = 2 };

struct Mode {
    int number;  // 1 .. 11
    Page page;
    int target;                // the engine's Target
    std::vector<int> inputs;   // the items given (gas C or S: both listed, the radio picks one)
    std::vector<int> results;  // the result items shown
};
// Mode 1 .. 11; an unknown number gives mode 1.
const Mode& ModeOf(int number);
// The modes of a page in the order of its radios.
std::vector<int> ModesOf(Page page);
// The twelve result items.
const std::vector<int>& ResultItems();
// Every input item of a page, in the order of its fields.
std::vector<int> InputItemsOf(Page page);

// A control belongs to the result rows: its tag is positive and its last
// two digits lie in 12 to 19 or 41 to 44.
bool IsResultRowTag(int tag);
// The result item a result row's control stands for (its last two digits).
int ResultItemOfTag(int tag);

// The values of the window, as the calculation reads them: every item's
// value in its calculation unit (the value behind the field's text, never
// the text's rounded digits) and whether its field is enabled and holds text.
struct Field {
    bool enabled = false;
    bool hasText = false;
    double base = 0;  // the item's value in its calculation unit
};
struct Inputs {
    int mode = 1;
    bool sGiven = false;  // the gas page's S radio is checked
    std::map<int, Field> fields;
    const Field& field(int item) const;
};

// The checks before a calculation, on the active page: "R_ERR13_1" when
// its P1 and P2 are both given and P1 is not above P2, "R_ERR13_3" when
// the steam P2 / P1 (gauge) is not above 0.5; empty when they pass.
QString PressureProblem(const Inputs& in);

// The engine record and its curve arrays.
struct EngineCall {
    TRyuryoCondInRec record{};
    tolvex::TDynArrayF64 curveQ, curveP;
    EngineCall() = default;
    EngineCall(const EngineCall&) = delete;
    EngineCall& operator=(const EngineCall&) = delete;
};
// Fills the record for the inputs (both arrays created anew, zeroed).
void FillRecord(const Inputs& in, EngineCall& call);

// What a successful call gives: result items and their values in their
// calculation units (the Av target scaled from m2 to 1e-6 m2; the C target
// also gives S = 5 x C).
std::vector<std::pair<int, double>> ResultValues(int mode, double engineResult);

// The flow coefficient Av in 1e-6 m2 from Cv and from Kv.
constexpr double AvFromCv(double cv) { return 24.0 * cv; }
constexpr double AvFromKv(double kv) { return 28.0 * kv; }

}  // namespace vrx::gls
