// The report of the list of systems through the window: three systems
// printed into a PDF and exported as the page written by hand, the printer
// chosen in the set-up used by the next Print, and an empty list.
#include "FormHost.h"
#include "os/IniFile.h"

#include <QComboBox>
#include <QDate>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

namespace vrx::consumption::testing {
namespace {

class Report : public ConsumptionWindow {
protected:
    // Works a dialog of the library that it keeps and shows again.
    void WhenShown(const char* dialog, const std::function<void(QWidget*)>& work) {
        host->dialogs[QString::fromLatin1(dialog)] = [work](QWidget* d) {
            work(d);
            d->setProperty("vrxAnswered", false);
        };
    }
    static void Press(QWidget* dialog, const char* button) {
        vrx::testing::ClickIn(dialog, button);
        QApplication::processEvents();
    }
    // The text as printed, without compatibility forms: "m³" stays "m³".
    static QString PrintedText(const QString& pdf) {
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        return text.waitForFinished(30000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
    }
    static QString PdfInfo(const QString& pdf, const QString& key) {
        QProcess info;
        info.start("pdfinfo", {pdf});
        if (!info.waitForFinished(30000))
            return {};
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
            if (line.startsWith(key + u':'))
                return line.mid(key.size() + 1).trimmed();
        return {};
    }
    static int PdfPages(const QString& pdf) { return PdfInfo(pdf, "Pages").toInt(); }
    // Width x height in points.
    static QString PdfPageSize(const QString& pdf) { return PdfInfo(pdf, "Page size").section(' ', 0, 2); }
    // Three systems: a cylinder and a rotary actuator with their products on
    // nylon tubes, and an air blow; the cost is 2 $ per m3.
    void ThreeSystems() {
        Cylinder(0);
        Pick("CmbLeft_Series", "TN nylon tube", "CmbLeft_Model", "TN0604");
        host->click("BtnCopy");
        Pick("CmbNt0_Series", "CA ISO cylinder", "CmbNt0_Model", "CA63-[]");
        host->click("BtnCalculation");
        host->type("EdtSysName", "Press <A> & B");
        QTest::keyClick(host->widget("EdtSysName"), Qt::Key_A);
        host->type("EdtSysName", "Press <A> & B");
        host->click("BtnOk");
        host->click("BtnReturn");

        host->click("BtnRotary");
        Pick("CmbNt1_Series", "RV vane actuator", "CmbNt1_Model", "RV20-180");
        host->click("BtnCalculation");
        host->click("BtnReturn");

        host->click("BtnAirblow");
        BlowInputs();
        Choose("CmbNt3_Model", "KN-R1/8-15");
        host->click("BtnCalculation");
        // The cost, on the list's page, applies to every system.
        host->type("EdtCompressedcost", "2");
        host->click("BtnModifyCost");
    }
};

QString GoldenPage() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/consumption_report.html"));
}

TEST_F(Report, ThreeSystemsPrintToPdfAndExportTheGoldenPage) {
    const QString pdf = path("report.pdf"), again = path("landscape.pdf");
    QDir().mkpath(path("out"));
    host->printFiles = {pdf, again};
    bool printEnabled = false;
    Run([&] {
        ThreeSystems();
        printEnabled = host->enabled("BtnPrint");
        WhenShown("frmSetSavePath", [&](QWidget* d) {
            qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "ediPath"))->setText(path("out"));
            qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "ediDir"))->setText("consumption");
            qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "ediFileName"))->setText("report");
            Press(d, "btnOk");
        });
        WhenShown("frmPrint1_7", [&](QWidget* d) {
            vrx::testing::DescribeReport(d, "Plant <B> & Co", "J. Smith", QDate(2026, 12, 14), "a b\nc");
            Press(d, "btnPrint");
            Press(d, "btnSave");
            // The set-up turns the paper; the next Print prints on it.
            vrx::testing::WhenWindowShows(
                [](QWidget* w) { return qobject_cast<QPageSetupDialog*>(w) != nullptr; },
                [](QWidget* w) {
                    // As the user does: the dialog's own choice, then OK.
                    auto* landscape = w->findChild<QRadioButton*>(QStringLiteral("landscape"));
                    if (!landscape)
                        ADD_FAILURE() << "no landscape choice";
                    else
                        landscape->click();
                    static_cast<QPageSetupDialog*>(w)->accept();
                },
                [] { ADD_FAILURE() << "no printer set-up"; });
            Press(d, "btnPrintSet");
            Press(d, "btnPrint");
            Press(d, "btnClose");
        });
        host->click("BtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_TRUE(printEnabled);
    EXPECT_EQ(host->printDialogs, 2);
    EXPECT_EQ(PdfPageSize(pdf), "595 x 842");  // A4 in points
    EXPECT_EQ(PdfPageSize(again), "842 x 595");
    EXPECT_TRUE(PrintedText(again).contains("Version: 1.0.00")) << "the turned page keeps its footer";

    const QString page = PrintedText(pdf);
    EXPECT_EQ(PdfPages(pdf), 1);
    for (const char* s : {"Calculation Report", "Title:Plant <B> & Co", "Registrant:J. Smith", "Date:2026-12-14",
                          "Air Consumption", "Compressed-air cost", "2 $/m³(ANR)", "Press <A> & B", "CA ISO cylinder",
                          "CA63-[]", "RV20-180", "KN-R1/8-15", "TN0604", "22.067 dm³(ANR)", "1.265 dm³(ANR)",
                          "22.902 dm³(ANR)", "0.04413 $", "46.235", "0.09247", "Rod side (Left)", "\"a b\",c", "Version: 1.0.00"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();

    QFile written(path("out/consumption/report.html")), golden(GoldenPage());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), golden.readAll().toStdString());
}

