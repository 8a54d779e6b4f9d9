// Looks at the pipe selection window as a user sees it: opens it through
// the library's export on the shared calculator host in a copy of the
// program folder with the language given, walks the wizard for a circuit
// of three end pipes and writes screenshots of every page into the folder
// given, with the report printed into a PDF file beside them and the print
// dialog. Run by hand under a real X server (Xvfb); VRX_PROGRAM_DIR names
// the built program folder and VRX_PREVIEW_LANGUAGE the language (default
// English).
//   pipe_selection_preview <folder>
#include "testhost/CalcHost.h"

#include <QApplication>

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    // A copy of the program folder takes the language.
    vrx::testing::ProgramFolder folder(qEnvironmentVariable("VRX_PROGRAM_DIR"));
    const QString language = vrx::testing::UsePreviewLanguage();
    auto shot = [&](const QString& name) { vrx::testing::SaveScreen(out, language + u'_' + name); };
    vrx::testing::CalcHost host;
    host.printFiles = {out + u'/' + language + QStringLiteral("_report.pdf")};
    host.dialogs[QStringLiteral("frmPrint2_10")] = [&](QWidget* d) {
        // The report printed into a PDF file beside the screenshots, then previewed.
        vrx::testing::ShootPrintDialog(d, shot);
    };
    host.run(ShowSelectionAirPipForm, QStringLiteral("SelectionAirPipForm"), [&] {
        shot(QStringLiteral("input.png"));
        host.click("RbSymmetry");
        host.type("EdtNumberPiping", "4");
        shot(QStringLiteral("input4.png"));
        host.type("EdtNumberPiping", "3");
        host.click("RbAsymmertry");
        host.click("BtnCalculation");
        const char* steps[] = {"valve.png", "main.png", "middle.png", "end.png", "regulator.png"};
        for (const char* s : steps) {
            shot(QString::fromLatin1(s));
            host.click("BtnStepNext");
        }
        shot(QStringLiteral("result.png"));
        host.click("BtnPrint");
    });
    return 0;
}
