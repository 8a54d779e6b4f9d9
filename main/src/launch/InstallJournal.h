#pragma once
// The journal of an update's install and its undo. An install writes the
// journal into the update's work folder before it replaces the first file
// and removes it when it has finished (or put everything back); a journal
// found at start belongs to an install that a crash cut short, and is
// undone before anything binds or reads the installed files.
//
// Only QtCore and the C library: the launcher undoes the journal before it
// starts the program, and links nothing that an update may replace.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vrx::mainprog {

// The update's work folder inside the install folder.
inline constexpr const char* kUpdateWorkFolder = ".vrx-update";

// A path a version list may name: relative, "/"-separated, without empty,
// "." or ".." parts, backslashes or control characters.
bool IsSafeRelativePath(const QString& path);

// The file that `relative` names in the install folder, when an update may
// write it: a safe relative path that is neither in the update's work
// folder nor the folder's lock, with no link at its place and no link on
// the way that leads out of the folder.
std::optional<QString> SafeTarget(const QString& installFolder, const QString& relative);

// A file or a folder to disk.
bool SyncPath(const QString& path);

// One replacement of an install.
struct JournalStep {
    QString relative;  // the target relative to the install folder
    QString staged, target, backup;
    bool existed = false;  // a file was there before (kept as `backup`)
    bool done = false;
};

// The journal's text: each target and whether a file was there before;
// the old file of step i is kept as "old/<i>" in the work folder.
QByteArray JournalText(const std::vector<JournalStep>& steps);
QString JournalPath(const QString& installFolder);
QString BackupPath(const QString& installFolder, int index);

// Every file of the steps back as it was, the last first.
void UndoSteps(const std::vector<JournalStep>& steps);

// At start, before anything binds or reads the installed files, by the
// holder of the folder's lock: an install a crash cut short is undone from
// its journal (every file back as it was, new ones and the folders made
// for them removed) and the work folder goes. True when there was one.
bool UndoInterruptedInstall(const QString& installFolder);

// Removes the update's work folder (a link in its place is removed, never
// followed).
void RemoveUpdateWorkFolder(const QString& installFolder);

}  // namespace vrx::mainprog
