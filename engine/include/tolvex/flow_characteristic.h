// Flow characteristic of gas, liquid and steam: GET_RYURYOCOND.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
