// Linkage of the engine's exports: C names, bound by name, default
// visibility (the library hides everything else).
#pragma once

#include <cstdint>

#define TOLVEX_API extern "C" __attribute__((visibility("default")))
