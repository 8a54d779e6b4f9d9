// Looks at the tank charge window as a user sees it: each page, the result
// of each mode with its chart and view point, the view-point dialog and
// the print dialog, written as screenshots into the folder given as the
// only argument. Run by hand under a real X server (Xvfb); VRX_PROGRAM_DIR
// names the program folder and VRX_PREVIEW_LANGUAGE the language (default
// English).
#include "testhost/CalcHost.h"

#include <QApplication>

extern "C" void ShowChargeCaclForm(uintptr_t host) noexcept;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = vrx::testing::PreviewFolder(argc, argv);
    const QString language = vrx::testing::UsePreviewLanguage();
    auto shot = [&](const QString& name) { vrx::testing::SaveScreen(out, language + u'_' + name); };
    vrx::testing::CalcHost host;
    auto tab = [&](int page) {
        auto* tabs = host.find<QTabWidget>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
    };
    host.run(ShowChargeCaclForm, QStringLiteral("ChargeCaclForm"), [&] {
        for (int page = 0; page < 4; ++page) {
            tab(page);
            shot(QStringLiteral("input%1.png").arg(page + 1));
            host.click(QStringLiteral("BtnCalculation"));
            shot(QStringLiteral("result%1.png").arg(page + 1));
            host.click(QStringLiteral("BtnReturn"));
        }
        tab(3);
        host.click(QStringLiteral("RbCD_C"));
        host.click(QStringLiteral("RbCD_C2"));
        shot(QStringLiteral("input4c.png"));
        tab(0);
        host.click(QStringLiteral("BtnCalculation"));
        host.dialogs[QStringLiteral("ParamInputForm1_6")] = [&](QWidget* d) {
            shot(QStringLiteral("viewtime.png"));
            if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("EdtParamValue")))
                e->setText(QStringLiteral("2"));
            QMetaObject::invokeMethod(d->findChild<QWidget*>(QStringLiteral("BtnOk")), "click");
        };
        host.click(QStringLiteral("BtnTime"));
        shot(QStringLiteral("viewpoint.png"));
        // The report printed into a PDF beside the screenshots.
        host.printFiles.push_back(out + u'/' + language + QStringLiteral("_report.pdf"));
        host.dialogs[QStringLiteral("frmPrint1_6")] = [&](QWidget* d) {
            shot(QStringLiteral("print.png"));
            QMetaObject::invokeMethod(d->findChild<QWidget*>(QStringLiteral("btnPrint")), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(d->findChild<QWidget*>(QStringLiteral("btnClose")), "click");
        };
        host.click(QStringLiteral("BtnPrint"));
        host.click(QStringLiteral("BtnReturn"));
        host.dialogs[QStringLiteral("CompositionCaclForm")] = [&](QWidget* d) {
            shot(QStringLiteral("composition.png"));
            QMetaObject::invokeMethod(d->findChild<QWidget*>(QStringLiteral("BtnOK")), "click");
        };
        host.click(QStringLiteral("BtnC_Serch_C"));
        QApplication::processEvents();
        shot(QStringLiteral("menu.png"));
        if (auto* a = host.find<QAction>(QStringLiteral("CompositionofConductance1")))
            a->trigger();
        if (auto* m = host.find<QWidget>(QStringLiteral("PopupMenu1")))
            m->hide();
        shot(QStringLiteral("picked.png"));
        host.closeButton = QStringLiteral("BtnMain");
    });
    return 0;
}
