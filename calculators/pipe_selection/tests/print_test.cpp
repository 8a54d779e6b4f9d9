// The report of the pipe selection window: Print is there on the result
// page; the report prints to a PDF file and exports as an HTML page with
// its two pictures that matches a page written by hand (the chosen models
// and the pressures filled in as the result page shows them).
#include "PipeHost.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vrx::pipesel::testing {
namespace {

using vrx::testing::ClickIn;
using vrx::testing::PdfText;
using vrx::testing::ReadBytes;

class PipeReport : public PipeHost {
protected:
    QStringList models, pressures;
    // The default circuit walked to its result, then the print dialog
    // described and worked by `work`.
    void PrintDefaults(const std::function<void(QWidget*)>& work) {
        host->dialogs["frmPrint2_10"] = [work](QWidget* d) {
            vrx::testing::DescribeReport(d, "Blow line 2", "A & B", QDate(2027, 1, 5), "checked");
            work(d);
            ClickIn(d, "btnClose");
        };
        Run([&] {
            host->click("BtnCalculation");
            for (int i = 0; i < 5; ++i)
                host->click("BtnStepNext");
            ASSERT_EQ(Page(), "Result");
            EXPECT_TRUE(host->enabled("BtnPrint"));
            for (int r = 0; r < 10; ++r)
                models << Cell("StringGridInput3", 0, r);
            for (int r = 1; r <= 5; ++r)
                pressures << Cell("StringGridResult", 1, r) << Cell("StringGridResult", 2, r);
            for (int r = 0; r < 3; ++r)
                pressures << Cell("StringGridResult2", 1, r);
            host->click("BtnPrint");
        });
    }
};

TEST_F(PipeReport, TheHtmlExportWritesThePageAndItsTwoPicturesAsWrittenByHand) {
    QTemporaryDir out;
    host->answerSaveFolder(out.path(), "blow", "line2", true);
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnSave"); });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    const QDir folder(out.filePath("blow"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Chart.bmp", "Image.bmp", "line2.html"}));
    // Regulator, valve on the main pipe and three asymmetric end pipes:
    // 240 x 480, 240 x 480 and 460 x 480; the chart at the size shown.
    EXPECT_EQ(QImage(folder.filePath("Image.bmp"), "BMP").size(), QSize(940, 480));
    EXPECT_EQ(QImage(folder.filePath("Chart.bmp"), "BMP").size(), QSize(566, 290));

    ASSERT_EQ(models.size(), 10);
    ASSERT_EQ(pressures.size(), 13);
    const QString goldenFile = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("golden/pipe_selection_page.html");
    QString golden = QString::fromUtf8(ReadBytes(goldenFile));
    ASSERT_FALSE(golden.isEmpty());
    for (int r : {1, 3, 5, 7, 9})
        golden.replace(QStringLiteral("@M%1@").arg(r), models[r]);
    const char* keys[] = {"@P1MIN@", "@P1@", "@P2MIN@", "@P2@", "@P3MIN@", "@P3MAX@", "@P4MIN@",
                          "@P4MAX@", "@P5MIN@", "@P5MAX@", "@LOSS@",  "@RATIO@", "@FLOW@"};
    for (int i = 0; i < 13; ++i)
        golden.replace(QLatin1String(keys[i]), pressures[i]);
    EXPECT_EQ(QString::fromUtf8(ReadBytes(folder.filePath("line2.html"))).toStdString(), golden.toStdString());
}

TEST_F(PipeReport, TheReportPrintsToPdf) {
    const QString pdf = path("report.pdf");
    host->printFiles = {pdf};
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnPrint"); });
    EXPECT_EQ(host->printDialogs, 1);
    const QString text = PdfText(pdf);
    for (const QString& expected :
         {QString("Calculation Report"), QString("Title:Blow line 2"), QString("Registrant:A & B"),
          QString("Date:2027-01-05"), QString("Selection of Air Blow Piping"), QString("Selected models"),
          QString("Valve position"), QString("1:4"), QString("Pressure (P3)"), models.value(3), pressures.value(7),
          QString("checked"), QString("Version: 1.0.00")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

// The required pressure drop prints and exports with its unit, the one
// its field shows.
TEST_F(PipeReport, ThePressureDropPrintsWithItsUnit) {
    QTemporaryDir out;
    const QString pdf = path("report.pdf");
    host->printFiles = {pdf};
    host->answerSaveFolder(out.path(), "blow", "drop", true);
    host->dialogs["frmPrint2_10"] = [](QWidget* d) {
        ClickIn(d, "btnPrint");
        ClickIn(d, "btnSave");
        ClickIn(d, "btnClose");
    };
    QString drop;
    Run([&] {
        host->click("RbPressure");
        host->chooseUnit("BtnPressure", "n_1");  // kPa
        drop = host->text("EdtPressure");
        host->click("BtnCalculation");
        for (int i = 0; i < 5; ++i)
            host->click("BtnStepNext");
        ASSERT_EQ(Page(), "Result");
        host->click("BtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(drop, "50");
    const QString html = QString::fromUtf8(ReadBytes(out.filePath("blow/drop.html")));
    EXPECT_TRUE(html.contains("<tr><td width=\"260\">Pressure drop</td><td width=\"260\" align=\"right\">50</td>"
                              "<td width=\"32\"></td><td width=\"98\">kPa</td></tr>"))
        << html.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression("Pressure drop +50 +kPa"))) << text.toStdString();
}

}  // namespace
}  // namespace vrx::pipesel::testing
