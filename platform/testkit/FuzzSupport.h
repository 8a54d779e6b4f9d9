#pragma once
// Shared by the fuzz targets of the readers of outside files: a folder of
// the process's own for the files they read (also the program folder),
// the input written there as a file, and the check of a promise a reader
// made (a broken one aborts, so that the fuzzer or the test driver keeps
// the input).
#include "os/AppPaths.h"
#include "os/SafeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::fuzz {

[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: reader property violated: %s\n", file, line, what);
    std::abort();
}
#define READER_CHECK(cond) ((cond) ? (void)0 : ::vrx::fuzz::Broken(#cond, __FILE__, __LINE__))

// Made at the first call and removed at exit; the program folder of the
// process from then on. In memory where the system offers it: the files a
// reader itself reads and writes would wait for the disk otherwise.
inline const QString& Folder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/vrx-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/vrx-fuzz-XXXXXX"));
    static const QString path = [] {
        os::SetProgramDir(dir.path());
        return dir.path();
    }();
    return path;
}

inline QString PathOf(const QString& name) { return QDir(Folder()).filePath(name); }

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the bytes as the file of that name in the folder; its path.
// The system's calls: a QFile costs allocations and calls of its own on
// every input.
inline QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = PathOf(name);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        written = n > 0 || (n < 0 && errno == EINTR);
        done += std::max<ssize_t>(n, 0);
    }
    if (fd >= 0)
        ::close(fd);
    if (!written)
        Broken("the input file cannot be written", __FILE__, __LINE__);
    return path;
}

// The bytes as the file of that name, made `size` bytes long with zeros
// after them (which take no room): a file that a reader must refuse by
// its size alone, without a megabyte written and read for each input.
inline QString WriteLongFile(const QString& name, const QByteArray& bytes, qint64 size) {
    const QString path = WriteFile(name, bytes);
    if (bytes.size() < size && ::truncate(QFile::encodeName(path).constData(), size) != 0)
        Broken("the long input file cannot be made", __FILE__, __LINE__);
    return path;
}

// What changes when a file is written or replaced in any way.
struct FileStamp {
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{}, changed{};
    bool operator==(const FileStamp& o) const {
        return inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

inline FileStamp StampOf(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(PathOf(name)).constData(), &st) != 0)
        return {};
    return {st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The file of that name in the folder, or nothing when it cannot be read.
inline QByteArray ReadFile(const QString& name) {
    QByteArray bytes;
    (void)os::ReadFileWhole(PathOf(name), std::numeric_limits<qint64>::max() - 1, bytes);
    return bytes;
}

}  // namespace vrx::fuzz
