// The charge window: every mode's page and its result page, a result row's
// unit chosen by the user, and the print dialog with its report.
#include "LayoutTour.h"

extern "C" void ShowChargeCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Charge = LayoutTour;

TEST_F(Charge, EveryModeResultAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint1_6"});
    everySituation([&] {
        host->run(ShowChargeCaclForm, QStringLiteral("ChargeCaclForm"), [&] {
            look();
            for (int mode : {0, 1, 2, 3}) {
                host->chooseTab(QStringLiteral("PageControl1"), mode);
                look();
                pressAndLook("BtnCalculation");
                if (mode == 3) {
                    // The first row's pressure in the unit it starts in,
                    // chosen from its menu.
                    EXPECT_TRUE(host->chooseCellUnit(QStringLiteral("StringGridResult"), 3, 0, QStringLiteral("n_0")));
                    look();
                    pressAndLook("BtnPrint");
                }
                pressAndLook("BtnReturn");
            }
        });
    });
    expectClean({"ChargeCaclForm", "frmPrint1_6"});
}

}  // namespace
}  // namespace vrx::layout
