#include "RunFiles.h"

#include "os/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

namespace vrx::frame {

namespace {

constexpr char kProperty[] = "vrxRunFiles";

bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

}  // namespace

void RegisterRunFile(const QString& fileName) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !IsPlainName(fileName))
        return;
    QStringList files = app->property(kProperty).toStringList();
    if (!files.contains(fileName)) {
        files.append(fileName);
        app->setProperty(kProperty, files);
    }
}

QStringList RegisteredRunFiles() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->property(kProperty).toStringList() : QStringList();
}

void RemoveRunFiles() {
    QStringList names = RegisteredRunFiles();
    for (const char* always : {"History.ini", "HistoryPart.dat", "FormInfo.ini", "tmpdata.xml"})
        if (!names.contains(QLatin1String(always)))
            names << QLatin1String(always);
    for (const QString& name : names)
        QFile::remove(os::ProgramFile(name));
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kProperty, QVariant());
}

void RemoveStaleHandOver() {
    for (const char* name : {"History.ini", "HistoryPart.dat"})
        QFile::remove(os::ProgramFile(QLatin1String(name)));
}

}  // namespace vrx::frame
