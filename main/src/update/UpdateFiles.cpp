/*
 * POSIX wrappers for the update's file steps: whole-file writes, fsync on an open file, file times
 * and permission bits, and a check that a folder is local and writable. Each reports success as a
 * bool or an optional.
 */
#include "UpdateFiles.h"

#include "os/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::mainprog {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

}  // namespace

bool WriteFileSynced(const QString& path, const QByteArray& bytes) {
    // The checked writer syncs the file before it takes its place.
    return static_cast<bool>(os::WriteFileWhole(path, bytes));
}

bool SyncFile(QFile& open) { return ::fsync(open.handle()) == 0; }

bool SetFileTimes(const QString& path, const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch();
    timespec t[2];
    // Access and write times get the same value; for example 5123 ms gives 5 seconds and 123000000
    // nanoseconds.
    t[0].tv_sec = t[1].tv_sec = static_cast<time_t>(ms / 1000);
    t[0].tv_nsec = t[1].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    // With AT_SYMLINK_NOFOLLOW a symbolic link's own times change, not its target's.
    return ::utimensat(AT_FDCWD, Native(path).constData(), t, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<unsigned> FileMode(const QString& path) {
    struct stat st {};
    // lstat reports a symbolic link itself; a missing path gives nothing.
    if (::lstat(Native(path).constData(), &st) != 0)
        return std::nullopt;
    // The mask keeps permission, setuid, setgid and sticky bits and drops the file type, so a
    // regular file with mode 0100755 yields 0755.
    return static_cast<unsigned>(st.st_mode & 07777);
}

bool SetFileMode(const QString& path, unsigned mode) { return ::chmod(Native(path).constData(), mode) == 0; }

bool IsLocalWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isWritable())
        return false;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady() || storage.isReadOnly())
        return false;
    // The file system type must match exactly; any type not listed counts as local.
    static const char* const kNotLocal[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "iso9660", "udf"};
    const QByteArray type = storage.fileSystemType();
    for (const char* t : kNotLocal)
        if (type == t)
            return false;
    return true;
}

}  // namespace vrx::mainprog
