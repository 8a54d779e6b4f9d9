// The flow Q of the flow window, typed and sought, is free air: its units
// are named "(ANR)" in every language, convert as the plain flow units do
// (1 dm3 = 0.001 m3, 1 ft3 = 0.028316846592 m3, 1 h = 60 min), and a case
// saved while they were named without "(ANR)" still means the same flow.
#include "FormHost.h"
#include "persist/HistoryFiles.h"
#include "units/ResultValues.h"

#include <tolvex/DynArray.h>
#include <tolvex/flow_characteristic.h>

#include <QMessageBox>

namespace vrx::flow::testing {
namespace {

// The engine's answer for the defaults of the window (C 1, b 0.3, P1 0.5,
// P2 0.3, T 20) with the flow `q` in dm3/min (ANR), for `target`.
double Engine(int target, double q) {
    tolvex::TDynArrayF64 curveQ(500), curveP(500);
    TRyuryoCondInRec r{};
    r.Target = target;
    r.C = 1, r.b = 0.3, r.P1 = 0.5, r.P2 = 0.3, r.T = 20, r.Q = q;
    r.Points = 500, r.CurveQ = curveQ.data(), r.CurveP = curveP.data();
    double result = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &result), 0);
    return result;
}

// dm3/min (ANR) in unit 0 to 6 of the free-air flow, by hand.
constexpr double kFoot3 = 0.028316846592;  // m3
double InUnit(double dm3PerMin, int unit) {
    const double m3PerMin = dm3PerMin / 1000;
    const double perUnit[] = {1, 0.001, 0.001, 60, 1.0 / 60, kFoot3, kFoot3 / 60};  // m3/min
    return m3PerMin / perUnit[unit];
}

class FreeAirFlow : public FlowHost {};

// The names in three languages, the choice kept into the next opening in
// another language, and a unit chosen there named in that language.
TEST_F(FreeAirFlow, TheFlowUnitsAreNamedAnrInEnglishJapaneseAndGerman) {
    struct Opening {
        const char* language;
        const char* flowAtOpening;
        const char* resultAtOpening;
        const char* flowChosen;  // after choosing unit 1 (litres)
    };
    const Opening openings[] = {
        {"English", "dm³/min(ANR)", "dm³/min(ANR)", "L/min(ANR)"},
        {"Japanese", "L/min(ANR)", "m³/h(ANR)", "L/min(ANR)"},
        {"German", "l/min(ANR)", "m³/h(ANR)", "l/min(ANR)"},
    };
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QStringList seen;
        Run([&] {
            seen << Label("BtnQ") << Label("BtnRes_Q");
            Click("RbQ");
            host->chooseUnit("BtnRes_Q", "n_4");  // m3/h, kept for the next opening
            Click("RbP1");  // Q becomes an input
            host->chooseUnit("BtnQ", "n_1");
            seen << Label("BtnQ");
        });
        EXPECT_EQ(seen, (QStringList{QString::fromUtf8(o.flowAtOpening), QString::fromUtf8(o.resultAtOpening),
                                     QString::fromUtf8(o.flowChosen)}))
            << o.language;
    }
}

