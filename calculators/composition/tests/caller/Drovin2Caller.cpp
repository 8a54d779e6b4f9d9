// A calculator library linked with Drovin2 (the build with the Model and
// Length columns): its calls bind to Drovin2's versioned exports, whatever
// else the process has loaded.
#include <drovin/Composition.h>

#define CALLER_EXPORT extern "C" __attribute__((visibility("default")))

CALLER_EXPORT void Drovin2Caller_Show(uintptr_t host) { ShowCompositionCaclForm(host); }

CALLER_EXPORT bool Drovin2Caller_GetValue(uintptr_t host, double* c, double* s, double* b, int32_t* unitC,
                                          int32_t* unitS, int32_t* unitB, VrxStringList* models,
                                          VrxStringList* lengths, bool calcAtOnce) {
    return ShowCompositionCaclForm_GetValue(host, c, s, b, unitC, unitS, unitB, models, lengths, calcAtOnce);
}

CALLER_EXPORT bool Drovin2Caller_GetValue41(uintptr_t host, int32_t* unitC, int32_t* unitS, int32_t* unitB,
                                            uintptr_t* window, bool noRecalcOnOK) {
    return ShowCompositionCaclForm_GetValue_41(host, unitC, unitS, unitB, window, noRecalcOnOK);
}

// Where this library's calls go: the address its reference resolved to.
CALLER_EXPORT void* Drovin2Caller_Target() { return reinterpret_cast<void*>(&ShowCompositionCaclForm_GetValue_41); }
