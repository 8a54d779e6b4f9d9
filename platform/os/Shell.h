#pragma once
// Opening a document with the desktop's default application.
#include <QString>

namespace vrx::os {

// Starts the desktop's opener (xdg-open) for the file and does not wait for
// the application. False when the file is missing or no opener could start.
bool ShellOpen(const QString& path);

}  // namespace vrx::os
