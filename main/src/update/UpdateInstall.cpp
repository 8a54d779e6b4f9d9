// Replacing the installed files with the staged ones, all or nothing.
#include "UpdateFiles.h"
#include "UpdateSession.h"
#include "launch/FolderLock.h"
#include "launch/InstallJournal.h"
#include "os/IniFile.h"
#include "os/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iterator>
#include <algorithm>
#include <cstdio>
#include <set>
#include <unistd.h>

namespace vrx::mainprog {

namespace {

using Step = JournalStep;

// The installed values of the kept keys, written into the new "System.ini".
bool CarryKeptKeys(const std::vector<TVersionInfo>& kept, const QString& installed, const QString& staged) {
    const os::IniFile from(installed);
    os::IniFile to(staged);
    for (const TVersionInfo& k : kept)
        if (from.valueExists(k.Section, k.Key) &&
            !to.writeString(k.Section, k.Key, from.readString(k.Section, k.Key, QString())))
            return false;
    return true;
}

// The missing folders above `path`, outermost first.
QStringList MissingFolders(const QString& path) {
    QStringList missing;
    for (QString dir = QFileInfo(path).absolutePath(); !QFileInfo::exists(dir); dir = QFileInfo(dir).absolutePath())
        missing.prepend(dir);
    return missing;
}

// Removes the folders an install made, innermost first.
void UndoFolders(const QStringList& created) {
    for (auto it = created.crbegin(); it != created.crend(); ++it)
        QDir().rmdir(*it);
}

// The missing folders of every target and the hard links that keep the
// old files, before any change; why not, when one cannot be made (the
// folders made are removed again).
QString KeepOldFiles(const std::vector<Step>& steps, QStringList& created) {
    for (const Step& st : steps) {
        for (const QString& dir : MissingFolders(st.target)) {
            if (!QDir().mkdir(dir)) {
                UndoFolders(created);
                return QStringLiteral("cannot make the folder ") + dir;
            }
            created << dir;
        }
        if (st.existed && ::link(QFile::encodeName(st.target).constData(), QFile::encodeName(st.backup).constData()) != 0) {
            UndoFolders(created);
            return QStringLiteral("cannot keep the installed ") + st.target;
        }
    }
    return {};
}

// Moves every staged file to its target; when one cannot be moved, the
// ones moved are undone and the folders made removed: why, then.
QString ReplaceFiles(std::vector<Step>& steps, const QStringList& created) {
    for (Step& st : steps) {
        if (std::rename(QFile::encodeName(st.staged).constData(), QFile::encodeName(st.target).constData()) != 0) {
            std::vector<Step> done;
            std::copy_if(steps.begin(), steps.end(), std::back_inserter(done), [](const Step& s) { return s.done; });
            UndoSteps(done);
            UndoFolders(created);
            return QStringLiteral("cannot replace ") + st.target;
        }
        st.done = true;
    }
    return {};
}

// The changed folders to disk.
void SyncFolders(const std::vector<Step>& steps) {
    std::set<QString> folders;
    for (const Step& st : steps)
        folders.insert(QFileInfo(st.target).absolutePath());
    for (const QString& f : folders)
        SyncPath(f);
}

}  // namespace

QString UpdateSession::journalPath() const { return JournalPath(installFolder_); }

std::optional<QString> UpdateSession::safeTarget(const QString& relative) const {
    return SafeTarget(installFolder_, relative);
}

UpdateSession::Outcome UpdateSession::install(const InstallHooks& hooks) {
    // No program may start on the folder and undo this install under it:
    // its lock is held while the files change (this program holds its own).
    FolderLock lock;
    if (!FolderLock::HeldHere(installFolder_) && lock.take(installFolder_) == FolderLock::Outcome::Busy)
        return fail(QStringLiteral("another program runs from ") + installFolder_);
    std::vector<Staged> order = staged_;
    std::stable_sort(order.begin(), order.end(), [](const Staged& a, const Staged& b) { return a.order < b.order; });

    std::vector<Step> steps;
    bool database = false;
    for (const Staged& s : order) {
        const std::optional<QString> target = safeTarget(s.target);
        if (!target)
            return fail(QStringLiteral("the update would write outside the program folder: ") + s.target);
        Step step;
        step.relative = s.target;
        step.staged = s.file;
        step.target = *target;
        step.existed = QFileInfo::exists(*target);
        step.backup = BackupPath(installFolder_, static_cast<int>(steps.size()));
        database = database || s.entry == 0;
        // The new file takes the old one's permissions; a new program or library is executable.
        const std::optional<unsigned> oldMode = FileMode(*target);
        const unsigned mode = oldMode ? *oldMode : s.order > 0 ? 0755u : 0644u;
        if (s.entry == 1 && !CarryKeptKeys(list_.kept, *target, s.file))
            return fail(QStringLiteral("the kept settings cannot be written into the new System.ini"));
        const QDateTime time = ParseFileTime(s.fileTime);
        if (!SetFileMode(s.file, mode) || (time.isValid() && !SetFileTimes(s.file, time)) || !SyncPath(s.file))
            return fail(QStringLiteral("cannot prepare ") + s.file);
        steps.push_back(step);
    }

    QStringList created;
    if (const QString why = KeepOldFiles(steps, created); !why.isEmpty())
        return fail(why);
    // Written before the first file is replaced: a crash from here on is
    // undone at the next start.
    if (!os::WriteFileWhole(journalPath(), JournalText(steps))) {
        UndoFolders(created);
        return fail(QStringLiteral("cannot write the install journal"));
    }
    if (database && hooks.beforeDatabase)
        hooks.beforeDatabase();
    const QString why = ReplaceFiles(steps, created);
    SyncFolders(steps);
    if (database && hooks.afterDatabase)
        hooks.afterDatabase();
    // Finished or undone: nothing is left for the next start to undo.
    QFile::remove(journalPath());
    SyncPath(stagingDir());
    if (!why.isEmpty())
        return fail(why);

    for (const Staged& s : staged_)
        programStored_ = programStored_ || s.order == 2;
    staged_.clear();
    discardStaging();
    return Outcome::Ok;
}

}  // namespace vrx::mainprog
