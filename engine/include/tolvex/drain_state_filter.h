// Drain, change of state, filter check: GET_DORENCONVERT, GET_AIRSTATECHANGE, GET_AIRFILTER_CHECK.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
