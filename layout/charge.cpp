// The charge window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowChargeCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Charge = LayoutTour;

TEST_F(Charge, WindowAndPrintDialog) {
    lookAtDialogs({{"frmPrint1_6", "btnClose"}});
    tour(ShowChargeCaclForm, "ChargeCaclForm", {"sbtnCalc", "skbtnPrint"});
    expectClean({"ChargeCaclForm"});
}

}  // namespace
}  // namespace vrx::layout
