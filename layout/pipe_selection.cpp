// The pipe selection window: its steps, the result page and the print
// dialog.
#include "LayoutTour.h"

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using PipeSelection = LayoutTour;

TEST_F(PipeSelection, EveryStepResultAndPrintDialog) {
    lookAtDialogs({{"frmPrint2_10", "btnClose"}});
    tour(ShowSelectionAirPipForm, "SelectionAirPipForm",
         {"BtnStepNext", "BtnStepNext", "BtnStepNext", "BtnStepNext", "BtnCalculation", "BtnPrint"});
    expectClean({"SelectionAirPipForm"});
}

}  // namespace
}  // namespace vrx::layout
