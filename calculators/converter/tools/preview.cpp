// Looks at the unit converter as a user sees it: opens it through the
// library's export on the shared calculator host, converts a few values
// and writes screenshots into the folder given as the only argument. Run by
// hand under a real X server (Xvfb); VRX_PROGRAM_DIR names the program
// folder, whose System.ini chooses the language.
#include "testhost/CalcHost.h"

#include <QApplication>

extern "C" void ShowUnitConversionForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("sbtnBack");
    host.run(ShowUnitConversionForm, QStringLiteral("frmNewUnitConversion"), [&] {
        shot("pressure.png");
        host.click("skBtnUnit8");
        host.choose("cbUnitName", 7);
        QWidget* input = host.widget("edtInputValue");
        QTest::keyClick(input, Qt::Key_Escape);
        QTest::keyClicks(input, "2.5");
        QTest::keyClick(input, Qt::Key_Return);
        shot("area.png");
        host.click("skBtnUnit17");
        shot("kinematic.png");
    });
    return 0;
}
