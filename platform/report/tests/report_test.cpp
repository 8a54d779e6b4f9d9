// The banded report: bands and elements laid out onto pages, written to
// PDF and read back with poppler's pdftotext and pdftoppm; print, preview
// and printer set-up through the dialog provider.
#include "report/Report.h"
#include "testkit/VrxTestApp.h"
#include "testkit/FakeDialogProvider.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

using namespace vrx::report;
using vrx::ui::DialogProviderScope;
using vrx::ui::FakeDialogProvider;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, pages separated by form feeds.
QString pdfText(const QString& pdf) {
    // Compatibility forms undo the font's ligatures ("fi" is one glyph in a PDF).
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

QImage pdfPage(const QString& pdf, int page, const QString& stem) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("48"), QStringLiteral("-png"),
                                      QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

class ReportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeDialogProvider fake;
    DialogProviderScope scope{fake};
    void SetUp() override { vrx::testing::EnsureApplication(); }
    QString path(const QString& name) const { return dir.filePath(name); }
};

TQRLabel* label(TQRBand* band, const QString& name, int x, int y, const QString& caption) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, 200, 20);
    l->setCaption(caption);
    return l;
}

// A list report as the calculators build them: header, one detail band per
// record, summary after the last one, footer on every page.
struct ListReport {
    TQuickRep rep{nullptr, QStringLiteral("QuickRep1")};
    TQRBand* header = new TQRBand(&rep, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    TQRBand* detail = new TQRBand(&rep, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    TQRBand* summary = new TQRBand(&rep, TQRBandType::rbSummary, QStringLiteral("SummaryBand1"));
    TQRBand* footer = new TQRBand(&rep, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    std::shared_ptr<TableDataSet> data =
        std::make_shared<TableDataSet>(QStringList{QStringLiteral("No"), QStringLiteral("SystemName")});

    ListReport(int records, int detailHeight) {
        header->setHeight(60);
        detail->setHeight(detailHeight);
        summary->setHeight(50);
        footer->setHeight(30);
        label(header, QStringLiteral("LblPageTile"), 10, 5, QStringLiteral("Consumption Report"));
        auto* page = new TQRSysData(footer, QStringLiteral("QRSysData2"));
        page->setData(TQRSysDataType::qrsPageNumber);
        page->setText(QStringLiteral("Page "));
        page->setBounds(600, 5, 100, 20);
        auto* no = new TQRDBText(detail, QStringLiteral("QRDBText1"));
        no->setDataField(QStringLiteral("No"));
        no->setBounds(10, 5, 40, 20);
        auto* name = new TQRDBText(detail, QStringLiteral("QRDBText2"));
        name->setDataField(QStringLiteral("SystemName"));
        name->setBounds(60, 5, 300, 20);
        label(summary, QStringLiteral("QRLabel69"), 400, 10, QStringLiteral("Total"));
        for (int i = 1; i <= records; ++i)
            data->append({QString::number(i), QStringLiteral("System%1").arg(i)});
        rep.setDataSet(data);
    }
};

}  // namespace

TEST_F(ReportTest, PdfCarriesTheLabelsOfEveryBandInPageOrder) {
    ListReport r(3, 40);
    label(r.header, QStringLiteral("LblTitle"), 10, 30, QStringLiteral("Title:Line 4"));
    // Texts of every language reach the page.
    label(r.header, QStringLiteral("LblRegistrant"), 250, 30, QString::fromUtf8("登録者:圧力タンク"))
        ->setFontName(QStringLiteral("Noto Sans CJK JP"));
    TQRLabel* hidden = label(r.header, QStringLiteral("QRLabel27"), 300, 30, QStringLiteral("NotPrinted"));
    hidden->setEnabled(false);
    auto* memo = new TQRMemo(r.footer, QStringLiteral("QRMemo1"));
    memo->setBounds(10, 5, 300, 20);
    memo->setLines({QStringLiteral("first,second")});

    // The before-print event of a detail element runs once per record, in
    // order, and what it sets is what that record's band prints.
    QStringList seen;
    auto* filled = label(r.detail, QStringLiteral("QRLabel1"), 400, 5, QString());
    auto* no = r.detail->findChild<TQRDBText*>(QStringLiteral("QRDBText1"));
    no->OnBeforePrint = [&](vrx::ui::Component*, bool&) {
        const QString n = r.data->fieldText(r.rep.currentRecord(), QStringLiteral("No"));
        seen << n;
        filled->setCaption(QStringLiteral("Filled%1").arg(n));
    };
    // A band that declines to print leaves no trace.
    auto* skipped = new TQRBand(&r.rep, TQRBandType::rbSummary, QStringLiteral("SummaryBand2"));
    label(skipped, QStringLiteral("QRLabel99"), 10, 5, QStringLiteral("Skipped"));
    skipped->OnBeforePrint = [](vrx::ui::Component*, bool& print) { print = false; };

    const QString pdf = path(QStringLiteral("list.pdf"));
    ASSERT_TRUE(r.rep.exportToPdf(pdf));
    EXPECT_EQ(r.rep.pageCount(), 1);
    EXPECT_EQ(seen, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(r.rep.currentRecord(), -1);

    const QString text = pdfText(pdf);
    const QStringList expectedInOrder = {"Consumption Report", "Title:Line 4", QString::fromUtf8("登録者:圧力タンク"), "1", "System1", "Filled1",
                                         "System2", "Filled2", "System3", "Filled3", "Total", "first,second",
                                         "Page 1"};
    qsizetype at = 0;
    for (const QString& e : expectedInOrder) {
        const qsizetype found = text.indexOf(e, at);
        ASSERT_GE(found, 0) << e.toStdString() << " missing after offset " << at << " in\n" << text.toStdString();
        at = found + e.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("NotPrinted")));
    EXPECT_FALSE(text.contains(QStringLiteral("Skipped")));
}

TEST_F(ReportTest, BandsThatDoNotFitGoToTheNextPageWithHeaderAndFooter) {
    // A4 is 297 mm = 1122.5 px at 96 per inch; 10 mm margins take 75.6 px;
    // header 60 and footer 30 leave 956.9 px: nine 100-px details a page,
    // so 40 records fill 9 + 9 + 9 + 9 + 4 on five pages, and the 50-px
    // summary still fits on the fifth after its four details.
    ListReport r(40, 100);
    const QString pdf = path(QStringLiteral("pages.pdf"));
    ASSERT_TRUE(r.rep.exportToPdf(pdf));
    ASSERT_EQ(r.rep.pageCount(), 5);

    const QStringList pages = pdfText(pdf).split(u'\f');
    ASSERT_GE(pages.size(), 5);
    const int firstOnPage[] = {1, 10, 19, 28, 37};
    for (int p = 0; p < 5; ++p) {
        const QString& page = pages[p];
        EXPECT_TRUE(page.contains(QStringLiteral("Consumption Report"))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1").arg(p + 1))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("System%1").arg(firstOnPage[p]))) << p;
        if (p > 0) {
            EXPECT_FALSE(page.contains(QStringLiteral("System%1 ").arg(firstOnPage[p] - 1))) << p;
        }
        EXPECT_EQ(page.contains(QStringLiteral("Total")), p == 4) << p;
    }

    // Nine records a page as worked out above; an empty list prints the
    // other bands once and no detail.
    ListReport empty(0, 100);
    ASSERT_TRUE(empty.rep.exportToPdf(pdf));
    EXPECT_EQ(empty.rep.pageCount(), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Total")));
    EXPECT_FALSE(text.contains(QStringLiteral("System")));
}

TEST_F(ReportTest, PicturesChartsAndShapesArePrinted) {
    TQuickRep rep(nullptr, QStringLiteral("QuickRep1"));
    auto* detail = new TQRBand(&rep, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    detail->setHeight(700);
    label(detail, QStringLiteral("LblModalName"), 8, 0, QStringLiteral("Tank Charge"))->setColor(vrx::ui::clBlack);
    detail->findChild<TQRLabel*>(QStringLiteral("LblModalName"))->setFontColor(vrx::ui::clWhite);

    // A picture: a red square 100 px wide, at its own size.
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto* image = new TQRImage(detail, QStringLiteral("QRImage2"));
    image->setBounds(28, 30, 100, 100);
    image->setPicture(red);

    // A rectangle filled blue.
    auto* rect = new TQRShape(detail, QStringLiteral("QRShape1"));
    rect->setBounds(300, 30, 200, 100);
    rect->setBrushColor(vrx::ui::clBlue);

    // A chart of a rising line.
    QChartView view;
    auto* chart = new QChart;
    auto* series = new QLineSeries;
    for (int i = 0; i <= 10; ++i)
        series->append(i, i * i);
    chart->addSeries(series);
    chart->createDefaultAxes();
    chart->setTitle(QStringLiteral("Pressure"));
    chart->legend()->hide();
    view.setChart(chart);
    view.resize(629, 383);
    auto* printedChart = new TQRChart(detail, QStringLiteral("QRImage1"));
    printedChart->setBounds(40, 200, 629, 383);
    printedChart->setChart(&view);

    const QString pdf = path(QStringLiteral("pictures.pdf"));
    ASSERT_TRUE(rep.exportToPdf(pdf));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Tank Charge")));

    // At 48 dpi a report pixel is half a picture pixel; the band starts at
    // the 10 mm margin (37.8 px).
    const QImage png = pdfPage(pdf, 1, path(QStringLiteral("pictures")));
    ASSERT_FALSE(png.isNull());
    auto at = [&](double x, double y) { return png.pixelColor(qRound((37.8 + x) / 2), qRound((37.8 + y) / 2)); };
    auto near = [](const QColor& a, Qt::GlobalColor b) {
        const QColor c(b);
        return std::abs(a.red() - c.red()) < 8 && std::abs(a.green() - c.green()) < 8 &&
               std::abs(a.blue() - c.blue()) < 8;
    };
    EXPECT_TRUE(near(at(78, 80), Qt::red));
    EXPECT_TRUE(near(at(400, 80), Qt::blue));
    EXPECT_TRUE(near(at(600, 80), Qt::white));
    EXPECT_TRUE(near(at(180, 10), Qt::black));  // the label's black box, right of its text
    // The chart area holds some drawing (axes, line), not a blank box.
    int inked = 0;
    for (int y = 200; y < 583; y += 4)
        for (int x = 40; x < 669; x += 4)
            if (at(x, y).lightness() < 160)
                ++inked;
    EXPECT_GT(inked, 50);
}

TEST_F(ReportTest, PrintPreviewAndPrinterSetUpGoThroughTheDialogProvider) {
    ListReport r(2, 40);
    r.rep.setReportTitle(QStringLiteral("Report"));

    // Cancelled print dialog: nothing printed.
    EXPECT_FALSE(r.rep.print());
    // Confirmed: the pages go to the chosen printer (here a PDF file).
    const QString printed = path(QStringLiteral("printed.pdf"));
    fake.onPrint = [&](vrx::ui::PrintRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(printed);
    };
    fake.printAnswers.push_back(true);
    EXPECT_TRUE(r.rep.print());
    EXPECT_TRUE(pdfText(printed).contains(QStringLiteral("System1")));
    // Printer set-up confirmed.
    fake.printerSetupAnswers.push_back(true);
    EXPECT_TRUE(r.rep.printerSetup());

    // The preview paints the prepared pages on the printer it is given.
    const QString pdf = path(QStringLiteral("preview.pdf"));
    fake.onPreview = [&](vrx::ui::PrintRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(pdf);
        EXPECT_TRUE(request.paint(*request.printer));
    };
    r.rep.preview();

    ASSERT_EQ(fake.shown.size(), 4u);
    EXPECT_EQ(fake.shown[0].kind, FakeDialogProvider::Shown::Print);
    EXPECT_EQ(fake.shown[0].pageCount, 1);
    EXPECT_EQ(fake.shown[0].text, QStringLiteral("Report"));
    EXPECT_EQ(fake.shown[1].kind, FakeDialogProvider::Shown::Print);
    EXPECT_EQ(fake.shown[2].kind, FakeDialogProvider::Shown::PrinterSetup);
    EXPECT_EQ(fake.shown[3].kind, FakeDialogProvider::Shown::Preview);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("System2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
}

TEST_F(ReportTest, AFailedExportLeavesNoFile) {
    ListReport r(1, 40);
    const QString pdf = path(QStringLiteral("missing/folder/out.pdf"));
    EXPECT_FALSE(r.rep.exportToPdf(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

// A child band follows each printing of its parent; forcing a new page puts
// it on the next page although it would fit; a parent left out takes its
// child with it.
TEST_F(ReportTest, ChildBandsFollowTheirParentAndMayStartANewPage) {
    ListReport r(2, 40);
    auto* child = new TQRChildBand(&r.rep, r.detail, QStringLiteral("ChildBand1"));
    child->setHeight(30);
    auto* note = new TQRDBText(child, QStringLiteral("QRDBText9"));
    note->setDataField(QStringLiteral("No"));
    note->setBounds(10, 5, 100, 20);
    const QString pdf = path(QStringLiteral("child.pdf"));

    ASSERT_TRUE(r.rep.exportToPdf(pdf));
    EXPECT_EQ(r.rep.pageCount(), 1);
    // Each record's line, then its child's line with the record's number.
    QStringList lines;
    for (const QString& line : pdfText(pdf).split(u'\n'))
        if (line.contains(QStringLiteral("System")) || line.trimmed() == QLatin1String("1") ||
            line.trimmed() == QLatin1String("2"))
            lines << line.simplified();
    EXPECT_EQ(lines, (QStringList{"1 System1", "1", "2 System2", "2"}));

    child->setForceNewPage(true);
    ASSERT_TRUE(r.rep.exportToPdf(pdf));
    EXPECT_EQ(r.rep.pageCount(), 3);  // detail 1 | child 1, detail 2 | child 2, summary

    r.detail->OnBeforePrint = [](vrx::ui::Component*, bool& print) { print = false; };
    ASSERT_TRUE(r.rep.exportToPdf(pdf));
    EXPECT_EQ(r.rep.pageCount(), 1);
    EXPECT_FALSE(pdfText(pdf).contains(QStringLiteral("System")));
}
