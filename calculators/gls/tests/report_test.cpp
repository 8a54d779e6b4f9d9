// History files and the report: a saved case reopens calculated, the
// report shows the page in front with "-" for the unknown, and the HTML
// export writes the page with the chart beside it.
#include "GlsHost.h"

#include "GlsReport.h"
#include "persist/HistoryFiles.h"
#include "units/ResultValues.h"

#include <QDateTimeEdit>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace vrx::gls::testing {
namespace {

using vrx::testing::FindByName;
using vrx::testing::PdfText;

// Looks the widget up by object name and calls its "click" slot through the meta-object system, so
// a button is pressed by name whatever its class.
void Press(QWidget* d, const char* name) {
    QMetaObject::invokeMethod(FindByName(d, QString::fromLatin1(name)), "click");
}

// Reads the file as UTF-8 and splits it on newlines, dropping empty lines, so the indices the
// tests use count only non-empty lines. A file that cannot be opened gives an empty list, and the
// unwritten-page test relies on that.
QStringList Lines(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                       : QStringList();
}

// Adds helpers that script the print dialog and the save-folder dialog by storing handlers in
// host->dialogs under each form's name.
class Report : public GlsHost {
protected:
    // The print dialog worked by `work` (its title, registrant, date and
    // comment filled first), then closed.
    void InPrintDialog(const std::function<void(QWidget*)>& work) {
        // The handler is keyed by the print form's name, and it captures `work` by value because
        // it runs after this method has returned.
        host->dialogs["frmPrint4_1"] = [work](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "edtTitle"))->setText("Line <3>");
            qobject_cast<QLineEdit*>(FindByName(d, "edtReg"))->setText("J. Smith");
            qobject_cast<QDateTimeEdit*>(FindByName(d, "dtpDate"))->setDate(QDate(2026, 12, 14));
            qobject_cast<QPlainTextEdit*>(FindByName(d, "memComment"))->setPlainText("first\nsecond");
            work(d);
            Press(d, "btnClose");
            d->setProperty("vrxAnswered", false);
        };
    }
    // The answers give the folder, the subfolder "out" and the file name "page", which is why
    // Export reads folder/out/page.html. With `confirm` false the dialog is cancelled instead.
    void AnswerSavePath(const QString& folder, bool confirm) {
        host->dialogs["frmSetSavePath"] = [folder, confirm](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "ediPath"))->setText(folder);
            qobject_cast<QLineEdit*>(FindByName(d, "ediDir"))->setText("out");
            qobject_cast<QLineEdit*>(FindByName(d, "ediFileName"))->setText("page");
            Press(d, confirm ? "btnOk" : "btnCancel");
            d->setProperty("vrxAnswered", false);
        };
    }
    // Exports the report of the window as it stands; the page's lines.
    QStringList Export(const QString& folder) {
        // Both handlers must be in place before the print button is clicked, since that click is
        // what brings up the dialogs. Pressing btnSave inside the print dialog is what leads to
        // the save-folder answer being used.
        AnswerSavePath(folder, true);
        InPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
        Click("skbtnPrint");
        // If nothing was written, Lines gives an empty list, so a caller sees a failed export as
        // an empty page.
        return Lines(folder + "/out/page.html");
    }
};