// A typed flow goes through every unit and back to the text it was typed
// as; each unit shows the number worked by hand.
TEST_F(FreeAirFlow, ATypedFlowConvertsAsThePlainFlowUnits) {
    const double typed = 250;  // dm3/min (ANR)
    QStringList shown, names;
    Run([&] {
        Click("RbP2");
        Type("EdtQ", "250");
        for (int unit : {0, 1, 3, 4, 5, 6, 2}) {
            host->chooseUnit("BtnQ", QStringLiteral("n_%1").arg(unit));
            shown << Text("EdtQ");
            names << Label("BtnQ");
        }
    });
    QStringList expected;
    for (int unit : {0, 1, 3, 4, 5, 6})
        expected << frame::ShownNumber(InUnit(typed, unit), 3);
    expected << "250";
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(expected, (QStringList{"0.25", "250", "0.004167", "15", "8.829", "529.72", "250"}));
    EXPECT_EQ(names, (QStringList{"m³/min(ANR)", "L/min(ANR)", "m³/s(ANR)", "m³/h(ANR)", "ft³/min(ANR)",
                                  "ft³/h(ANR)", "dm³/min(ANR)"}));
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The flow typed in m3/h(ANR) and the flow sought shown in ft3/h(ANR):
// the engine's answers for the flow in dm3/min.
TEST_F(FreeAirFlow, TheCalculationTakesAndGivesTheFlowInTheChosenUnit) {
    QString p2, q;
    Run([&] {
        Click("RbP2");
        host->chooseUnit("BtnQ", "n_4");  // m3/h: 15 is 250 dm3/min
        Type("EdtQ", "15");
        Click("sbtnCalc");
        p2 = Text("EdtRes_P2");
        Click("RbQ");
        host->chooseUnit("BtnRes_Q", "n_6");  // ft3/h
        Click("sbtnCalc");
        q = Text("EdtRes_Q");
    });
    EXPECT_EQ(p2, frame::ShownNumber(Engine(RYURYO_TARGET_P2, 250), 4));
    EXPECT_EQ(q, frame::ShownNumber(InUnit(Engine(RYURYO_TARGET_Q, 0), 6), 3));
    EXPECT_EQ(q, "649.777");  // 306.6607512 dm3/min x 60 / 28.316846592
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A case saved before the flow units were named "(ANR)": its labels name
// them plainly, by the same unit numbers. It opens with the same flow in
// the same unit, named "(ANR)", and the same result; so does the next
// opening of the window.
TEST_F(FreeAirFlow, ACaseSavedWithThePlainNamesOpensWithTheSameFlow) {
    const QString file = path("before.H13");
    QString savedQ, savedP2, openedQ, openedUnit, openedP2, reopenedQ, reopenedUnit;
    Run([&] {
        Click("RbP2");
        host->chooseUnit("BtnQ", "n_4");  // m3/h
        Type("EdtQ", "15");
        Click("sbtnCalc");
        savedQ = Text("EdtQ");
        savedP2 = Text("EdtRes_P2");
        host->fileAnswers = {file};
        Click("skbtnSave");
    });
    // The file as it was written before: the unit names without "(ANR)".
    QByteArray bytes = vrx::testing::ReadBytes(file);
    frame::UnscrambleBytes(bytes);
    ASSERT_TRUE(bytes.contains(QByteArray("BtnQ.Caption=m³/h(ANR)")));
    ASSERT_TRUE(bytes.contains(QByteArray("BtnQ.UnitItem=4")));
    bytes.replace("(ANR)", "");
    frame::ScrambleBytes(bytes);
    folder->write(QStringLiteral("before.H13"), bytes);

    Run([&] {
        host->answers = {QMessageBox::Yes};
        Click("sbtnReset");
        Click("RbP2");
        host->chooseUnit("BtnQ", "n_2");  // dm3/min, not the case's unit
        host->fileAnswers = {file};
        Click("skbtnDispay");
        openedQ = Text("EdtQ");
        openedUnit = Label("BtnQ");
        openedP2 = Text("EdtRes_P2");
    });
    Run([&] {
        reopenedQ = Text("EdtQ");
        reopenedUnit = Label("BtnQ");
    });
    EXPECT_EQ(savedQ, "15");
    EXPECT_EQ(openedQ, savedQ);
    EXPECT_EQ(openedUnit, QString::fromUtf8("m³/h(ANR)"));
    EXPECT_EQ(openedP2, savedP2);
    EXPECT_EQ(openedP2, frame::ShownNumber(Engine(RYURYO_TARGET_P2, 250), 4));
    EXPECT_EQ(reopenedQ, savedQ);
    EXPECT_EQ(reopenedUnit, openedUnit);
    QStringList boxes;
    for (const auto& b : host->boxes)
        boxes << b.text;
    // Nothing refused or told but the saving and the question of Reset.
    EXPECT_EQ(boxes, (QStringList{"The history file has been saved.\n" + file, "Set every input back to its default value?"}));
}

}  // namespace
}  // namespace vrx::flow::testing
