#include "SingleInstance.h"

#include "os/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vrx::mainprog {

namespace {

QString RuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

// The user and the program folder in a short name.
QString BaseName(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QStringLiteral("vrx-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest.toHex().left(16)));
}

const QByteArray kRaise = QByteArrayLiteral("raise\n");

}  // namespace

SingleInstance::SingleInstance() : folder_(os::ProgramDir()) {
    const QString base = RuntimeFolder() + u'/' + BaseName(folder_);
    socketPath_ = base + QStringLiteral(".sock");
    userLockFile_ = base + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
        delete server_;
    }
    if (userLockFd_ >= 0)
        ::close(userLockFd_);
}

QString SingleInstance::lockFile() const { return FolderLockFile(folder_); }

bool SingleInstance::adoptHandedLock() { return folderLock_.adoptHanded(folder_); }

bool SingleInstance::acquire() {
    if (server_)
        return true;
    // Unless the launcher handed the folder's lock on.
    if (!folderLock_.held()) {
        switch (folderLock_.take(folder_)) {
        case FolderLock::Outcome::Held:
            break;
        case FolderLock::Outcome::Busy:
            return false;
        case FolderLock::Outcome::Unavailable:
            // A folder that cannot hold a lock file (read only) is written
            // by nobody: one program per user, as far as this user can tell.
            if (!takeUserLock())
                return false;
            break;
        }
    }
    listen();
    return true;
}

bool SingleInstance::takeUserLock() {
    // Close-on-exec: programs started from here (the help viewer) must not
    // keep the lock after this process has ended.
    const int fd =
        ::open(QFile::encodeName(userLockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;  // no lock to be had: run rather than refuse to start
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        userLockBusy_ = true;
        return false;
    }
    userLockFd_ = fd;
    return true;
}

void SingleInstance::listen() {
    // Holding the lock, any socket file left at the path is stale.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer;
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    server_->listen(socketPath_);
}

std::optional<LockHolder> SingleInstance::holder() const {
    if (userLockBusy_)
        return std::nullopt;  // this user's own program, but which one the lock does not say
    return FolderLock::HolderOf(folder_);
}

void SingleInstance::onConnection() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            while (s->canReadLine())
                if (s->readLine() == kRaise)
                    emit raiseRequested();
        });
    }
}

bool SingleInstance::requestRaise(int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return sent;
}

}  // namespace vrx::mainprog
