#pragma once
// Program-wide state of the main program (one per process).
#include <QString>

namespace vrx::mainprog {

struct ProgramState {
    QString appFolder;         // program folder, set when the splash is created
    bool firstRun = false;     // the first-settings dialog is still to be shown this run
    QString dialogCaption;     // "R_MSG0020": title of every message box
    QString dialogButtons;     // "R_MSG0021": Yes;No;OK;Cancel
    bool programFileDownloaded = false;  // an update stored a new program this run
    bool restartAfterUpdate = false;     // the user asked to restart with it
    bool installUndone = false;          // this start put back an install a crash cut short
    // The settings dialog changed the font size this run: the main
    // program's windows take the small layout even when BigFont is 0.
    bool smallLayoutForced = false;
};

ProgramState& State();

}  // namespace vrx::mainprog
