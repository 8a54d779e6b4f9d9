// Walks through the flow window: each row is a sequence of a user's steps
// (targets, C or S, units switched and back, Reset, a history file saved
// and opened, the window closed and opened again) ending in Calculate, and
// the engine's own answer for the inputs the steps leave, in calculation
// units, which the window must show.
#include "FormHost.h"

#include "FlowRules.h"
#include "units/ResultValues.h"

#include <tolvex/DynArray.h>

#include <QMessageBox>

namespace vrx::flow::testing {
namespace {

struct Step {
    enum Kind { Click, Type, Unit, Reset, History, Reopen } kind;
    const char* name = "";
    const char* text = "";  // typed, or the unit entry
};
Step Click(const char* radio) { return {Step::Click, radio}; }
Step Type(const char* field, const char* text) { return {Step::Type, field, text}; }
Step Unit(const char* label, const char* entry) { return {Step::Unit, label, entry}; }
const Step kReset{Step::Reset};
// Calculate, save the case, reset, and open the saved case.
const Step kHistory{Step::History};
// Close the window and open it again ("FormInfo.ini").
const Step kReopen{Step::Reopen};

// The case the engine is asked, air through C and b, calculation units.
struct EngineCase {
    int32_t target = RYURYO_TARGET_Q;
    double c = 1, b = 0.3, p1 = 0.5, p2 = 0.3, t = 20, q = 100;
};
double Solve(const EngineCase& k) {
    tolvex::TDynArrayF64 curveQ(kCurvePoints), curveP(kCurvePoints);
    TRyuryoCondInRec r{};
    r.Target = k.target;
    r.C = k.c, r.b = k.b, r.P1 = k.p1, r.P2 = k.p2, r.T = k.t, r.Q = k.q;
    r.Points = kCurvePoints, r.CurveQ = curveQ.data(), r.CurveP = curveP.data();
    double out = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &out), 0);
    return out;
}

// A result field showing the solved value times `factor` (S = 5 C, a unit
// other than the calculation unit) with its item's decimals.
struct Shows {
    const char* field;
    double factor;
    int decimals;
};
const Shows kQ{"EdtRes_Q", 1, 3}, kC{"EdtRes_C", 1, 4}, kS{"EdtRes_S", 5, 4}, kP1{"EdtRes_P1", 1, 4},
    kP2{"EdtRes_P2", 1, 4};

struct Walk {
    const char* name;
    std::vector<Step> steps;
    EngineCase expected;
    std::vector<Shows> shows;
};

EngineCase Sought(int32_t target, double c, double q) {
    EngineCase k;
    k.target = target, k.c = c, k.q = q;
    return k;
}

