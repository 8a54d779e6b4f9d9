// A number typed into a field is never lost by a switch of the target or
// of C and S: the field typed last (not left) keeps it through the switch
// away and back, and the calculation uses it.
#include "FormHost.h"

namespace vrx::flow::testing {
namespace {

class TypedThroughSwitches : public FlowHost {};

// The flow target with the defaults (P1 0.5, P2 0.3, C 1, b 0.3, T 20) but
// for the one field typed.
TEST_F(TypedThroughSwitches, TheFieldTypedLastIsTheOneCalculatedAfterASwitchAwayAndBack) {
    struct Case {
        const char* field;
        const char* text;
        const char* away;  // then back to the flow target, C given
        double c = 1, b = 0.3, p1 = 0.5, p2 = 0.3, t = 20;
    };
    std::vector<Case> cases = {
        {"EdtB", "0.4", "RbP1"},  {"EdtT", "40", "RbConductance"}, {"EdtC", "2", "RbS"},
        {"EdtP2", "0.2", "RbP2"}, {"EdtP1", "0.6", "RbP1"},        {"EdtC", "3", "RbConductance"},
    };
    cases[0].b = 0.4;
    cases[1].t = 40;
    cases[2].c = 2;
    cases[3].p2 = 0.2;
    cases[4].p1 = 0.6;
    cases[5].c = 3;
    std::vector<QString> shown;
    std::vector<double> got;
    Run([&] {
        for (const Case& c : cases) {
            TypeLast({{"EdtP1", "0.5"}, {"EdtP2", "0.3"}, {"EdtC", "1"}, {"EdtB", "0.3"}, {"EdtT", "20"}}, c.field,
                     c.text);
            Click(c.away);
            Click("RbQ");
            Click("RbC");
            shown.push_back(Text(c.field));
            Calculate();
            got.push_back(FieldNumber("EdtRes_Q"));
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(shown[i], c.text) << c.field << " over " << c.away;
        EXPECT_NEAR(got[i], FlowThrough(c.c, c.b, c.p1, c.p2, c.t), 0.0005 + 1e-9) << c.field << " over " << c.away;
    }
}

}  // namespace
}  // namespace vrx::flow::testing
