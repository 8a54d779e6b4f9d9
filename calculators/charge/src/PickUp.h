#pragma once
// Taking C, S and b of a flow element from another calculator: the
// composition (libDrovin.so) or the conductance search (libMivane.so),
// both loaded from the program folder only when the user asks for them.
#include "calc/LateLibrary.h"

#include <cstdint>

namespace vrx::charge {

// The values handed back, each in the unit the other calculator showed it in.
struct PickedConductance {
    double c = 0, s = 0, b = 0;
    int32_t unitC = 0, unitS = 0;
};

struct PickResult {
    bool picked = false;  // the user confirmed a value (false: cancelled or failed)
    PickedConductance values;
    frame::LateBindFailure failure = frame::LateBindFailure::None;
};

// The composition window, calculated at once with its two default parts.
PickResult PickFromComposition(uintptr_t host);
// The conductance search, for a conductance of a gas.
PickResult PickFromSearch(uintptr_t host);

}  // namespace vrx::charge
