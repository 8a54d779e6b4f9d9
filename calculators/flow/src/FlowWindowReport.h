#pragma once
// What the flow report shows of the window.
#include "FlowReport.h"

namespace vrx::flow {

class TFlowCaclForm;

// The report's content as the window shows it now (the print dialog adds
// its title, registrant, date and comment).
FlowReportData WindowReport(const TFlowCaclForm& window);

}  // namespace vrx::flow