TEST_F(Report, ASavedCaseReopensCalculatedWithItsPageModeAndUnits) {
    const QString file = path("case.H70");
    QString reopenedAv, reopenedQ, reopenedUnit;
    bool print = false;
    Run([&] {
        EXPECT_FALSE(Enabled("skbtnSave"));  // nothing calculated yet
        Page(1);
        Click("RbLiquid_Cofficient");
        Type("EdtLiquid_Q", "14.41998613");
        // The Av result is shown in the chosen unit. The values checked later ("0.24" and "cm²")
        // are in that unit.
        host->chooseUnit("BtnRes2_AV", "n_1");  // cm2
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes2_AV"), "0.24");
        // Each file prompt takes one queued answer, so a path is pushed before Save and another
        // before Display.
        host->fileAnswers.push_back(file);
        Click("skbtnSave");
        // The window is moved to another page and mode before reopening. That way the checks below
        // show that reopening restores the case's page and radio, not the current ones.
        Page(2);
        Click("RbStream_P2");
        host->fileAnswers.push_back(file);
        Click("skbtnDispay");
        // Index 1 is the page that Page(1) selected, the liquid page.
        EXPECT_EQ(host->find<QTabWidget>("PageControl1")->currentIndex(), 1);
        EXPECT_TRUE(host->find<QRadioButton>("RbLiquid_Cofficient")->isChecked());
        // Values are copied out inside Run and compared after it, once the window has finished.
        reopenedAv = Text("EdtRes2_AV");
        reopenedQ = Text("EdtLiquid_Q");
        reopenedUnit = host->find<QLabel>("BtnRes2_AV")->text();
        print = Enabled("skbtnPrint");
        // The case is the liquid's: calculating again gives the same.
        Click("sbtnCalc");
        EXPECT_EQ(Text("EdtRes2_AV"), "0.24");
    });
    // The save notice is the only message box, so reopening the file and calculating again show
    // none.
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_EQ(reopenedAv, "0.24");
    // The typed 14.41998613 comes back as 14.42, the field's shown form, not the digits that were
    // typed.
    EXPECT_EQ(reopenedQ, "14.42");
    EXPECT_EQ(reopenedUnit, QString::fromUtf8("cm²"));
    EXPECT_TRUE(print);
    // Saving the case writes only the chosen file; no History.ini appears beside it.
    EXPECT_FALSE(QFile::exists(path("History.ini")));
}

