#pragma once
// The deliberate exceptions to the layout check, each with its reason:
// the one place where a window may show what the check would call a fault.
#include "testing/LayoutCheck.h"

#include <vector>

namespace vrx::layout {

inline std::vector<testing::DesignedLayout> DesignedLayouts() {
    using testing::LayoutFault;
    static const char* const kTitleBar =
        "the skin's title bar is tiled from images laid over each other; the title and the window buttons lie on them";
    static const char* const kBottomBar = "the size grip lies on the end of the skin's bottom bar";
    return {
        {"*", "imgTopLeft", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopMidLeft", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopMidRight", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgTopRight", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imaTopC", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imaTopR", "*", LayoutFault::Overlap, kTitleBar},
        {"*", "imgBottomRight", "imgShell1", LayoutFault::Overlap, kBottomBar},
        {"*", "lblShellHint", "", LayoutFault::Missing,
         "the hint line shows the hint of the control under the mouse and is empty while there is none"},
    };
}

}  // namespace vrx::layout
