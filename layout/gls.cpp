// The GLS window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Gls = LayoutTour;

TEST_F(Gls, WindowAndPrintDialog) {
    lookAtDialogs({{"frmPrint4_1", "btnClose"}});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowGLSCaclForm, "GLSForm", {"sbtnCalc", "skbtnPrint"});
    expectClean({"GLSForm"});
}

}  // namespace
}  // namespace vrx::layout
