// The report of the window: printed to a PDF file, exported as an HTML page
// that matches a page written by hand, and the report form's table.
#include "CompositionFixture.h"

#include "CompositionPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "report/Report.h"

namespace vrx::composition::testing {
namespace {

using vrx::testing::ClickIn;
using vrx::testing::PdfText;
using vrx::testing::ReadBytes;

class Report : public CompositionHost {
protected:
    // Two parts, (C 1, b 0.3) and (S 10, b 0.5), in series and calculated.
    void TwoParts() {
        host->typeCell("SgList", 2, 2, "10");
        host->typeCell("SgList", 3, 2, "0.5");
        host->click("sbtnCalc");
    }
    // The print dialog described as the page written by hand has it.
    static void Describe(QWidget* d) {
        vrx::testing::DescribeReport(d, "Line <3> & \"B\"", "J. Smith", QDate(2026, 12, 14),
                                     "first line\nsecond, with comma");
    }
    // The save-folder dialog answered with folder/out/page.html (or cancelled).
    void AnswerSavePath(const QString& folder, bool confirm) { host->answerSaveFolder(folder, "out", "page", confirm); }
};

TEST_F(Report, TheHtmlPageMatchesThePageWrittenByHand) {
    QTemporaryDir out;
    AnswerSavePath(out.path(), true);
    host->dialogs["frmPrint1_5"] = [](QWidget* d) {
        Describe(d);
        ClickIn(d, "btnSave");
        ClickIn(d, "btnClose");
    };
    Run([&] {
        TwoParts();
        host->click("skbtnPrint");
    });
    const QString page = out.filePath("out/page.html");
    ASSERT_TRUE(QFileInfo::exists(page));
    const QByteArray golden = ReadBytes(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("golden/composition_page.html"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadBytes(page).toStdString(), golden.toStdString());
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// Parts shown in units of their own: each column of the table names the
// unit its numbers are in, beside the composed values in theirs.
TEST_F(Report, TheTableNamesTheUnitsOfItsColumns) {
    QTemporaryDir out;
    AnswerSavePath(out.path(), true);
    host->dialogs["frmPrint1_5"] = [](QWidget* d) {
        ClickIn(d, "btnSave");
        ClickIn(d, "btnClose");
    };
    Run([&] {
        ChooseUnit("BtnSonicCond", "n_1");  // L/(min.bar): part 1 shows 60
        ClickCell("SgList", 2, 2);
        ChooseUnit("BtnEffeArea", "n_1");   // cm2
        host->typeCell("SgList", 2, 2, "0.1");                  // 10 mm2
        host->typeCell("SgList", 3, 2, "0.5");
        host->click("sbtnCalc");
        host->click("skbtnPrint");
    });
    const QString html = QString::fromUtf8(ReadBytes(out.filePath("out/page.html")));
    for (const char* expected :
         {">Sonic conductance C (L/(min·bar))</td>", ">Effective area S (cm²)</td>", ">Length (m)</td>",
          "align=\"right\">60</td>", "align=\"right\">0.1</td>", ">0.965349</p>", ">4.826744</p></td><td width=\"110\"><p align=\"left\">mm²<"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n" << html.toStdString();
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(Report, ACancelledSaveFolderWritesNothing) {
    QTemporaryDir out;
    AnswerSavePath(out.path(), false);
    host->dialogs["frmPrint1_5"] = [](QWidget* d) {
        ClickIn(d, "btnSave");
        ClickIn(d, "btnClose");
    };
    Run([&] {
        TwoParts();
        host->click("skbtnPrint");
    });
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(Report, TheReportPrintsToPdf) {
    const QString pdf = path("report.pdf");
    host->printFiles = {pdf};
    host->dialogs["frmPrint1_5"] = [](QWidget* d) {
        Describe(d);
        ClickIn(d, "btnPrint");
        ClickIn(d, "btnClose");
    };
    Run([&] {
        TwoParts();
        host->click("skbtnPrint");
    });
    EXPECT_EQ(host->printDialogs, 1);
    const QString text = PdfText(pdf);
    for (const char* expected : {"Calculation Report", "Title:Line <3> & \"B\"", "Registrant:J. Smith",
                                 "Date:2026-12-14", "Pattern:Series", "Number of parts:2", "Sonic conductance C",
                                 "Critical pressure", "0.965349", "4.826744", "0.231184", "Composed b",
                                 "Version: 1.0.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// With R grid rows the table is R x 26 pixels high and the rules of its
// rows are printed; two parts: 78 pixels, the header and two rows.
TEST(ReportForm, TheTableHasARowPerPart) {
    vrx::testing::EnsureApplication();
    TCompositionReportForm form;
    CompositionReportData d;
    d.header = {"No.", "C", "S", "b", "Model", "Length"};
    d.rows = {{"1", "1", "", "0.3", "", ""}, {"2", "", "10", "0.5", "SV5-01", "2"}};
    d.results[2] = {"Composed b", "0.2", ""};
    form.fill(d, 3, QImage());
    EXPECT_EQ(form.QRShapeRect->height(), 78);
    for (report::TQRShape* c : form.QRShapeC)
        EXPECT_EQ(c->height(), 78);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(form.QRShapeR[static_cast<size_t>(r - 1)]->printed(), r <= 2) << r;
    EXPECT_EQ(form.QRLabel[3]->caption(), "No.");
    EXPECT_EQ(form.QRLabel[9 + 6 + 4]->caption(), "SV5-01");  // part 2, model
    EXPECT_EQ(form.QRLabel[21]->caption(), "");                // part 3 is not there
    EXPECT_EQ(form.QRLabel[77]->caption(), "");                // b has no unit
    form.fill(d, 11, QImage());
    EXPECT_EQ(form.QRShapeRect->height(), 286);
    EXPECT_TRUE(form.QRShapeR[9]->printed());
}

}  // namespace
}  // namespace vrx::composition::testing
