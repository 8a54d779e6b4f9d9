// The report of the piping calculators: the result labels from the page's
// table, the rows of the HTML page and how its tables open and close, the
// report form's two columns of inputs and the circuit picture of the export.
#include "PipingPrint.h"
#include "PipingReport.h"
#include "PipingReportForm.h"
#include "report/Report.h"
#include "testkit/VrxTestApp.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::piping {
namespace {

ResultTable Table() {
    ResultTable t;
    t.first[0] = {"", "Min.", "Max.", ""};
    t.first[1] = {"P1", "", "0.5", "MPa"};
    t.first[5] = {"P5", "0.1", "0.2", "kPa"};
    t.second[1] = {"Ratio", "4.2", ""};
    t.second[2] = {"Flow", "120", "L/min"};
    return t;
}

TEST(PipingReport, ResultLabelsFollowTheRowsOfBothGrids) {
    PipingReportTexts t;
    SetResultLabels(t, Table());
    EXPECT_EQ(t.labels[kMinHeader], "Min.");
    EXPECT_EQ(t.labels[kMaxHeader], "Max.");
    EXPECT_EQ(t.labels[47], "P1");
    EXPECT_EQ(t.labels[49], "0.5");
    EXPECT_EQ(t.labels[63], "P5");  // row 5: 47 + 4 x 4
    EXPECT_EQ(t.labels[66], "kPa");
    EXPECT_EQ(t.labels[70], "Ratio");  // second grid, row 1: 67 + 3
    EXPECT_EQ(t.labels[75], "L/min");
}

// A group of one line opens and closes its table in one line; others open
// on their first line and close on their last. Empty Min. and Max. parts
// are written as non-breaking spaces; the value and unit of the second
// table share a cell.
TEST(PipingReport, TheRowsOpenAndCloseTheirTables) {
    PipingReportTexts t;
    t.labels[1] = "Head <1>";
    t.labels[2] = "A", t.labels[3] = "1";
    t.labels[4] = "B", t.labels[5] = "2", t.labels[6] = "m";
    t.labels[7] = "Alone", t.labels[8] = "x";
    SetResultLabels(t, Table());
    const ReportLayout layout = {{1, {{2, 3}, {4, 5, 6}}}, {0, {{7, 8}}}};
    const QStringList page = BuildPipingHtml(t, layout, {});
    const QString open = "<center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"650\">";
    const QString close = "</table></center>";
    EXPECT_EQ(page.at(5), "<center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"700\"><tr>"
                          "<td width=\"700\">Head &lt;1&gt;</td></tr></table></center>");
    EXPECT_EQ(page.at(6), open + "<tr><td width=\"260\">A</td><td width=\"260\" align=\"right\">1</td>"
                                 "<td width=\"32\"></td><td width=\"98\"></td></tr>");
    EXPECT_TRUE(page.at(7).endsWith("<td width=\"98\">m</td></tr>" + close));
    EXPECT_FALSE(page.at(7).startsWith(open));
    EXPECT_TRUE(page.at(9).startsWith(open) && page.at(9).endsWith(close));  // the group of one line
    const int results = static_cast<int>(page.indexOf("<p align=\"center\"><img border=\"0\" src=\"Image.bmp\" "
                                                      "width=\"395\" height=\"255\"></p>"));
    ASSERT_EQ(results, 10);
    EXPECT_EQ(page.at(13), "<center><table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"650\"><tr>"
                           "<td width=\"260\">&nbsp</td><td width=\"130\" align=\"center\">Min.</td>"
                           "<td width=\"130\" align=\"center\">Max.</td><td width=\"130\">&nbsp</td></tr>");
    EXPECT_EQ(page.at(14), "<tr><td width=\"260\">P1</td><td width=\"130\" align=\"center\">&nbsp</td>"
                           "<td width=\"130\" align=\"center\">0.5</td><td width=\"130\">MPa</td></tr>");
    EXPECT_TRUE(page.at(18).endsWith(close));
    EXPECT_EQ(page.at(20), "<tr><td width=\"260\">Ratio</td><td width=\"390\" align=\"center\">4.2  </td></tr>");
    EXPECT_EQ(page.at(21), "<tr><td width=\"260\">Flow</td><td width=\"390\" align=\"center\">120  L/min</td></tr>" +
                               close);
    EXPECT_EQ(page.at(22), "<p align=\"center\"><img border=\"0\" src=\"Chart.bmp\" width=\"395\" height=\"255\"></p>");
    EXPECT_EQ(page.at(23), "</body>");
    EXPECT_EQ(page.size(), 25);
    // The characteristic calculator's style: its title table and its section headings.
    const QStringList other = BuildPipingHtml(t, layout, {true, 400});
    EXPECT_TRUE(other.at(1).contains("align=\"center\" ><td width=\"130\"><svg "));
    EXPECT_TRUE(other.at(3).contains("<td width =\"400\" bgcolor = \"silver\">"));
    EXPECT_TRUE(page.at(1).contains("align=\"center\"><td width=\"130\"><svg "));
}

// The inputs stand in two columns, split between groups where the longer
// column is shortest.
TEST(PipingReport, TheFormPlacesTheInputsInTwoColumnsAndTakesTheTexts) {
    vrx::testing::EnsureApplication();
    // Groups of 3, 2 and 4 lines: 5 on the left, 4 on the right.
    const ReportLayout layout = {{1, {{2, 3}, {4, 5}}}, {14, {{15, 16, 17}}}, {21, {{23, 24, 25}, {26, 27}, {28}}}};
    TPipingReportForm form(layout);
    for (int n : {1, 2, 3, 14, 15, 16, 17, 21, 23, 43, 44, 45, 47, 66, 67, 75, kCommentLabel})
        ASSERT_NE(form.QRLabel[static_cast<size_t>(n)], nullptr) << n;
    EXPECT_EQ(form.QRLabel[22], form.QRLabel[kCommentLabel]);
    EXPECT_EQ(form.QRLabel[18], nullptr);
    const int left = form.QRLabel[1]->x();
    EXPECT_EQ(form.QRLabel[14]->x(), left);
    EXPECT_GT(form.QRLabel[21]->x(), left + 300);
    EXPECT_EQ(form.QRLabel[21]->y(), form.QRLabel[1]->y());
    EXPECT_GT(form.QRLabel[16]->x(), form.QRLabel[15]->x());

    PipingReportTexts t;
    t.pageTitle = "Report";
    t.labels[2] = "Regulator";
    t.comment = "a,b";
    t.version = "Version: 1";
    SetResultLabels(t, Table());
    QImage small(10, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    form.fill(t, {small, small, small}, small);
    EXPECT_EQ(form.LblPageTile->caption(), "Report");
    EXPECT_EQ(form.QRLabel[2]->caption(), "Regulator");
    EXPECT_EQ(form.QRLabel[49]->caption(), "0.5");
    EXPECT_EQ(form.QRLabel[kCommentLabel]->caption(), "a,b");
    EXPECT_EQ(form.labVersion->caption(), "Version: 1");
    EXPECT_EQ(form.QRImage[4]->picture().size(), QSize(10, 20));
    EXPECT_EQ(form.QuickRep1->prepare(), 1);  // one page
}

TEST(PipingReport, TheCircuitPictureIsTheThreeSideBySide) {
    vrx::testing::EnsureApplication();
    QImage a(20, 40, QImage::Format_RGB32), b(20, 30, QImage::Format_RGB32), c(46, 40, QImage::Format_RGB32);
    a.fill(Qt::red), b.fill(Qt::green), c.fill(Qt::blue);
    const QImage all = SideBySide({a, b, c});
    EXPECT_EQ(all.size(), QSize(86, 40));  // as high as the first
    EXPECT_EQ(all.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(all.pixelColor(25, 5), QColor(Qt::green));
    EXPECT_EQ(all.pixelColor(25, 35), QColor(Qt::white));
    EXPECT_EQ(all.pixelColor(85, 39), QColor(Qt::blue));
    EXPECT_EQ(SideBySide({QImage(), b, c}).size(), QSize(66, 40));  // no first: the tallest
}

// Values in Pa with five places and long unit names: every cell of the
// two tables is as wide as its text prints, the cells of a row follow one
// another, and the tables stay on the page right of the chart.
TEST(PipingReport, TheResultTablesHoldTheirTextsWhole) {
    vrx::testing::EnsureApplication();
    TPipingReportForm form({{1, {{2, 3}}}});
    ResultTable wide;
    wide.first[0] = {"", "Min.", "Max.", ""};
    wide.first[1] = {"Regulator outlet pressure", "", "1500000.00000", "kgf/cm2(abs)"};
    wide.first[5] = {"Impinging press. (P5)", "1261532.61246", "1261532.61246", "mmHg(abs)"};
    wide.second[0] = {"P1-P4Min", "1398532.4", "Pa(abs)"};
    wide.second[2] = {"Consumption", "1126.123", "dm3/min(ANR)"};
    for (const ResultTable& table : {Table(), wide}) {
        PipingReportTexts t;
        SetResultLabels(t, table);
        form.fill(t, {}, QImage());
        for (int n = kMinHeader; n < kFirstSecondRow + 9; ++n) {
            const report::TQRLabel* l = form.QRLabel[static_cast<size_t>(n)];
            ASSERT_NE(l, nullptr) << n;
            EXPECT_GE(l->width(), l->textWidth(l->caption())) << n << " \"" << l->caption().toStdString() << '"';
            EXPECT_LE(l->x() + l->width(), 718) << n;
        }
        auto rowFollows = [&](int first, int cells) {
            for (int c = 0; c + 1 < cells; ++c) {
                const report::TQRLabel* a = form.QRLabel[static_cast<size_t>(first + c)];
                const report::TQRLabel* b = form.QRLabel[static_cast<size_t>(first + c + 1)];
                EXPECT_LE(a->x() + a->width(), b->x()) << first + c;
            }
        };
        for (int r = 0; r < 5; ++r)
            rowFollows(kFirstPressureRow + 4 * r, 4);
        for (int r = 0; r < 3; ++r)
            rowFollows(kFirstSecondRow + 3 * r, 3);
        EXPECT_LT(form.QRImage[4]->x() + form.QRImage[4]->width(), form.QRLabel[kFirstPressureRow]->x());
    }
}

}  // namespace
}  // namespace vrx::piping
