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
    for (const QString& name : RegisteredRunFiles())
        QFile::remove(os::ProgramFile(name));
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kProperty, QVariant());
}

}  // namespace vrx::frame
