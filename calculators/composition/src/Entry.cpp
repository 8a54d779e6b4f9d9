// The library's four exports. Drovin and Drovin2 are built from this file
// with the same names; VRX_COMPOSITION_MODEL_COLUMNS makes Drovin2 (the
// Model and Length columns and the conductance search).
#include "CompositionEntry.h"

#ifndef VRX_COMPOSITION_MODEL_COLUMNS
#define VRX_COMPOSITION_MODEL_COLUMNS 0
#endif

namespace {
constexpr bool kModelColumns = VRX_COMPOSITION_MODEL_COLUMNS != 0;
}

#define VRX_EXPORT extern "C" __attribute__((visibility("default")))

VRX_EXPORT void ShowCompositionCaclForm(uintptr_t host) noexcept {
    vrx::composition::RunMenuEntry(host, kModelColumns);
}

VRX_EXPORT bool ShowCompositionCaclForm_GetValue(uintptr_t host, double* c, double* s, double* b, int32_t* unitC,
                                                 int32_t* unitS, int32_t* unitB, VrxStringList* models,
                                                 VrxStringList* lengths, bool calcAtOnce) noexcept {
    return vrx::composition::RunValuesEntry(host, kModelColumns, c, s, b, unitC, unitS, unitB, models, lengths,
                                            calcAtOnce);
}

VRX_EXPORT bool ShowCompositionCaclForm_GetValue_41(uintptr_t host, int32_t* unitC, int32_t* unitS, int32_t* unitB,
                                                    uintptr_t* window, bool noRecalcOnOK) noexcept {
    return vrx::composition::RunRecordEntry(host, kModelColumns, unitC, unitS, unitB, window, noRecalcOnOK);
}

VRX_EXPORT void CloseCompositionCaclForm(void) noexcept { vrx::composition::CloseEntry(); }
