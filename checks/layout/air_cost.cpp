// The air cost window: its page after Calculate and its print dialog, and
// its result field holding a long cost.
#include "LayoutTour.h"

extern "C" void ShowCompressedAirCostForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using AirCost = LayoutTour;

TEST_F(AirCost, WindowAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint2_1"});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowCompressedAirCostForm, "frmCompressedAirCost", {"sbtnCalc", "skbtnPrint"});
    expectClean({"frmCompressedAirCost", "frmPrint2_1"});
}

// Long costs: near 1e9 per m3 with its decimals (999 999.99 thousand a
// year over 1.03 m3), and the longest the inputs allow (every yearly cost
// at its top, 10 000 000 thousand, over 3 m3: 13 333 333 333.3333).
TEST_F(AirCost, ALongCostShowsWhole) {
    const struct {
        const char* costs[4];
        const char* air;
        const char* shown;
    } cases[] = {
        {{"250000", "250000", "250000", "249999.99"}, "1.03", "970873776.699"},
        {{"10000000", "10000000", "10000000", "10000000"}, "3", "13333333333.3333"},
    };
    host->closeButton = QStringLiteral("skbtnMain");
    everySituation([&] {
        host->run(ShowCompressedAirCostForm, QStringLiteral("frmCompressedAirCost"), [&] {
            for (const auto& c : cases) {
                for (int i = 0; i < 4; ++i)
                    host->type(QStringLiteral("ComboBox%1").arg(i + 1), QString::fromLatin1(c.costs[i]));
                host->type(QStringLiteral("ComboBox5"), QString::fromLatin1(c.air));
                host->click(QStringLiteral("sbtnCalc"));
                EXPECT_EQ(host->text(QStringLiteral("edtValueM3")), QString::fromLatin1(c.shown))
                    << situation.name().toStdString();
                look();
            }
        });
    });
    expectClean({"frmCompressedAirCost"});
}

}  // namespace
}  // namespace vrx::layout
