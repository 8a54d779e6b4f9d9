// The gas flow of the GLS window, typed and sought, is free air: its units
// are named "(ANR)" in every language (the liquid's flow is not), convert
// as the plain flow units do (1 dm3 = 0.001 m3, 1 ft3 = 0.028316846592 m3,
// 1 h = 60 min), and a case saved while they were named without "(ANR)"
// still means the same flow.
#include "GlsHost.h"
#include "persist/HistoryFiles.h"
#include "units/ResultValues.h"

#include <tolvex/DynArray.h>
#include <tolvex/flow_characteristic.h>

namespace vrx::gls::testing {
namespace {

// The engine's answer for the gas defaults of the window (G 1, C 1, b 0.3,
// P1 0.5, P2 0.3, T 20) with the flow `q` in dm3/min (ANR), for `target`.
double Engine(int target, double q) {
    tolvex::TDynArrayF64 curveQ(500), curveP(500);
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_GAS;
    r.Target = target;
    r.C = 1, r.b = 0.3, r.P1 = 0.5, r.P2 = 0.3, r.T = 20, r.Q = q, r.GasG = 1;
    r.Points = 500, r.CurveQ = curveQ.data(), r.CurveP = curveP.data();
    double result = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &result), 0);
    return result;
}

// dm3/min (ANR) in unit 0 to 6 of the free-air flow, by hand.
constexpr double kFoot3 = 0.028316846592;  // m3
double InUnit(double dm3PerMin, int unit) {
    const double perUnit[] = {1, 0.001, 0.001, 60, 1.0 / 60, kFoot3, kFoot3 / 60};  // m3/min
    return dm3PerMin / 1000 / perUnit[unit];
}

class FreeAirFlow : public GlsHost {};

// The names in three languages; a unit chosen in one is named in the
// language of the next opening.
TEST_F(FreeAirFlow, TheGasFlowUnitsAreNamedAnrInEnglishJapaneseAndGerman) {
    struct Opening {
        const char* language;
        const char* gasFlow;
        const char* gasResult;
        const char* liquidFlow;
        const char* gasFlowChosen;  // after choosing unit 1 (litres)
    };
    const Opening openings[] = {
        {"English", "dm³/min(ANR)", "dm³/min(ANR)", "L/min", "L/min(ANR)"},
        {"Japanese", "L/min(ANR)", "ft³/min(ANR)", "L/min", "L/min(ANR)"},
        {"German", "l/min(ANR)", "ft³/min(ANR)", "l/min", "l/min(ANR)"},
    };
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QStringList seen;
        Run([&] {
            seen << Label("BtnGas_Q") << Label("BtnRes1_Q") << Label("BtnLiquid_Q");
            Click("RbGas_Flow");
            host->chooseUnit("BtnRes1_Q", "n_5");  // ft3/min, kept for the next opening
            Click("RbGas_P2");  // Q becomes an input
            host->chooseUnit("BtnGas_Q", "n_1");
            seen << Label("BtnGas_Q");
        });
        EXPECT_EQ(seen, (QStringList{QString::fromUtf8(o.gasFlow), QString::fromUtf8(o.gasResult),
                                     QString::fromUtf8(o.liquidFlow), QString::fromUtf8(o.gasFlowChosen)}))
            << o.language;
    }
}

// The gas flow typed in ft3/min(ANR) for the upstream pressure, shown in
// litres and back as typed, and the gas flow sought in m3/min(ANR): the
// engine's answers for the flow in dm3/min.
TEST_F(FreeAirFlow, TheGasFlowInOtherUnitsGivesTheEnginesAnswers) {
    const double typed = 10 * kFoot3 * 1000;  // 10 ft3/min in dm3/min
    QString p1, inLitres, back, p1Again, q;
    Run([&] {
        Click("RbGas_P1");
        host->chooseUnit("BtnGas_Q", "n_5");  // ft3/min
        Type("EdtGas_Q", "10");
        Click("sbtnCalc");
        p1 = Text("EdtRes1_P1");
        host->chooseUnit("BtnGas_Q", "n_1");  // L/min
        inLitres = Text("EdtGas_Q");
        host->chooseUnit("BtnGas_Q", "n_5");
        back = Text("EdtGas_Q");
        Click("sbtnCalc");
        p1Again = Text("EdtRes1_P1");
        Click("RbGas_Flow");
        host->chooseUnit("BtnRes1_Q", "n_0");  // m3/min
        Click("sbtnCalc");
        q = Text("EdtRes1_Q");
    });
    EXPECT_EQ(p1, frame::ShownNumber(Engine(RYURYO_TARGET_P1, typed), 5));
    EXPECT_EQ(inLitres, frame::ShownNumber(InUnit(typed, 1), 3));
    EXPECT_EQ(inLitres, "283.168");
    EXPECT_EQ(back, "10");
    EXPECT_EQ(p1Again, p1);
    EXPECT_EQ(q, frame::ShownNumber(InUnit(Engine(RYURYO_TARGET_Q, 0), 0), 3));
    EXPECT_EQ(q, "0.3067");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A case saved before the gas flow units were named "(ANR)", handed over
// by the history browser: its labels name the units plainly, by the same
// unit numbers. The window opens on it with the same flow in the same
// unit, named "(ANR)", and the same result.
TEST_F(FreeAirFlow, ACaseWithThePlainNamesHandedOverOpensWithTheSameGasFlow) {
    const QString file = path("before.H70");
    QString savedQ, savedP2, openedQ, openedUnit, openedP2;
    Run([&] {
        Click("RbGas_P2");
        host->chooseUnit("BtnGas_Q", "n_4");  // m3/h
        Type("EdtGas_Q", "15");
        Click("sbtnCalc");
        savedQ = Text("EdtGas_Q");
        savedP2 = Text("EdtRes1_P2");
        host->fileAnswers = {file};
        Click("skbtnSave");
        Click("RbGas_Flow");  // the window is left on another mode
    });
    // The case as it was written before: the unit names without "(ANR)".
    QByteArray bytes = vrx::testing::ReadBytes(file);
    frame::UnscrambleBytes(bytes);
    ASSERT_TRUE(bytes.contains(QByteArray("BtnGas_Q.Caption=m³/h(ANR)")));
    ASSERT_TRUE(bytes.contains(QByteArray("BtnGas_Q.UnitItem=4")));
    bytes.replace("(ANR)", "");
    ASSERT_TRUE(frame::WriteHistoryHandOver(bytes));

    Run([&] {
        openedQ = Text("EdtGas_Q");
        openedUnit = Label("BtnGas_Q");
        openedP2 = Text("EdtRes1_P2");
    });
    EXPECT_EQ(savedQ, "15");
    EXPECT_EQ(openedQ, savedQ);
    EXPECT_EQ(openedUnit, QString::fromUtf8("m³/h(ANR)"));
    EXPECT_EQ(openedP2, savedP2);
    EXPECT_EQ(openedP2, frame::ShownNumber(Engine(RYURYO_TARGET_P2, 250), 5));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
}

}  // namespace
}  // namespace vrx::gls::testing
