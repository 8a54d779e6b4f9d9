#include "mivane/ConSearch.h"

#include "StandIn.h"

// The search is not part of this suite: the window says so, and closing it
// is a cancel, so the caller keeps its own values.
extern "C" __attribute__((visibility("default"))) bool ShowConSearchCaclForm_GetValue(
    uintptr_t host, double*, double*, double*, double*, int32_t*, int32_t*, int32_t*, int32_t*, char*, uint8_t,
    uint8_t) {
    vrx::standin::RunEntry(host, "ShowConSearchCaclForm_GetValue", 800010008, vrx::standin::Kind::Outside);
    return false;
}
