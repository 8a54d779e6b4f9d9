// Composition of sonic conductances for the engine's own callers (the
// upstream-piping circuit), which compose through CondMix directly.
#pragma once

#include <cstdint>

#include "tolvex/cond_mix.h"

namespace tolvex {

// Exactly what GET_CONDMIX does (the export is a thin wrapper).
int32_t CondMix(TCondMixInRec* In, TCondMixOutRec* Out) noexcept;

}  // namespace tolvex
