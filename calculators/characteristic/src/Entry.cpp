// The library's one export: the characteristic window over the main
// program's window.
#include "calc/CalcEntry.h"
#include "CharacteristicForm.h"

extern "C" __attribute__((visibility("default"))) void ShowCharacteristicForm(uintptr_t host) noexcept {
    using vrx::charact::TCharacteristicForm;
    vrx::frame::RunCalculatorForm<TCharacteristicForm>(host);
}