// An empty list (every system deleted) prints the page header, the
// totals of 0 and the footer, on upright and on turned paper alike. Each
// run chooses its paper itself: the print dialog, and with it the printer,
// is kept for the whole run as the library keeps it.
class EmptyReport : public Report, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmptyReport, PrintsItsFrameAndZeroTotals) {
    const QString pdf = path("empty.pdf");
    const QString orientation = QString::fromLatin1(GetParam());
    host->printFiles = {pdf};
    Run([&] {
        Cylinder(0);
        host->click("BtnCalculation");
        host->click("cbAll");
        host->answers = {QMessageBox::Yes};
        host->click("BtnDelete");
        WhenShown("frmPrint1_7", [&](QWidget* d) {
            vrx::testing::WhenWindowShows(
                [](QWidget* w) { return qobject_cast<QPageSetupDialog*>(w) != nullptr; },
                [&](QWidget* w) {
                    auto* choice = w->findChild<QRadioButton*>(orientation);
                    if (!choice)
                        ADD_FAILURE() << "no choice " << GetParam();
                    else
                        choice->click();
                    static_cast<QPageSetupDialog*>(w)->accept();
                },
                [] { ADD_FAILURE() << "no printer set-up"; });
            Press(d, "btnPrintSet");
            Press(d, "btnPrint");
            Press(d, "btnClose");
        });
        host->click("BtnPrint");
    });
    const QString page = PrintedText(pdf);
    EXPECT_EQ(host->printDialogs, 1);
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_EQ(PdfPageSize(pdf), orientation == "portrait" ? "595 x 842" : "842 x 595");
    for (const char* s : {"Calculation Report", "No.", "System name", "Total", "Version: 1.0.00"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(s))) << s << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains("Rod side"));
}

INSTANTIATE_TEST_SUITE_P(Paper, EmptyReport, ::testing::Values("portrait", "landscape", "portrait"));

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// The heights of the words of a PDF page, in points, as pdftotext boxes them.
QList<std::pair<QString, double>> WordHeights(const QString& pdf) {
    QProcess text;
    text.start("pdftotext", {"-bbox", pdf, "-"});
    QList<std::pair<QString, double>> out;
    if (!text.waitForFinished(30000))
        return out;
    static const QRegularExpression word(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto m = word.globalMatch(QString::fromUtf8(text.readAllStandardOutput())); m.hasNext();) {
        const auto w = m.next();
        out.append({w.captured(3), w.captured(2).toDouble() - w.captured(1).toDouble()});
    }
    return out;
}

// German box labels are long compound words; none may shrink below the
// box's 7 points (a 7-point word boxes about 7.9 points high, 6 points 7.0).
TEST_F(Report, GermanBoxTextsKeepTheirSevenPoints) {
    os::IniFile ini(path("System.ini"));
    ini.writeString("Version", "LanguageName", "German");
    const QString pdf = path("german.pdf");
    host->printFiles = {pdf};
    Run([&] {
        ConsumptionWindow::ThreeSystems();
        WhenShown("frmPrint1_7", [&](QWidget* d) {
            Press(d, "btnPrint");
            Press(d, "btnClose");
        });
        host->click("BtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    const auto words = WordHeights(pdf);
    ASSERT_GT(words.size(), 100);
    QStringList small;
    for (const auto& [word, height] : words)
        if (height < 7.5)
            small << word;
    EXPECT_TRUE(small.isEmpty()) << small.join(u' ').toStdString();
    // The long labels are there, broken with a hyphen where the line was full.
    const QString page = PrintedText(pdf);
    for (const char* start : {"Kolbenstangen", "Umgebungstemp", "Düseneingangs"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(start))) << start << "\n" << page.toStdString();
}

}  // namespace
}  // namespace vrx::consumption::testing
