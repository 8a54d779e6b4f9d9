// Print, printer set-up and preview dialogs of the dialog provider: the
// system's dialogs over Qt PrintSupport.
#include "Dialogs.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace vrx::ui {

namespace {

// Dialogs open over the active window; with none active the parent is null and the dialog stands
// alone.
QWidget* activeParent() { return QApplication::activeWindow(); }

}  // namespace

// The base provider shows nothing: printing and set-up report false, and preview returns at once.
bool DialogProvider::print(PrintRequest&) { return false; }
bool DialogProvider::printerSetup(PrintRequest&) { return false; }
void DialogProvider::preview(PrintRequest&) {}

bool QtDialogProvider::print(PrintRequest& request) {
    if (!request.printer)
        return false;
    QPrintDialog dialog(request.printer, activeParent());
    dialog.setWindowTitle(request.title);
    // With a known page count the dialog offers pages 1 to that count, e.g. 1 to 5; otherwise its
    // own range stays.
    if (request.pageCount > 0)
        dialog.setMinMax(1, request.pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Cancelling prints nothing. Once the dialog is accepted, the result is the paint callback's
    // own, and false when no callback is set.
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
    // The preview draws by calling the same paint callback on the printer the dialog hands over,
    // each time the dialog asks for pages.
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

}  // namespace vrx::ui
