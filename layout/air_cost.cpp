// The air cost window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowCompressedAirCostForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using AirCost = LayoutTour;

TEST_F(AirCost, WindowAndPrintDialog) {
    lookAtDialogs({{"frmPrint2_1", "btnClose"}});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowCompressedAirCostForm, "frmCompressedAirCost", {"sbtnCalc", "skbtnPrint"});
    expectClean({"frmCompressedAirCost"});
}

}  // namespace
}  // namespace vrx::layout
