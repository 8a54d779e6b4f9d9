// The supply flow Q1 and the consumption flows Q21 and Q22 of the charge
// and discharge cycle are free air: their units are named "(ANR)" in every
// language, as the other calculators' free-air flows are, and a case, the
// remembered inputs and the unit choices written while they were named
// plainly still mean the same flows (units are kept by number).
#include "FormHost.h"

#include "testhost/HistoryFileText.h"

#include <QFile>

namespace vrx::charge::testing {
namespace {

class FreeAirFlow : public ChargeHost {
protected:
    // The cycle with flows, the flows as typed; Q1 in m3/h(ANR): 6 is
    // 100 dm3/min, Q21 in L/min(ANR): 200 is 200 dm3/min.
    void EnterCycle() {
        host->chooseTab("PageControl1", 3);
        ChooseUnit("BtnCD_Q1", "n_4");
        ChooseUnit("BtnCD_Q21", "n_1");
        for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
                 {"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_Q1", "6"},
                 {"EdtCD_P1", "0.6"}, {"EdtCD_Q21", "200"}, {"EdtCD_P2", "0"}, {"EdtCD_Q22", "100"},
                 {"EdtCD_ON1", "5"}, {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"}, {"EdtCD_OFF2", "3"}})
            Type(QString::fromLatin1(field), QString::fromLatin1(text));
    }
    QStringList FlowLabels() const { return {Label("BtnCD_Q1"), Label("BtnCD_Q21"), Label("BtnCD_Q22")}; }
    QStringList FlowTexts() const { return {Text("EdtCD_Q1"), Text("EdtCD_Q21"), Text("EdtCD_Q22")}; }
    QStringList Results() const {
        QStringList out;
        for (const QStringList& row : Rows())
            out << row[0] << row[1];
        return out;
    }
    // The engine's results of the cycle above, the flows in dm3/min (ANR).
    static std::vector<double> EngineResults() {
        EngineRun engine;
        TTankInOutInRec& r = engine.r;
        r.TYPEID = 3, r.P0 = 0.4, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
        r.SupplyByC = 0, r.Q1 = 100, r.ExhaustByC = 0, r.Q21 = 200, r.Q22 = 100;
        r.On1TimeQ = 5, r.Off1Time = 4, r.On2TimeQ = 6, r.Off2Time = 3;
        EXPECT_EQ(engine.run(), 0);
        std::vector<double> out;
        for (const auto& [iso, adia] : ResultPairs(r))
            out.insert(out.end(), {iso, adia});
        return out;
    }
    // The shown results against the engine's, to the three places shown.
    static void ExpectEngineResults(const QStringList& shown) {
        const std::vector<double> expected = EngineResults();
        ASSERT_EQ(static_cast<size_t>(shown.size()), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(Number(shown[static_cast<int>(i)]), expected[i], 0.0005) << i;
    }
    // Every "(ANR)" taken out of a file, as it was written before.
    static void WithoutAnr(const QString& file, bool history) {
        QByteArray bytes = history ? vrx::testing::ReadHistoryFile(file) : vrx::testing::ReadBytes(file);
        ASSERT_TRUE(bytes.contains("(ANR)")) << file.toStdString();
        bytes.replace("(ANR)", "");
        if (history) {
            ASSERT_TRUE(vrx::testing::WriteHistoryFile(file, bytes));
            return;
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// The names in four languages; the units chosen in one opening are kept
// into the next and named in its language.
TEST_F(FreeAirFlow, TheFlowsOfTheCycleAreNamedAnrInEveryLanguage) {
    struct Opening {
        const char* language;
        QStringList atOpening;
    };
    const Opening openings[] = {
        {"English", {"dm³/min(ANR)", "dm³/min(ANR)", "dm³/min(ANR)"}},
        {"German", {"l/min(ANR)", "m³/h(ANR)", "dm³/min(ANR)"}},
        {"Japanese", {"L/min(ANR)", "m³/h(ANR)", "dm³/min(ANR)"}},
        {"Russian", {"л/мин(ANR)", "м³/ч(ANR)", "дм³/мин(ANR)"}},
    };
    bool first = true;
    for (const Opening& o : openings) {
        vrx::testing::UseLanguage(QLatin1String(o.language));
        QStringList seen;
        Run([&] {
            host->chooseTab("PageControl1", 3);
            seen = FlowLabels();
            if (first) {
                ChooseUnit("BtnCD_Q1", "n_1");  // litres, kept for the next openings
                ChooseUnit("BtnCD_Q21", "n_4");  // m3/h
            }
        });
        first = false;
        EXPECT_EQ(seen, o.atOpening) << o.language;
    }
}

// The flows typed in other units give the engine's answer for them in
// dm3/min (ANR).
TEST_F(FreeAirFlow, TheCycleTakesTheFlowsInTheChosenUnits) {
    QStringList results;
    Run([&] {
        EnterCycle();
        Click("BtnCalculation");
        results = Results();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ExpectEngineResults(results);
}

// A case saved while the flows were named plainly: the history file, and
// the remembered inputs and unit choices of the window. Each opens with the
// same flows in the same units, named "(ANR)", and the same results.
TEST_F(FreeAirFlow, ACaseSavedWithThePlainNamesOpensWithTheSameFlows) {
    const QString file = path("before.H15");
    QStringList saved, savedTexts;
    Run([&] {
        EnterCycle();
        Click("BtnCalculation");
        saved = Results();
        savedTexts = FlowTexts();
        host->fileAnswers = {file};
        Click("BtnSave");
    });
    WithoutAnr(file, true);
    WithoutAnr(path("FormInfo.ini"), false);
    WithoutAnr(path("Index.ini"), false);
    // Index.ini before: the plain names by number.
    ASSERT_TRUE(vrx::testing::ReadBytes(path("Index.ini")).contains("m³/h##"));

    QStringList remembered, rememberedTexts, opened, openedTexts, openedResults;
    Run([&] {
        host->chooseTab("PageControl1", 3);
        remembered = FlowLabels();
        rememberedTexts = FlowTexts();
        // Another case in front, then the file.
        ChooseUnit("BtnCD_Q1", "n_2");
        Type("EdtCD_Q1", "50");
        host->fileAnswers = {file};
        Click("BtnDispay");
        Click("BtnReturn");
        opened = FlowLabels();
        openedTexts = FlowTexts();
        Click("BtnCalculation");
        openedResults = Results();
    });
    const QStringList named{"m³/h(ANR)", "L/min(ANR)", "dm³/min(ANR)"};
    EXPECT_EQ(savedTexts, (QStringList{"6", "200", "100"}));
    EXPECT_EQ(remembered, named);
    EXPECT_EQ(rememberedTexts, savedTexts);
    EXPECT_EQ(opened, named);
    EXPECT_EQ(openedTexts, savedTexts);
    ExpectEngineResults(saved);
    EXPECT_EQ(openedResults, saved);
    QStringList boxes;
    for (const auto& b : host->boxes)
        boxes << b.text;
    EXPECT_EQ(boxes, QStringList{"The history file has been saved.\n" + file});
}

}  // namespace
}  // namespace vrx::charge::testing
