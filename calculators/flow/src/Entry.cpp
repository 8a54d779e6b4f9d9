// The library's one export: the flow window over the main program's window.
#include "calc/CalcEntry.h"
#include "FlowCaclForm.h"

extern "C" __attribute__((visibility("default"))) void ShowFlowCaclForm(uintptr_t host) noexcept {
    vrx::frame::RunCalculatorForm<vrx::flow::TFlowCaclForm>(host);
}
