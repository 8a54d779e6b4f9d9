// Upstream piping selection and pressure distribution: GET_UPPERPIPESENTEI_1/_2/_3, GET_UPPERPIPE_COND, GET_UPPERPIPE_SPCALC.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
