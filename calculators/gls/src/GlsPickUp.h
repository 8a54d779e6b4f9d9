#pragma once
// Values the GLS window takes from elsewhere: a conductance composed in the
// composition calculator or picked in the conductance search (loaded by
// file name when the user asks), and a flow coefficient entered as Cv, Kv
// or Av in the flow-coefficient dialog.
#include "GlsRules.h"

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::gls {

class TGLSForm;

class GlsPickUp {
public:
    GlsPickUp(TGLSForm& window, frame::CalculatorCore& calc) : window_(window), calc_(calc) {}

    // The pick-up menu at the mouse (the gas C and S select buttons).
    void popMenu();
    void compose();
    void search();
    // The flow-coefficient dialog for a page's Av.
    void enterAv(Page page);
    // An Av in the calculation unit (1e-6 m2) into a page's Av field, in the
    // unit shown there.
    void setAv(Page page, double av);

    // An export of a library of the program folder ("libMivane.so"), bound
    // when the user asks for it; null after the fixed text of the failure
    // was told.
    template <class Fn>
    Fn lateExport(const char* library, const char* name) {
        return reinterpret_cast<Fn>(lateExportAddress(library, name));
    }

private:
    TGLSForm& window_;
    frame::CalculatorCore& calc_;

    void* lateExportAddress(const char* library, const char* name);
    double currentValue(int item) const;
    // C and S handed back in their units, and b, into the items.
    void takeConductance(double c, int unitC, double s, int unitS, double b);
    // The enabled conductance fields show their items; results cleared.
    void showConductance();
};

}  // namespace vrx::gls
