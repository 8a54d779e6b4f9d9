// What the pipe selection window says when the engine refuses a circuit
// that the items' limits let through: the engine's code, and what it
// refused in the user's words; the window stays on the input page, and
// the same window then calculates a circuit the supply can feed.
#include "PipeHost.h"

namespace vrx::pipesel::testing {
namespace {

const QString kSupplyTooLow = QStringLiteral(
    "ErrorCode=-1\nThe supply pressure is too low for the nozzles. The nozzle inlet pressure (given, or the one the "
    "impinging pressure needs at this distance) must be below the supply pressure, and with a regulator below 90 % "
    "of the supply pressure less 0.1 MPa. Raise the supply pressure or lower the nozzle inlet or impinging "
    "pressure.");
const QString kIndexNotMet = QStringLiteral(
    "ErrorCode=-101\nThe required index cannot be met at this supply pressure: with piping of this conductance "
    "ratio, or with this pressure drop, the nozzles would not get their pressure. Require a larger conductance "
    "ratio or a smaller pressure drop, or raise the supply pressure.");

class PipeEngineFailure : public PipeHost {};

// The circuit has for the nozzles the supply pressure Pin, or with a
// regulator 0.9 x supply - 0.1; the engine refuses a nozzle pressure P4 of
// at least Pin (given, or derived from the impinging pressure P5 at a
// distance of x = L / d of at least 5: P4 = P5 (0.14 x + 0.3)^2).
TEST_F(PipeEngineFailure, NozzlesNeedingWhatTheSupplyCannotGiveAreToldInWords) {
    const struct {
        const char* what;
        const char* supply;
        bool regulator;
        const char* nozzle;  // the nozzle pressure, or null for the impinging pressure
        const char* impinging;
    } cases[] = {
        // Pin = 0.9 x 0.1 - 0.1 = -0.01 < 0.3.
        {"the supply at its lower bound, with a regulator", "0.1", true, "0.3", nullptr},
        // Pin = 0.1 < 0.3.
        {"the supply at its lower bound, no regulator", "0.1", false, "0.3", nullptr},
        // Pin = 0.3 = P4.
        {"a nozzle pressure equal to the supply", "0.3", false, "0.3", nullptr},
        // Pin = 0.9 x 0.5 - 0.1 = 0.35 < 0.4.
        {"less than the regulator leaves", "0.5", true, "0.4", nullptr},
        // L 20, d 2: x = 10, P4 = 0.1 x 1.7^2 = 0.289 > 0.25.
        {"the impinging pressure at this distance", "0.25", false, nullptr, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->boxes.clear();
        QString page, pageAfter;
        Run([&] {
            Click(c.regulator ? "RbUsed" : "RbNotUsed");
            if (c.nozzle) {
                Click("RbNozzle");
                Type("EdtNozzle", c.nozzle);
            } else {
                Click("RbImping");
                Type("EdtImping", c.impinging);
                Type("EdtL", "20");
                Type("EdtDiameter", "2");
            }
            Type("EdtSupply", c.supply);
            Click("BtnCalculation");
            page = Page();
            // A supply that feeds them: 0.9 x 1.5 - 0.1 = 1.25 and more.
            Type("EdtSupply", "1.5");
            Click("BtnCalculation");
            pageAfter = Page();
        });
        ASSERT_GE(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].text, kSupplyTooLow);
        EXPECT_EQ(host->boxes.size(), 1u) << host->lastBox().toStdString();
        EXPECT_EQ(page, "Input");
        EXPECT_EQ(pageAfter, "Step");
    }
}

// The required ratio a must exceed the ratio r the supply needs: with a
// regulator at 0.5 MPa (Pin 0.35) and P4 0.3 (choked nozzles, as 0.1 /
// 0.4 <= 0.5), r = 0.5 sqrt(0.4 / 0.05) = 1.414; a ratio of 1, or a drop
// of 0.06 (a = 0.5 sqrt(0.4 / 0.06) = 1.291), does not.
TEST_F(PipeEngineFailure, ARequiredIndexTheSupplyCannotMeetIsToldInWords) {
    std::vector<QString> pages;
    Run([&] {
        Click("RbNozzle");
        Type("EdtNozzle", "0.3");
        Type("EdtSupply", "0.5");
        Type("EdtCond", "1");
        Click("BtnCalculation");
        pages.push_back(Page());
        Click("RbPressure");
        Type("EdtPressure", "0.06");
        Click("BtnCalculation");
        pages.push_back(Page());
        // 0.04: a = 0.5 sqrt(10) = 1.581 > r.
        Type("EdtPressure", "0.04");
        Click("BtnCalculation");
        pages.push_back(Page());
    });
    ASSERT_EQ(host->boxes.size(), 2u) << host->lastBox().toStdString();
    EXPECT_EQ(host->boxes[0].text, kIndexNotMet);
    EXPECT_EQ(host->boxes[1].text, kIndexNotMet);
    EXPECT_EQ(pages, (std::vector<QString>{"Input", "Input", "Step"}));
}

}  // namespace
}  // namespace vrx::pipesel::testing
