#pragma once
// The case of the hand-written report page tests/golden/cost_report.html.
#include "CostReport.h"

namespace vrx::air_cost {

CostReportTexts GoldenCase();
QString GoldenPage();

}  // namespace vrx::air_cost
