#include "FolderLock.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace vrx::mainprog {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString Canonical(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
}

// The folders whose lock this process holds.
QSet<QString>& HeldFolders() {
    static QSet<QString> folders;
    return folders;
}

int LockWithoutWaiting(int fd) {
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

QString UserName(unsigned uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

}  // namespace

QString FolderLockFile(const QString& folder) { return folder + u'/' + QLatin1String(kFolderLockName); }

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ < 0)
        return;
    ::close(fd_);  // lets the lock go
    fd_ = -1;
    HeldFolders().remove(folder_);
    folder_.clear();
}

FolderLock::Outcome FolderLock::take(const QString& folder, bool acrossExec) {
    if (fd_ >= 0)
        return Outcome::Held;
    // Read access is enough for flock, so every user of the folder can
    // open the file; never through a link, and a named pipe at its place
    // must not block the open.
    const int flags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | (acrossExec ? 0 : O_CLOEXEC);
    const int fd = ::open(Native(FolderLockFile(folder)).constData(), flags, 0644);
    if (fd < 0)
        return Outcome::Unavailable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Outcome::Unavailable;
    }
    // A restrictive umask must not keep the other users of the folder out.
    if (st.st_uid == ::getuid() && (st.st_mode & 0644) != 0644)
        ::fchmod(fd, 0644);
    const int error = LockWithoutWaiting(fd);
    if (error != 0) {
        ::close(fd);
        return error == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
    }
    fd_ = fd;
    folder_ = Canonical(folder);
    HeldFolders().insert(folder_);
    return Outcome::Held;
}

bool FolderLock::adoptHanded(const QString& folder) {
    const char* text = std::getenv(kHandedLockVariable);
    const QByteArray value = text ? QByteArray(text) : QByteArray();
    ::unsetenv(kHandedLockVariable);
    if (fd_ >= 0 || value.isEmpty())
        return false;
    bool ok = false;
    const int fd = value.toInt(&ok);
    struct stat handed {}, file {};
    if (!ok || fd < 0 || ::fstat(fd, &handed) != 0 || !S_ISREG(handed.st_mode))
        return false;
    if (::stat(Native(FolderLockFile(folder)).constData(), &file) != 0 || !SameFile(handed, file))
        return false;  // not the lock file of this folder: left alone
    // Taking it again through the same open file is granted at once when
    // the launcher holds it.
    if (LockWithoutWaiting(fd) != 0) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    fd_ = fd;
    folder_ = Canonical(folder);
    HeldFolders().insert(folder_);
    return true;
}

bool FolderLock::HeldHere(const QString& folder) { return HeldFolders().contains(Canonical(folder)); }

std::optional<LockHolder> FolderLock::HolderOf(const QString& folder) {
    struct stat file {};
    if (::stat(Native(FolderLockFile(folder)).constData(), &file) != 0)
        return std::nullopt;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": the holder's
    // process, then the file as device major:minor (hexadecimal):inode.
    const QString wanted = QStringLiteral("%1:%2:%3")
                               .arg(major(file.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(minor(file.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(static_cast<qulonglong>(file.st_ino));
    const QStringList lines = QString::fromLatin1(locks.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() < 6 || f[1] != QLatin1String("FLOCK") || f[5].compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qint64 pid = f[4].toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        struct stat process {};
        if (::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &process) != 0)
            continue;
        return LockHolder{pid, process.st_uid, UserName(process.st_uid)};
    }
    return std::nullopt;
}

}  // namespace vrx::mainprog
