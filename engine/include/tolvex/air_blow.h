// Air-blow nozzle jet: GET_AIRBLOW_USECOUNT, GET_AIRBLOW_CALC, GET_AIRBLOW_SENTEI.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
