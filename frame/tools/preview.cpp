// Looks at the skinned windows as a user sees them: shows a calculator
// window and a dialog, and writes what is on screen as PNG files into the
// folder given as the only argument. Run under a real X server (Xvfb).
#include "calc/CalcformFrame.h"
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// A calculator window filled with sample captions and one labelled input, a bore of 40 mm on
// ShellPanel11, so the skin's title, panels, labels and an edit appear together in one picture;
// doCreate runs only after all of them exist.
class PreviewForm : public TfrmVrxCalcformFrame3 {
public:
    PreviewForm() {
        setObjectName("PreviewForm");
        labMainTitle->setCaption("Compressed-Air Engineering Calculators");
        lblSubTitle->setCaption("Air Consumption");
        lblShellHint->setCaption("Save this case as a history file");
        pnlShellCalcTop->setCaption(" Calculation");
        auto* l = new TLabel(ShellPanel11->qwidget(), "lblBore");
        l->setCaption("Bore diameter");
        l->setBounds(20, 24, 120, 20);
        auto* e = new TEdit(ShellPanel11->qwidget(), "edtBore");
        e->setText("40");
        e->setBounds(160, 20, 120, 22);
        auto* u = new TLabel(ShellPanel11->qwidget(), "lblBoreUnit");
        u->setCaption("mm");
        u->setBounds(290, 24, 40, 20);
        skbtnSave->setDownIn(false);
        doCreate();
    }
};

// A 460 by 300 shell dialog with a comment field and two skinned buttons of the same style; only
// the Close button gets setDownIn(true), so the picture shows the buttons side by side with that
// one setting apart.
class PreviewDialog : public TFrmShell {
public:
    PreviewDialog() {
        setObjectName("PreviewDialog");
        lblTitle->setCaption("Print");
        lblShellHint->setCaption("Print, preview or export the results");
        resize(460, 300);
        auto* ok = new TSkinButton(panClient->qwidget(), "skbOk");
        ok->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
        ok->setCaption("Preview");
        ok->setBounds(40, 170, 160, 34);
        auto* cancel = new TSkinButton(panClient->qwidget(), "skbCancel");
        cancel->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
        cancel->setCaption("Close");
        cancel->setBounds(250, 170, 160, 34);
        cancel->setDownIn(true);
        auto* l = new TLabel(panClient->qwidget(), "lblComment");
        l->setCaption("Comment");
        l->setBounds(40, 30, 100, 20);
        auto* e = new TEdit(panClient->qwidget(), "edtComment");
        e->setBounds(140, 26, 270, 22);
        doCreate();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument names the output folder, else the current directory; it is made before
    // anything is saved into it.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    PreviewForm form;
    form.move(20, 20);
    form.show();
    PreviewDialog dialog;
    dialog.move(300, 250);
    // The two timers run inside app.exec(): 600 ms after start the calculator window is grabbed,
    // then the dialog is shown and grabbed 600 ms later together with the whole primary screen
    // (window 0), after which the loop quits. The lambdas capture form, dialog, out and app by
    // reference, which holds because main stays inside exec until quit.
    QTimer::singleShot(600, [&] {
        form.grab().save(out + "/calculator.png");
        dialog.show();
        QTimer::singleShot(600, [&] {
            dialog.grab().save(out + "/dialog.png");
            QApplication::primaryScreen()->grabWindow(0).save(out + "/screen.png");
            app.quit();
        });
    });
    return app.exec();
}
