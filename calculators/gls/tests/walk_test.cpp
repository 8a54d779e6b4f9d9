// Walks through the GLS window: each row is a sequence of a user's steps
// (pages, modes, C or S, a medium, units switched and back, Reset, a
// history file saved and opened, the window closed and opened again)
// ending in Calculate on the page in front, and the engine's own answer
// for the inputs the steps leave, in calculation units, which the window
// must show.
#include "GlsHost.h"

#include "GlsRules.h"
#include "units/ResultValues.h"

#include <tolvex/DynArray.h>
#include <tolvex/flow_characteristic.h>

namespace vrx::gls::testing {
namespace {

// A single user action. Tab uses only `page`, Click uses `name`, and Type, Unit and Medium use
// both `name` and `text`.
struct Step {
    enum Kind { Tab, Click, Type, Unit, Medium, Reset, History, Reopen } kind;
    const char* name = "";
    const char* text = "";  // typed, the unit entry or the medium's name
    int page = 0;
};
Step Tab(int page) { return {Step::Tab, "", "", page}; }
Step Click(const char* radio) { return {Step::Click, radio}; }
Step Type(const char* field, const char* text) { return {Step::Type, field, text}; }
Step Unit(const char* label, const char* entry) { return {Step::Unit, label, entry}; }
Step Medium(const char* list, const char* name) { return {Step::Medium, list, name}; }
// Reset, History and Reopen read none of the other fields.
const Step kReset{Step::Reset};
const Step kHistory{Step::History};  // calculate, save, reset, open the saved case
const Step kReopen{Step::Reopen};    // close and open again ("FormInfo.ini")

// The engine's record of a case in calculation units (the window's
// defaults unless the row says otherwise).
TRyuryoCondInRec Gas(int32_t target, double c = 1, double q = 100) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_GAS, r.Target = target;
    r.C = c, r.b = 0.3, r.P1 = 0.5, r.P2 = 0.3, r.T = 20, r.Q = q, r.GasG = 1;
    return r;
}
// Liquid records carry no P1 or P2, matching what FillRecord sends.
TRyuryoCondInRec Liquid(int32_t target, double av = 24e-6, double dp = 0.1, double q = 10) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_LIQUID, r.Kind = 1, r.Target = target;
    r.Av = av, r.dP = dp, r.Q = q, r.LiquidG = 1;
    return r;
}
TRyuryoCondInRec Steam(int32_t target, double av = 24e-6, double q = 10) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_STEAM, r.Kind = 1, r.Target = target;
    r.P1 = 0.5, r.P2 = 0.3, r.Av = av, r.Q = q;
    return r;
}
// Takes the record by value, changes the copy and returns it, so a walk row can state a variant of
// a default in one expression.
template <class F>
TRyuryoCondInRec With(TRyuryoCondInRec r, F change) {
    change(r);
    return r;
}
// The curve buffers live until Solve returns, which covers the engine call that uses them. A
// nonzero engine return is recorded as a failure, but `out` is still returned.
double Solve(TRyuryoCondInRec r) {
    tolvex::TDynArrayF64 curveQ(kCurvePoints), curveP(kCurvePoints);
    r.Points = kCurvePoints, r.CurveQ = curveQ.data(), r.CurveP = curveP.data();
    double out = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &out), 0);
    return out;
}

// A result field showing the solved value times `factor` (S = 5 C, Av in
// 1e-6 m2, another unit) with its item's decimals.
struct Shows {
    const char* field;
    double factor;
    int decimals;
};
const Shows kGasQ{"EdtRes1_Q", 1, 3}, kGasC{"EdtRes1_C", 1, 4}, kGasS{"EdtRes1_S", 5, 4},
    kGasP1{"EdtRes1_P1", 1, 5}, kGasP2{"EdtRes1_P2", 1, 5}, kLiquidQ{"EdtRes2_Q", 1, 3},
    kLiquidAv{"EdtRes2_AV", 1e6, 4}, kLiquidDP{"EdtRes2_dP", 1, 5}, kSteamQ{"EdtRes3_Q", 1, 3},
    kSteamAv{"EdtRes3_AV", 1e6, 4}, kSteamP1{"EdtRes3_P1", 1, 5}, kSteamP2{"EdtRes3_P2", 1, 5};

struct Walk {
    const char* name;
    std::vector<Step> steps;
    TRyuryoCondInRec expected;
    std::vector<Shows> shows;
};

