#pragma once
// Opening a document with the desktop's default application.
#include "os/OsExport.h"
#include <QString>

#include <functional>

namespace vrx::os {

// Starts the desktop's opener (xdg-open) for the file without waiting for
// it; `done` learns later, from the opener's exit, whether an application
// took the file (false: the file is missing, no opener could start, or the
// opener found no application). An opener still running after a while has
// handed the file on: that counts as opened.
VRX_OS_EXPORT void ShellOpen(const QString& path, std::function<void(bool opened)> done);

}  // namespace vrx::os
