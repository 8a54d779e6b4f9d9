// The library's one export: the air-consumption window over the main
// program's window.
#include "AirConsumptionForm.h"
#include "calc/CalcEntry.h"

extern "C" __attribute__((visibility("default"))) void ShowAirConsumptionCaclForm(uintptr_t host) noexcept {
    using vrx::consumption::TAirConsumptionForm;
    vrx::frame::RunCalculatorForm<TAirConsumptionForm>(host,
                                                       [](TAirConsumptionForm& f) { f.ResetTypes = true; });
}
