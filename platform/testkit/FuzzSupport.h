#pragma once
// Shared by the fuzz targets of the readers of outside files: a folder of
// the process's own for the files they read (also the program folder),
// the input written there as a file, and the check of a promise a reader
// made (a broken one aborts, so that the fuzzer or the test driver keeps
// the input).
#include "os/AppPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
inline QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = PathOf(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Broken("the input file cannot be written", __FILE__, __LINE__);
    f.write(bytes);
    return path;
}

inline QByteArray ReadFile(const QString& name) {
    QFile f(PathOf(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace vrx::fuzz
