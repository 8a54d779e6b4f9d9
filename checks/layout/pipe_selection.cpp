// The pipe selection window: its steps, the result page and the print
// dialog.
#include "LayoutTour.h"

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using PipeSelection = LayoutTour;

TEST_F(PipeSelection, EveryStepResultAndPrintDialog) {
    lookAtPrintDialogs({"frmPrint2_10"});
    tour(ShowSelectionAirPipForm, "SelectionAirPipForm",
         {"BtnCalculation", "BtnStepNext", "BtnStepNext", "BtnStepNext", "BtnStepNext", "BtnStepNext", "BtnPrint"});
    expectClean({"SelectionAirPipForm", "frmPrint2_10"});
}

}  // namespace
}  // namespace vrx::layout
