// The library's one export: the air-blow nozzle window over the main
// program's window.
#include "calc/CalcEntry.h"
#include "NewCalcAirBlowNozzle.h"

extern "C" __attribute__((visibility("default"))) void ShowCalcAirBlowNozzleForm(uintptr_t host) noexcept {
    using vrx::blow::TfrmNewCalcAirBlowNozzle;
    vrx::frame::RunCalculatorForm<TfrmNewCalcAirBlowNozzle>(host);
}
