// The flow report: the HTML page against a page written by hand (built
// from the report's texts and exported from the window with the chart
// beside it), the printed report as PDF, and an export that cannot be
// written.
#include "FormHost.h"

#include "FlowReport.h"
#include "print/HtmlReport.h"
#include "units/ResultValues.h"
#include "os/IniFile.h"

#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vrx::flow::testing {
namespace {

using vrx::testing::FindByName;
using vrx::testing::PdfText;
using vrx::testing::ReadBytes;

QByteArray Golden() {
    return ReadBytes(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("golden/flow_page.html"));
}


void Press(QWidget* dialog, const char* name) {
    QMetaObject::invokeMethod(FindByName(dialog, QString::fromLatin1(name)), "click");
}

// The report's texts of the golden page: the default case, target Q.
FlowReportData GoldenCase() {
    FlowReportData d;
    d.pageTitle = "Calculation Report";
    d.titleLine = "Title:Valve <V3> & \"B\"";
    d.registrantLine = "Registrant:J. Smith";
    d.dateLine = "Date:2026-12-14";
    d.calculatorName = "Flow Rate and Conductance";
    d.inputTitle = "Input";
    d.resultTitle = "Calculation Result";
    d.targetCaption = "Calculate";
    d.target = "Flow Q";
    d.inputs = {{{"Upstream pressure P1", "0.5", "MPa(G)"},
                 {"Downstream pressure P2", "0.3", "MPa(G)"},
                 {"Sonic conductance C", "1", QString::fromUtf8("dm³/(s·bar)")},
                 {"Critical pressure ratio b", "0.3", ""},
                 {"Temperature T", "20", QString::fromUtf8("°C")}}};
    d.results = {{{"Flow Q", "306.661", QString::fromUtf8("dm³/min(ANR)")}, {}}};
    return d;
}

class Report : public FlowHost {
protected:
    // The print dialog filled as the golden page's case and worked by `work`.
    void WorkPrintDialog(const std::function<void(QWidget*)>& work) {
        host->dialogs["frmPrint1_4"] = [work](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "edtTitle"))->setText("Valve <V3> & \"B\"");
            qobject_cast<QLineEdit*>(FindByName(d, "edtReg"))->setText("J. Smith");
            qobject_cast<QDateTimeEdit*>(FindByName(d, "dtpDate"))->setDate(QDate(2026, 12, 14));
            work(d);
            Press(d, "btnClose");
        };
    }
    // The save-folder dialog answered with <folder>/out/page.html.
    void AnswerSavePath(const QString& folder) {
        host->dialogs["frmSetSavePath"] = [folder](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "ediPath"))->setText(folder);
            qobject_cast<QLineEdit*>(FindByName(d, "ediDir"))->setText("out");
            qobject_cast<QLineEdit*>(FindByName(d, "ediFileName"))->setText("page");
            Press(d, "btnOk");
        };
    }
};

TEST_F(Report, ThePageOfTheReportsTextsMatchesThePageWrittenByHand) {
    QTemporaryDir dir;
    const QString file = dir.filePath("page.html");
    ASSERT_TRUE(frame::SaveHtmlPage(file, FlowHtmlLines(GoldenCase())));
    const QByteArray golden = Golden();
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadBytes(file).toStdString(), golden.toStdString());
}

