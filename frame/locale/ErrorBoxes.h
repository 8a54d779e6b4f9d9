#pragma once
// The box an action that stopped on an error shows: in the current
// language, without the technical detail (which goes to the standard
// error), title "R_MSG0009".
namespace vrx::frame {

// Makes this library's exception guard show those boxes, unless a handler
// is installed already. Every library has its own guard: each calculator
// entry and the main program install it.
void InstallErrorBoxes();

}  // namespace vrx::frame
