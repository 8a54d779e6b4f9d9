// The library's one export: the unit converter window beside the main
// program's window.
#include "calc/CalcEntry.h"
#include "NewUnitConversion.h"

extern "C" __attribute__((visibility("default"))) void ShowUnitConversionForm(uintptr_t host) noexcept {
    using vrx::converter::TfrmNewUnitConversion;
    vrx::frame::RunCalculatorForm<TfrmNewUnitConversion>(host);
}
