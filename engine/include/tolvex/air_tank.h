// Air tank sizing: GET_AIRTANK_VOLRANGE, GET_AIRTANK_RESULT.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
