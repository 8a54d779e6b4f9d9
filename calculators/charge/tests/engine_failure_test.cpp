// What the tank charge window says when the engine refuses a case that the
// items' limits let through: the engine's code, and what it refused in
// the user's words; the input page stays, and the next case the engine
// can calculate goes to the result page.
#include "FormHost.h"

namespace vrx::charge::testing {
namespace {

class ChargeEngineFailure : public ChargeHost {};

// A discharge's estimated time takes the logarithm of (P0 + 0.1) b /
// (P2 + 0.1): with b at its lower bound 0 there is none. Every other
// case of the window's limits the engine calculates.
TEST_F(ChargeEngineFailure, ADischargeWithACriticalPressureRatioOfZeroIsToldInWords) {
    std::vector<int> pages;
    Run([&] {
        host->chooseTab("PageControl1", 1);
        Type("EdtD_b", "0");
        Click("BtnCalculation");
        pages.push_back(PageIndex("Notebook1"));
        Type("EdtD_b", "0.001");
        Click("BtnCalculation");
        pages.push_back(PageIndex("Notebook1"));
    });
    ASSERT_EQ(host->boxes.size(), 1u) << host->lastBox().toStdString();
    EXPECT_EQ(host->boxes[0].text, "ErrorCode=-1\nA discharge cannot be calculated with a critical pressure ratio b of "
                                   "0. Enter b above 0.");
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace vrx::charge::testing
