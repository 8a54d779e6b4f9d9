#include "UpdateSwap.h"

#include "UpdateFiles.h"
#include "UpdateList.h"
#include "os/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

namespace vrx::mainprog {

void DeleteUpdateLeftovers() {
    const QString waiting = os::ProgramFile(QLatin1String(kWaitingProgramFileName));
    if (QFileInfo::exists(waiting))
        QFile::remove(waiting);  // a failure is ignored
}

bool SwapProgramAtExit(const QString& folder, bool restart) {
    const QString waiting = folder + u'/' + QLatin1String(kWaitingProgramFileName);
    const QString program = folder + u'/' + QLatin1String(kProgramFileName);
    const QFileInfo info(waiting);
    if (!info.isFile() || info.isSymLink())
        return false;
    SetFileMode(waiting, 0755);
    if (std::rename(QFile::encodeName(waiting).constData(), QFile::encodeName(program).constData()) != 0)
        return false;
    SyncPath(folder);
    if (restart) {
        // Waits (at most ten seconds) until this process is gone, then starts the new program.
        const QString script =
            QStringLiteral("i=0; while kill -0 \"$1\" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.2; i=$((i+1)); done; "
                           "exec \"$2\"");
        QProcess::startDetached(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), script, QStringLiteral("vrx-restart"),
                                 QString::number(QCoreApplication::applicationPid()), program},
                                folder);
    }
    return true;
}

}  // namespace vrx::mainprog
