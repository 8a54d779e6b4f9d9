// A number typed into a field is never lost by a switch of mode, of C or
// S, or of page: the field typed last (not left) keeps it through the
// switch away and back, and the calculation uses it.
#include "GlsHost.h"

namespace vrx::gls::testing {
namespace {

class TypedThroughSwitches : public GlsHost {};

// The gas flow mode with the page's defaults (P1 0.5, P2 0.3, C 1, b 0.3,
// T 20) but for the one field typed.
TEST_F(TypedThroughSwitches, TheFieldTypedLastIsTheOneCalculatedAfterASwitchAwayAndBack) {
    struct Case {
        const char* name;
        const char* field;
        const char* text;
        std::vector<std::function<void()>> away;  // then back to C given, flow mode, gas page
        double c = 1, b = 0.3, p1 = 0.5, p2 = 0.3, t = 20;
    };
    const auto click = [this](const char* radio) { return [this, radio] { Click(radio); }; };
    const auto page = [this](int p) { return [this, p] { Page(p); }; };
    std::vector<Case> cases = {
        {"C, to S given", "EdtGas_C", "2", {click("RbGas_S")}},
        {"C, to the conductance mode", "EdtGas_C", "2", {click("RbGas_Conductance")}},
        {"b, to the P1 mode", "EdtGas_B", "0.4", {click("RbGas_P1")}},
        {"T, to the liquid page", "EdtGas_T", "40", {page(1)}},
        {"P1, to the steam page", "EdtGas_P1", "0.6", {page(2)}},
        {"P2, to the P2 mode", "EdtGas_P2", "0.2", {click("RbGas_P2")}},
    };
    cases[0].c = cases[1].c = 2;
    cases[2].b = 0.4;
    cases[3].t = 40;
    cases[4].p1 = 0.6;
    cases[5].p2 = 0.2;
    std::vector<QString> shown;
    std::vector<double> got;
    Run([&] {
        for (const Case& c : cases) {
            TypeLast({{"EdtGas_P1", "0.5"}, {"EdtGas_P2", "0.3"}, {"EdtGas_C", "1"}, {"EdtGas_B", "0.3"},
                      {"EdtGas_T", "20"}},
                     c.field, c.text);
            for (const auto& step : c.away)
                step();
            Page(0);
            Click("RbGas_Flow");
            Click("RbGas_C");
            shown.push_back(Text(c.field));
            Click("sbtnCalc");
            got.push_back(FieldNumber("EdtRes1_Q"));
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(shown[i], c.text) << c.name;
        EXPECT_NEAR(got[i], GasFlow(c.c, c.b, c.p1, c.p2, c.t), 0.0005 + 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace vrx::gls::testing
