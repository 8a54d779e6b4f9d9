#pragma once
// The one way the suite writes a file: the new content goes into a
// temporary file beside the old one, every write, the flush and the sync
// are checked, and only then does it take the old file's place by a rename.
// Whatever fails (a full disk, a folder that cannot be written, a limit on
// file sizes), the old file stays whole and no temporary file is left.
//
// While the content is written it waits in a file without a name where the
// file system has them (a crash leaves nothing), else in a hidden file
// ".<name>.vrx-XXXXXX" beside the file.
//
// A symbolic link at the file's place is replaced by the new file; what it
// points to is never written. Anything else there that is not a regular
// file (a folder, a named pipe, a device) is refused and left alone.
#include "os/OsExport.h"
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace vrx::os {

enum class WriteFailure {
    None,
    NotAFile,    // something at the place is neither a regular file nor a link
    DiskFull,    // no space left, a quota or a file-size limit
    NoAccess,    // the folder or file may not be written (permissions, read-only)
    NotText,     // what was to be written cannot stand in the file as it is (a line break in an ini value)
    Other,
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;  // errno of the failed step, for logs and tests
    explicit operator bool() const { return failure == WriteFailure::None; }
};

enum class ReadFailure {
    None,
    Missing,
    NotAFile,  // a folder, a named pipe, a device: never read (a pipe would block)
    TooLarge,  // larger than the reader takes: refused before reading
    Unreadable,
};

// Reads a whole regular file of at most `maxBytes` bytes into `bytes`; the
// size is checked before reading, and what is not a regular file (a link is
// followed to its target) is refused at once.
VRX_OS_EXPORT ReadFailure ReadFileWhole(const QString& path, qint64 maxBytes, QByteArray& bytes);
// The same for a file that the caller's own stat found regular, `size`
// bytes long and within the limit (its path as the system spells it).
VRX_OS_EXPORT ReadFailure ReadStatedFile(const QByteArray& path, qint64 size, qint64 maxBytes, QByteArray& bytes);

// Replaces the whole content of `path` with `bytes` as described above. A
// new file gets the permissions a newly created file gets; an existing one
// keeps its own.
VRX_OS_EXPORT WriteResult WriteFileWhole(const QString& path, const QByteArray& bytes);

// Removes the temporary files that writers cut short by a crash left in
// the folder (not in its subfolders): hidden regular files named as above,
// and those of the same name without the mark (".<name>.XXXXXX") beside an
// existing <name>, as earlier versions named them. Only for the one
// program that writes the folder, while it holds the folder's lock and
// before it writes there: it would take a running writer's file. Returns
// how many it removed.
VRX_OS_EXPORT int RemoveStaleTemporaryFiles(const QString& folder);

// Several files that take their places together: each is written and synced
// beside its place first; `commit` then renames them all. Files not
// committed are removed when the object goes.
class VRX_OS_EXPORT StagedFiles {
public:
    StagedFiles();
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // False (and the reason in `result()`) when the file cannot be staged.
    bool stage(const QString& path, const QByteArray& bytes);
    // Every staged file into its place; false when one could not be (those
    // renamed before stay in place, the rest are removed).
    bool commit();
    const WriteResult& result() const { return result_; }
    // The file the failure is about.
    const QString& failedPath() const { return failedPath_; }

private:
    struct Staged;
    std::vector<std::unique_ptr<Staged>> staged_;
    WriteResult result_;
    QString failedPath_;
};

}  // namespace vrx::os
