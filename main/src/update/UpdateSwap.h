#pragma once
// The end of an update that brought a new program: the update installs the
// program files with the libraries they bind (UpdateSession::install); the
// running program keeps its own copies until it ends, and when the user
// asked for it the new one is started then.
#include <QString>

namespace vrx::mainprog {

// At start: a "vrx.bak" of the program folder is left from an update of an
// earlier version whose end did not come; it is deleted.
void DeleteUpdateLeftovers();

// Starts the program of the folder (its launcher) once this process has
// ended: this one holds the folder's lock until then. False when it could
// not be started.
bool RestartAfterExit(const QString& folder);

}  // namespace vrx::mainprog
