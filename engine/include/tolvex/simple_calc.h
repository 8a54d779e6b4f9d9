// Simple calculations: electricity cost, air volume, cost of compressed air, pipe conductance, main pipes, energy, leakage.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
