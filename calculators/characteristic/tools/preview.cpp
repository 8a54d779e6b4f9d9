// Looks at the characteristic window as a user sees it: opens it through
// the library's export on the shared calculator host in a copy of the
// program folder with the language given, composes the main pipe from
// three parts in the composition window, calculates, shows the longest
// results (pressures in Pa and kPa), and writes screenshots of the input
// page, the composition window, the result page and the print dialog, and
// the report as a PDF file, into the folder given. Run by hand under a
// real X server (Xvfb); VRX_PROGRAM_DIR names the built program folder and
// VRX_PREVIEW_LANGUAGE the language (default English).
//   characteristic_preview <folder>
#include "testhost/CalcHost.h"

#include <QApplication>

extern "C" void ShowCharacteristicForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    // A copy of the program folder takes the language.
    vrx::testing::ProgramFolder folder(qEnvironmentVariable("VRX_PROGRAM_DIR"));
    const QString language = vrx::testing::UsePreviewLanguage();
    auto shot = [&](const QString& name) { vrx::testing::SaveScreen(out, language + u'_' + name); };
    vrx::testing::CalcHost host;
    host.dialogs[QStringLiteral("CompositionCaclForm")] = [&](QWidget* w) {
        QTest::keyClick(host.widget(QStringLiteral("SpdNumber")), Qt::Key_Up);
        host.typeCell(QStringLiteral("SgList"), 1, 3, QStringLiteral("2.5"));
        host.click(QStringLiteral("sbtnCalc"));
        shot(QStringLiteral("composition.png"));
        if (QObject* ok = vrx::testing::FindByName(w, QStringLiteral("BtnOK")))
            QMetaObject::invokeMethod(ok, "click");
    };
    host.printFiles = {out + u'/' + language + QStringLiteral("_report.pdf")};
    host.dialogs[QStringLiteral("frmPrint2_11")] = [&](QWidget* d) {
        // The report printed into a PDF file beside the screenshots, then previewed.
        vrx::testing::ShootPrintDialog(d, shot);
    };
    host.run(ShowCharacteristicForm, QStringLiteral("CharacteristicForm"), [&] {
        shot(QStringLiteral("input.png"));
        host.click(QStringLiteral("RbUsed"));
        host.click(QStringLiteral("BtnSerch_A"));
        shot(QStringLiteral("composed.png"));
        host.click(QStringLiteral("BtnCalculation"));
        shot(QStringLiteral("result.png"));
        // The longest numbers: P5 in Pa(G), P4 in kPa(G), the consumption in ft3/h.
        host.chooseCellUnit(QStringLiteral("StringGridResult"), 3, 5, QStringLiteral("n_2"));
        host.chooseCellUnit(QStringLiteral("StringGridResult"), 3, 4, QStringLiteral("n_1"));
        host.chooseCellUnit(QStringLiteral("StringGridResult2"), 2, 2, QStringLiteral("n_6"));
        shot(QStringLiteral("result_units.png"));
        host.click(QStringLiteral("SkinButton3"));
        host.click(QStringLiteral("SkinButton6"));
        host.type(QStringLiteral("EdtNumberPiping"), QStringLiteral("1"));
        shot(QStringLiteral("input1.png"));
    });
    return 0;
}
