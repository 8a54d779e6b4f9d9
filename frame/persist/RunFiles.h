#pragma once
// Work files that live for one run of the suite ("FormInfo.ini",
// "History.ini", a calculator's own remembered state): whoever writes one
// registers it here (one register for the whole process and program
// folder), and the main program removes them all when it exits.
#include "FrameExport.h"
#include <QString>
#include <QStringList>

namespace vrx::frame {

// A file name relative to the program folder (no folders, no "..").
VRX_FRAME_EXPORT void RegisterRunFile(const QString& fileName);
VRX_FRAME_EXPORT QStringList RegisteredRunFiles();
// Deletes every registered file from the program folder and empties the
// register; "History.ini", "FormInfo.ini" and "tmpdata.xml" go as well,
// whoever wrote them (a run that died leaves them unregistered).
VRX_FRAME_EXPORT void RemoveRunFiles();
// A case handed over by a run that died before its calculator read it
// ("History.ini" and the part beside it): removed at start, before any
// calculator can take it for the user's.
VRX_FRAME_EXPORT void RemoveStaleHandOver();
// Tests (not exported): as if no file had been registered in this run
// (none is removed).
void ForgetRunFiles();

}  // namespace vrx::frame
