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
        {"CharacteristicForm", "EdtCrit_A", LayoutFault::Overlap},
        {"CharacteristicForm", "EdtCrit_B", LayoutFault::Overlap},
        {"CharacteristicForm", "EdtCrit_C", LayoutFault::Overlap},
        {"CharacteristicForm", "RbAsymmetry", LayoutFault::Cut},
        {"CharacteristicForm", "RbNotUsed", LayoutFault::Cut},
        {"CharacteristicForm", "RbSymmetry", LayoutFault::Cut},
        {"CharacteristicForm", "RbUsed", LayoutFault::Cut},
        {"CharacteristicForm", "StringGridInput1", LayoutFault::Cut},
        {"CharacteristicForm", "StringGridInput2", LayoutFault::Cut},
        {"CharacteristicForm", "StringGridInput2", LayoutFault::OutOfReach},
        {"CharacteristicForm", "StringGridInput3", LayoutFault::Cut},
        {"CharacteristicForm", "StringGridInput3", LayoutFault::OutOfReach},
        {"CharacteristicForm", "StringGridList", LayoutFault::Cut},
        {"CharacteristicForm", "StringGridResult", LayoutFault::Cut},
        {"CharacteristicForm", "lblSubTitle", LayoutFault::Cut},
        {"CompositionCaclForm", "C1", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtB", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtC", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtCritPress", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtLength", LayoutFault::Overlap},
        {"CompositionCaclForm", "EdtS", LayoutFault::Overlap},
        {"CompositionCaclForm", "SgList", LayoutFault::Cut},
        {"CompositionCaclForm", "lblSubTitle", LayoutFault::Cut},
        {"frmPrint2_11", "btnPrintSet", LayoutFault::Cut},
        {"frmPrint2_11", "btnSave", LayoutFault::Cut},
    };
    return known;
}

}  // namespace vrx::layout
