/*
 * Lists the layout faults that the check accepts on purpose, each record naming a window, a
 * control, the control it may meet, the fault kind and the reason. "*" stands for any window or
 * control, so the skin's title bar pieces may overlap anything, in every window. The bottom-right
 * image may overlap only imgShell1, and each composition row button Cn only its Fn. The one
 * Missing record leaves the second control empty, because it concerns the hint label alone.
 */
#pragma once
// The deliberate exceptions to the layout check, each with its reason:
// the one place where a window may show what the check would call a fault.
#include "testing/LayoutCheck.h"

#include <vector>

namespace vrx::layout {

inline std::vector<testing::DesignedLayout> DesignedLayouts() {
    using testing::LayoutFault;
    // String literals have static storage, so the records keep valid pointers after the function
    // returns.
    static const char* const kTitleBar =
        "the skin's title bar is tiled from images laid over each other; the title and the window buttons lie on them";
    // 847 plus 34 is 881, so the first button's last column, x 880, is the second button's first.
    static const char* const kRowButtons =
        "the composition's row buttons stand at x 847 and 880 of the window, 34 pixels wide: they share a pixel";
    static const char* const kBottomBar = "the size grip lies on the end of the skin's bottom bar";
    return {
        {"*", "imgTopLeft", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopMidLeft", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopMidRight", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopRight", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imaTopC", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imaTopR", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgBottomRight", "imgShell1", LayoutFault::Overlap, kBottomBar},
        {"CompositionCaclForm", "C1", "F1", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C2", "F2", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C3", "F3", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C4", "F4", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C5", "F5", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C6", "F6", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C7", "F7", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C8", "F8", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C9", "F9", LayoutFault::Overlap, kRowButtons},
        {"CompositionCaclForm", "C10", "F10", LayoutFault::Overlap, kRowButtons},
        {"*", "lblShellHint", "", LayoutFault::Missing,
         "the hint line shows the hint of the control under the mouse and is empty while there is none"},
    };
}

}  // namespace vrx::layout
