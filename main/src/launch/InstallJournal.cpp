#include "InstallJournal.h"

#include "FolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::mainprog {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString WorkFolder(const QString& installFolder) {
    return installFolder + u'/' + QLatin1String(kUpdateWorkFolder);
}

bool Inside(const QString& canonical, const QString& root) {
    return canonical == root || canonical.startsWith(root + u'/');
}

// The whole journal when it is a regular file of a sensible size (it lies
// in the program folder: a link or a pipe at its place is not read).
std::optional<QByteArray> ReadJournal(const QString& path) {
    constexpr qint64 kMaxJournalBytes = 4 * 1024 * 1024;
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QByteArray text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxJournalBytes;
    if (ok) {
        text.resize(static_cast<qsizetype>(st.st_size));
        qsizetype got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, static_cast<size_t>(text.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        ok = got == text.size();
    }
    ::close(fd);
    return ok ? std::optional<QByteArray>(text) : std::nullopt;
}

}  // namespace

bool IsSafeRelativePath(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\'))
        return false;
    for (QChar c : path)
        if (c.category() == QChar::Other_Control)
            return false;
    for (const QString& part : path.split(u'/'))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

std::optional<QString> SafeTarget(const QString& installFolder, const QString& relative) {
    // Nor into the update's own work folder, nor over the folder's lock
    // (a new file there would be a second lock beside the one held).
    if (!IsSafeRelativePath(relative) || relative.section(u'/', 0, 0) == QLatin1String(kUpdateWorkFolder) ||
        relative == QLatin1String(kFolderLockName))
        return std::nullopt;
    const QString root = QFileInfo(installFolder).canonicalFilePath();
    const QString path = installFolder + u'/' + relative;
    const QFileInfo target(path);
    // A link in the file's place, or a folder on the way that leads out.
    if (root.isEmpty() || target.isSymLink() || target.isDir())
        return std::nullopt;
    QString existing = target.absolutePath();
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink())
        existing = QFileInfo(existing).absolutePath();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty() || !Inside(canonical, root))
        return std::nullopt;
    return path;
}

bool SyncPath(const QString& path) {
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QByteArray JournalText(const std::vector<JournalStep>& steps) {
    QJsonArray list;
    for (const JournalStep& st : steps)
        list.append(QJsonObject{{QStringLiteral("target"), st.relative}, {QStringLiteral("existed"), st.existed}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QString JournalPath(const QString& installFolder) { return WorkFolder(installFolder) + QStringLiteral("/install-journal"); }

QString BackupPath(const QString& installFolder, int index) {
    return WorkFolder(installFolder) + QStringLiteral("/old/") + QString::number(index);
}

void UndoSteps(const std::vector<JournalStep>& steps) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (it->existed) {
            if (QFileInfo(it->backup).isFile())
                std::rename(Native(it->backup).constData(), Native(it->target).constData());
        } else if (const QFileInfo t(it->target); t.isFile() && !t.isSymLink()) {
            QFile::remove(it->target);
        }
    }
}

void RemoveUpdateWorkFolder(const QString& installFolder) {
    const QString dir = WorkFolder(installFolder);
    if (QFileInfo(dir).isSymLink())
        QFile::remove(dir);
    else if (QFileInfo(dir).isDir())
        QDir(dir).removeRecursively();
}

bool UndoInterruptedInstall(const QString& installFolder) {
    const QFileInfo work(WorkFolder(installFolder));
    if (!work.isDir() || work.isSymLink())
        return false;
    if (!QFileInfo(JournalPath(installFolder)).exists()) {
        // A download a crash cut short: nothing was replaced.
        RemoveUpdateWorkFolder(installFolder);
        return false;
    }
    // A journal that cannot be read keeps the old files where a person
    // can still put them back.
    const std::optional<QByteArray> text = ReadJournal(JournalPath(installFolder));
    if (!text)
        return false;
    // The journal lies in the program folder: each target is checked as a
    // listed one is, and only the update's own backups are moved back.
    std::vector<JournalStep> steps;
    const QJsonArray list = QJsonDocument::fromJson(*text).array();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list[i].toObject();
        const std::optional<QString> target = SafeTarget(installFolder, o.value(QStringLiteral("target")).toString());
        if (!target)
            continue;
        JournalStep st;
        st.target = *target;
        st.existed = o.value(QStringLiteral("existed")).toBool();
        st.backup = BackupPath(installFolder, i);
        steps.push_back(st);
    }
    UndoSteps(steps);
    std::set<QString> folders;
    for (const JournalStep& st : steps)
        folders.insert(QFileInfo(st.target).absolutePath());
    for (const QString& f : folders)
        SyncPath(f);
    // Folders made for new files go with them when nothing else is there.
    const QString root = QDir(installFolder).absolutePath();
    for (const JournalStep& st : steps)
        if (!st.existed)
            for (QString dir = QFileInfo(st.target).absolutePath(); dir.startsWith(root + u'/');
                 dir = QFileInfo(dir).absolutePath())
                if (!QDir().rmdir(dir))
                    break;
    RemoveUpdateWorkFolder(installFolder);
    SyncPath(installFolder);
    return true;
}

}  // namespace vrx::mainprog
