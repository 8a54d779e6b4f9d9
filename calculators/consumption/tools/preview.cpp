// Looks at the air-consumption window as a user sees it: opens it through
// the library's export on the shared calculator host, enters a few systems
// and writes screenshots of the input and result pages into the folder
// given as the only argument. Run by hand under a real X server (Xvfb);
// VRX_PROGRAM_DIR names the program folder.
#include "testing/CalcHost.h"

#include <QApplication>

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), [&] {
        host.type("EdtNumber", "4");
        host.type("EdtActuationg", "30");
        host.click("BtnCalculation");
        host.click("BtnReturn");
        host.choose("CmbNt0_Type", 3);
        shot("input.png");
        host.click("BtnCalculation");
        host.click("BtnReturn");
        host.click("BtnAirblow");
        host.type("EdtNt3_NozzleDiameter", "1.5");
        host.type("EdtNt3_BlowTime", "0.5");
        host.click("BtnCalculation");
        shot("result.png");
        // A message box of the frame over the window.
        host.dialogs["frmMessageDlg"] = [&](QWidget* box) {
            shot("message.png");
            QMetaObject::invokeMethod(box->findChild<QWidget*>(QStringLiteral("btnOK")), "click");
        };
        host.click("BtnDelete");
        host.dialogs.clear();
        host.click("BtnReturn");
        host.click("BtnAirgripper");
        shot("gripper.png");
        host.click("skbMax");
        shot("maximised.png");
        host.click("skbMax");
    });
    return 0;
}
