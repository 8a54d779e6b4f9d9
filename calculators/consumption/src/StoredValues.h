#pragma once
// A stored value of a system as the summary and the report show it: an
// input as its field showed it when the system was calculated, in the
// unit it was entered in; the air in the list's unit and the cost in the
// currency, by the digits rule.
#include "ConsumptionState.h"
#include "ListFigures.h"
#include "SystemSummary.h"

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::consumption {

class StoredValues {
public:
    StoredValues(const ConsumptionState& state, const ListFigures& figures, const frame::CalculatorCore& core)
        : state_(state), figures_(figures), core_(core) {}

    ValueView operator()(const SystemRecord& s, int field) const;
    ShowValue show() const {
        return [this](const SystemRecord& s, int field) { return (*this)(s, field); };
    }
    // The sign of the currency costs are shown in.
    QString currencySign() const;

private:
    const ConsumptionState& state_;
    const ListFigures& figures_;
    const frame::CalculatorCore& core_;
};

}  // namespace vrx::consumption
