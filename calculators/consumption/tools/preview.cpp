// Looks at the air-consumption window as a user sees it: opens it through
// the library's export on the shared calculator host, enters a few systems
// (some with products chosen in the pickers) and writes screenshots of the
// input and result pages, the print dialog and the report's preview, and
// the report as a PDF, into the folder given as the only argument. Run by
// hand under a real X server (Xvfb); VRX_PROGRAM_DIR names the program
// folder, whose System.ini chooses the language.
#include "testhost/CalcHost.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>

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

        // Products from the pickers: the first series and model of each list.
        // The design keeps the pickers hidden, so no user reaches them: the
        // choice is made as the window's code receives one, past the host.
        auto first = [&](const char* list) {
            auto* c = host.find<QComboBox>(QLatin1String(list));
            if (!c || c->count() == 0)
                return;
            const int i = std::min(1, c->count() - 1);
            c->setCurrentIndex(i);
            QMetaObject::invokeMethod(c, "activated", Qt::DirectConnection, Q_ARG(int, i));
            QApplication::processEvents();
        };
        host.click("BtnCylinder");
        host.choose("CmbNt0_Type", 0);
        first("CmbLeft_Series");
        first("CmbLeft_Model");
        host.click("BtnCopy");
        first("CmbNt0_Series");
        first("CmbNt0_Model");
        shot("picked.png");
        host.click("BtnCalculation");
        host.click("BtnReturn");
        host.click("BtnAirgripper");
        first("CmbNt2_Series");
        first("CmbNt2_Model");
        host.click("BtnCalculation");
        shot("picked_result.png");

        // The print dialog, the report printed into a PDF and its preview.
        host.printFiles = {out + QStringLiteral("/report.pdf")};
        vrx::testing::WhenWindowShows([](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
                                      [&](QWidget* w) {
                                          shot("preview.png");
                                          w->close();
                                      },
                                      [] {});
        host.dialogs["frmPrint1_7"] = [&](QWidget* d) {
            vrx::testing::FindByName(d, "edtTitle")->setProperty("text", "Line 4");
            vrx::testing::FindByName(d, "memComment")->setProperty("plainText", "Checked with the supplier");
            shot("print.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPrint"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPreview"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnClose"), "click");
        };
        host.click("BtnPrint");
    });
    return 0;
}