// The picture of the page a history file brings to the front, whichever
// page was in front before.
TEST_F(Report, AReopenedCaseShowsThePictureOfItsPage) {
    const QString file = path("steam.H70");
    // Which of the three pages' pictures the window shows (the one the
    // shown picture differs least from, at the size it is shown).
    const auto shownPage = [this] {
        // The label's pixmap is converted to RGB32 so that pixel() reads both images in one
        // format.
        const QImage shown = qobject_cast<QLabel*>(host->widget("DBImage1"))->pixmap().toImage().convertToFormat(
            QImage::Format_RGB32);
        int best = -1;
        double bestDiff = 1e300;
        // ids[page] names the picture file of page `page`, in the order 0, 1, 2.
        const char* ids[] = {"270001", "270011", "270021"};
        for (int page = 0; page < 3; ++page) {
            // Each picture is scaled to the shown size, ignoring aspect ratio, so that pixel (x,
            // y) of one lines up with pixel (x, y) of the other.
            const QImage picture =
                QImage(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/Img/UsePictLib/PICT_DATA_") + ids[page] + ".jpg")
                    .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
            // The score is the sum of absolute red, green and blue differences. It is taken over
            // every second column of every second row, about a quarter of the pixels.
            double diff = 0;
            for (int y = 0; y < shown.height(); y += 2)
                for (int x = 0; x < shown.width(); x += 2) {
                    const QRgb a = shown.pixel(x, y), b = picture.pixel(x, y);
                    diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                }
            // Because the test is strictly less, a tie keeps the earlier page.
            if (diff < bestDiff) {
                bestDiff = diff;
                best = page;
            }
        }
        return best;
    };
    Run([&] {
        Page(2);
        // Before anything is saved, the steam page already shows its own picture.
        EXPECT_EQ(shownPage(), 2);
        Click("RbStream_Coefficient");
        Type("EdtStream_Q", "40");
        Click("sbtnCalc");
        host->fileAnswers.push_back(file);
        Click("skbtnSave");
        // From each page in front, reopening the steam case must bring page 2 to the front with
        // its picture.
        for (int front : {0, 1, 2}) {
            SCOPED_TRACE(front);
            Page(front);
            EXPECT_EQ(shownPage(), front);
            host->fileAnswers.push_back(file);
            Click("skbtnDispay");
            EXPECT_EQ(host->find<QTabWidget>("PageControl1")->currentIndex(), 2);
            EXPECT_EQ(shownPage(), 2);
        }
        // After the loop, a plain switch to page 0 changes the picture again, so the picture
        // follows the page and does not stay on the reopened case.
        Page(0);
        EXPECT_EQ(shownPage(), 0);
    });
}

TEST_F(Report, ACaseHandedOverByTheHistoryBrowserOpensCalculated) {
    // The window's own file, unscrambled, as the browser hands it over.
    const QString file = path("case.H70");
    Run([&] {
        Page(2);
        // This saves the steam page's defaults, calculated.
        Click("sbtnCalc");
        host->fileAnswers.push_back(file);
        Click("skbtnSave");
    });
    ASSERT_TRUE(QFile::exists(file));
    // The saved bytes are read from the test folder and unscrambled, then written out as the
    // hand-over that the next Run picks up.
    QByteArray bytes = folder->read("case.H70");
    frame::UnscrambleBytes(bytes);
    ASSERT_TRUE(frame::WriteHistoryHandOver(bytes));
    QString shown;
    // The second Run opens the window again. It must show the handed-over case already calculated,
    // with 56.342, the steam defaults' flow.
    Run([&] { shown = Text("EdtRes3_Q"); });
    EXPECT_EQ(shown, "56.342");
}

TEST_F(Report, TheReportShowsThePageInFrontWithADashForTheUnknown) {
    // Each case gives a page, the radio that selects its mode, the input lines to check and the
    // expected result line.
    struct Case {
        int page;
        const char* radio;
        std::vector<std::array<QString, 3>> lines;  // input lines checked, by (index, caption, value)
        // The result's value is left empty here and filled in later from the window's own result
        // field.
        GlsReportLine result;
    };
    // Every case has the sought item's line with no number: the liquid Av line shows "-", while
    // the steam P2 and gas P1 lines are empty and appear as "&nbsp". The gas S line also shows
    // "-".
    const Case cases[] = {
        {1,
         "RbLiquid_Cofficient",
         {{"3", "Flow coefficient Av", "-"}, {"2", "Differential pressure dP", "0.1"}, {"4", "Flow rate Q", "10"}},
         {"Flow coefficient Av", "", QString::fromUtf8("×10⁻⁶ m²")}},
        {2,
         "RbStream_P2",
         {{"1", "Downstream pressure P2", ""}, {"0", "Upstream pressure P1", "0.5"}, {"3", "Mass flow rate Q", "10"}},
         {"Downstream pressure P2", "", "MPa(G)"}},
        {0,
         "RbGas_P1",
         {{"2", "Upstream pressure P1", ""},
          {"8", "Flow rate Q", "100"},
          {"5", "Effective area S", "-"},
          {"4", "Sonic conductance C", "1"}},
         {"Upstream pressure P1", "", "MPa(G)"}},
    };
    for (const Case& c : cases) {
        // A fresh temporary folder per case means "out" never exists beforehand, so the
        // save-folder dialog asks no question about an existing folder.
        QTemporaryDir out;
        QStringList page;
        QString result;
        Run([&] {
            Page(c.page);
            Click(c.radio);
            Click("sbtnCalc");
            // The field read is the one for each case's unknown: P2 on page 2, P1 on page 0, and
            // Av on the liquid page.
            result = Text(c.page == 2 ? "EdtRes3_P2" : c.page == 0 ? "EdtRes1_P1" : "EdtRes2_AV");
            page = Export(out.path());
        });
        // Every mode gives a page of 26 non-empty lines.
        ASSERT_EQ(page.size(), 26) << c.radio;
        // Line 7 the mode, lines 8 to 16 the nine input lines, line 20 the result.
        for (const auto& [index, caption, value] : c.lines) {
            const QString line = page[8 + index.toInt()];
            EXPECT_TRUE(line.startsWith("<tr><td width=\"200\">" + caption + "</td>")) << line.toStdString();
            // An empty expected value is matched as "&nbsp", with no semicolon, the way the page
            // writes it.
            EXPECT_TRUE(
                line.contains("<p align=\"right\">" + (value.isEmpty() ? QStringLiteral("&nbsp") : value) + "</td>"))
                << line.toStdString();
        }
        GlsReportLine expected = c.result;
        // The expected value is the text the window showed. This checks that the page copies the
        // field rather than a number of its own.
        expected.value = result;
        EXPECT_EQ(page[20], "<tr><td width=\"200\">" + expected.caption + "</td><td width=\"200\"><p align=\"right\">" +
                                expected.value + "</td><td width=\"20\"></td><td width=\"180\">" + expected.unit +
                                "</td></tr>")
            << c.radio;
        // The export writes Chart.bmp into the same "out" folder as the page.
        EXPECT_TRUE(QFileInfo::exists(out.filePath("out/Chart.bmp"))) << c.radio;
    }
}

TEST_F(Report, TheHtmlPageHasItsPartsInOrderAndTheChartBesideIt) {
    QTemporaryDir out;
    QStringList page;
    QSize chartSize;
    Run([&] {
        // No page is chosen, so this uses the window's first page in its default state.
        Click("sbtnCalc");
        page = Export(out.path());
        // Without its bevel: the chart inside its frame.
        chartSize = host->widget("Chart1")->contentsRect().size();
    });
    ASSERT_EQ(page.size(), 26);
    EXPECT_TRUE(page[0].startsWith("<html> <head> <meta"));
    EXPECT_TRUE(page[0].endsWith("<title>Calculation Report</title> </head><body leftmargin=\"10\" topmargin=\"10\">"));
    EXPECT_TRUE(page[1].contains("align=\"center\" ><td width=\"130\"><svg "));  // the logo first
    // The title "Line <3>" is HTML-escaped on the page.
    EXPECT_TRUE(page[2].contains(">Title:Line &lt;3&gt;</font>"));
    // The date from dtpDate is written as year-month-day.
    EXPECT_TRUE(page[2].contains(">Date:2026-12-14</font>"));
    EXPECT_TRUE(page[3].contains("<strong>Gas/Liquid/Steam Flow</strong>"));
    EXPECT_TRUE(page[4].contains("<strong>Input</strong>"));
    EXPECT_EQ(page[5].toStdString(),
              "<table align=\"center\" width =\"700\"><tr><td width =\"300\"><font size=\"2\">Gas</font><br></td>"
              "<td width =\"400\" ></td></tr></table>");
    EXPECT_EQ(page[6],
              "<div align=\"center\"><center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
              "width=\"600\">");
    EXPECT_EQ(page[7],
              "<tr><td width=\"200\">Value to calculate</td><td width=\"200\"><p align=\"right\">Flow rate</td>"
              "<td width=\"20\"></td><td width=\"180\">&nbsp</td></tr>");
    // The gas type line has no value, so it shows "&nbsp".
    EXPECT_EQ(page[8],
              "<tr><td width=\"200\">Gas type</td><td width=\"200\"><p align=\"right\">&nbsp</td>"
              "<td width=\"20\"></td><td width=\"180\">&nbsp</td></tr>");
    // Flow rate Q is the unknown of this mode: among the inputs it shows "-" but keeps its unit.
    EXPECT_EQ(page[16],
              "<tr><td width=\"200\">Flow rate Q</td><td width=\"200\"><p align=\"right\">-</td>"
              "<td width=\"20\"></td><td width=\"180\">dm³/min(ANR)</td></tr>");
    EXPECT_EQ(page[17], "</table></center></div>");
    EXPECT_TRUE(page[18].contains("<strong>Calculation Result</strong>"));
    // The result table opens with the same tag as the input table.
    EXPECT_EQ(page[19], page[6]);
    EXPECT_EQ(page[20],
              "<tr><td width=\"200\">Flow rate Q</td><td width=\"200\"><p align=\"right\">306.661</td>"
              "<td width=\"20\"></td><td width=\"180\">dm³/min(ANR)</td></tr>");
    // The row after the single result is blank in every column.
    EXPECT_EQ(page[21],
              "<tr><td width=\"200\">&nbsp</td><td width=\"200\"><p align=\"right\">&nbsp</td>"
              "<td width=\"20\"></td><td width=\"180\">&nbsp</td></tr>");
    EXPECT_EQ(page[22], page[17]);
    EXPECT_EQ(page[23], "<p align=\"center\"><img border=\"0\" src=\"Chart.bmp\"></p>");
    EXPECT_EQ(page[24], "</body>");
    // The comment memo's two lines are joined with a comma in the footer.
    EXPECT_TRUE(page.last().contains(">first,second&nbsp</font>"));
    EXPECT_TRUE(page.last().endsWith("</div></html>"));
    const QImage chart(out.filePath("out/Chart.bmp"));
    EXPECT_FALSE(chart.isNull());
    // The written chart has exactly the size of the chart inside its frame.
    EXPECT_EQ(chart.size(), chartSize);
}

TEST_F(Report, AChartThatCannotBeWrittenIsToldAndThePageStaysUnwritten) {
    QTemporaryDir out;
    QDir().mkpath(out.filePath("out/Chart.bmp"));  // a folder where the picture should go
    QStringList page;
    Run([&] {
        Click("sbtnCalc");
        page = Export(out.path());
    });
    EXPECT_TRUE(page.isEmpty());  // the page and its chart: both or neither
    // The folder existed: the save-folder dialog asked first.
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, "This folder already exists. Save into it anyway?");
    // The failure message names the chart path that could not be written.
    EXPECT_TRUE(host->lastBox().startsWith("The page could not be written")) << host->lastBox().toStdString();
    EXPECT_TRUE(host->lastBox().contains(out.filePath("out/Chart.bmp")));
}

