#pragma once
// The print dialog of the characteristic window: the piping report with
// the characteristic calculator's inputs.
#include "PipingPrint.h"

namespace vrx::charact {

class TfrmPrint2_11 : public piping::TPipingPrintDialog {
    Q_OBJECT
public:
    TfrmPrint2_11();
};

}  // namespace vrx::charact
