// The one export of a calculator stand-in library; the library's name,
// export and launch button come from its build definitions.
#include "StandIn.h"

#define VRX_STANDIN_TEXT2(x) #x
#define VRX_STANDIN_TEXT(x) VRX_STANDIN_TEXT2(x)

extern "C" __attribute__((visibility("default"))) void VRX_STANDIN_EXPORT(uintptr_t host) {
    vrx::standin::RunEntry(host, VRX_STANDIN_TEXT(VRX_STANDIN_EXPORT), VRX_STANDIN_TAG);
}
