#pragma once
// Faults of the installation that any library of the process may meet: a
// program database that cannot be read and a settings file that is
// refused. Each is told once in a run, in plain words, and the program
// goes on: texts that cannot be read are the built-in English ones,
// settings that cannot be read their defaults.
#include "FrameExport.h"
#include <QString>

namespace vrx::db {
class Connection;
}

namespace vrx::frame {

// True the first time in this run that `what` is asked about (by any
// library of the process, in the same program folder), false after that.
bool FirstTimeInThisRun(const QString& what);

// The connection-failure box, unless this run has shown it already.
VRX_FRAME_EXPORT void ReportDatabaseFailure();
// A statement that finds the database damaged reports it so.
VRX_FRAME_EXPORT void WatchForDamage(db::Connection& connection);

// Whether "System.ini" can be used: false (told once in the run) when it
// is far larger than any settings file, so that it reads as empty and is
// never written.
VRX_FRAME_EXPORT bool CheckSettingsFile();

// Tests (not exported): as if nothing had been told in this run.
void ForgetRunReports();

}  // namespace vrx::frame
