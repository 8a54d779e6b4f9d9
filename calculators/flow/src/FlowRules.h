#pragma once
// What the flow calculator knows without its window: the unit items, the
// four targets with the inputs each one takes and the results it shows,
// the checks before a calculation, the engine record and the message
// texts that carry a number.
#include <tolvex/TolvexHeader.h>

#include <QString>
#include <vector>

namespace vrx::flow {

// The calculator number: unit-item category, history extension, "Index.ini" prefix.
constexpr int kCalculatorNumber = 13;
// Points of the flow curve the engine fills.
constexpr int kCurvePoints = 500;

namespace item {
enum : int {
    P1 = 1,  // upstream pressure, MPa gauge
    P2 = 2,  // downstream pressure, MPa gauge
    C = 3,   // sonic conductance, dm3/(s.bar)
    S = 4,   // effective area, mm2
    B = 5,   // critical pressure ratio
    T = 6,   // temperature, degC
    Q = 7,   // flow, dm3/min (ANR)
    ResQ = 10,
    ResC = 11,
    ResS = 12,
    ResP1 = 13,
    ResP2 = 14,
};
}  // namespace item

// The sought quantity.
enum class Target { Q, Conductance, P1, P2 };

// Which inputs a target takes, with C or S given (`cChosen`).
struct InputEnabling {
    bool cOrS = true;  // the C/S choice itself
    bool p1 = true, p2 = true, q = false;
    bool c = true, s = false;
    bool b = true, t = true;
};
InputEnabling EnablingFor(Target target, bool cChosen);

// The result items a target shows (the conductance: C, then S).
std::vector<int> ResultItems(Target target);
// The picture of the target.
int PictureId(Target target);
// The engine's code of the target.
int32_t EngineTarget(Target target);

// The inputs in calculation units.
struct FlowInputs {
    double p1 = 0, p2 = 0, c = 0, s = 0, b = 0, t = 0, q = 0;
};

// Both pressures are inputs and P1 is not above P2.
bool PressuresOutOfOrder(bool p1Input, bool p2Input, const FlowInputs& in);
// The largest flow the element passes at P1 (choked flow), dm3/min (ANR):
// 600 C (P1 + 0.1) with the temperature factor.
double ChokedFlow(double c, double p1, double t);
// Target P2 only: the flow asked for is above the choked flow of the
// conductance the engine is given (`EngineConductance`).
bool FlowAboveChoked(Target target, bool sChosen, const FlowInputs& in, double& chokedFlow);
// The conductance the engine works with: S / 5 when S is given, except
// for the conductance target, which takes item 3 as it stands.
double EngineConductance(Target target, bool sChosen, const FlowInputs& in);

// The engine record of the case (air through C and b). The curve arrays
// are the caller's, each of kCurvePoints elements.
TRyuryoCondInRec EngineRecord(Target target, bool sChosen, const FlowInputs& in, double* curveQ, double* curveP);

// A database text with one number: its first number placeholder ("%f",
// "%.2f", "%g", "%s" and the like) is replaced by `number`; "%%" stands
// for "%". Without a placeholder the number is appended after a blank.
QString FillNumber(const QString& text, const QString& number);

}  // namespace vrx::flow