TEST_F(Report, TheWindowExportsThePageWithTheChartBesideIt) {
    QTemporaryDir out;
    AnswerSavePath(out.path());
    WorkPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
    Run([&] {
        Calculate();
        Click("skbtnPrint");
    });
    EXPECT_EQ(ReadBytes(out.filePath("out/page.html")).toStdString(), Golden().toStdString());
    const QImage chart(out.filePath("out/Chart.bmp"), "BMP");
    EXPECT_EQ(chart.size(), QSize(473, 304));
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(Report, AnExportThatCannotBeWrittenSaysSoAndLeavesNoPage) {
    QTemporaryDir out;
    QDir().mkpath(out.filePath("out/page.html"));  // a folder where the page should go
    AnswerSavePath(out.path());
    WorkPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
    Run([&] {
        Calculate();
        Click("skbtnPrint");
    });
    EXPECT_TRUE(QFileInfo(out.filePath("out/page.html")).isDir());
    EXPECT_FALSE(QFile::exists(out.filePath("out/Chart.bmp")));
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_TRUE(host->lastBox().startsWith("The page could not be written")) << host->lastBox().toStdString();
}

TEST_F(Report, TheReportPrintsTheInputsTheResultAndTheChart) {
    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    host->printFiles = {pdf};
    WorkPrintDialog([](QWidget* d) { Press(d, "btnPrint"); });
    Run([&] {
        Calculate();
        Click("skbtnPrint");
    });
    const QString text = PdfText(pdf);
    for (const char* expected : {"Calculation Report", "Title:Valve <V3> & \"B\"", "Flow Rate and Conductance",
                                 "Calculate", "Upstream pressure P1", "0.5", "Critical pressure ratio b",
                                 "Calculation Result", "306.661", "Version: "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(QFile::exists(path("Chart.bmp")));  // beside the program for this run
}

// The choked display is the window's: the report has the solved P2 alone.
TEST_F(Report, AChokedP2IsReportedAloneAndTheConductanceOnTwoRows) {
    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    host->printFiles = {pdf};
    WorkPrintDialog([](QWidget* d) { Press(d, "btnPrint"); });
    AnswerSavePath(out.path());
    Run([&] {
        Click("RbP2");
        Type("EdtQ", "360");
        Calculate();
        EXPECT_TRUE(Visible("lbl1"));
        Click("skbtnPrint");
        Click("RbConductance");
        Type("EdtQ", "300");
        Calculate();
        WorkPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
        Click("skbtnPrint");
    });
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("0.08")) << text.toStdString();
    EXPECT_FALSE(text.contains("----"));
    EXPECT_FALSE(text.contains("-0.1"));
    const QString page = QString::fromUtf8(ReadBytes(out.filePath("out/page.html")));
    EXPECT_TRUE(page.contains("<p align=\"left\">Sonic conductance C</p></td><td width=\"150\"><p "
                              "align=\"right\">0.9783</p>"));
    EXPECT_TRUE(page.contains("<p align=\"left\">Effective area S</p></td><td width=\"150\"><p "
                              "align=\"right\">4.8914</p>"));
}

// The rows of a page: name, value and unit of each.
std::vector<FlowReportRow> PageRows(const QString& page) {
    static const QRegularExpression row(QStringLiteral(
        "<p align=\"left\">([^<]*)</p></td><td width=\"150\"><p align=\"right\">([^<]*)</p></td><td "
        "width=\"5\"></td><td width=\"105\"><p align=\"left\">([^<]*)</p>"));
    std::vector<FlowReportRow> rows;
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows.push_back({m.captured(1), m.captured(2), m.captured(3)});
    }
    return rows;
}

// A composed element (C 0.757216, b 0.197274) and the flow in m3/min: the
// page has every number with its unit by the digits rule, from the values
// the calculation used.
TEST_F(Report, ThePageHasTheNumbersUsedWithTheirUnits) {
    const double flow = FlowThrough(0.757216, 0.197274, 0.5, 0.3, 20);
    QTemporaryDir out;
    AnswerSavePath(out.path());
    WorkPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
    QString legend;
    Run([&] {
        AnswerComposition(true);
        Click("BtnSerch_C");
        Pick("CompositionofConductance1");
        host->chooseUnit("BtnRes_Q", "n_0");  // m3/min
        Calculate();
        if (auto* view = host->find<QChartView>("Chart1"))
            legend = view->chart()->series().value(0)->name();
        Click("skbtnPrint");
    });
    const std::vector<FlowReportRow> rows =
        PageRows(QString::fromUtf8(ReadBytes(out.filePath("out/page.html"))));
    ASSERT_EQ(rows.size(), 7u);
    auto expect = [&](size_t i, const char* value, const char* unit) {
        EXPECT_EQ(rows[i].value, QLatin1String(value)) << rows[i].name.toStdString();
        EXPECT_EQ(rows[i].unit, QString::fromUtf8(unit)) << rows[i].name.toStdString();
    };
    expect(0, "0.5", "MPa(G)");
    expect(1, "0.3", "MPa(G)");
    expect(2, "0.7572", "dm³/(s·bar)");
    expect(3, "0.1973", "");
    expect(4, "20", "°C");
    EXPECT_EQ(rows[5].value, frame::ShownNumber(flow / 1000, 3));
    EXPECT_EQ(rows[5].value, "0.2211");
    EXPECT_EQ(rows[5].unit, QString::fromUtf8("m³/min(ANR)"));
    EXPECT_EQ(rows[6].value, "");  // the second result row is S's only
    EXPECT_EQ(legend, "Critical pressure ratio b : 0.1973");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A translation too long for the C radio's line takes two lines in the
// window; the page names the input in one line, as the database has it.
TEST_F(Report, ACaptionBrokenInTheWindowIsOneLineOnThePage) {
    os::IniFile(path("System.ini")).writeString("Version", "LanguageName", "Russian");
    QTemporaryDir out;
    AnswerSavePath(out.path());
    WorkPrintDialog([](QWidget* d) { Press(d, "btnSave"); });
    QString radio;
    Run([&] {
        radio = host->find<QAbstractButton>("RbC")->text();
        Calculate();
        Click("skbtnPrint");
    });
    EXPECT_TRUE(radio.contains(u'\n')) << radio.toStdString();
    const std::vector<FlowReportRow> rows =
        PageRows(QString::fromUtf8(ReadBytes(out.filePath("out/page.html"))));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2].name, QString::fromUtf8("Звуковая проводимость C"));
}

}  // namespace
}  // namespace vrx::flow::testing
