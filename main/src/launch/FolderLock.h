#pragma once
// The lock of a program folder: one program at a time runs on a folder,
// whichever user starts it, because the settings, the unit choices and
// the run files in it have one writer. The lock is an exclusive `flock`
// on the file ".vrx.lock" in the folder; the kernel lets it go when the
// holder ends, also on a crash. The launcher takes it before anything in
// the folder is touched and hands it on to the program it starts.
//
// Only QtCore and the C library: the launcher links nothing that an
// update may replace.
#include <QString>

#include <optional>

namespace vrx::mainprog {

inline constexpr const char* kFolderLockName = ".vrx.lock";
// The descriptor of the lock that a launcher hands to the program it starts.
inline constexpr const char* kHandedLockVariable = "VRX_FOLDER_LOCK_FD";

QString FolderLockFile(const QString& folder);

// The process holding a folder's lock.
struct LockHolder {
    qint64 pid = 0;
    unsigned uid = 0;
    QString user;  // the login name, else the user id
};

class FolderLock {
public:
    enum class Outcome {
        Held,         // this process holds the lock now
        Busy,         // another process holds it
        Unavailable,  // no lock file can be had (a folder that cannot be written)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting. With `acrossExec` the descriptor
    // stays open in a program this process executes next.
    Outcome take(const QString& folder, bool acrossExec = false);
    // Takes over the lock a launcher handed on (the descriptor named by
    // kHandedLockVariable) when it is the lock of `folder`; the variable
    // is removed either way, and the descriptor is closed in programs
    // started from here.
    bool adoptHanded(const QString& folder);
    bool held() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    void release();

    // Whether this process holds the lock of the folder.
    static bool HeldHere(const QString& folder);
    // Who holds the folder's lock, from the kernel's list of locks;
    // nothing when it cannot be told.
    static std::optional<LockHolder> HolderOf(const QString& folder);

private:
    int fd_ = -1;
    QString folder_;  // canonical
};

}  // namespace vrx::mainprog
