#pragma once
// The print dialog of the pipe selection window: the piping report with
// the pipe selection's inputs.
#include "PipingPrint.h"

namespace vrx::pipesel {

class TfrmPrint2_10 : public piping::TPipingPrintDialog {
    Q_OBJECT
public:
    TfrmPrint2_10();
};

}  // namespace vrx::pipesel
