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
// Deletes every registered file from the program folder and empties the register.
void RemoveRunFiles();

}  // namespace vrx::frame
