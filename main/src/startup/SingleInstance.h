#pragma once
// One running instance per user: the first instance holds an exclusive
// lock on a lock file (the kernel releases it when the process ends, also
// on a crash) and listens on a local socket; a later instance finds the
// lock taken, sends "raise" over the socket and ends.
#include <QObject>
#include <QString>

class QLocalServer;

namespace vrx::mainprog {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Lock file and socket in the user's runtime folder ($XDG_RUNTIME_DIR,
    // else the temporary folder), named with the user id.
    SingleInstance();
    SingleInstance(QString lockFile, QString socketPath);
    ~SingleInstance() override;

    // True when this process is now the running instance; false when
    // another one holds the lock.
    bool acquire();
    // Asks the running instance to raise its window; false when it could
    // not be reached within the time.
    bool requestRaise(int timeoutMs = 3000) const;

    const QString& lockFile() const { return lockFile_; }
    const QString& socketPath() const { return socketPath_; }

signals:
    void raiseRequested();

private:
    QString lockFile_, socketPath_;
    int fd_ = -1;
    QLocalServer* server_ = nullptr;
    void onConnection();
};

}  // namespace vrx::mainprog
