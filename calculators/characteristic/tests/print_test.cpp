// The report of the characteristic window: printed to a PDF file, and
// exported as an HTML page with its two pictures that matches a page
// written by hand (the engine's values filled in).
#include "FormHost.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace vrx::charact::testing {
namespace {

using vrx::testing::ClickIn;
using vrx::testing::PdfText;
using vrx::testing::ReadBytes;

class Report : public FormHost {
protected:
    // The print dialog described as the page written by hand has it.
    static void Describe(QWidget* d) {
        vrx::testing::DescribeReport(d, "Line <3> & \"B\"", "J. Smith", QDate(2026, 12, 14),
                                     "first line\nsecond, with comma");
    }
    // The save-folder dialog answered with folder/out/page.html (or cancelled).
    void AnswerSavePath(const QString& folder, bool confirm) { host->answerSaveFolder(folder, "out", "page", confirm); }
    // The default circuit calculated, then the print dialog worked by `work`.
    void PrintDefaults(const std::function<void(QWidget*)>& work) {
        host->dialogs["frmPrint2_11"] = [work](QWidget* d) {
            Describe(d);
            work(d);
            ClickIn(d, "btnClose");
        };
        Run([&] {
            host->click("BtnCalculation");
            ASSERT_EQ(PageName("Notebook1"), "Result");
            host->click("SkinButton3");
        });
    }
};

TEST_F(Report, TheHtmlExportWritesThePageAndItsTwoPicturesAsWrittenByHand) {
    QTemporaryDir out;
    AnswerSavePath(out.path(), true);
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnSave"); });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();

    const QDir folder(out.filePath("out"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Chart.bmp", "Image.bmp", "page.html"}));
    // The circuit: the three pictures of the result page side by side
    // (supply and main pipe 240 x 480, the header 460 x 480).
    const QImage circuit(folder.filePath("Image.bmp"), "BMP");
    EXPECT_EQ(circuit.size(), QSize(240 + 240 + 460, 480));
    const QImage chart(folder.filePath("Chart.bmp"), "BMP");
    EXPECT_EQ(chart.size(), QSize(480, 262));
    EXPECT_FALSE(QFile::exists(path("TmpChart.bmp")) || QFile::exists(path("tmpChart.bmp")));

    const TUpperPipeOutRec e = Engine(DefaultIn(), DefaultOut());
    auto five = [](double v) { return QString::number(v, 'f', 5); };
    const std::pair<const char*, QString> values[] = {
        {"@P1@", Digits(e.RES_PRESS, 3)},         {"@P2@", Digits(e.RES_MAIN_P, 3)},
        {"@P3MIN@", Digits(e.RES_EDA_MIN, 3)},    {"@P3MAX@", Digits(e.RES_EDA_MAX, 3)},
        {"@P4MIN@", Digits(e.RES_NOZZLE_MIN, 3)}, {"@P4MAX@", Digits(e.RES_NOZZLE_MAX, 3)},
        {"@P5MIN@", five(e.RES_WORKP_MIN)},      {"@P5MAX@", five(e.RES_WORKP_MAX)},
        {"@LOSS@", Digits(e.PressLoss, 3)},       {"@RATIO@", Digits(e.ConductanceRatio, 2)},
        {"@FLOW@", Digits(e.Consumption, 1)}};
    QString golden = QString::fromUtf8(
        ReadBytes(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("golden/characteristic_page.html")));
    ASSERT_FALSE(golden.isEmpty());
    for (const auto& [key, text] : values)
        golden.replace(QLatin1String(key), text);
    EXPECT_EQ(QString::fromUtf8(ReadBytes(folder.filePath("page.html"))).toStdString(), golden.toStdString());
}

TEST_F(Report, ACancelledSaveFolderWritesNothing) {
    QTemporaryDir out;
    AnswerSavePath(out.path(), false);
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnSave"); });
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A folder that cannot be written: the message says so and nothing is left half-written.
TEST_F(Report, AnExportThatCannotBeWrittenSaysSoAndLeavesNoFile) {
    QTemporaryDir out;
    QDir(out.path()).mkpath("out/page.html");  // a folder where the page should go
    AnswerSavePath(out.path(), true);
    host->answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok};  // the folder and the "page" exist
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnSave"); });
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_TRUE(host->lastBox().startsWith("The page could not be written")) << host->lastBox().toStdString();
    EXPECT_EQ(QDir(out.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Report, TheReportPrintsToPdf) {
    const QString pdf = path("report.pdf");
    host->printFiles = {pdf};
    PrintDefaults([](QWidget* d) { ClickIn(d, "btnPrint"); });
    EXPECT_EQ(host->printDialogs, 1);
    const TUpperPipeOutRec e = Engine(DefaultIn(), DefaultOut());
    const QString text = PdfText(pdf);
    for (const QString& expected :
         {QString("Calculation Report"), QString("Title:Line <3> & \"B\""), QString("Registrant:J. Smith"),
          QString("Date:2026-12-14"), QString("Characteristics of Air Blow Piping"), QString("Circuit configuration"),
          QString("Middle piping (B)"), QString("Sonic conductance C"), QString("Nozzle diameter"),
          QString("Calculation result"), QString("Pressure distribution"), QString("Min."),
          QString("Impinging press. (P5)"), Digits(e.RES_NOZZLE_MAX, 3), Digits(e.Consumption, 1),
          QString("\"first line\",\"second, with comma\""), QString("Version: 1.0.00")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(QFile::exists(path("TmpChart.bmp")) || QFile::exists(path("tmpChart.bmp")));
}

}  // namespace
}  // namespace vrx::charact::testing
