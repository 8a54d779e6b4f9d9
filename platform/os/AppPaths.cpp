/*
 * Resolves the program folder in this order: a folder set by SetProgramDir, then VRX_PROGRAM_DIR,
 * then the executable's folder, which is computed once.
 */
#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace vrx::os {

namespace {
QString& overrideSlot() {
    static QString folder;
    return folder;
}

QString executableDir() {
    // The link's target is the running executable.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}

QString withoutTrailingSlash(QString p) {
    // Stops at one character, so "/" stays "/" and "/opt/vrx//" becomes "/opt/vrx".
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}
}  // namespace

QString ProgramDir() {
    if (!overrideSlot().isEmpty())
        return overrideSlot();
    // Read on every call, unlike the executable's folder.
    if (const char* env = std::getenv("VRX_PROGRAM_DIR"); env && *env)
        return withoutTrailingSlash(QDir(QString::fromLocal8Bit(env)).absolutePath());
    static const QString dir = executableDir();
    return dir;
}

QString ProgramFile(const QString& relative) { return ProgramDir() + u'/' + relative; }

void SetProgramDir(const QString& folder) {
    overrideSlot() = folder.isEmpty() ? QString() : withoutTrailingSlash(QDir(folder).absolutePath());
}

}  // namespace vrx::os
