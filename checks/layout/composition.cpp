// The composition window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowCompositionCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Composition = LayoutTour;

TEST_F(Composition, WindowAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint1_5"});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowCompositionCaclForm, "CompositionCaclForm", {"sbtnCalc", "skbtnPrint"});
    expectClean({"CompositionCaclForm", "frmPrint1_5"});
}

}  // namespace
}  // namespace vrx::layout
