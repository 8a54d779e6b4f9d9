// Looks at the GLS window as a user sees it: opens it through the library's
// export on the shared calculator host, calculates a case on each page and
// writes screenshots of the window, the flow-coefficient dialog, the print
// dialog and the report (PDF) into the folder given as the only argument.
// Run by hand under a real X server (Xvfb); VRX_PROGRAM_DIR names the
// program folder and VRX_PREVIEW_LANGUAGE the language (default English).
#include "testhost/CalcHost.h"

#include <QApplication>
#include <QTabWidget>

extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    const QString language = vrx::testing::UsePreviewLanguage();
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, language + u'_' + QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("skbtnMain");
    auto page = [&](int i) {
        host.find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(i);
        QApplication::processEvents();
    };
    host.run(ShowGLSCaclForm, QStringLiteral("GLSForm"), [&] {
        shot("opened.png");
        host.click("sbtnCalc");
        shot("gas_flow.png");
        host.click("RbGas_Conductance");
        host.click("sbtnCalc");
        shot("gas_conductance.png");
        host.click("RbGas_P2");
        host.type("EdtGas_Q", "200");
        host.click("sbtnCalc");
        shot("gas_p2.png");
        page(1);
        host.click("sbtnCalc");
        shot("liquid.png");
        page(2);
        host.click("sbtnCalc");
        shot("steam.png");
        host.dialogs["ParamInputForm"] = [&](QWidget* d) {
            shot("av_dialog.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "BtnCancle"), "click");
        };
        host.click("BtnStream_Select_AV");
        host.printFiles.push_back(out + u'/' + language + QStringLiteral("_report.pdf"));
        host.dialogs["frmPrint4_1"] = [&](QWidget* d) {
            shot("print.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPrint"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnClose"), "click");
        };
        host.click("skbtnPrint");
    });
    return 0;
}
