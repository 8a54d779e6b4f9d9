// Print, printer set-up and preview dialogs of the dialog provider: the
// system's dialogs over Qt PrintSupport, and the scripted fake.
#include "Dialogs.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace vrx::ui {

namespace {

QWidget* activeParent() { return QApplication::activeWindow(); }

bool takeAnswer(std::deque<bool>& answers) {
    if (answers.empty())
        return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

}  // namespace

bool DialogProvider::print(PrintRequest&) { return false; }
bool DialogProvider::printerSetup(PrintRequest&) { return false; }
void DialogProvider::preview(PrintRequest&) {}

bool QtDialogProvider::print(PrintRequest& request) {
    if (!request.printer)
        return false;
    QPrintDialog dialog(request.printer, activeParent());
    dialog.setWindowTitle(request.title);
    if (request.pageCount > 0)
        dialog.setMinMax(1, request.pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return request.paint && request.paint(*request.printer);
}

bool QtDialogProvider::printerSetup(PrintRequest& request) {
    if (!request.printer)
        return false;
    QPageSetupDialog dialog(request.printer, activeParent());
    dialog.setWindowTitle(request.title);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogProvider::preview(PrintRequest& request) {
    if (!request.printer)
        return;
    QPrintPreviewDialog dialog(request.printer, activeParent());
    dialog.setWindowTitle(request.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&request](QPrinter* printer) {
        if (request.paint && printer)
            request.paint(*printer);
    });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->setZoomFactor(request.previewZoomPercent / 100.0);
    if (request.previewMaximized)
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

bool FakeDialogProvider::print(PrintRequest& request) {
    Shown s{Shown::Print, {}, {}, request.title, request.pageCount};
    shown.push_back(s);
    if (!takeAnswer(printAnswers))
        return false;
    if (onPrint)
        onPrint(request);
    return request.paint && request.printer && request.paint(*request.printer);
}

bool FakeDialogProvider::printerSetup(PrintRequest& request) {
    Shown s{Shown::PrinterSetup, {}, {}, request.title, request.pageCount};
    shown.push_back(s);
    return takeAnswer(printerSetupAnswers);
}

void FakeDialogProvider::preview(PrintRequest& request) {
    Shown s{Shown::Preview, {}, {}, request.title, request.pageCount};
    shown.push_back(s);
    if (onPreview)
        onPreview(request);
}

}  // namespace vrx::ui