const Walk kWalks[] = {
    {"Defaults", {}, {}, {kQ}},
    {"SThenC", {Click("RbS"), Type("EdtS", "5"), Click("RbC"), Type("EdtC", "2")}, Sought(RYURYO_TARGET_Q, 2, 100), {kQ}},
    {"CThenS", {Type("EdtC", "2"), Click("RbS"), Type("EdtS", "7.5")}, Sought(RYURYO_TARGET_Q, 1.5, 100), {kQ}},
    {"SKeptOverTheConductanceTarget",
     {Click("RbS"), Type("EdtS", "10"), Click("RbConductance"), Click("RbQ")},
     Sought(RYURYO_TARGET_Q, 2, 100),
     {kQ}},
    {"ConductanceFromAFlow", {Click("RbS"), Click("RbConductance"), Type("EdtQ", "300")}, Sought(RYURYO_TARGET_C, 1, 300), {kC, kS}},
    {"P1WithS",
     {Click("RbP1"), Click("RbS"), Type("EdtS", "10"), Type("EdtQ", "500")},
     Sought(RYURYO_TARGET_P1, 2, 500),
     {kP1}},
    {"P2WithS",
     {Click("RbP2"), Click("RbS"), Type("EdtS", "10"), Type("EdtQ", "500")},
     Sought(RYURYO_TARGET_P2, 2, 500),
     {kP2}},
    {"UnitsThereAndBack",
     {Unit("BtnP1", "n_1"), Type("EdtP1", "600"), Unit("BtnP1", "n_0"), Unit("BtnT", "n_3"), Type("EdtT", "86"),
      Unit("BtnT", "n_1"), Click("RbS"), Unit("BtnS", "n_1"), Unit("BtnS", "n_2")},
     [] {
         EngineCase k;
         k.p1 = 0.6, k.t = 30, k.c = 1;  // S 5 mm2 through cm2 and back
         return k;
     }(),
     {kQ}},
    {"ResultInKPa",
     {Click("RbP2"), Type("EdtQ", "300"), Unit("BtnRes_P2", "n_1")},
     Sought(RYURYO_TARGET_P2, 1, 300),
     {{"EdtRes_P2", 1000, 4}}},
    {"ResetAfterS", {Click("RbP2"), Click("RbS"), Type("EdtS", "10"), kReset}, {}, {kQ}},
    {"HistoryOfP1WithS",
     {Click("RbP1"), Click("RbS"), Type("EdtS", "10"), Type("EdtQ", "500"), kHistory},
     Sought(RYURYO_TARGET_P1, 2, 500),
     {kP1}},
    {"HistoryThenC",
     {Click("RbS"), Type("EdtS", "10"), kHistory, Click("RbC"), Type("EdtC", "3")},
     Sought(RYURYO_TARGET_Q, 3, 100),
     {kQ}},
    {"ReopenP2WithS",
     {Click("RbS"), Type("EdtS", "7.5"), Click("RbP2"), Type("EdtQ", "300"), kReopen},
     Sought(RYURYO_TARGET_P2, 1.5, 300),
     {kP2}},
    {"ReopenConductance",
     {Type("EdtC", "2"), Click("RbConductance"), Type("EdtQ", "300"), kReopen},
     Sought(RYURYO_TARGET_C, 2, 300),
     {kC, kS}},
    // A field the target leaves out is saved empty: S is its default again.
    {"ReopenedConductanceBackToQ",
     {Click("RbS"), Type("EdtS", "10"), Click("RbConductance"), kReopen, Click("RbQ")},
     Sought(RYURYO_TARGET_Q, 1, 100),
     {kQ}},
    {"ReopenThenReset", {Click("RbS"), Type("EdtS", "10"), kReopen, kReset}, {}, {kQ}},
    {"ReopenInKPaThenBack",
     {Unit("BtnP2", "n_1"), Type("EdtP2", "250"), kReopen, Unit("BtnP2", "n_0"), Click("RbS"), Click("RbC")},
     [] {
         EngineCase k;
         k.p2 = 0.25;
         return k;
     }(),
     {kQ}},
};

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class FlowWalk : public FlowHost, public ::testing::WithParamInterface<Walk> {
protected:
    int told = 0;  // messages the steps bring: reset questions, saved-file notices

    void Do(const Step& s) {
        switch (s.kind) {
        case Step::Click:
            FlowHost::Click(s.name);
            break;
        case Step::Type:
            FlowHost::Type(s.name, QString::fromUtf8(s.text));
            break;
        case Step::Unit:
            host->chooseUnit(QLatin1String(s.name), QLatin1String(s.text));
            break;
        case Step::Reset:
            AnswerReset();
            break;
        case Step::History: {
            const QString file = path("walk.H13");
            Calculate();
            host->fileAnswers = {file};
            FlowHost::Click("skbtnSave");
            ++told;
            AnswerReset();
            host->fileAnswers = {file};
            FlowHost::Click("skbtnDispay");
            break;
        }
        case Step::Reopen:
            break;
        }
    }
    void AnswerReset() {
        host->answers = {QMessageBox::Yes};
        FlowHost::Click("sbtnReset");
        ++told;
    }
};

TEST_P(FlowWalk, EndsInTheEnginesAnswer) {
    const Walk& w = GetParam();
    const double solved = Solve(w.expected);
    std::vector<QString> shown;
    size_t next = 0;
    bool done = false;
    while (!done) {
        Run([&] {
            for (; next < w.steps.size(); ++next)
                if (w.steps[next].kind == Step::Reopen) {
                    ++next;
                    return;
                } else {
                    Do(w.steps[next]);
                }
            Calculate();
            for (const Shows& s : w.shows) {
                EXPECT_TRUE(Visible(s.field)) << s.field;
                shown.push_back(Text(s.field));
            }
            done = true;
        });
        ASSERT_FALSE(HasFailure());
    }
    ASSERT_EQ(shown.size(), w.shows.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(),
                  frame::ShownNumber(solved * w.shows[i].factor, w.shows[i].decimals).toStdString())
            << w.shows[i].field;
    // No message but the reset questions and the notices of a saved file.
    EXPECT_EQ(host->boxes.size(), static_cast<size_t>(told)) << host->lastBox().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sequences, FlowWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vrx::flow::testing
