#include "Shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace vrx::os {

namespace {

// Some openers stay while the application they started runs.
constexpr int kHandedOnAfterMs = 20000;

}  // namespace

void ShellOpen(const QString& path, std::function<void(bool)> done) {
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Told once, later, from the event loop: never inside the caller.
    auto tell = [answer](bool opened) {
        if (*answer) {
            auto f = std::move(*answer);
            *answer = nullptr;
            f(opened);
        }
    };
    const QFileInfo fi(path);
    if (!fi.exists()) {
        QTimer::singleShot(0, [tell] { tell(false); });
        return;
    }
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    // The path travels as one argument: no shell interprets it.
    opener->setArguments({fi.absoluteFilePath()});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, [opener, tell](int code, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && code == 0);
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, tell](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            tell(false);
            opener->deleteLater();
        }
    });
    QTimer::singleShot(kHandedOnAfterMs, opener, [tell] { tell(true); });
    opener->start();
}

}  // namespace vrx::os
