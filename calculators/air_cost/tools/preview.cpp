// Looks at the compressed-air cost window as a user sees it: opens it
// through the library's export on the shared calculator host, calculates a
// case and writes screenshots of the window, a pop-up, the dialog of the
// suite-wide cost, the print dialog and a page of the report into the
// folder given as the only argument. Run by hand under a real X server
// (Xvfb); VRX_PROGRAM_DIR names the program folder, whose System.ini
// chooses the language.
#include "testhost/CalcHost.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

extern "C" void ShowCompressedAirCostForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    auto shot = [&](const char* name) { vrx::testing::SaveScreen(out, QLatin1String(name)); };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("skbtnMain");
    auto again = [&host](const char* dialog, std::function<void(QWidget*)> work) {
        host.dialogs[QString::fromLatin1(dialog)] = [work](QWidget* d) {
            work(d);
            d->setProperty("vrxAnswered", false);
        };
    };
    host.run(ShowCompressedAirCostForm, QStringLiteral("frmCompressedAirCost"), [&] {
        shot("opened.png");
        again("frmNewGetValue", [&](QWidget*) {
            host.type("ComboBox8", "180000");
            shot("popup.png");
            host.click("sbtnOk_E");
        });
        host.click("SpeedButton1");
        host.click("sbtnCalc");
        shot("result.png");
        host.dialogs["frmAirCompressed"] = [&](QWidget* d) {
            shot("default.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnCancel"), "click");
        };
        host.click("btn1");
        vrx::testing::WhenWindowShows([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
                                      [&](QWidget* w) {
                                          auto* d = static_cast<QPrintDialog*>(w);
                                          d->printer()->setOutputFormat(QPrinter::PdfFormat);
                                          d->printer()->setOutputFileName(out + QStringLiteral("/report.pdf"));
                                          d->done(QDialog::Accepted);
                                      },
                                      [] {});
        again("frmPrint2_1", [&](QWidget* d) {
            vrx::testing::FindByName(d, "edtTitle")->setProperty("text", "Plant 2");
            shot("print.png");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPrint"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnClose"), "click");
        });
        host.click("skbtnPrint");
    });
    return 0;
}
