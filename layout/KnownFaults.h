#pragma once
// Faults the layout check has found and that wait for their fix. Unlike
// the designed exceptions they are wrong: the tours print them on every
// run, and the tour that finds one fails when it no longer sees it, so
// that the list only ever shrinks. A new fault fails the tour at once.
#include "testing/LayoutCheck.h"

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
    };
    return known;
}

}  // namespace vrx::layout
