// Aftercooler selection: GET_AFTERCOOLER_SENTEI.
#pragma once

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

#pragma pack(pop)
