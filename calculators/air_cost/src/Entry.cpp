// The library's one export: the compressed-air cost window over the main
// program's window.
#include "calc/CalcEntry.h"
#include "CompressedAirCost.h"

extern "C" __attribute__((visibility("default"))) void ShowCompressedAirCostForm(uintptr_t host) noexcept {
    using vrx::air_cost::TfrmCompressedAirCost;
    vrx::frame::RunCalculatorForm<TfrmCompressedAirCost>(host);
}
