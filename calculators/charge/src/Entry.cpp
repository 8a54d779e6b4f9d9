// The library's one export: the tank charge window over the main program's
// window.
#include "calc/CalcEntry.h"
#include "ChargeCaclForm.h"

extern "C" __attribute__((visibility("default"))) void ShowChargeCaclForm(uintptr_t host) noexcept {
    vrx::frame::RunCalculatorForm<vrx::charge::TChargeCaclForm>(host);
}
