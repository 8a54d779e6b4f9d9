#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::os {

namespace {

// Bytes of the file's name that the temporary name takes: with "." and
// the mark it stays within the 255 bytes a name may have.
constexpr qsizetype kNameRoom = 240;
constexpr char kTemporaryMark[] = ".vrx-";
constexpr int kRandomLetters = 6;

// ".<name>.vrx-XXXXXX" beside the file: named after it, and told from any
// other file by its mark.
QByteArray TemporaryPattern(const QByteArray& path) {
    const QFileInfo place(QFile::decodeName(path));
    return QFile::encodeName(place.absolutePath()) + "/." + QFile::encodeName(place.fileName()).left(kNameRoom) +
           kTemporaryMark + QByteArray(kRandomLetters, 'X');
}

// The pattern's last letters drawn at random, as mkstemp draws them.
void FillRandom(QByteArray& pattern) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator* random = QRandomGenerator::system();
    for (qsizetype i = pattern.size() - kRandomLetters; i < pattern.size(); ++i)
        pattern[i] = letters[random->bounded(static_cast<int>(sizeof letters - 1))];
}

// The file system (or an old kernel) has no files without a name.
bool UnnamedUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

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

// One file written beside its place, not yet renamed into it. Where the
// file system can, the content waits in a file without a name, which a
// crash leaves nothing of; it gets its temporary name only for the
// rename. Elsewhere it waits under that name from the start, which the
// next start of the program removes from its own folder
// (RemoveStaleTemporaryFiles).
struct StagedFiles::Staged {
    QByteArray path;       // the place
    QByteArray temporary;  // named temporary file; empty once renamed or removed
    int unnamed = -1;      // descriptor of the file without a name
    ~Staged() {
        if (unnamed >= 0)
            ::close(unnamed);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
    }
    QByteArray folder() const { return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath()); }
    // Writes and syncs the temporary file.
    WriteResult write(const QByteArray& bytes) {
        struct stat st {};
        const bool present = ::lstat(path.constData(), &st) == 0;
        if (present && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            return {WriteFailure::NotAFile, 0};
        const mode_t mode = present && S_ISREG(st.st_mode) ? st.st_mode & 07777 : newFileMode();
        int fd = ::open(folder().constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0 && !UnnamedUnsupported(errno))
            return failed(errno);
        if (fd < 0) {
            QByteArray pattern = TemporaryPattern(path);
            fd = ::mkstemp(pattern.data());
            if (fd < 0)
                return failed(errno);
            temporary = pattern;
        }
        int error = 0;
        bool ok = ::fchmod(fd, mode) == 0 || (error = errno, false);
        ok = ok && writeAll(fd, bytes, error);
        ok = ok && (::fsync(fd) == 0 || (error = errno, false));
        if (ok && temporary.isEmpty()) {
            unnamed = fd;  // open until the rename
            return {};
        }
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
        return ok ? WriteResult{} : failed(error);
    }
    // The file without a name gets a temporary name beside its place.
    WriteResult name() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate = TemporaryPattern(path);
            FillRandom(candidate);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0 ||
                (errno == ENOENT &&
                 ::linkat(unnamed, "", AT_FDCWD, candidate.constData(), AT_EMPTY_PATH) == 0)) {
                temporary = candidate;
                const int closed = ::close(unnamed);
                unnamed = -1;
                return closed == 0 ? WriteResult{} : failed(errno);
            }
            if (errno != EEXIST)
                return failed(errno);
        }
        return failed(EEXIST);
    }
    WriteResult rename() {
        if (unnamed >= 0)
            if (const WriteResult named = name(); !named)
                return named;
        if (::rename(temporary.constData(), path.constData()) != 0)
            return failed(errno);
        temporary.clear();
        // The rename itself reaches the disk with its folder's sync; a
        // file system that cannot sync a folder has it there all the same.
        const int dir = ::open(folder().constData(), O_RDONLY | O_DIRECTORY);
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
        if (s->temporary.isEmpty() && s->unnamed < 0)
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
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
    if (!S_ISREG(st.st_mode))
        return ReadFailure::NotAFile;
    if (st.st_size > maxBytes)
        return ReadFailure::TooLarge;
    return ReadStatedFile(name, st.st_size, maxBytes, bytes);
}

ReadFailure ReadStatedFile(const QByteArray& path, qint64 size, qint64 maxBytes, QByteArray& bytes) {
    bytes.clear();
    // The system's calls, not a QFile: an ini file changed moments ago is
    // read again at every lookup, and a QFile costs several allocations.
    // Not blocking: a pipe put in the file's place since the stat is not
    // waited on.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ReadFailure::Unreadable;
    // What the size promises and a byte more, so that a buffer is never
    // the size of the limit; a file that has grown since is read on, never
    // beyond the limit.
    bytes.resize(std::min<qint64>(size, maxBytes) + 1);
    qsizetype got = 0;
    bool failed = false;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                break;
            bytes.resize(std::min<qint64>(maxBytes + 1, got + 64 * 1024));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        got += n;
    }
    ::close(fd);
    bytes.truncate(failed || got > maxBytes ? 0 : got);
    if (failed)
        return ReadFailure::Unreadable;
    return got > maxBytes ? ReadFailure::TooLarge : ReadFailure::None;
}

int RemoveStaleTemporaryFiles(const QString& folder) {
    static const QRegularExpression marked(QStringLiteral("^\\..+\\.vrx-[A-Za-z0-9]{6}$"));
    static const QRegularExpression unmarked(QStringLiteral("^\\.(.+)\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        bool stale = marked.match(name).hasMatch();
        if (!stale)
            if (const QRegularExpressionMatch m = unmarked.match(name); m.hasMatch())
                stale = QFileInfo(dir.filePath(m.captured(1))).isFile();
        struct stat st {};
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (stale && ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

WriteResult WriteFileWhole(const QString& path, const QByteArray& bytes) {
    StagedFiles files;
    if (!files.stage(path, bytes) || !files.commit())
        return files.result();
    return {};
}

}  // namespace vrx::os
