#pragma once
// The program started as a process of its own, as a user starts it, on a
// program folder and with a runtime folder (that of a desktop login); the
// windows it shows are noted and its boxes answered by the test plugin
// (fixtures/SeenPlugin.cpp).
#include "MainTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace vrx::mainprog::testing {

class StartedProgram {
public:
    StartedProgram(const QString& program, const QString& folder, const QString& runtime) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VRX_PROGRAM_DIR", folder);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QT_PLUGIN_PATH", QStringLiteral(VRX_TEST_PLUGIN_DIR_FOR_TESTS));
        env.insert("QT_QPA_GENERIC_PLUGINS", "vrxseen");
        env.insert("VRX_SEEN_FILE", notes.filePath("seen"));
        process.setProcessEnvironment(env);
        process.start(program, {});
    }
    ~StartedProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // The windows shown so far: "name" or "name<tab>text of the box".
    QStringList seen() const {
        QFile f(notes.filePath("seen"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    bool showed(const QString& line) const { return seen().contains(line); }
    // The texts of the boxes shown so far.
    QStringList boxes() const {
        QStringList texts;
        for (const QString& line : seen())
            if (line.startsWith(QLatin1String("frmMessageDlg\t")))
                texts << line.section(u'\t', 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        return texts;
    }
    bool finished(int maxMs = 60000) {
        return WaitFor([&] { return process.state() == QProcess::NotRunning; }, maxMs);
    }

    QTemporaryDir notes;
    QProcess process;
};

}  // namespace vrx::mainprog::testing