// Worked numbers in the rows: S 10 or 5 gives C 2 or 1, and 7.5 gives 1.5. P2 of 2 bar is 0.2. dP
// of 2 atm is 0.20265. Steam Av of 0.3 cm² is 30e-6. Steam P2 of 250 kPa is 0.25. A kPa result
// shows 1000 times the solved MPa, and an m3/min flow shows 1e-3 times it.
const Walk kWalks[] = {
    {"GasDefaults", {}, Gas(RYURYO_TARGET_Q), {kGasQ}},
    {"GasSThenC",
     {Click("RbGas_S"), Type("EdtGas_S", "5"), Click("RbGas_C"), Type("EdtGas_C", "2")},
     Gas(RYURYO_TARGET_Q, 2),
     {kGasQ}},
    {"GasSOverTheConductanceMode",
     {Click("RbGas_S"), Type("EdtGas_S", "10"), Click("RbGas_Conductance"), Click("RbGas_Flow")},
     Gas(RYURYO_TARGET_Q, 2),
     {kGasQ}},
    {"GasSOverThePages", {Click("RbGas_S"), Type("EdtGas_S", "10"), Tab(1), Tab(2), Tab(0)}, Gas(RYURYO_TARGET_Q, 2),
     {kGasQ}},
    {"GasConductanceAfterS",
     {Click("RbGas_S"), Click("RbGas_Conductance"), Type("EdtGas_Q", "300")},
     Gas(RYURYO_TARGET_C, 1, 300),
     {kGasC, kGasS}},
    {"GasP2WithS",
     {Click("RbGas_P2"), Click("RbGas_S"), Type("EdtGas_S", "10"), Type("EdtGas_Q", "500")},
     Gas(RYURYO_TARGET_P2, 2, 500),
     {kGasP2}},
    {"GasP1WithP2InBarAndBack",
     {Unit("BtnGas_P2", "n_4"), Type("EdtGas_P2", "2"), Unit("BtnGas_P2", "n_0"), Click("RbGas_P1"),
      Type("EdtGas_Q", "400")},
     With(Gas(RYURYO_TARGET_P1, 1, 400), [](TRyuryoCondInRec& r) { r.P2 = 0.2; }),
     {kGasP1}},
    {"GasHeliumInKPa",
     {Medium("CmbGas_Selection", "Helium"), Unit("BtnGas_P1", "n_1"), Unit("BtnRes1_Q", "n_0")},
     With(Gas(RYURYO_TARGET_Q), [](TRyuryoCondInRec& r) { r.GasG = 0.138; }),
     {{"EdtRes1_Q", 1e-3, 3}}},
    {"LiquidDPInAtm",
     {Tab(1), Unit("BtnLiquid_dP", "n_5"), Type("EdtLiquid_dP", "2")},
     Liquid(RYURYO_TARGET_Q, 24e-6, 0.20265),
     {kLiquidQ}},
    {"LiquidDPSoughtInKPa",
     {Tab(1), Click("RbLiquid_DiffPress"), Unit("BtnRes2_dP", "n_1")},
     Liquid(RYURYO_TARGET_DP),
     {{"EdtRes2_dP", 1000, 5}}},
    {"LiquidSeaWaterCoefficient",
     {Tab(1), Medium("CmbLiquid_Selection", "Sea water"), Click("RbLiquid_Cofficient"), Type("EdtLiquid_Q", "20")},
     With(Liquid(RYURYO_TARGET_AV, 0, 0.1, 20), [](TRyuryoCondInRec& r) { r.LiquidG = 1.025; }),
     {kLiquidAv}},
    {"SteamP2", {Tab(2), Click("RbStream_P2"), Type("EdtStream_Q", "40")}, Steam(RYURYO_TARGET_P2, 24e-6, 40),
     {kSteamP2}},
    {"SteamAvInCm2",
     {Tab(2), Unit("BtnStream_Av", "n_1"), Type("EdtStream_Av", "0.3")},
     Steam(RYURYO_TARGET_Q, 30e-6),
     {kSteamQ}},
    {"SteamResetKeepsThePage",
     {Tab(2), Click("RbStream_P1"), Type("EdtStream_Q", "40"), kReset},
     Steam(RYURYO_TARGET_Q),
     {kSteamQ}},
    {"GasResetAfterS", {Click("RbGas_S"), Type("EdtGas_S", "10"), kReset}, Gas(RYURYO_TARGET_Q), {kGasQ}},
    {"HistoryOfGasP2WithS",
     {Click("RbGas_S"), Type("EdtGas_S", "10"), Click("RbGas_P2"), Type("EdtGas_Q", "500"), kHistory},
     Gas(RYURYO_TARGET_P2, 2, 500),
     {kGasP2}},
    {"HistoryThenC",
     {Click("RbGas_S"), Type("EdtGas_S", "10"), kHistory, Click("RbGas_C"), Type("EdtGas_C", "3")},
     Gas(RYURYO_TARGET_Q, 3),
     {kGasQ}},
    {"HistoryOfLiquidDP",
     {Tab(1), Click("RbLiquid_DiffPress"), Type("EdtLiquid_Av", "30"), kHistory},
     Liquid(RYURYO_TARGET_DP, 30e-6),
     {kLiquidDP}},
    {"ReopenGasS", {Click("RbGas_S"), Type("EdtGas_S", "7.5"), kReopen}, Gas(RYURYO_TARGET_Q, 1.5), {kGasQ}},
    {"ReopenGasSThenC",
     {Click("RbGas_S"), Type("EdtGas_S", "10"), kReopen, Click("RbGas_C"), Type("EdtGas_C", "3")},
     Gas(RYURYO_TARGET_Q, 3),
     {kGasQ}},
    // A field the mode leaves out is saved empty: S is its default again.
    {"ReopenConductanceThenFlow",
     {Click("RbGas_S"), Type("EdtGas_S", "10"), Click("RbGas_Conductance"), kReopen, Click("RbGas_Flow")},
     Gas(RYURYO_TARGET_Q, 1),
     {kGasQ}},
    {"ReopenSteamCoefficient",
     {Tab(2), Click("RbStream_Coefficient"), Type("EdtStream_Q", "40"), Tab(0), Click("RbGas_S"), kReopen, Tab(2)},
     Steam(RYURYO_TARGET_AV, 0, 40),
     {kSteamAv}},
    {"ReopenSteamP1InKPa",
     {Tab(2), Unit("BtnStream_P2", "n_1"), Type("EdtStream_P2", "250"), Click("RbStream_P1"),
      Type("EdtStream_Q", "40"), kReopen},
     With(Steam(RYURYO_TARGET_P1, 24e-6, 40), [](TRyuryoCondInRec& r) { r.P2 = 0.25; }),
     {kSteamP1}},
};

