// Looks at the flow window as a user sees it: opens it through the
// library's export on the shared calculator host, calculates the flow,
// the conductance and a choked downstream pressure, picks a conductance up
// from the composition window, and writes screenshots and the printed
// report into the folder given as the only argument. Run by hand under a
// real X server (Xvfb); VRX_PROGRAM_DIR names the program folder, whose
// System.ini chooses the language.
#include "testhost/CalcHost.h"

#include <QAction>
#include <QApplication>

extern "C" void ShowFlowCaclForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("skbtnMain");
    host.run(ShowFlowCaclForm, QStringLiteral("FlowCaclForm"), [&] {
        host.click("sbtnCalc");
        shot("flow.png");
        host.click("RbConductance");
        host.type("EdtQ", "300");
        host.click("sbtnCalc");
        shot("conductance.png");
        host.click("RbP2");
        host.type("EdtQ", "360");
        host.click("sbtnCalc");
        shot("choked.png");
        host.dialogs["CompositionCaclForm"] = [&](QWidget* d) {
            shot("composition.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "BtnOK"), "click");
        };
        host.click("BtnSerch_C");
        shot("menu.png");
        host.find<QAction>("CompositionofConductance1")->trigger();
        host.type("EdtQ", "200");
        host.click("sbtnCalc");
        shot("picked.png");
        host.printFiles = {out + QStringLiteral("/report.pdf")};
        host.dialogs["frmPrint1_4"] = [&](QWidget* d) {
            shot("print.png");
            for (const char* button : {"btnPrint", "btnClose"})
                QMetaObject::invokeMethod(vrx::testing::FindByName(d, button), "click", Qt::QueuedConnection);
        };
        host.click("skbtnPrint");
    });
    return 0;
}
