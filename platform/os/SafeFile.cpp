#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::os {

namespace {

// Bytes of the file's name that the temporary name takes: with "." and
// ".XXXXXX" it stays within the 255 bytes a name may have.
constexpr qsizetype kNameRoom = 240;

WriteResult failed(int errorNumber) {
    WriteFailure f = WriteFailure::Other;
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        f = WriteFailure::DiskFull;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        f = WriteFailure::NoAccess;
        break;
    default:
        break;
    }
    return {f, errorNumber};
}

// The mode a file created now would get.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray& bytes, int& error) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

// One file written beside its place, not yet renamed into it.
struct StagedFiles::Staged {
    QByteArray path;       // the place
    QByteArray temporary;  // empty once renamed or removed
    ~Staged() {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
    }
    // Writes and syncs the temporary file.
    WriteResult write(const QByteArray& bytes) {
        struct stat st {};
        mode_t mode = newFileMode();
        if (::lstat(path.constData(), &st) == 0) {
            if (S_ISREG(st.st_mode))
                mode = st.st_mode & 07777;
            else if (!S_ISLNK(st.st_mode))
                return {WriteFailure::NotAFile, 0};
        }
        const QFileInfo place(QFile::decodeName(path));
        // Named after the file, short enough for any name the file has.
        QByteArray pattern = QFile::encodeName(place.absolutePath()) + "/." +
                             QFile::encodeName(place.fileName()).left(kNameRoom) + ".XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            return failed(errno);
        temporary = pattern;
        int error = 0;
        bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
        ok = ok && writeAll(fd, bytes, error);
        ok = ok && (::fsync(fd) == 0 || (error = errno, false));
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        return ok ? WriteResult{} : failed(error);
    }
    WriteResult rename() {
        if (::rename(temporary.constData(), path.constData()) != 0)
            return failed(errno);
        temporary.clear();
        // The rename itself reaches the disk with its folder's sync; a
        // file system that cannot sync a folder has it there all the same.
        const int dir = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return {};
    }
};

StagedFiles::StagedFiles() = default;
StagedFiles::~StagedFiles() = default;

bool StagedFiles::stage(const QString& path, const QByteArray& bytes) {
    auto s = std::make_unique<Staged>();
    s->path = QFile::encodeName(path);
    result_ = s->write(bytes);
    if (!result_) {
        failedPath_ = path;
        return false;
    }
    staged_.push_back(std::move(s));
    return true;
}

bool StagedFiles::commit() {
    for (auto& s : staged_) {
        if (s->temporary.isEmpty())
            continue;
        result_ = s->rename();
        if (!result_) {
            failedPath_ = QFile::decodeName(s->path);
            staged_.clear();
            return false;
        }
    }
    staged_.clear();
    return true;
}

ReadFailure ReadFileWhole(const QString& path, qint64 maxBytes, QByteArray& bytes) {
    bytes.clear();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
    if (!S_ISREG(st.st_mode))
        return ReadFailure::NotAFile;
    if (st.st_size > maxBytes)
        return ReadFailure::TooLarge;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ReadFailure::Unreadable;
    // What the size promises and a byte more, so that a buffer is never
    // the size of the limit; a file that has grown since is read on, never
    // beyond the limit.
    bytes = f.read(std::min<qint64>(st.st_size, maxBytes) + 1);
    while (bytes.size() > st.st_size && bytes.size() <= maxBytes && f.error() == QFile::NoError) {
        const QByteArray more = f.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 64 * 1024));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (f.error() != QFile::NoError) {
        bytes.clear();
        return ReadFailure::Unreadable;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return ReadFailure::TooLarge;
    }
    return ReadFailure::None;
}

WriteResult WriteFileWhole(const QString& path, const QByteArray& bytes) {
    StagedFiles files;
    if (!files.stage(path, bytes) || !files.commit())
        return files.result();
    return {};
}

}  // namespace vrx::os
