#pragma once
// What a start has to tell the user besides the windows: that another
// program runs on the program folder, and that an update a crash cut short
// was undone.
#include "launch/FolderLock.h"

#include <optional>

namespace vrx::mainprog {

// A second start that ends: which program holds the folder (the user and
// the process, when the system tells). Shown before the main window has
// opened the database, in the language of "System.ini".
void TellProgramRunning(const std::optional<LockHolder>& holder);

// Once, when the main window first shows: this start put back the files of
// an install that a crash had cut short.
void TellInstallUndone();

}  // namespace vrx::mainprog
