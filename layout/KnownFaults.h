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
        {"Characteristic", "CompositionCaclForm", "EdtLength", LayoutFault::Overlap},
        {"Characteristic", "CompositionCaclForm", "SgList", LayoutFault::Cut},
        {"Composition", "CompositionCaclForm", "SgList", LayoutFault::Cut},
        {"Flow", "FlowCaclForm", "Chart1", LayoutFault::Cut},
        {"Flow", "FlowCaclForm", "Chart1", LayoutFault::OutOfReach},
        {"Flow", "FlowCaclForm", "RbC", LayoutFault::Cut},
        {"Flow", "FlowCaclForm", "RbS", LayoutFault::Cut},
        {"Gls", "GLSForm", "RbGas_C", LayoutFault::Cut},
        {"Gls", "GLSForm", "RbGas_S", LayoutFault::Cut},
        {"PipeSelection", "SelectionAirPipForm", "LblBiLi", LayoutFault::Overlap},
    };
    return known;
}

}  // namespace vrx::layout
