#pragma once
// Work files that live for one run of the suite ("FormInfo.ini",
// "History.ini", a calculator's own remembered state): whoever writes one
// registers it here, and the main program removes them all when it exits.
// Every library has its own copy of the frame, so the register is kept on
// the process's application object, which they all share.
#include <QString>
#include <QStringList>

namespace vrx::frame {

// A file name relative to the program folder (no folders, no "..").
void RegisterRunFile(const QString& fileName);
QStringList RegisteredRunFiles();
// Deletes every registered file from the program folder and empties the
// register; "History.ini", "FormInfo.ini" and "tmpdata.xml" go as well,
// whoever wrote them (a run that died leaves them unregistered).
void RemoveRunFiles();
// A case handed over by a run that died before its calculator read it
// ("History.ini" and the part beside it): removed at start, before any
// calculator can take it for the user's.
void RemoveStaleHandOver();

}  // namespace vrx::frame
