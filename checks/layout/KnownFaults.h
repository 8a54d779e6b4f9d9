#pragma once
// Faults the layout check has found and that wait for their fix. Unlike
// the designed exceptions they are wrong: the tours print them on every
// run, and the tour that finds one fails when it no longer sees it, so
// that the list only ever shrinks. A new fault fails the tour at once.
#include "testhost/LayoutCheck.h"

#include <vector>

namespace vrx::layout {

struct KnownFault {
    const char* tour;  // the test suite that finds it
    const char* window;
    const char* control;
    testing::LayoutFault kind;
};

inline const std::vector<KnownFault>& KnownFaults() {
    using testing::LayoutFault;
    static const std::vector<KnownFault> known{
        // Russian small font: the currency texts and their cell margins
        // need some 30 pixels more than the grid's width in both dialogs;
        // the grid scrolls sideways to them until the dialogs widen.
        {"MainTour", "frmLanguage", "sgCurrency", LayoutFault::OutOfReach},
        {"MainTour", "frmCurrency", "sgCurrency", LayoutFault::OutOfReach},
    };
    return known;
}

}  // namespace vrx::layout
