// The unit converter window.
#include "LayoutTour.h"

extern "C" void ShowUnitConversionForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Converter = LayoutTour;

TEST_F(Converter, Window) {
    // Set before the tour, which opens the window once in each situation.
    host->closeButton = QStringLiteral("sbtnBack");
    // With no presses, each of the 22 situations gives one look at the window as it opens.
    tour(ShowUnitConversionForm, "frmNewUnitConversion", {});
    expectClean({"frmNewUnitConversion"});
}

}  // namespace
}  // namespace vrx::layout
