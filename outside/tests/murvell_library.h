// Loads the built libMurvell.so by file name and resolves its export by
// name, as a calculator's unit controller binds it.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "murvell/CommonUnitConversion.h"

namespace murvell_test {

inline CommonUnitConversionFn Convert() {
    static const CommonUnitConversionFn fn = [] {
        void* handle = dlopen(MURVELL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw std::runtime_error(dlerror());
        void* p = dlsym(handle, "CommonUnitConversion");
        if (!p)
            throw std::runtime_error("export missing: CommonUnitConversion");
        return reinterpret_cast<CommonUnitConversionFn>(p);
    }();
    return fn;
}

// Number of units of categories 1000 + 0 .. 1000 + 17, in category order.
inline constexpr int kUnitCounts[18] = {16, 7, 4, 8, 4, 5, 4, 8, 6, 6, 7, 6, 3, 2, 4, 5, 3, 5};

// The calculators' own quantities with unit choice and their unit counts:
// time, free-air (ANR) flow, free-air volume, cost per free-air volume, sonic conductance,
// pressure difference, annual cost and electricity rate (one unit each), steam mass flow and the
// flow coefficient Av.
struct CalculatorQuantity {
    int category, units;
};
inline constexpr CalculatorQuantity kCalculatorQuantities[] = {{1021, 4}, {1022, 7}, {1023, 5}, {1024, 3}, {1025, 5},
                                                               {1026, 9}, {1031, 1}, {1032, 1}, {1070, 5}, {1071, 3}};
// Rows of category 1020 (no unit choice: the library takes any number).
inline constexpr int kNoUnitChoiceRows = 3;

}  // namespace murvell_test
