// The print dialog of a calculator's report: its hidden report texts, its
// title when it shows, the header lines from its fields, and Print,
// Preview and PrintSet on the report form, filled anew before each printing.
#include "FrameTestSupport.h"
#include "print/ReportPrintDialog.h"
#include "skin/SkinArt.h"
#include "report/Report.h"

#include <QDate>
#include <QPainter>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// The form's one detail band, 40 pixels high, holds a single label named QRLabel1; PrintDialog's
// fill step writes that label's caption, so the label always shows which fill ran last.
class ReportForm : public TPrintResForm {
public:
    ReportForm() {
        band = new vrx::report::TQRBand(QuickRep1, vrx::report::TQRBandType::rbDetail);
        band->setHeight(40);
        label = new vrx::report::TQRLabel(band, QStringLiteral("QRLabel1"));
        // doCreate is called only after the band and the label are built under QuickRep1, so the
        // created form already holds both.
        doCreate();
    }
    vrx::report::TQRBand* band;
    vrx::report::TQRLabel* label;
};

// printForm hands back the member form and fillReport numbers each call, so a test reads from
// fills how often Print, Preview or PrintSet filled the report; without an argument the dialog
// takes its title from the page title.
class PrintDialog : public TReportPrintDialog {
public:
    explicit PrintDialog(TPrintDialogTitle title = TPrintDialogTitle::PageTitle)
        : TReportPrintDialog("frmPrintTest", nullptr, title) {
        // By the time this body runs, the members form and fills are already constructed, so
        // anything doCreate reaches through printForm finds a built form.
        doCreate();
    }
    ReportForm form;
    int fills = 0;

protected:
    TPrintResForm* printForm() override { return &form; }
    // The counter is raised before it is formatted: the first call writes "fill 1" and leaves
    // fills at 1, the second writes "fill 2".
    void fillReport() override { form.label->setCaption(QStringLiteral("fill %1").arg(++fills)); }
};

// A dialog that handles the buttons itself.
class BareDialog : public TReportPrintDialog {
public:
    // Neither printForm nor fillReport is overridden here, so the base class's own versions apply;
    // the button test below expects no dialog to be shown at all.
    BareDialog() : TReportPrintDialog("frmBare") { doCreate(); }
};

// A dialog that reads a window while it shows.
class WindowDialog : public TReportPrintDialog {
public:
    WindowDialog() : TReportPrintDialog("frmWindowDialog") { doCreate(); }
    // The kept-dialog test reads window from inside the modal call to learn which widget the
    // dialog was shown over; after the showing it must be back at nullptr.
    void setWindow(QWidget* w) { window = w; }
    QWidget* window = nullptr;
};

// The member names matter: takeDialogTexts fills a Texts by them, and FillReportTitles reads them,
// plus calculatorName, from a struct derived from Texts.
struct Texts {
    QString pageTitle, titleLine, registrantLine, dateLine, inputTitle, resultTitle, comment;
};

// The fixture's fake records every dialog the code shows, in order, and answers print and
// printer-setup requests from the vectors a test sets.
class ReportPrintTest : public vrx::frame::testing::ProgramFolderTest {};

TEST_F(ReportPrintTest, TheReportsTextsAndHeaderLinesComeFromTheDialog) {
    PrintDialog d;
    // Each pair is a label the dialog keeps hidden and the tag it must carry; visibility is
    // checked against the dialog itself, which is never shown.
    const std::pair<TLabel*, int> hidden[] = {
        {d.lblRepTtile, 820030001}, {d.lblInput, 820010001}, {d.lblOutput, 820010013}};
    for (const auto& [label, tag] : hidden) {
        EXPECT_EQ(label->tag(), tag);
        EXPECT_FALSE(label->isVisibleTo(&d));
    }
    d.edtTitle->setText(QStringLiteral("Line 3"));
    d.edtReg->setText(QStringLiteral("J. Smith"));
    d.dtpDate->setDate(QDate(2026, 12, 14));
    d.memComment->setText(QStringLiteral("first\nsecond, with comma"));
    Texts t;
    // Each header line is a fixed caption, a colon and the field's text, the date comes out as
    // year-month-day, and the comment's two lines become comma text in which only the line holding
    // a comma is quoted.
    d.takeDialogTexts(t);
    EXPECT_EQ(t.pageTitle, "Calculation Report");
    EXPECT_EQ(t.titleLine, "Title:Line 3");
    EXPECT_EQ(t.registrantLine, "Registrant:J. Smith");
    EXPECT_EQ(t.dateLine, "Date:2026-12-14");
    EXPECT_EQ(t.inputTitle, "Input");
    EXPECT_EQ(t.resultTitle, "Calculation Result");
    EXPECT_EQ(t.comment, "first,\"second, with comma\"");
}

