#pragma once
// Faults the layout check has found and that wait for their fix. Unlike
// the designed exceptions they are wrong: the tours print them on every
// run, and a tour fails when one of them is no longer seen, so that the
// list only ever shrinks. A new fault fails the tour at once.
#include "testing/LayoutCheck.h"

#include <vector>

namespace vrx::layout {

struct KnownFault {
    const char* window;
    const char* control;
    testing::LayoutFault kind;
};

inline const std::vector<KnownFault>& KnownFaults() {
    using testing::LayoutFault;
    static const std::vector<KnownFault> known{
        {"CompositionCaclForm", "C1", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtB", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtC", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtCritPress", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtLength", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtS", LayoutFault::Overlap},
        {"CompositionCaclForm", "SgList", LayoutFault::Cut},
    };
    return known;
}

}  // namespace vrx::layout
