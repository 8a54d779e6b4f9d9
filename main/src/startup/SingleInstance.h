#pragma once
// One running program per program folder, whoever the user: the program
// holds the folder's lock (launch/FolderLock.h; the launcher takes it and
// hands it on) and listens on a local socket in the user's runtime folder;
// a later start finds the lock taken and ends. When the running program is
// the same user's, the later start asks it over the socket to raise its
// window; otherwise it says which program runs.
#include "launch/FolderLock.h"

#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

namespace vrx::mainprog {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // For the program folder; the socket (and, in a folder that cannot
    // hold a lock file, a lock of the user's) in the user's runtime folder
    // ($XDG_RUNTIME_DIR, else the temporary folder), named with the user
    // id and the folder.
    SingleInstance();
    ~SingleInstance() override;

    // Takes over the folder's lock that the launcher handed on; done first
    // thing at start, so that no program started from here keeps it.
    bool adoptHandedLock();
    // True when this process is now the running program of the folder;
    // false when another one holds the lock.
    bool acquire();
    // Asks the running program to raise its window; false when it could
    // not be reached within the time (another user's, or gone).
    bool requestRaise(int timeoutMs = 3000) const;
    // After acquire() failed: the program that holds the folder, when the
    // system tells.
    std::optional<LockHolder> holder() const;
    // The folder's own lock is held (undoing an install needs it).
    bool holdsFolder() const { return folderLock_.held(); }

    QString lockFile() const;
    const QString& socketPath() const { return socketPath_; }

signals:
    void raiseRequested();

private:
    QString folder_, socketPath_, userLockFile_;
    FolderLock folderLock_;
    int userLockFd_ = -1;
    bool userLockBusy_ = false;
    QLocalServer* server_ = nullptr;
    bool takeUserLock();
    void listen();
    void onConnection();
};

}  // namespace vrx::mainprog
