/*
 * Builds the printed report of a list of systems and the print dialog that drives it.
 * TConsumptionReportForm lays out its four bands once, in its constructor. fill copies a
 * ConsumptionReportData into the header, summary and footer labels, then hands the systems' line
 * texts to the report as a table data set, so the detail band repeats once per system. Just before
 * each detail band prints, fillSystem writes that system's 7 by 3 box into the numbered labels,
 * each text at the largest size that fits. TfrmPrint1_7 adds its own title, registrant, date and
 * comment to the window's data and refills the form before every print, preview or HTML export.
 * ShowPrintDialog keeps one dialog alive until application shutdown.
 */
#include "ConsumptionPrint.h"

#include "AirConsumptionForm.h"
#include "locale/MainDB.h"
#include "layout/PlaceControl.h"
#include "print/ReportPrintDialog.h"
#include "locale/SystemSettings.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointer>

namespace vrx::consumption {

namespace {

using report::TQRBand;
using report::TQRBandType;
using report::TQRLabel;
using report::TQRShape;
using report::TQRShapeType;

// Report pixels: A4 portrait less 10 mm margins is 718 wide.
constexpr int kWidth = 718;
// The line of a system and the header strip: number, then four columns.
constexpr int kLineX[6] = {0, 64, 228, 392, 555, 718};
// The yellow box: three equal groups of label, value and unit, seven rows.
constexpr int kBoxX[10] = {0, 104, 196, 239, 343, 435, 478, 582, 674, 718};
// The box starts at 32, below the line frame, which runs from y 4 to 28. Each of its seven rows is
// 25 high.
constexpr int kBoxTop = 32, kBoxRow = 25;
// The detail band is 32 + 7 * 25 + 6 = 213 report pixels high.
constexpr int kDetailHeight = kBoxTop + 7 * kBoxRow + 6;
// Box texts: the largest of these sizes at which the text fits its label.
constexpr int kBoxPoints[] = {7, 6, 5};
// These are the column names of the data set made in fill. The detail band's QRDBText c shows
// field c, in the same order as ReportSystem::line built by ReportBlock.
const QStringList kLineFields = {"No", "Components", "SystemName", "RESULT_AIR", "CALC_COST"};

// Auto size is turned off, so the label keeps exactly the bounds given. The label is parented to
// the band it prints on.
template <class T>
T* Place(QWidget* band, const QString& name, int x, int y, int w, int h,
         ui::TAlignment a = ui::TAlignment::taLeftJustify) {
    auto* l = new T(band, name);
    l->setAutoSize(false);
    l->setAlignment(a);
    l->setBounds(x, y, w, h);
    return l;
}

// Shapes are unnamed, because nothing looks them up later.
TQRShape* Shape(QWidget* band, TQRShapeType type, int x, int y, int w, int h) {
    return frame::ReportShape(band, QString(), type, x, y, w, h);
}

// A frame of the five columns with its vertical rules.
void LineFrame(QWidget* band, int y, int h) {
    // The outline is drawn first, then rules at kLineX[1] to kLineX[4], which split it into the
    // five cells 0-64, 64-228, 228-392, 392-555 and 555-718.
    Shape(band, TQRShapeType::qrsRectangle, 0, y, kWidth, h);
    for (int c = 1; c < 5; ++c)
        Shape(band, TQRShapeType::qrsVertLine, kLineX[c], y, 1, h);
}

// A box text as printed: its size, and its words as they may break.
struct BoxText {
    int points;
    QString text;
};

// Soft hyphens between the letters of every word wider than `width`: a
// long compound word (German labels) breaks with a hyphen across two lines
// instead of shrinking the text to an unreadable size.
QString BreakLongWords(const QString& text, const QFontMetricsF& metrics, qreal width) {
    // Words are split at blanks only. Each word is measured alone on one line (flags 0) against
    // the label's width.
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (metrics.boundingRect(QRectF(0, 0, width, 1000), 0, word).width() <= width)
            continue;
        QString broken;
        for (qsizetype i = 0; i < word.size(); ++i) {
            // No soft hyphen goes before a low surrogate or a combining mark, so a surrogate pair
            // or a letter with its accent stays together. For example, "Abc" becomes A, soft
            // hyphen, b, soft hyphen, c.
            if (i > 0 && !word[i].isLowSurrogate() && !word[i].isMark())
                broken += QChar(0x00AD);
            broken += word[i];
        }
        word = broken;
    }
    // Words that already fit come back unchanged, rejoined with single blanks.
    return words.join(u' ');
}

// The largest size at which a text fits its label (report pixels are 1/96
// inch), on one line or wrapped at blanks, then with its long words
// broken; the smallest size when none does.
BoxText FittingText(const TQRLabel& label, const QString& text) {
    // Sizes are tried from 7 down to 5 points, and the first that fits wins.
    for (int points : kBoxPoints) {
        QFont f = label.font();
        // Points become font pixels at the report's resolution. At the 96 per inch named above, 7
        // points gives qRound(9.33) = 9 pixels.
        f.setPixelSize(qRound(points * report::kReportDpi / 72.0));
        // Hinting is turned off so the measure does not depend on how the screen snaps glyphs.
        f.setHintingPreference(QFont::PreferNoHinting);
        // A label without word wrap is measured on one line only. Its text is tried unbroken, with
        // no hyphenated variant.
        const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
        // A little room for the printer's own measure of the glyphs.
        const qreal width = label.width() - 3;
        const QFontMetricsF metrics(f);
        // At each size the plain text is tried before the hyphenated one. As a result, a
        // hyphenated text at 7 points is chosen over an unbroken one at 6.
        QStringList tries{text};
        if (label.wordWrap())
            tries << BreakLongWords(text, metrics, width);
        for (const QString& t : tries) {
            const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 1000), flags, t);
            // The width test catches a single word too wide to wrap. The height test decides
            // whether two lines fit: box labels are kBoxRow - 1 = 24 high.
            if (used.width() <= width && used.height() <= label.height())
                return {points, t};
        }
    }
    // When no size fits, the text is returned unbroken at 5 points, the last entry of kBoxPoints.
    return {kBoxPoints[std::size(kBoxPoints) - 1], text};
}

