#include "Shell.h"

#include <QFileInfo>
#include <QProcess>

namespace vrx::os {

bool ShellOpen(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists())
        return false;
    // The path travels as one argument: no shell interprets it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {fi.absoluteFilePath()});
}

}  // namespace vrx::os
