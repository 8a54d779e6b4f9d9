#pragma once
// The box an action that stopped on an error shows: in the current
// language, without the technical detail (which goes to the standard
// error), title "R_MSG0009".
#include "FrameExport.h"

namespace vrx::frame {

// Makes the process's exception guard show those boxes, unless a handler
// is installed already: the main program installs it at start, a
// calculator entry when another program hosts it.
VRX_FRAME_EXPORT void InstallErrorBoxes();

}  // namespace vrx::frame
