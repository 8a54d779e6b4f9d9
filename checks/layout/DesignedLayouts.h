/*
 * Builds the list of deliberate layout exceptions that each LayoutTour hands to its LayoutCheck
 * when the fixture is made. Each entry gives a window, a control, the control it meets (empty for
 * a Missing fault), the fault kind and the reason. Reasons used by several entries are kept once
 * in the named strings, and the stacked menu buttons are added in a loop after the fixed entries.
 */
#pragma once
// The deliberate exceptions to the layout check, each with its reason:
// the one place where a window may show what the check would call a fault.
#include "testhost/LayoutCheck.h"

#include <vector>

namespace vrx::layout {

inline std::vector<testing::DesignedLayout> DesignedLayouts() {
    using testing::LayoutFault;
    // Each reason is a static string that several entries point to, so one text serves a whole
    // group of exceptions.
    static const char* const kTitleBar =
        "the skin's title bar is tiled from images laid over each other; the title and the window buttons lie on them";
    // A 34-pixel button at x 847 covers pixels 847 to 880, so the next button at 880 starts on its
    // last pixel.
    static const char* const kRowButtons =
        "the composition's row buttons stand at x 847 and 880 of the window, 34 pixels wide: they share a pixel";
    static const char* const kBottomBar = "the size grip lies on the end of the skin's bottom bar";
    // A 34-high button at y covers y to y+33; the next starts at y+33, so one pixel row is shared.
    static const char* const kMenuButtons =
        "the main menu's calculator buttons are 34 pixels high and stacked 33 apart: each shares a pixel with the next";
    static const char* const kNotYet = "the update wizard's status line and file count stay empty until an update runs";
    // Entries with an empty third field are Missing faults, which concern a single control and
    // have no partner.
    std::vector<testing::DesignedLayout> designed{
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
        {"frmNewVrxMain", "pnlButtons", "", LayoutFault::Missing,
         "the accordion's container of the button panels: no text of its own"},
        {"frmNewVrxMain", "imgShell1", "labVersion", LayoutFault::Overlap, "the version label lies on the skin's bottom bar"},
        {"frmLanguage", "imgVersion", "labVersion", LayoutFault::Overlap, "the version text lies on the version page's picture"},
        {"FrmUpdate", "labStatus", "", LayoutFault::Missing, kNotYet},
        {"FrmUpdate", "labFinishCount", "", LayoutFault::Missing, kNotYet},
    };
    // Seventeen buttons, each excused for overlap with the partner written as "*".
    static const char* const kStackedButtons[] = {"skbtn101", "skbtn102", "skbtn103", "skbtn104", "skbtn105", "skbtn106",
                                                  "skbtn201", "skbtn202", "skbtn203", "skbtn204", "skbtn205", "skbtn206",
                                                  "skbtn207", "skbtn208", "skbtn209", "skbtn210", "skbtn401"};
    // These entries are appended after the fixed list, so they come last in the returned vector.
    for (const char* button : kStackedButtons)
        designed.push_back({"frmNewVrxMain", button, "*", LayoutFault::Overlap, kMenuButtons});
    // Returned by value: each call builds a fresh vector, one per fixture's check.
    return designed;
}

}  // namespace vrx::layout
