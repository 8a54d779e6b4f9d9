#pragma once
// The program folder: the folder of the running executable. The calculator
// libraries run inside the main program's process, so for them too it is the
// main program's folder. Tests point it elsewhere with the environment
// variable VRX_PROGRAM_DIR or with SetProgramDir.
#include "os/OsExport.h"
#include <QString>

namespace vrx::os {

// Without a trailing separator.
VRX_OS_EXPORT QString ProgramDir();
// Program folder + "/" + relative path (which uses "/" separators).
VRX_OS_EXPORT QString ProgramFile(const QString& relative);
// Overrides the folder for this process; an empty text restores the default.
VRX_OS_EXPORT void SetProgramDir(const QString& folder);

}  // namespace vrx::os
