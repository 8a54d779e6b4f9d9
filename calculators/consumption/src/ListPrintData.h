#pragma once
// What the report of the list of systems takes from the "Result" page:
// the column captions, the cost line, the totals with their units and a
// block per system, every text as the page shows it.
#include "ConsumptionReport.h"
#include "StoredValues.h"
#include "SystemListPanel.h"

namespace vrx::consumption {

class ListPrintData {
public:
    ListPrintData(const SystemListPanel& list, const ConsumptionState& state, const StoredValues& values)
        : list_(list), state_(state), values_(values) {}

    // Without the print dialog's own texts (titles, comment, version).
    ConsumptionReportData collect(const QString& calculatorName, const CaptionOf& caption) const;

private:
    const SystemListPanel& list_;
    const ConsumptionState& state_;
    const StoredValues& values_;
};

}  // namespace vrx::consumption
