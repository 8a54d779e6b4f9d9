#pragma once
// How many calculator entries are running in this process: one calculator
// may open another library's window over its own (a conductance picked up
// from the composition or the search window), and the frame is shared by
// every library, so what an entry sets up it hands back to the one outside.

#include "FrameExport.h"

namespace vrx::frame {

// 0 outside any entry (the main program, a test window made directly).
VRX_FRAME_EXPORT int CalculatorEntryDepth();

}  // namespace vrx::frame
