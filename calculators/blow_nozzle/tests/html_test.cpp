// The exported page, line by line against a page written by hand.
#include "BlowReport.h"
#include "print/HtmlReport.h"
#include "BlowHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vrx::blow::testing {

QByteArray GoldenPage() {
    QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/blow_page.html")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The texts of the golden page: a single hole of 2 mm at 0.5 MPa over 100 mm.
BlowReportTexts GoldenTexts() {
    BlowReportTexts t;
    t.pageTitle = "Compressed-Air Engineering Calculators";
    t.titleLine = "Title:Nozzle <A> & B";
    t.registrantLine = "Registrant:J. \"Jo\" Smith";
    t.dateLine = "Date:2026-12-14";
    t.modelName = "Characteristics of Air Blow Nozzle";
    t.inputTitle = "Input Values";
    t.resultTitle = "Calculation Result";
    t.inputs = {{{"Nozzle type", "Single hole", ""},
                 {"Nozzle inlet pressure", "0.5", "MPa(G)"},
                 {"Nozzle diameter", "2", "mm"},
                 {},
                 {"Distance", "100", "mm"}}};
    // Five places and at least five significant digits (a jet diameter at
    // least four), each column's unit in its heading.
    t.results = {{{"Distance[mm]", "Centre pressure[MPa(G)]", "Centre velocity[m/s]", "Jet diameter[mm]"},
                  {"33.33333", "0.072104", "130.21909", "10.18534"},
                  {"66.66667", "0.020269", "69.04233", "18.37066"},
                  {"100", "0.0093826", "46.97401", "26.556"}}};
    t.consumption = {"Air consumption", "203.5752", "L/min(ANR)"};
    t.comment = "line 1\nline <2>";
    return t;
}

namespace {

TEST(BlowHtmlPage, MatchesThePageWrittenByHand) {
    const QByteArray golden = GoldenPage();
    ASSERT_FALSE(golden.isEmpty());
    const QList<QByteArray> expected = golden.split('\n');
    const QList<QByteArray> got = frame::HtmlPageBytes(BuildHtmlPage(GoldenTexts())).split('\n');
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

TEST(BlowHtmlPage, EveryTextIsEscaped) {
    BlowReportTexts t;
    t.pageTitle = "<script>";
    t.inputs[0] = {"a&b", "<1>", "\"u\""};
    t.results[1] = {"<", ">", "&", "\""};
    t.consumption = {"<x>", "", ""};
    const QString page = BuildHtmlPage(t).join('\n');
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains(
        "<td width=\"350\" align=\"left\">a&amp;b</td><td width=\"150\" align=\"right\">&lt;1&gt;"));
    EXPECT_TRUE(page.contains(">&lt;</td><td width=\"180\" align=\"right\">&gt;</td>"));
    EXPECT_TRUE(page.contains(">&lt;x&gt;</td>"));
}

}  // namespace
}  // namespace vrx::blow::testing
