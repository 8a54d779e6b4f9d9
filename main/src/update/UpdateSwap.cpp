#include "UpdateSwap.h"

#include "launch/ProgramFiles.h"
#include "os/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace vrx::mainprog {

void DeleteUpdateLeftovers() {
    const QString waiting = os::ProgramFile(QStringLiteral("vrx.bak"));
    if (QFileInfo::exists(waiting))
        QFile::remove(waiting);  // a failure is ignored
}

bool RestartAfterExit(const QString& folder) {
    const QString launcher = folder + u'/' + QLatin1String(kLauncherFileName);
    // Waits (at most ten seconds) until this process is gone, then starts the new program.
    const QString script =
        QStringLiteral("i=0; while kill -0 \"$1\" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.2; i=$((i+1)); done; "
                       "exec \"$2\"");
    return QProcess::startDetached(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), script, QStringLiteral("vrx-restart"),
                                    QString::number(QCoreApplication::applicationPid()), launcher},
                                   folder);
}

}  // namespace vrx::mainprog