TEST_F(Report, ACancelledSaveWritesNothingAndThePrintedReportCarriesTheWindow) {
    QTemporaryDir out;
    const QString pdf = path("report.pdf");
    Run([&] {
        Page(2);
        Click("sbtnCalc");
        // The save-folder dialog is cancelled, so pressing Save afterwards must write nothing.
        AnswerSavePath(out.path(), false);
        // The print output goes to the queued PDF path.
        host->printFiles.push_back(pdf);
        InPrintDialog([](QWidget* d) {
            Press(d, "btnSave");
            // Save and Print are pressed in the same dialog; the cancelled save must not stop the
            // print.
            Press(d, "btnPrint");
        });
        Click("skbtnPrint");
    });
    // The cancelled save leaves not even the "out" folder.
    EXPECT_FALSE(QFileInfo::exists(out.filePath("out")));
    // In the printed text the title appears unescaped ("Line <3>"), unlike in the HTML page.
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Calculation Report", "Title:Line <3>", "Gas/Liquid/Steam Flow", "Steam", "Value to calculate",
          "Upstream pressure P1", "Mass flow rate Q", "56.342", "kg/h", "first,second"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// A composed element (C 0.757216, b 0.197274) given in L/(min.bar) and the
// flow in m3/min: the page has each number with its unit, by the digits
// rule, from the values the calculation used; b is a ratio without one.
TEST_F(Report, ThePageHasTheNumbersUsedWithTheirUnits) {
    QTemporaryDir out;
    QStringList page;
    QString cUnit, qUnit;
    Run([&] {
        host->chooseUnit("BtnGas_C", "n_1");  // L/(min.bar)
        ComposeTwoParts();
        host->chooseUnit("BtnRes1_Q", "n_0");  // m3/min
        Click("sbtnCalc");
        cUnit = host->find<QLabel>("BtnGas_C")->text();
        qUnit = host->find<QLabel>("BtnRes1_Q")->text();
        page = Export(out.path());
    });
    ASSERT_EQ(page.size(), 26);
    auto row = [](const QString& caption, const QString& value, const QString& unit) {
        return "<tr><td width=\"200\">" + caption + "</td><td width=\"200\"><p align=\"right\">" + value +
               "</td><td width=\"20\"></td><td width=\"180\">" + unit + "</td></tr>";
    };
    EXPECT_EQ(cUnit, QString::fromUtf8("L/(min·bar)"));
    // 0.757216 × 60 = 45.43296, which is shown as 45.433 next to the chosen L/(min·bar) label.
    EXPECT_EQ(page[8 + 4], row("Sonic conductance C", "45.433", cUnit));
    // b has four decimals here (0.197274 becomes 0.1973) and no unit, so the unit cell is "&nbsp".
    EXPECT_EQ(page[8 + 6], row("Critical pressure ratio b", "0.1973", "&nbsp"));
    // The expected flow is GasFlow with the composed C and b and the page's P1, P2 and T, divided
    // by 1000 for m3/min. The test pins the resulting string as "0.2211".
    const QString flow = frame::ShownNumber(GasFlow(0.757216, 0.197274, 0.5, 0.3, 20) / 1000, 3);
    EXPECT_EQ(flow, "0.2211");
    EXPECT_EQ(page[20], row("Flow rate Q", flow, qUnit));
    EXPECT_EQ(qUnit, QString::fromUtf8("m³/min(ANR)"));
    // Composing, changing units, calculating and exporting bring up no message box.
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::gls::testing
