#pragma once
// What a start has to tell the user besides the windows: that another
// program runs on the program folder. (That an update a crash cut short was
// undone, the main window tells when it first shows.)
#include "launch/FolderLock.h"

#include <optional>

namespace vrx::mainprog {

// A second start that ends: which program holds the folder (the user and
// the process, when the system tells). Shown before the main window has
// opened the database, in the language of "System.ini".
void TellProgramRunning(const std::optional<LockHolder>& holder);

}  // namespace vrx::mainprog
