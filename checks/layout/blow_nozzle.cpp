// The blow nozzle window: its page after Calculate and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowCalcAirBlowNozzleForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using BlowNozzle = LayoutTour;

TEST_F(BlowNozzle, WindowAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint2_9"});
    host->closeButton = QStringLiteral("skbtnMain");
    tour(ShowCalcAirBlowNozzleForm, "frmNewCalcAirBlowNozzle", {"sbtnCalc", "skbtnPrint"});
    expectClean({"frmNewCalcAirBlowNozzle", "frmPrint2_9"});
}

}  // namespace
}  // namespace vrx::layout
