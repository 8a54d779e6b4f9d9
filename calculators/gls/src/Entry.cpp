// The library's only export: the GLS window from the main menu.
#include "calc/CalcEntry.h"
#include "GlsForm.h"

#define VRX_EXPORT extern "C" __attribute__((visibility("default")))

VRX_EXPORT void ShowGLSCaclForm(uintptr_t host) noexcept {
    vrx::frame::RunCalculatorForm<vrx::gls::TGLSForm>(host);
}
