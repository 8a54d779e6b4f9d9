// Looks at the composition window as a user sees it: opens Drovin from
// the main menu and Drovin2 as another calculator does, enters parts and
// writes screenshots into the folder given as the only argument. Run by
// hand under a real X server (Xvfb); VRX_PROGRAM_DIR names the program
// folder and VRX_PREVIEW_LANGUAGE the language (default English).
#include "testhost/CalcHost.h"

#include <QApplication>
#include <QScreen>

extern "C" void ShowCompositionCaclForm(uintptr_t host) noexcept;
extern "C" void Drovin2Caller_Show(uintptr_t host);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    const QString language = vrx::testing::UsePreviewLanguage();
    auto shot = [&](const QString& name) {
        for (int i = 0; i < 30; ++i)
            QTest::qWait(10);
        QApplication::primaryScreen()->grabWindow(0).save(out + u'/' + language + u'_' + name);
    };
    vrx::testing::CalcHost host;
    host.closeButton = QStringLiteral("skbtnMain");
    host.run(ShowCompositionCaclForm, QStringLiteral("CompositionCaclForm"), [&] {
        host.typeCell(QStringLiteral("SgList"), 1, 1, QStringLiteral("1"));
        host.typeCell(QStringLiteral("SgList"), 2, 2, QStringLiteral("10"));
        host.typeCell(QStringLiteral("SgList"), 3, 2, QStringLiteral("0.5"));
        host.click(QStringLiteral("sbtnCalc"));
        shot(QStringLiteral("drovin.png"));
    });
    host.host().show();
    host.dialogs[QStringLiteral("frmConSearch")] = [&](QWidget* d) {
        shot(QStringLiteral("search.png"));
        if (auto* find = d->findChild<QLineEdit*>(QStringLiteral("EdtFind")))
            find->setText(QStringLiteral("T0806-3"));
        QMetaObject::invokeMethod(d->findChild<QWidget*>(QStringLiteral("BtnSelect")), "click");
    };
    // The report with S in cm2, printed into a PDF beside the screenshots.
    host.printFiles.push_back(out + u'/' + language + QStringLiteral("_report.pdf"));
    host.dialogs[QStringLiteral("frmPrint1_5")] = [&](QWidget* d) { vrx::testing::ShootPrintDialog(d, shot); };
    host.run(Drovin2Caller_Show, QStringLiteral("CompositionCaclForm"), [&] {
        host.typeCell(QStringLiteral("SgList"), 2, 1, QStringLiteral("12.5"));
        host.chooseUnit(QStringLiteral("BtnEffeArea"), QStringLiteral("n_1"));
        host.typeCell(QStringLiteral("SgList"), 1, 2, QStringLiteral("2"));
        host.click(QStringLiteral("sbtnCalc"));
        host.click(QStringLiteral("F2"));
        shot(QStringLiteral("drovin2.png"));
        host.click(QStringLiteral("skbtnPrint"));
    });
    return 0;
}
