#pragma once
// The library's four entries, shared by both builds (`modelColumns`: the
// Drovin2 build). Each runs the window modally over the host's window and
// frees it afterwards; none lets an exception out.
#include <drovin/Composition.h>

namespace vrx::composition {

void RunMenuEntry(uintptr_t host, bool modelColumns) noexcept;
bool RunValuesEntry(uintptr_t host, bool modelColumns, double* c, double* s, double* b, int32_t* unitC,
                    int32_t* unitS, int32_t* unitB, VrxStringList* models, VrxStringList* lengths,
                    bool calcAtOnce) noexcept;
bool RunRecordEntry(uintptr_t host, bool modelColumns, int32_t* unitC, int32_t* unitS, int32_t* unitB,
                    uintptr_t* window, bool noRecalcOnOK) noexcept;
void CloseEntry() noexcept;

}  // namespace vrx::composition
