#pragma once
// The conductance-search library's exports: its window from the main menu,
// and the search that the composition, flow, charge and GLS calculators
// call to take a catalogue part's values.
#include <cstdint>

extern "C" {

// The catalogue window, run modally over the host's window.
void ShowConSearchCaclForm(uintptr_t host) noexcept;

// host: the application window handle. Out-values (read by the caller only
// after a true result): S or, with avSearch 1, the flow coefficient Av; C;
// b; the length (64-bit floats); the unit indices of S, of C, one that no
// caller reads, and of the length (0 = no length); the model name into the
// caller's zero-filled 100-byte buffer (at most 99 characters and a zero).
// avSearch: 1 = search a flow coefficient Av, 0 = a conductance. medium:
// 2 = gas (with avSearch 0); with avSearch 1, 0 = liquid, 1 = steam.
// True when the user picked a part, false when cancelled. Units handed
// back: S in mm2 (2 of category 1007), C in dm3/(s.bar) (0 of 1025), the
// length in m (0 of 1003).
bool ShowConSearchCaclForm_GetValue(uintptr_t host, double* sOrAv, double* c, double* b, double* length,
                                    int32_t* unitS, int32_t* unitC, int32_t* unitUnused, int32_t* unitLength,
                                    char* modelName, uint8_t avSearch, uint8_t medium) noexcept;

using ShowConSearchCaclForm_GetValueFn = bool (*)(uintptr_t, double*, double*, double*, double*, int32_t*,
                                                  int32_t*, int32_t*, int32_t*, char*, uint8_t, uint8_t);
}
