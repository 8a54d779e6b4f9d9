#pragma once
// Tests only: a unit controller's items set up by hand, as a window's
// loading from the database would leave them. Calculators and the frame
// change items through the controller's methods.
#include "units/UnitControl.h"

#include <vector>

namespace vrx::frame {

struct UnitItemsAccess {
    static std::vector<TMyItem>& items(TUnitControl& units) { return units.items(); }
};

}  // namespace vrx::frame
