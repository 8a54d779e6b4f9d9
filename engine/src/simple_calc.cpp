// Short closed-form calculations and the engine's temperature factor.
#include "simple_calc.h"

#include "fault.h"
#include "tolvex/simple_calc.h"

namespace tolvex {

double TempFactor(double T) noexcept {
  return or_fallback(0.0, [&] { return T > -273.0 ? Sqrt(Div(293.0, T + 273.0)) : 0.0; });
}

}  // namespace tolvex
