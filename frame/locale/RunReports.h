#pragma once
// Faults of the installation that any library of the process may meet
// (each with its own copy of the frame): a program database that cannot
// be read and a settings file that is refused. Each is told once in a run,
// in plain words, and the program goes on: texts that cannot be read are
// the built-in English ones, settings that cannot be read their defaults.
#include <QCoreApplication>
#include <QVariant>

namespace vrx::db {
class Connection;
}

namespace vrx::frame {

// True the first time in this run that `what` is asked about (by any
// library of the process), false after that.
bool FirstTimeInThisRun(const QString& what);

// The connection-failure box, unless this run has shown it already.
void ReportDatabaseFailure();
// A statement that finds the database damaged reports it so.
void WatchForDamage(db::Connection& connection);

// Whether "System.ini" can be used: false (told once in the run) when it
// is far larger than any settings file, so that it reads as empty and is
// never written.
bool CheckSettingsFile();

// The application object is the one thing every library's copy of the
// frame shares: it remembers what this run has told.
inline constexpr const char* kToldInThisRunProperty = "vrxToldInThisRun";

// Tests: as if nothing had been told in this run.
inline void ForgetRunReports() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kToldInThisRunProperty, QVariant());
}

}  // namespace vrx::frame
