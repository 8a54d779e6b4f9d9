#include "PipingPrint.h"

#include "MainDB.h"
#include "Version.h"
#include "report/Report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace vrx::piping {

namespace {

// The dialog of this library, kept until it is unloaded.
QPointer<TPipingPrintDialog>& Dialog() {
    static QPointer<TPipingPrintDialog> dialog;
    return dialog;
}
void FreeAtExit() { delete Dialog().data(); }

}  // namespace

TPipingPrintDialog::TPipingPrintDialog(const char* name, ReportLayout layout, const HtmlPageStyle& style,
                                       QWidget* parent)
    : frame::TFrmReportPrint(name, parent), layout_(std::move(layout)), style_(style) {
    doCreate();
}

TPipingPrintDialog::~TPipingPrintDialog() = default;

TPipingReportForm& TPipingPrintDialog::reportForm() {
    if (!report_)
        report_ = std::make_unique<TPipingReportForm>(layout_);
    return *report_;
}

PipingReportTexts TPipingPrintDialog::FillReport() {
    filled_ = content ? content() : PipingReportContent{};
    PipingReportTexts t;
    t.pageTitle = lblRepTtile->caption();
    t.titleLine = lblPrintTitle->caption() + u':' + edtTitle->getText();
    t.registrantLine = LblRegistrant->caption() + u':' + edtReg->getText();
    t.dateLine = lblDate->caption() + u':' + dateText();
    t.calculatorName = filled_.calculatorName;
    t.inputTitle = lblInput->caption();
    t.resultTitle = lblOutput->caption();
    t.labels = filled_.labels;
    SetResultLabels(t, filled_.results);
    t.comment = frame::CommaText(memComment->lines());
    t.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    reportForm().fill(t, filled_.circuit, filled_.chart);
    return t;
}

void TPipingPrintDialog::btnPrintClick() {
    FillReport();
    reportForm().QuickRep1->print();
}

void TPipingPrintDialog::btnPreviewClick() {
    FillReport();
    reportForm().QuickRep1->preview();
}

void TPipingPrintDialog::btnPrintSetClick() { reportForm().QuickRep1->printerSetup(); }

void TPipingPrintDialog::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    frame::ExportHtmlPage(
        savePath_, dm ? &dm->QryTemp2 : nullptr, [this] { return BuildPipingHtml(FillReport(), layout_, style_); },
        [this] {
            return std::vector<frame::PageFile>{{CircuitPictureFile(), BitmapBytes(SideBySide(filled_.circuit))},
                                                {ChartPictureFile(), BitmapBytes(filled_.chart)}};
        });
}

QImage SideBySide(const std::array<QImage, 3>& pictures) {
    int width = 0, tallest = 0;
    for (const QImage& p : pictures) {
        width += p.width();
        tallest = std::max(tallest, p.height());
    }
    const int height = pictures[0].isNull() ? tallest : pictures[0].height();
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    int x = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(x, 0, p);
        x += p.width();
    }
    return out;
}

QByteArray BitmapBytes(const QImage& picture) {
    QImage image = picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : picture;
    if (picture.isNull())
        image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

void ShowPipingPrintDialog(const std::function<TPipingPrintDialog*()>& make,
                           const std::function<PipingReportContent()>& content) {
    if (!Dialog()) {
        Dialog() = make();
        qAddPostRoutine(FreeAtExit);
    }
    Dialog()->content = content;
    Dialog()->showModal();
    if (Dialog())
        Dialog()->content = nullptr;
}

}  // namespace vrx::piping
