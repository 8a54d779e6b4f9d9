// The launcher "vrx", what the user starts. The program binds its
// calculator libraries when it is loaded, so a library that an install cut
// short left behind (a changed export, a new dependency) would stop it
// before any line of it runs. The launcher binds none of them: holding the
// program folder's lock, it undoes such an install, then executes the
// program in its own place and hands the lock on to it.
#include "launch/FolderLock.h"
#include "launch/InstallJournal.h"
#include "launch/ProgramFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The folder of this executable, where the program lies beside it.
QString OwnFolder() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath(); }

// The program folder as the program finds it: its own folder, unless a
// test points it elsewhere.
QString ProgramFolder() {
    const QByteArray given = qgetenv("VRX_PROGRAM_DIR");
    if (given.isEmpty())
        return OwnFolder();
    QString folder = QDir(QString::fromLocal8Bit(given)).absolutePath();
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

}  // namespace

int main(int, char** argv) {
    using namespace vrx::mainprog;
    // Only this start tells the program what it did.
    ::unsetenv(kInstallUndoneVariable);
    ::unsetenv(kHandedLockVariable);
    const QString folder = ProgramFolder();
    FolderLock lock;
    // While another program holds the folder, its install is its own; the
    // program started here says which one runs, and ends.
    if (lock.take(folder, true) == FolderLock::Outcome::Held) {
        if (UndoInterruptedInstall(folder))
            ::setenv(kInstallUndoneVariable, "1", 1);
        ::setenv(kHandedLockVariable, QByteArray::number(lock.descriptor()).constData(), 1);
    }
    const QByteArray program = QFile::encodeName(OwnFolder() + u'/' + QLatin1String(kProgramFileName));
    ::execv(program.constData(), argv);
    std::fprintf(stderr, "vrx: %s cannot be started: %s\n", program.constData(), std::strerror(errno));
    return 127;
}
