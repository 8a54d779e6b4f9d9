#pragma once
// The print dialog of the pipe selection window: the piping report with
// the pipe selection's inputs, and what the window gives that report.
#include "PipingPrint.h"
#include "SelectionInputPage.h"
#include "SelectionResultPage.h"

namespace vrx::pipesel {

class TfrmPrint2_10 : public piping::TPipingPrintDialog {
    Q_OBJECT
public:
    TfrmPrint2_10();
};

// The report's content: the circuit, the lengths, the nozzle, the
// required index and the chosen models as the input page and the result
// page show them, the circuit pictures, the chart and the results.
piping::PipingReportContent SelectionReportContent(const QString& calculatorName, const SelectionInputPage& in,
                                                   const SelectionResultPage& result);

}  // namespace vrx::pipesel
