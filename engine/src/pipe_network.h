// The pipe network calculation with its iteration limit, for white-box tests.
#pragma once

#include <cstdint>

struct TKanroRec;

namespace tolvex {

// Steps the relaxation takes at most before GET_KANROCALC gives up.
inline constexpr int kKanroMaxIterations = 1000;

// GET_KANROCALC with a given iteration limit.
int32_t KanroCalc(TKanroRec* rec, int maxIterations) noexcept;

}  // namespace tolvex