// gtest prints a failing parameter by the walk's name.
void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class GlsWalk : public GlsHost, public ::testing::WithParamInterface<Walk> {
protected:
    int told = 0;  // messages the steps bring: reset questions, saved-file notices

    void Do(const Step& s) {
        switch (s.kind) {
            case Step::Tab:
                Page(s.page);
                break;
            case Step::Click:
                GlsHost::Click(s.name);
                break;
            case Step::Type:
                GlsHost::Type(s.name, QString::fromUtf8(s.text));
                break;
            case Step::Unit:
                // The unit entry is chosen on the unit label named by the step.
                host->chooseUnit(QLatin1String(s.name), QLatin1String(s.text));
                break;
            case Step::Medium:
                // The combo item is found by its visible text, and its index is passed on. A name
                // not in the list gives findText's -1.
                host->choose(QLatin1String(s.name),
                             host->find<QComboBox>(QLatin1String(s.name))->findText(QString::fromUtf8(s.text)));
                break;
            case Step::Reset:
                AnswerReset();
                break;
            // Calculate and save to walk.H70, counting the saved-file notice. Then reset (counted
            // in AnswerReset) and open the same file again. fileAnswers is replaced, not appended,
            // so each prompt gets exactly this path.
            case Step::History: {
                const QString file = path("walk.H70");
                GlsHost::Click("sbtnCalc");
                host->fileAnswers = {file};
                GlsHost::Click("skbtnSave");
                ++told;
                AnswerReset();
                host->fileAnswers = {file};
                GlsHost::Click("skbtnDispay");
                break;
            }
            case Step::Reopen:
                // The test body handles Reopen by ending the current Run, so there is nothing to
                // do here.
                break;
        }
    }
    void AnswerReset() {
        // The reset asks a question, answered Yes from the queue.
        host->answers = {QMessageBox::Yes};
        GlsHost::Click("sbtnReset");
        ++told;
    }
};

TEST_P(GlsWalk, EndsInTheEnginesAnswer) {
    const Walk& w = GetParam();
    // The expected value comes from the engine itself, before the window is opened.
    const double solved = Solve(w.expected);
    std::vector<QString> shown;
    size_t next = 0;
    bool done = false;
    // The window is run once more than the number of kReopen steps. Each Run resumes at `next`.
    while (!done) {
        Run([&] {
            for (; next < w.steps.size(); ++next) {
                if (w.steps[next].kind == Step::Reopen) {
                    // `next` moves past the Reopen step before returning, so the following Run
                    // starts at the step after it.
                    ++next;
                    return;
                }
                Do(w.steps[next]);
            }
            GlsHost::Click("sbtnCalc");
            for (const Shows& s : w.shows) {
                EXPECT_TRUE(Visible(s.field)) << s.field;
                shown.push_back(Text(s.field));
            }
            done = true;
        });
        // A failed step stops the walk instead of running the window again.
        ASSERT_FALSE(HasFailure());
    }
    ASSERT_EQ(shown.size(), w.shows.size());
    // Each shown text must equal the solved value times its factor, formatted with the item's
    // decimals.
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(),
                  frame::ShownNumber(solved * w.shows[i].factor, w.shows[i].decimals).toStdString())
            << w.shows[i].field;
    // No message but the reset questions and the notices of a saved file.
    EXPECT_EQ(host->boxes.size(), static_cast<size_t>(told)) << host->lastBox().toStdString();
}

// Each instance is named after its row, so a walk's name appears in the test name.
INSTANTIATE_TEST_SUITE_P(Sequences, GlsWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vrx::gls::testing
