// What the suite costs against the least the same work costs, measured in
// one run and printed as ratios (run by hand: build/bench/bench_ratios;
// offscreen unless QT_QPA_PLATFORM says otherwise):
//
//   first window   vrx started until its first window (the splash) is
//                  exposed, against a bare Qt Widgets program showing one
//                  window; both timed from outside by a Qt plugin loaded
//                  into them (FirstWindowPlugin.cpp), nothing changed in vrx
//   calculator     the air-consumption window from its entry call until
//                  it is exposed, against the same entry and widget tree
//                  without a settings file (no database, no localisation)
//   settings       the reads of "System.ini" that the main window makes on
//                  its way to the menu, against reading the file's bytes once
#include "locale/SystemSettings.h"
#include "os/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;
extern char** environ;

namespace {

const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_BENCH);

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// A program folder of the built program's files; with or without its
// settings file (DisplayAgree off: the first window is the splash).
class ProgramFolder {
public:
    explicit ProgramFolder(bool withSettings) {
        for (const char* linked : {"data", "Img", "help", "Language"})
            QFile::link(kAppDir + u'/' + QLatin1String(linked), dir_.filePath(QLatin1String(linked)));
        if (withSettings) {
            QFile::copy(kAppDir + QStringLiteral("/System.ini"), path("System.ini"));
            QFile::setPermissions(path("System.ini"), QFile::ReadOwner | QFile::WriteOwner);
            vrx::os::IniFile(path("System.ini")).writeBool(QStringLiteral("Version"), QStringLiteral("DisplayAgree"), false);
            vrx::os::IniFile(path("System.ini")).writeInteger(QStringLiteral("Version"), QStringLiteral("FirstRun"), 1);
        }
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Seconds from starting the program until its first window is exposed.
double FirstWindowSeconds(const QString& program, const ProgramFolder& folder) {
    const QString result = folder.path(QStringLiteral("first-window"));
    QFile::remove(result);
    // This process's environment, and what the started one needs besides.
    std::vector<QByteArray> variables = {
        QByteArray("QT_PLUGIN_PATH=") + VRX_BENCH_PLUGIN_DIR,
        "QT_QPA_GENERIC_PLUGINS=vrxfirstwindow",
        "VRX_FIRST_WINDOW_FILE=" + result.toLocal8Bit(),
        "VRX_PROGRAM_DIR=" + folder.folder().toLocal8Bit(),
        "XDG_RUNTIME_DIR=" + folder.folder().toLocal8Bit(),  // its own single-instance lock
    };
    for (char** e = environ; *e; ++e) {
        const QByteArray name = QByteArray(*e).split('=').first();
        if (std::none_of(variables.begin(), variables.end(), [&](const QByteArray& v) { return v.startsWith(name + '='); }))
            variables.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (QByteArray& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    const QByteArray file = program.toLocal8Bit();
    char* argv[] = {const_cast<char*>(file.constData()), nullptr};
    const double start = Now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited > 30000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        QThread::usleep(1000);
    }
    QFile f(result);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().trimmed().toLongLong() * 1e-9 - start;
}

void FirstWindow(benchmark::State& state, const char* program, bool vrx) {
    const ProgramFolder folder(vrx);
    for (auto _ : state) {
        const double seconds = FirstWindowSeconds(QString::fromLocal8Bit(program), folder);
        if (seconds < 0) {
            state.SkipWithError("the program showed no window");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(FirstWindow, vrx_splash, VRX_PROGRAM_FOR_BENCH, true)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstWindow, bare_qt_window, VRX_BARE_WINDOW_FOR_BENCH, false)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Notes the moment the first window other than the host's is exposed and
// closes it, which ends the calculator's modal run.
class ShownWatcher : public QObject {
public:
    QWindow* host = nullptr;
    double shownAt = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (shownAt < 0 && event->type() == QEvent::Expose && watched->isWindowType() && watched != host &&
            static_cast<QWindow*>(watched)->isExposed()) {
            shownAt = Now();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == watched)
                    QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};

void CalculatorShown(benchmark::State& state, bool withSettings) {
    const ProgramFolder folder(withSettings);
    qputenv("VRX_PROGRAM_DIR", folder.folder().toLocal8Bit());
    QWidget host;
    host.resize(200, 100);
    host.show();
    ShownWatcher watcher;
    watcher.host = host.windowHandle();
    qApp->installEventFilter(&watcher);
    for (auto _ : state) {
        watcher.shownAt = -1;
        const double start = Now();
        ShowAirConsumptionCaclForm(static_cast<uintptr_t>(host.winId()));
        if (watcher.shownAt < 0) {
            state.SkipWithError("the calculator showed no window");
            break;
        }
        state.SetIterationTime(watcher.shownAt - start);
    }
    qApp->removeEventFilter(&watcher);
}
BENCHMARK_CAPTURE(CalculatorShown, air_consumption, true)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculatorShown, same_widgets_without_data, false)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The settings a start of the main window reads, key by key.
void SettingsRead(benchmark::State& state) {
    const ProgramFolder folder(true);
    qputenv("VRX_PROGRAM_DIR", folder.folder().toLocal8Bit());
    QThread::msleep(50);  // a settled file, as at a start
    using namespace vrx::frame;
    const QString version = QStringLiteral("Version"), form = QStringLiteral("FormState");
    for (auto _ : state) {
        const vrx::os::IniFile ini(SystemIniPath());
        ReadLanguageSetting(false);
        ReadLanguageSetting(true);
        ReadUseArea();
        TCurrencyInfo currency;
        ReadCurrencyInfo(currency);
        benchmark::DoNotOptimize(ReadBigFont());
        benchmark::DoNotOptimize(ini.readBool(version, QStringLiteral("DisplayAgree"), true));
        benchmark::DoNotOptimize(ini.readInteger(version, QStringLiteral("FirstRun"), 0));
        benchmark::DoNotOptimize(ini.readString(version, QStringLiteral("FontName"), QString()));
        benchmark::DoNotOptimize(ini.readInteger(version, QStringLiteral("Charset"), 1));
        for (const char* key : {"Max", "Left", "Top", "Width", "Height"})
            benchmark::DoNotOptimize(ini.readInteger(form, QLatin1String(key), 0));
    }
}
BENCHMARK(SettingsRead)->Unit(benchmark::kMicrosecond);

void SettingsFileBytes(benchmark::State& state) {
    const ProgramFolder folder(true);
    for (auto _ : state) {
        QFile f(folder.path(QStringLiteral("System.ini")));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(SettingsFileBytes)->Unit(benchmark::kMicrosecond);

// Passes every result on to the console and keeps its time per iteration.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const KeepingReporter& r, const char* what, const std::string& a, const std::string& b) {
    const auto x = r.seconds.find(a), y = r.seconds.find(b);
    if (x == r.seconds.end() || y == r.seconds.end() || y->second <= 0) {
        std::printf("%-36s not measured\n", what);
        return;
    }
    std::printf("%-36s %7.2f  (%.3f ms against %.3f ms)\n", what, x->second / y->second, x->second * 1e3,
                y->second * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (the suite against the least the same work costs):\n");
    PrintRatio(reporter, "first window: vrx / bare Qt", "FirstWindow/vrx_splash/iterations:15/manual_time",
               "FirstWindow/bare_qt_window/iterations:15/manual_time");
    PrintRatio(reporter, "calculator shown: full / widgets only",
               "CalculatorShown/air_consumption/iterations:15/manual_time",
               "CalculatorShown/same_widgets_without_data/iterations:15/manual_time");
    PrintRatio(reporter, "settings: main window's reads / bytes", "SettingsRead", "SettingsFileBytes");
    benchmark::Shutdown();
    return 0;
}
