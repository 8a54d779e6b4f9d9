#pragma once
// Shared by the tests of every module: one QApplication per test program
// (offscreen unless a platform was chosen), and finding widgets by name and
// class name, which works across shared-library boundaries.
#include <QApplication>
#include <QWidget>

namespace vrx::testing {

inline QApplication& EnsureApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vrx-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals (input devices of the test
    // library) go at exit and must find the application still there.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Class name without namespace, from the meta-object data.
inline QString ClassNameOf(const QObject* o) {
    QString s = QString::fromLatin1(o->metaObject()->className());
    const int sep = s.lastIndexOf(QLatin1String("::"));
    return sep < 0 ? s : s.mid(sep + 2);
}

// The descendant of `root` with that objectName (and class, when given).
inline QObject* FindByName(QObject* root, const QString& name, const QString& className = {}) {
    for (QObject* o : root->findChildren<QObject*>(name))
        if (className.isEmpty() || ClassNameOf(o) == className)
            return o;
    return nullptr;
}

}  // namespace vrx::testing