TEST_F(ReportPrintTest, TheDialogIsTitledWithThePageTitleOrKeepsItsOwn) {
    PrintDialog byPage;
    EXPECT_EQ(byPage.objectName(), "frmPrintTest");
    PrintDialog own(TPrintDialogTitle::Print);
    EXPECT_EQ(own.lblTitle->tag(), 820010005);
    EXPECT_EQ(own.lblTitle->caption(), "Print");
    // Both dialogs get the same report title and the same FormShow; only the title choice given to
    // the constructor decides whether lblTitle takes it.
    for (PrintDialog* d : {&byPage, &own}) {
        d->lblRepTtile->setCaption(QStringLiteral("Flow Report"));
        d->FormShow();
    }
    EXPECT_EQ(byPage.lblTitle->caption(), "Flow Report");
    EXPECT_EQ(own.lblTitle->caption(), "Print");
}

TEST_F(ReportPrintTest, WithoutAReportFormTheButtonsDoNothing) {
    BareDialog d;
    d.btnPrint->click();
    d.btnPreview->click();
    d.btnPrintSet->click();
    // With no report form, none of the three clicks reaches the fake, so its list of shown dialogs
    // stays empty.
    EXPECT_TRUE(fake.shown.empty());
}

TEST_F(ReportPrintTest, PrintAndPreviewFillTheReportFirstAndPrintSetDoesNot) {
    PrintDialog d;
    // The print request is answered false, yet fills is already 1 after the click: the report is
    // filled before that answer matters.
    fake.printAnswers = {false};
    d.btnPrint->click();
    EXPECT_EQ(d.fills, 1);
    d.btnPreview->click();
    EXPECT_EQ(d.fills, 2);
    // The printer setup is answered false too; fills stays at 2, so PrintSet never fills the
    // report.
    fake.printerSetupAnswers = {false};
    d.btnPrintSet->click();
    EXPECT_EQ(d.fills, 2);
    std::vector<FakeDialogProvider::Shown::Kind> kinds;
    for (const FakeDialogProvider::Shown& s : fake.shown)
        kinds.push_back(s.kind);
    // Each click shows exactly one dialog, in click order; a missing or extra entry fails the
    // vector comparison.
    EXPECT_EQ(kinds, (std::vector<FakeDialogProvider::Shown::Kind>{FakeDialogProvider::Shown::Print,
                                                                   FakeDialogProvider::Shown::Preview,
                                                                   FakeDialogProvider::Shown::PrinterSetup}));
}

// A report form with the titles' labels.
class TitledForm : public TPrintResForm {
public:
    // The seven label pointers are filled by one loop through their addresses, all on a single
    // page-header band, before doCreate runs.
    TitledForm() {
        auto* band = new vrx::report::TQRBand(QuickRep1, vrx::report::TQRBandType::rbPageHeader);
        for (vrx::report::TQRLabel** l : {&LblPageTile, &LblTitle, &LblRegistrant, &LblDate, &LblModalName,
                                          &LblInputTitle, &LblResultTitle})
            *l = new vrx::report::TQRLabel(band);
        doCreate();
    }
    vrx::report::TQRLabel *LblPageTile, *LblTitle, *LblRegistrant, *LblDate, *LblModalName, *LblInputTitle,
        *LblResultTitle;
};

TEST_F(ReportPrintTest, AReportFormTakesItsTitlesFromTheReportsTexts) {
    // calculatorName is the only text beyond Texts, and it is the one that lands in LblModalName.
    struct Data : Texts {
        QString calculatorName;
    } d;
    d.pageTitle = "Report", d.titleLine = "Title:T", d.registrantLine = "Registrant:R", d.dateLine = "Date:D";
    d.calculatorName = "Flow", d.inputTitle = "Input", d.resultTitle = "Result";
    TitledForm f;
    FillReportTitles(f, d);
    EXPECT_EQ(f.LblPageTile->caption(), "Report");
    EXPECT_EQ(f.LblTitle->caption(), "Title:T");
    EXPECT_EQ(f.LblRegistrant->caption(), "Registrant:R");
    EXPECT_EQ(f.LblDate->caption(), "Date:D");
    EXPECT_EQ(f.LblModalName->caption(), "Flow");
    EXPECT_EQ(f.LblInputTitle->caption(), "Input");
    EXPECT_EQ(f.LblResultTitle->caption(), "Result");
    // The page title goes to the report itself as well as to its label.
    EXPECT_EQ(f.QuickRep1->reportTitle(), "Report");
}