// The dialog of this library, kept until it is unloaded.
QPointer<TfrmPrint1_7>& Dialog() {
    // QPointer turns null when the dialog is destroyed, which lets ShowPrintDialog notice a
    // deleted dialog.
    static QPointer<TfrmPrint1_7> dialog;
    return dialog;
}

}  // namespace

// ============================================================ report form

TConsumptionReportForm::TConsumptionReportForm() {
    setObjectName(QStringLiteral("PrintResForm1_7"));
    // A10 mm margin all round leaves the 718-pixel width the layout constants assume.
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    QuickRep1->setPrintIfEmpty(true);
    buildPageHeader();
    buildDetail();
    buildSummary();
    buildPageFooter();
    doCreate();
}

// The label is stored at index n and named QRLabel<n>. fill and fillSystem find labels only
// through these numbers.
TQRLabel* TConsumptionReportForm::numbered(QWidget* band, int n, int x, int y, int w, int h, ui::TAlignment a) {
    QRLabel[static_cast<size_t>(n)] = Place<TQRLabel>(band, QStringLiteral("QRLabel%1").arg(n), x, y, w, h, a);
    return QRLabel[static_cast<size_t>(n)];
}

// The titles, the calculator and its cost, the column captions.
void TConsumptionReportForm::buildPageHeader() {
    PageHeaderBand1 = new TQRBand(QuickRep1, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    // The header holds, from the top: page title and print time at y 2, title, registrant and date
    // at 34, a rule at 56, calculator name and cost line at 62, and column captions from 90 to
    // 116.
    PageHeaderBand1->setHeight(120);
    QWidget* h = PageHeaderBand1;
    // The suite's logo at the top left, as on every report.
    frame::AddReportLogo(h, QStringLiteral("QRImageLogo"), 0, 0, 30);
    LblPageTile = Place<TQRLabel>(h, QStringLiteral("LblPageTile"), 0, 2, kWidth, 24, ui::TAlignment::taCenter);
    LblPageTile->setFontSize(14);
    LblPageTile->setFontStyle(true, false, false);
    auto* printed = Place<report::TQRSysData>(h, QStringLiteral("QRSysData1"), kWidth - 200, 2, 200, 16,
                                              ui::TAlignment::taRightJustify);
    printed->setData(report::TQRSysDataType::qrsDateTime);
    printed->setFontSize(7);
    LblTitle = Place<TQRLabel>(h, QStringLiteral("LblTitle"), 0, 34, 250, 18);
    LblRegistrant = Place<TQRLabel>(h, QStringLiteral("LblRegistrant"), 256, 34, 230, 18);
    LblDate = Place<TQRLabel>(h, QStringLiteral("LblDate"), 492, 34, 226, 18);
    for (TQRLabel* l : {LblTitle, LblRegistrant, LblDate})
        l->setFontStyle(true, false, false);
    Shape(h, TQRShapeType::qrsHorLine, 0, 56, kWidth, 2);
    // The calculator name prints white and bold on a black label.
    LblModalName = Place<TQRLabel>(h, QStringLiteral("LblModalName"), 0, 62, 300, 20);
    LblModalName->setColor(ui::clBlack);
    LblModalName->setFontColor(ui::clWhite);
    LblModalName->setFontStyle(true, false, false);
    // QRLabel72 takes the cost line, right-justified across the rest of the width (x 310, 408
    // wide).
    numbered(h, 72, 310, 64, kWidth - 310, 18, ui::TAlignment::taRightJustify);
    auto* strip = Shape(h, TQRShapeType::qrsRectangle, 0, 90, kWidth, 26);
    strip->setBrushColor(ui::clSilver);
    LineFrame(h, 90, 26);
    for (int c = 0; c < 5; ++c) {
        // Captions are inset 2 pixels on each side of their cell. The first, for example, is at x
        // 2 and 60 wide.
        TQRLabel* l =
            numbered(h, c + 1, kLineX[c] + 2, 94, kLineX[c + 1] - kLineX[c] - 4, 18, ui::TAlignment::taCenter);
        l->setFontStyle(true, false, false);
    }
}

// A block per system: its line, then the yellow box.
void TConsumptionReportForm::buildDetail() {
    DetailBand1 = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    DetailBand1->setHeight(kDetailHeight);
    QWidget* d = DetailBand1;
    LineFrame(d, 4, 24);
    // The number cell is filled black, and its text (QRDBText[0]) is set white and bold below.
    Shape(d, TQRShapeType::qrsRectangle, 0, 4, kLineX[1], 24)->setBrushColor(ui::clBlack);
    for (int c = 0; c < 5; ++c) {
        // Each of the five texts shows its field of the data set's current record.
        auto* t = Place<report::TQRDBText>(d, QStringLiteral("QRDBText%1").arg(c + 1), kLineX[c] + 2, 7,
                                           kLineX[c + 1] - kLineX[c] - 4, 18, ui::TAlignment::taCenter);
        t->setDataField(kLineFields[c]);
        QRDBText[static_cast<size_t>(c)] = t;
    }
    QRDBText[0]->setFontColor(ui::clWhite);
    QRDBText[0]->setFontStyle(true, false, false);
    // The yellow box is 7 * 25 = 175 high, starting at kBoxTop.
    Shape(d, TQRShapeType::qrsRectangle, 0, kBoxTop, kWidth, 7 * kBoxRow)->setBrushColor(ui::clYellow);
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 9; ++k) {
            // Values to the right, labels and units to the left; long labels
            // and values (type texts, series names) on two lines.
            const ui::TAlignment a = k % 3 == 1 ? ui::TAlignment::taRightJustify : ui::TAlignment::taLeftJustify;
            // Cell (r, k) is QRLabel 6 + 9r + k, running from 6 (row 0 label) to 68 (row 6, last
            // unit). Each label is inset 3 pixels and is 24 high. For k = 1, for example, it is at
            // x 107 and 86 wide.
            TQRLabel* l = numbered(d, 6 + 9 * r + k, kBoxX[k] + 3, kBoxTop + r * kBoxRow + 1,
                                   kBoxX[k + 1] - kBoxX[k] - 6, kBoxRow - 1, a);
            l->setFontSize(kBoxPoints[0]);
            // Units (k % 3 == 2) never wrap, so FittingText only shrinks them.
            l->setWordWrap(k % 3 != 2);
        }
    // The current record index is used to index data_.systems. This holds because fill appends the
    // data set rows in the same order as that list.
    DetailBand1->OnBeforePrint = [this](ui::Component*, bool&) { fillSystem(QuickRep1->currentRecord()); };
}

