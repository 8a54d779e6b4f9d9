// Looks at the pipe selection window as a user sees it: opens it through
// the library's export on the shared calculator host in a copy of the
// program folder with the language given, walks the wizard for a circuit
// of three end pipes and writes screenshots of every page into the folder
// given, with the report printed into a PDF file beside them. Run by hand
// under a real X server (Xvfb); VRX_PROGRAM_DIR names the built program
// folder.
//   pipe_selection_preview <folder> [language]
#include "testing/CalcHost.h"

#include <QApplication>
#include <QScreen>

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("English");
    QDir().mkpath(out);
    vrx::testing::ProgramFolder folder(qEnvironmentVariable("VRX_PROGRAM_DIR"));
    QString settings = QString::fromUtf8(folder.read(QStringLiteral("System.ini")));
    settings.replace(QStringLiteral("LanguageName=English"), QStringLiteral("LanguageName=") + language);
    folder.write(QStringLiteral("System.ini"), settings.toUtf8());
    auto shot = [&](const QString& name) {
        for (int i = 0; i < 30; ++i)
            QTest::qWait(10);
        QApplication::primaryScreen()->grabWindow(0).save(out + u'/' + language + u'_' + name);
    };
    vrx::testing::CalcHost host;
    host.printFiles = {out + u'/' + language + QStringLiteral("_report.pdf")};
    host.dialogs[QStringLiteral("frmPrint2_10")] = [](QWidget* d) {
        vrx::testing::ClickIn(d, "btnPrint");
        vrx::testing::ClickIn(d, "btnClose");
    };
    host.run(ShowSelectionAirPipForm, QStringLiteral("SelectionAirPipForm"), [&] {
        shot("input.png");
        host.click("RbSymmetry");
        host.type("EdtNumberPiping", "4");
        shot("input4.png");
        host.type("EdtNumberPiping", "3");
        host.click("RbAsymmertry");
        host.click("BtnCalculation");
        const char* steps[] = {"valve.png", "main.png", "middle.png", "end.png", "regulator.png"};
        for (const char* s : steps) {
            shot(QString::fromLatin1(s));
            host.click("BtnStepNext");
        }
        shot("result.png");
        host.click("BtnPrint");
    });
    return 0;
}
