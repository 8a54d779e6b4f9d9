// The flow window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowFlowCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Flow = LayoutTour;

TEST_F(Flow, WindowAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint1_4"});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowFlowCaclForm, "FlowCaclForm", {"sbtnCalc", "skbtnPrint"});
    expectClean({"FlowCaclForm", "frmPrint1_4"});
}

}  // namespace
}  // namespace vrx::layout