// The totals, in a framed strip at the right.
void TConsumptionReportForm::buildSummary() {
    SummaryBand1 = new TQRBand(QuickRep1, TQRBandType::rbSummary, QStringLiteral("SummaryBand1"));
    SummaryBand1->setHeight(40);
    QWidget* s = SummaryBand1;
    // The totals frame runs from x 298 to the right edge.
    Shape(s, TQRShapeType::qrsRectangle, 298, 8, kWidth - 298, 26);
    // Labels 69 (caption, bold), 70 (air total), 74 (air unit), 71 (cost total) and 75 (currency)
    // sit side by side.
    numbered(s, 69, 304, 12, 110)->setFontStyle(true, false, false);
    numbered(s, 70, 416, 12, 110, 18, ui::TAlignment::taRightJustify);
    numbered(s, 74, 530, 12, 70);
    numbered(s, 71, 600, 12, 76, 18, ui::TAlignment::taRightJustify);
    numbered(s, 75, 680, 12, 36);
}

// The comment between two rules, the version.
void TConsumptionReportForm::buildPageFooter() {
    PageFooterBand1 = new TQRBand(QuickRep1, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    PageFooterBand1->setHeight(66);
    QWidget* f = PageFooterBand1;
    Shape(f, TQRShapeType::qrsHorLine, 0, 2, kWidth, 2);
    // The comment (QRLabel73) wraps within 28 pixels between the rules at y 2 and 40. The version
    // prints below them, right-justified.
    numbered(f, 73, 2, 8, kWidth - 4, 28)->setWordWrap(true);
    Shape(f, TQRShapeType::qrsHorLine, 0, 40, kWidth, 2);
    labVersion = Place<TQRLabel>(f, QStringLiteral("labVersion"), kWidth - 240, 46, 240, 16,
                                 ui::TAlignment::taRightJustify);
    labVersion->setFontSize(7);
}

void TConsumptionReportForm::fill(const ConsumptionReportData& data) {
    // The data is kept so that fillSystem can reach each system's box while the report prints.
    data_ = data;
    ClearReportLabels();
    LblPageTile->setCaption(data.pageTitle);
    LblTitle->setCaption(data.titleLine);
    LblRegistrant->setCaption(data.registrantLine);
    LblDate->setCaption(data.dateLine);
    LblModalName->setCaption(data.calculatorName);
    QRLabel[72]->setCaption(data.costLine);
    for (size_t c = 0; c < 5; ++c)
        QRLabel[c + 1]->setCaption(data.columns[c]);
    QRLabel[69]->setCaption(data.totalCaption);
    QRLabel[70]->setCaption(data.airTotal);
    QRLabel[74]->setCaption(data.airUnit);
    QRLabel[71]->setCaption(data.costTotal);
    QRLabel[75]->setCaption(data.currency);
    QRLabel[73]->setCaption(data.comment);
    labVersion->setCaption(data.version);

    // A new data set is made on every fill, with one row per system holding its five line texts.
    // The form holds it through systems_ while the report reads it.
    systems_ = std::make_shared<report::TableDataSet>(kLineFields);
    for (const ReportSystem& sys : data.systems)
        systems_->append(QStringList(sys.line.begin(), sys.line.end()));
    QuickRep1->setDataSet(systems_);
    // With no systems the detail band takes no room. It gets its full height back on the next fill
    // that has systems.
    DetailBand1->setHeight(data.systems.empty() ? 0 : kDetailHeight);
    QuickRep1->setReportTitle(data.pageTitle);
}

void TConsumptionReportForm::fillSystem(int index) {
    // An index outside the list leaves the box labels as they were.
    if (index < 0 || index >= static_cast<int>(data_.systems.size()))
        return;
    const ReportSystem& sys = data_.systems[static_cast<size_t>(index)];
    for (size_t r = 0; r < 7; ++r)
        for (size_t g = 0; g < 3; ++g) {
            const ReportCell& c = sys.box[r][g];
            // Group g of row r starts at 6 + 9r + 3g. For row 2, group 1, that gives labels 27
            // (label), 28 (value) and 29 (unit).
            const size_t n = 6 + 9 * r + 3 * g;
            const QString texts[3] = {c.label, c.value, c.unit};
            for (size_t k = 0; k < 3; ++k) {
                TQRLabel* l = QRLabel[n + k];
                // Fitting uses the label's own font, wrap setting and bounds. The caption it sets
                // may hold soft hyphens.
                const BoxText fitted = FittingText(*l, texts[k]);
                l->setCaption(fitted.text);
                // The size is set on every record, because an earlier system may have shrunk this
                // label.
                l->setFontSize(fitted.points);
            }
        }
}

// ================================================================= dialog

TfrmPrint1_7::TfrmPrint1_7() {
    setObjectName(QStringLiteral("frmPrint1_7"));
    // Tags name the localised texts. The English captions stand until Localize replaces them.
    lblTitle->setTag(820010005);
    lblTitle->setCaption(QStringLiteral("Print"));
    QWidget* area = panClient;
    // These three labels are hidden and only carry texts. lblRepTtile's caption becomes the page
    // title in reportData.
    lblRepTtile = frame::PlaceControl<ui::TLabel>(area, "lblRepTtile", 820030001, 0, 0, 80, 17);
    lblRepTtile->setCaption(QStringLiteral("Calculation Report"));
    lblOutput = frame::PlaceControl<ui::TLabel>(area, "lblOutput", 820010013, 0, 0, 80, 17);
    lblOutput->setCaption(QStringLiteral("Calculation Result"));
    lblInput = frame::PlaceControl<ui::TLabel>(area, "lblInput", 820010001, 0, 0, 80, 17);
    lblInput->setCaption(QStringLiteral("Input"));
    for (ui::TLabel* l : {lblRepTtile, lblOutput, lblInput})
        l->setVisible(false);
    // Localisation and fonts are applied again each time the dialog is shown.
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

TfrmPrint1_7::~TfrmPrint1_7() = default;

void TfrmPrint1_7::FormShow() { LocalizeAndApplyFontSet(); }

// The form is made on first use and kept with the dialog. Localize runs on every call so that a
// language change reaches it.
TConsumptionReportForm& TfrmPrint1_7::reportForm() {
    if (!report_)
        report_ = std::make_unique<TConsumptionReportForm>();
    // Kept with the dialog between fillings: in the language of this one.
    report_->Localize();
    return *report_;
}

ConsumptionReportData TfrmPrint1_7::reportData() const {
    // Without a window the report starts from empty data. The dialog's own fields then overwrite
    // the four header lines, the comment and the version.
    ConsumptionReportData d = window_ ? window_->reportData() : ConsumptionReportData{};
    d.pageTitle = lblRepTtile->caption();
    // Caption and text are joined by a colon with no blank, such as "Title:" followed by the
    // edit's text.
    d.titleLine = lblPrintTitle->caption() + u':' + edtTitle->getText();
    d.registrantLine = LblRegistrant->caption() + u':' + edtReg->getText();
    d.dateLine = lblDate->caption() + u':' + dateText();
    // The memo's lines are joined into one comment through frame::CommaText.
    d.comment = frame::CommaText(memComment->lines());
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

ConsumptionReportData TfrmPrint1_7::fillReport() {
    // Every print, preview and export refills the form, so dialog edits made since the last one
    // are included.
    const ConsumptionReportData d = reportData();
    reportForm().fill(d);
    return d;
}

void TfrmPrint1_7::btnPrintClick() {
    fillReport();
    reportForm().QuickRep1->print();
}

void TfrmPrint1_7::btnPreviewClick() {
    fillReport();
    reportForm().QuickRep1->preview();
}

// Printer setup does not refill the form. The kept form keeps the printer chosen here for the next
// Print.
void TfrmPrint1_7::btnPrintSetClick() { reportForm().QuickRep1->printerSetup(); }

void TfrmPrint1_7::btnSaveClick() {
    frame::TVrxDataModule* dm = frame::DataModule();
    // The page is built only when the exporter calls the lambda, and from a fresh fill. QryTemp2
    // is passed only when a data module exists, null otherwise.
    frame::ExportHtmlPage(savePath_, dm ? &dm->QryTemp2 : nullptr,
                          [this] { return ConsumptionHtmlPage(fillReport()); });
}

void ShowPrintDialog(TAirConsumptionForm& window) {
    // The first call creates the dialog. The post routine deletes it when the application shuts
    // down; if it is already gone, data() is null and the delete does nothing.
    if (!Dialog()) {
        Dialog() = new TfrmPrint1_7();
        qAddPostRoutine([] { delete Dialog().data(); });
    }
    // The window is set only for the modal run. Dialog() is tested again afterwards because the
    // dialog may have been destroyed while it was shown.
    Dialog()->setWindow(&window);
    Dialog()->showModal();
    if (Dialog())
        Dialog()->setWindow(nullptr);
}

}  // namespace vrx::consumption
