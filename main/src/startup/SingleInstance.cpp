#include "SingleInstance.h"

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

QString BaseName() { return QStringLiteral("vrx-single-instance-") + QString::number(getuid()); }

const QByteArray kRaise = QByteArrayLiteral("raise\n");

}  // namespace

SingleInstance::SingleInstance()
    : SingleInstance(RuntimeFolder() + u'/' + BaseName() + QStringLiteral(".lock"),
                     RuntimeFolder() + u'/' + BaseName() + QStringLiteral(".sock")) {}

SingleInstance::SingleInstance(QString lockFile, QString socketPath)
    : lockFile_(std::move(lockFile)), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
    if (server_) {
        server_->close();
        delete server_;
    }
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

bool SingleInstance::acquire() {
    if (fd_ >= 0)
        return true;
    // Close-on-exec: programs started from here (the help viewer) must not
    // keep the lock after this process has ended.
    const int fd = ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;  // no lock to be had: run rather than refuse to start
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // Holding the lock, any socket file left at the path is stale.
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer;
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    server_->listen(socketPath_);
    return true;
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
