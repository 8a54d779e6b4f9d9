// Looks at the air-blow nozzle window as a user sees it: opens it through
// the library's export on the shared calculator host, calculates a single
// hole and a pipe, prints the report into report.pdf and exports it, and
// writes screenshots, all into the folder given as the only argument. Run
// by hand under a real X server (Xvfb); VRX_PROGRAM_DIR names the program
// folder, whose System.ini chooses the language.
#include "testhost/CalcHost.h"

#include <QApplication>

extern "C" void ShowCalcAirBlowNozzleForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("skbtnMain");
    // The report printed to report.pdf and exported as report/blow.html.
    host.printFiles.push_back(out + QStringLiteral("/report.pdf"));
    host.dialogs[QStringLiteral("frmPrint2_9")] = [&](QWidget* d) {
        shot("print.png");
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, QStringLiteral("btnPrint")), "click");
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, QStringLiteral("btnSave")), "click");
        d->close();
    };
    host.dialogs[QStringLiteral("frmSetSavePath")] = [&](QWidget* d) {
        vrx::testing::FindByName(d, QStringLiteral("ediPath"))->setProperty("text", out);
        vrx::testing::FindByName(d, QStringLiteral("ediDir"))->setProperty("text", QStringLiteral("report"));
        vrx::testing::FindByName(d, QStringLiteral("ediFileName"))->setProperty("text", QStringLiteral("blow"));
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, QStringLiteral("btnOk")), "click");
    };
    host.run(ShowCalcAirBlowNozzleForm, QStringLiteral("frmNewCalcAirBlowNozzle"), [&] {
        shot("start.png");
        host.click("sbtnCalc");
        shot("single.png");
        host.click("rbtnType2");
        shot("pipe_input.png");
        host.click("sbtnCalc");
        shot("pipe.png");
        host.type("ComboBox4", "8");
        host.click("sbtnCalc");
        shot("near.png");
        host.click("rbtnType1");
        host.type("ComboBox4", "100");
        host.click("sbtnCalc");
        host.click("skbtnPrint");
    });
    return 0;
}
