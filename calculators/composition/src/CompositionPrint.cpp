/*
 * Lays out the composition's printed report and runs the dialog that prints it or saves it as
 * HTML. The constructor builds a page header band, a detail band and a footer band. The detail
 * band holds the calculator name, the input lines, the pattern picture, a grid of 66 cell labels
 * inside a rectangle crossed by five vertical and ten horizontal lines, and three result lines.
 * fill sizes the grid to the window's row count and writes one CompositionReportData into the
 * labels. The dialog takes that data from the window given by setWindow, or starts empty without
 * one, and adds its own texts.
 */
#include "CompositionPrint.h"

#include "CompositionCaclForm.h"
#include "locale/DisplayFnc.h"
#include "print/HtmlReport.h"
#include "locale/MainDB.h"
#include "print/SetSavePath.h"
#include "locale/LocalizedMessageDlg.h"
#include "os/NumberText.h"

#include <QDir>

namespace vrx::composition {

namespace {

using namespace report;
using frame::ReportSectionStyle;
using frame::ReportShape;
using frame::ReportText;

// The table: six columns over 706 pixels, rows 26 pixels apart.
constexpr int kTableLeft = 6, kTableTop = 96, kTableWidth = 706, kRowHeight = 26;
// Six widths in Column order (number, C, S, b, model, length) that add up to kTableWidth: 46 + 128
// + 128 + 96 + 190 + 118 = 706.
constexpr int kColumnWidths[6] = {46, 128, 128, 96, 190, 118};

}  // namespace

// ============================================================ report form

TCompositionReportForm::TCompositionReportForm() {
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    const frame::ReportPageHeader header = frame::AddReportPageHeader(QuickRep1);
    PageHeaderBand1 = header.band;
    LblPageTile = header.LblPageTile;
    QRSysData1 = header.QRSysData1;
    LblTitle = header.LblTitle;
    LblRegistrant = header.LblRegistrant;
    LblDate = header.LblDate;
    DetailBand1 = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    // Tall enough for a full grid of a header and ten parts plus the results: 96 + 11 × 26 + 150 =
    // 532.
    DetailBand1->setHeight(kTableTop + 11 * kRowHeight + 150);

    // Detail: the calculator, the inputs (pattern, number, the parts) and the picture.
    LblModalName = ReportText(DetailBand1, QStringLiteral("LblModalName"), 6, 6, 400, 22);
    LblModalName->setFontSize(12);
    LblModalName->setFontStyle(true, false, false);
    LblInputTitle = ReportText(DetailBand1, QStringLiteral("LblInputTitle"), 6, 36, 220, 20);
    ReportSectionStyle(LblInputTitle);
    QRImage2 = new TQRImage(DetailBand1, QStringLiteral("QRImage2"));
    QRImage2->setBounds(452, 4, 260, 86);
    QRImage2->setStretch(true);
    QRImage2->setCenter(true);
    QRLabel[1] = ReportText(DetailBand1, QStringLiteral("QRLabel1"), 6, 66, 220);
    QRLabel[2] = ReportText(DetailBand1, QStringLiteral("QRLabel2"), 232, 66, 200);

    // Drawn three rows high here; fill sets the rectangle and the vertical lines to the real row
    // count.
    QRShapeRect = ReportShape(DetailBand1, QStringLiteral("QRShapeRect"), TQRShapeType::qrsRectangle, kTableLeft,
                              kTableTop, kTableWidth, 3 * kRowHeight);
    // x runs along the column edges, and each 2-wide line starts at x - 1 so it sits on the edge
    // (52, 180, 308, 404, 594); the sixth edge is the rectangle's side.
    int x = kTableLeft;
    for (int c = 0; c < 5; ++c) {
        x += kColumnWidths[c];
        QRShapeC[static_cast<size_t>(c)] = ReportShape(DetailBand1, QStringLiteral("QRShapeC%1").arg(c + 1),
                                                       TQRShapeType::qrsVertLine, x - 1, kTableTop, 2, 3 * kRowHeight);
    }
    // Line r lies between grid rows r - 1 and r, with the header as row 0, so ten lines serve
    // eleven rows.
    for (int r = 1; r <= 10; ++r)
        QRShapeR[static_cast<size_t>(r - 1)] =
            ReportShape(DetailBand1, QStringLiteral("QRShapeR%1").arg(r), TQRShapeType::qrsHorLine, kTableLeft,
                        kTableTop + r * kRowHeight - 1, kTableWidth, 2);
    // Header cells 3..8, then six cells per part: 9 + 6 (r - 1) ...
    for (int row = 0; row <= 10; ++row) {
        int cx = kTableLeft;
        for (int c = 0; c < 6; ++c) {
            // Row 0 takes labels 3 to 8, and part row r takes 9 + 6 (r - 1) + c: row 2's model
            // cell is 19 and row 10's last cell is 68, which leaves 69 to 77 for the results.
            const int n = row == 0 ? 3 + c : 9 + 6 * (row - 1) + c;
            TQRLabel* l = ReportText(DetailBand1, QStringLiteral("QRLabel%1").arg(n), cx + 3,
                                     kTableTop + row * kRowHeight + 5, kColumnWidths[c] - 6);
            // Header captions fill the row height, centred and wrapped; in part rows every column
            // except the model (c = 4) is right-justified.
            if (row == 0) {
                // Captions longer than their column take two smaller lines.
                l->setBounds(cx + 3, kTableTop + 1, kColumnWidths[c] - 6, kRowHeight - 2);
                l->setAlignment(ui::TAlignment::taCenter);
                l->setWordWrap(true);
                l->setFontSize(7);
            } else if (c != 4)
                l->setAlignment(ui::TAlignment::taRightJustify);
            QRLabel[static_cast<size_t>(n)] = l;
            cx += kColumnWidths[c];
        }
    }
    // Results: three lines of caption, value and unit, below the table (placed by fill).
    LblResultTitle = ReportText(DetailBand1, QStringLiteral("LblResultTitle"), 6, 0, 220, 20);
    ReportSectionStyle(LblResultTitle);
    for (int i = 0; i < 3; ++i) {
        // n is 69, 72 and 75: a caption at x 40, a right-justified value at 290 and a unit at 452.
        const int n = 69 + 3 * i;
        auto label = [&](int k, int x, int w) {
            TQRLabel* l = ReportText(DetailBand1, QStringLiteral("QRLabel%1").arg(k), x, 0, w);
            return QRLabel[static_cast<size_t>(k)] = l;
        };
        label(n, 40, 240);
        label(n + 1, 290, 150)->setAlignment(ui::TAlignment::taRightJustify);
        label(n + 2, 452, 160);
    }

    // Footer: the comment and the version.
    const frame::ReportPageFooter footer = frame::AddReportPageFooter(QuickRep1, QStringLiteral("QRLabel78"));
    PageFooterBand1 = footer.band;
    QRLabel78 = footer.comment;
    labVersion = footer.labVersion;
    doCreate();
}

void TCompositionReportForm::fill(const CompositionReportData& d, int gridRows, const QImage& picture) {
    // Emptied first, so captions left by an earlier fill with more rows do not remain.
    ClearReportLabels();
    const int rows = std::clamp(gridRows, 2, 11);
    const int height = rows * kRowHeight;
    QRShapeRect->setHeight(height);
    for (TQRShape* c : QRShapeC)
        c->setHeight(height);
    for (int r = 1; r <= 10; ++r)
        QRShapeR[static_cast<size_t>(r - 1)]->setEnabled(r <= rows - 1);
    const int resultsTop = kTableTop + height + 24;
    LblResultTitle->setTop(resultsTop);
    for (int i = 0; i < 9; ++i)
        QRLabel[static_cast<size_t>(69 + i)]->setTop(resultsTop + 30 + (i / 3) * 26);

    frame::FillReportTitles(*this, d);
    QRLabel[1]->setCaption(d.patternLine);
    QRLabel[2]->setCaption(d.numberLine);
    for (int c = 0; c < 6; ++c)
        QRLabel[static_cast<size_t>(3 + c)]->setCaption(d.header.value(c));
    // A row is written only where both the grid and the data have it; QStringList::value gives an
    // empty caption for a missing cell.
    for (int r = 1; r <= std::min<int>(rows - 1, static_cast<int>(d.rows.size())); ++r)
        for (int c = 0; c < 6; ++c)
            QRLabel[static_cast<size_t>(9 + 6 * (r - 1) + c)]->setCaption(d.rows[static_cast<size_t>(r - 1)].value(c));
    for (int i = 0; i < 3; ++i) {
        const CompositionReportData::Result& res = d.results[static_cast<size_t>(i)];
        QRLabel[static_cast<size_t>(69 + 3 * i)]->setCaption(res.caption);
        QRLabel[static_cast<size_t>(70 + 3 * i)]->setCaption(res.value);
        QRLabel[static_cast<size_t>(71 + 3 * i)]->setCaption(res.unit);
    }
    QRLabel78->setCaption(d.comment);
    labVersion->setCaption(d.version);
    QRImage2->setPicture(picture);
}

// ================================================================= dialog

TfrmPrint1_5::TfrmPrint1_5() : frame::TReportPrintDialog("frmPrint1_5") { doCreate(); }

TCompositionReportForm& TfrmPrint1_5::reportForm() { return frame::KeptUntilExit<TCompositionReportForm>(); }

CompositionReportData TfrmPrint1_5::reportData() const {
    // Without a window the report starts empty, and only the dialog's own texts are set by
    // takeDialogTexts.
    CompositionReportData d = window_ ? window_->shownReport() : CompositionReportData{};
    takeDialogTexts(d);
    return d;
}

void TfrmPrint1_5::fillReport() {
    QImage picture;
    int rows = 3;
    if (window_) {
        picture = window_->patternPicture();
        rows = window_->gridRows();
    }
    reportForm().fill(reportData(), rows, picture);
}

// Asks for a save path, creates the folder and writes the HTML page built from reportData. A
// folder that cannot be made or a failed save leads to one warning: message R_MSG1404, then the
// folder or the save error.
void TfrmPrint1_5::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    frame::TfrmSetSavePath path;
    if (dm)
        path.setQuery(&dm->QryTemp);
    path.showModal();
    if (!path.okFlag())
        return;
    QString error;
    const QString folder = path.folderPath();
    // A folder that cannot be made skips the save, and the warning then names that folder.
    if (!QDir().mkpath(folder))
        error = folder;
    fillReport();
    if (error.isEmpty() && frame::SaveHtmlPage(path.pagePath(), CompositionHtmlLines(reportData()), &error))
        return;
    const QString text = dm ? frame::GetMessageText(QStringLiteral("R_MSG1404"), dm->QryMessage) : QString();
    const QString title = dm ? frame::GetMessageText(QStringLiteral("R_MSG0020"), dm->QryMessage) : QString();
    const QString buttons = dm ? frame::GetMessageText(QStringLiteral("R_MSG0021"), dm->QryMessage) : QString();
    frame::ShowLocalizedMessageDlg(text + u'\n' + error, title, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons);
}

void ShowPrintDialog(TCompositionCaclForm& window) {
    frame::ShowKeptDialog<TfrmPrint1_5>(window);
}

}  // namespace vrx::composition