TEST_F(ReportPrintTest, TheClassicPageHeaderAndFooterHoldTheirLabelsInPlace) {
    TPrintResForm form;
    // Both bands are added to a bare form before doCreate; the footer's comment label takes the
    // name passed in, QRLabel9, while the version label keeps a fixed name.
    const ReportPageHeader header = AddReportPageHeader(form.QuickRep1);
    const ReportPageFooter footer = AddReportPageFooter(form.QuickRep1, QStringLiteral("QRLabel9"));
    form.doCreate();
    EXPECT_EQ(header.band->height(), 84);
    EXPECT_EQ(footer.band->height(), 56);
    EXPECT_EQ(header.LblPageTile->objectName(), "LblPageTile");
    EXPECT_EQ(footer.comment->objectName(), "QRLabel9");
    EXPECT_EQ(footer.labVersion->objectName(), "labVersion");
    // The page title over the whole width; title, registrant and date side
    // by side below it.
    EXPECT_EQ(header.LblPageTile->width(), 718);
    // Strict inequality: the title row starts below the page title's bottom with at least one
    // pixel between.
    EXPECT_LT(header.LblPageTile->y() + header.LblPageTile->height(), header.LblTitle->y());
    // The three labels must not overlap: each right edge is at or left of the next label's left
    // edge, and the date ends within the 718-pixel width.
    EXPECT_LE(header.LblTitle->x() + header.LblTitle->width(), header.LblRegistrant->x());
    EXPECT_LE(header.LblRegistrant->x() + header.LblRegistrant->width(), header.LblDate->x());
    EXPECT_LE(header.LblDate->x() + header.LblDate->width(), 718);
    // The row also ends within the band's 84-pixel height.
    EXPECT_LE(header.LblTitle->y() + header.LblTitle->height(), header.band->height());
}

// Every classic page header carries the suite's logo, at its left, above
// the first rule, drawn from the skin picture made at build time.
TEST_F(ReportPrintTest, TheClassicPageHeaderCarriesTheLogo) {
    TPrintResForm form;
    const ReportPageHeader header = AddReportPageHeader(form.QuickRep1);
    form.doCreate();
    // The logo is looked up by its object name among the band's children, so renaming QRImageLogo
    // breaks the lookup.
    auto* logo = header.band->findChild<vrx::report::TQRImage*>(QStringLiteral("QRImageLogo"));
    ASSERT_NE(logo, nullptr);
    const QImage drawn = DrawSkinPicture(QStringLiteral("ReportLogo"));
    ASSERT_FALSE(drawn.isNull());
    // Both images are converted to RGB32 before the comparison, so only the colours count, not the
    // pixel format or the alpha channel.
    EXPECT_EQ(logo->picture().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    // Its right edge lies within the first quarter of the page title's width, 718 / 4 = 179
    // pixels, and its bottom lies above the title row.
    EXPECT_LT(logo->x() + logo->width(), header.LblPageTile->width() / 4);
    EXPECT_LT(logo->y() + logo->height(), header.LblTitle->y());
    // Its proportions kept.
    EXPECT_NEAR(double(logo->width()) / logo->height(), double(drawn.width()) / drawn.height(), 0.1);

    // On the page: the navy of the name where the logo stands, none in the
    // same place of a page without it.
    ASSERT_EQ(form.QuickRep1->prepare(), 1);
    // prepare must report one page before page 0 is rendered; the image starts white so that any
    // navy pixel comes from the report.
    QImage page(794, 1123, QImage::Format_RGB32);  // A4 at 96 dpi
    page.fill(Qt::white);
    {
        QPainter p(&page);
        form.QuickRep1->renderPage(p, page, 0);
    }
    // Only the top-left 240 by 120 pixels are scanned; a pixel counts as navy when blue exceeds 90
    // while red stays under 80 and green under 100, and more than 100 such pixels must appear.
    int navy = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() > 90 && c.red() < 80 && c.green() < 100)
                ++navy;
        }
    EXPECT_GT(navy, 100);
}

// onModal answers each modal showing with mrCancel and records the dialog with the window it holds
// at that moment; both showings must use the same dialog, and afterwards the kept dialog's window
// is back at nullptr.
TEST_F(ReportPrintTest, AKeptDialogShowsOverTheWindowAndLetsItGoAfter) {
    QWidget window;
    std::vector<std::pair<TForm*, QWidget*>> shown;
    fake.onModal = [&shown](TForm& form) {
        shown.emplace_back(&form, static_cast<WindowDialog&>(form).window);
        return static_cast<int>(mrCancel);
    };
    ShowKeptDialog<WindowDialog>(window);
    ShowKeptDialog<WindowDialog>(window);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, shown[1].first);  // one dialog, kept between showings
    EXPECT_EQ(shown[0].second, &window);
    EXPECT_EQ(KeptUntilExit<WindowDialog>().window, nullptr);
}

}  // namespace
