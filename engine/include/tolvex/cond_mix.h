// Composition of sonic conductances: GET_CONDMIX.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
