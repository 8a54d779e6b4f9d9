// A number typed into a field is never lost by a switch of choice or of
// page: the field typed last (not left) keeps it through the switch away
// and back, and the calculation uses it.
#include "FormHost.h"

namespace vrx::charge::testing {
namespace {

// Uses ChargeHost as it is, with the host window, Run and the typing and clicking helpers.
class TypedThroughSwitches : public ChargeHost {};

TEST_F(TypedThroughSwitches, TheFieldTypedLastIsTheOneCalculatedAfterASwitchAwayAndBack) {
    struct Case {
        const char* name;
        int page;
        // A null text means the field is clicked rather than typed, as RbD_S is in the discharge
        // case.
        std::vector<std::pair<const char*, const char*>> typed;  // the last one not left
        std::vector<const char*> away;                           // clicked, then back
        std::function<void(TTankInOutInRec&)> record;
    };
    // In the discharge case, S of 6 is expected to reach the record as C of 1.2. In the cycle
    // case, Q21 is typed last, after the fields it sits between.
    const Case cases[] = {
        {"charge: C, to S and back",
         0,
         {{"EdtC_P0", "0.1"}, {"EdtC_V0", "5"}, {"EdtC_T", "20"}, {"EdtC_P1", "0.6"}, {"EdtC_b", "0.25"},
          {"EdtC_C", "0.8"}},
         {"RbC_S", "RbC_C"},
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.1, r.V = 5, r.T = 20, r.J_PRESS = 0.6, r.C = 0.8, r.b = 0.25;
         }},
        {"discharge: S, to C and back",
         1,
         {{"EdtD_P0", "0.5"}, {"EdtD_V0", "3"}, {"EdtD_T", "15"}, {"EdtD_P2", "0.05"}, {"EdtD_b", "0.35"},
          {"RbD_S", nullptr}, {"EdtD_S", "6"}},
         {"RbD_C", "RbD_S"},
         [](TTankInOutInRec& r) {
             r.TYPEID = 1, r.P0 = 0.5, r.V = 3, r.T = 15, r.H_PRESS = 0.05, r.C = 1.2, r.b = 0.35;
         }},
        {"tank to tank: C, to S and back",
         2,
         {{"EdtTT_P1", "0.6"}, {"EdtTT_V1", "5"}, {"EdtTT_P2", "0.1"}, {"EdtTT_V2", "8"}, {"EdtTT_T", "25"},
          {"EdtTT_b", "0.3"}, {"EdtTT_C", "0.5"}},
         {"RbTT_S", "RbTT_C"},
         [](TTankInOutInRec& r) {
             r.TYPEID = 2, r.P0 = 0.6, r.V = 5, r.P0B = 0.1, r.VB = 8, r.T = 25, r.C = 0.5, r.b = 0.3;
         }},
        {"cycle: Q21, to C2 and back",
         3,
         {{"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_Q1", "150"}, {"EdtCD_P1", "0.6"},
          {"EdtCD_P2", "0"}, {"EdtCD_Q22", "100"}, {"EdtCD_ON1", "5"}, {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"},
          {"EdtCD_OFF2", "3"}, {"EdtCD_Q21", "300"}},
         {"RbCD_C2", "RbCD_Q21"},
         [](TTankInOutInRec& r) {
             r.TYPEID = 3, r.P0 = 0.4, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
             r.SupplyByC = 0, r.Q1 = 150, r.ExhaustByC = 0, r.Q21 = 300, r.Q22 = 100;
             r.On1TimeQ = 5, r.Off1Time = 4, r.On2TimeQ = 6, r.Off2Time = 3;
         }},
        {"charge: b, to the discharge page and back",
         0,
         {{"EdtC_P0", "0.1"}, {"EdtC_V0", "5"}, {"EdtC_T", "20"}, {"EdtC_P1", "0.6"}, {"EdtC_C", "0.8"},
          {"EdtC_b", "0.25"}},
         {},
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.1, r.V = 5, r.T = 20, r.J_PRESS = 0.6, r.C = 0.8, r.b = 0.25;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine runs on the expected record first, and its results become the pairs that the
        // grid must show.
        EngineRun engine;
        c.record(engine.r);
        ASSERT_EQ(engine.run(), 0);
        const std::vector<std::pair<double, double>> expected = ResultPairs(engine.r);
        std::vector<std::pair<double, double>> shown;
        QString last;
        // The session opens the case's page, types or clicks each entry in order, then switches
        // away and back. An empty `away` list instead switches to the next page, with % 4 wrapping
        // page 3 to 0, and returns.
        Run([&] {
            host->chooseTab("PageControl1", c.page);
            for (const auto& [field, text] : c.typed)
                if (text)
                    Type(field, QString::fromLatin1(text));
                else
                    Click(field);
            for (const char* radio : c.away)
                Click(radio);
            if (c.away.empty()) {
                host->chooseTab("PageControl1", (c.page + 1) % 4);
                host->chooseTab("PageControl1", c.page);
            }
            // The last field's text is read before calculating, so a switch that dropped or
            // rewrote it fails here as well as in the results.
            last = Text(c.typed.back().first);
            Click("BtnCalculation");
            auto* g = host->find<QTableWidget>("StringGridResult");
            // Grid columns 1 and 2 hold the two values of each row. A missing grid leaves `shown`
            // empty, and the size check below then fails.
            for (int r = 0; g && r < g->rowCount(); ++r)
                shown.emplace_back(Number("StringGridResult", 1, r), Number("StringGridResult", 2, r));
        });
        // Any message box, such as a pressure-check error, fails the case. The last box's text is
        // printed.
        EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
        EXPECT_EQ(last, c.typed.back().second);
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t r = 0; r < shown.size(); ++r) {
            // The tolerance 0.0005 is half the last of the three decimals the grid shows.
            EXPECT_NEAR(shown[r].first, expected[r].first, 0.0005) << r;
            EXPECT_NEAR(shown[r].second, expected[r].second, 0.0005) << r;
        }
        // Boxes are cleared so that the next case starts with none.
        host->boxes.clear();
    }
}

}  // namespace
}  // namespace vrx::charge::testing
