#include "RunFiles.h"

#include "os/AppPaths.h"

#include <QFile>
#include <QHash>

namespace vrx::frame {

namespace {

// By program folder, as the faults told in a run (RunReports.h): the
// names are the folder's, and a test that takes a new folder starts a new
// run.
QStringList& registered() {
    static QHash<QString, QStringList> files;
    return files[os::ProgramDir()];
}

bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

}  // namespace

void RegisterRunFile(const QString& fileName) {
    if (IsPlainName(fileName) && !registered().contains(fileName))
        registered().append(fileName);
}

QStringList RegisteredRunFiles() { return registered(); }

void RemoveRunFiles() {
    QStringList names = RegisteredRunFiles();
    for (const char* always : {"History.ini", "HistoryPart.dat", "FormInfo.ini", "tmpdata.xml"})
        if (!names.contains(QLatin1String(always)))
            names << QLatin1String(always);
    for (const QString& name : names)
        QFile::remove(os::ProgramFile(name));
    ForgetRunFiles();
}

void RemoveStaleHandOver() {
    for (const char* name : {"History.ini", "HistoryPart.dat"})
        QFile::remove(os::ProgramFile(QLatin1String(name)));
}

void ForgetRunFiles() { registered().clear(); }

}  // namespace vrx::frame
