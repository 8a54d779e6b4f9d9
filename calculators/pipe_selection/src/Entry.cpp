// The library's one export: the pipe selection window over the main
// program's window.
#include "calc/CalcEntry.h"
#include "SelectionAirPipForm.h"

extern "C" __attribute__((visibility("default"))) void ShowSelectionAirPipForm(uintptr_t host) noexcept {
    using vrx::pipesel::TSelectionAirPipForm;
    vrx::frame::RunCalculatorForm<TSelectionAirPipForm>(host);
}
