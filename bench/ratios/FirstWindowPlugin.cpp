// A Qt generic plugin that ends the program it is loaded into when the
// program's first window is exposed, writing the moment (CLOCK_MONOTONIC,
// nanoseconds) into the file that VRX_FIRST_WINDOW_FILE names. Loaded into
// any Qt program by QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=vrxfirstwindow,
// it times a program's start without a line of the program changed.
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstWindowWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            if (FILE* f = std::fopen(qgetenv("VRX_FIRST_WINDOW_FILE").constData(), "w")) {
                std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fclose(f);
            }
            _exit(0);  // what comes after the first window is not measured
        }
        return false;
    }
};

}  // namespace

class FirstWindowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstwindow.json")
public:
    QObject* create(const QString&, const QString&) override {
        auto* watcher = new FirstWindowWatcher;
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }
};

#include "FirstWindowPlugin.moc"
