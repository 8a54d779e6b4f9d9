// The report page routines (head, table, foot), the page writer, the
// comma text of comments and the three grid-cell painters.
#include "layout/DrawFunc.h"
#include "print/HtmlReport.h"
#include "print/PrintRes.h"
#include "testkit/VrxTestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden(const char* name) {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/") + QLatin1String(name));
}

// The cost calculator's page: seven header texts, two inputs, one result.
QStringList costPage(const QString& date) {
    QStringList page;
    AddHtmlReportHead(page, {"Cost Report", "Title", "Plant <A> & B", "Registrant", "J. \"Jo\" Smith", "Date", date});
    AddHtmlReportTable(page,
                       {"Compressed Air Cost", "Input", "Result", "Power cost", "0.15", "$/kWh", "Operating hours",
                        "4000", "h/year", "Air cost", "1.23", QString::fromUtf8("$/m³")},
                       2, 1);
    AddHtmlReportFoot(page, CommaText({"a b", "c"}));
    return page;
}

}  // namespace

TEST(ReportPage, MatchesTheHandWrittenPageByteForByte) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cost.html"));
    ASSERT_TRUE(SaveHtmlPage(file, costPage(QStringLiteral("2026-12-14"))));
    const QByteArray expected = readFile(golden("cost_page.html"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(readFile(file).toStdString(), expected.toStdString());

    // Another date changes the date cell and nothing else.
    ASSERT_TRUE(SaveHtmlPage(file, costPage(QStringLiteral("1999-01-31"))));
    QByteArray other = readFile(file);
    other.replace("1999-01-31", "2026-12-14");
    EXPECT_EQ(other, expected);
}

TEST(ReportPage, ShortListsArePaddedWithEmptyCells) {
    // Three header texts: the registrant and date cells are empty.
    QStringList page;
    AddHtmlReportHead(page, {"T", "Title", "x"});
    const QString row = page.at(17);
    EXPECT_TRUE(row.contains(QStringLiteral("<td width=\"220\">x</td><td width=\"100\"><b></b></td>")));
    EXPECT_TRUE(row.contains(QStringLiteral("<td width=\"180\"></td><td width=\"50\"><b></b></td>")));
    EXPECT_TRUE(row.endsWith(QStringLiteral("<td width=\"160\"></td></tr></table></td></tr>")));

    // No texts at all for one input and one result: every cell is there, empty.
    QStringList table;
    AddHtmlReportTable(table, {}, 1, 1);
    // Opening, widths, 3 titles each with its empty row, 2 value rows, 8 empty rows, closing.
    EXPECT_EQ(table.size(), 1 + 1 + 6 + 2 + 8 + 1);
    EXPECT_EQ(table.at(6), QStringLiteral("<tr><td></td><td colspan=\"2\" height=\"28\"></td><td align=\"right\">"
                                          "</td><td></td><td align=\"left\" width=\"*\"></td></tr>"));
}

TEST(ReportPage, TheClassicPageEscapesItsHeadSectionsAndComment) {
    QStringList page;
    AddHtmlClassicHead(page, "Report <1>", "Title:A & B", "Registrant:", "Date:2026-12-14");
    ASSERT_EQ(page.size(), 3);
    EXPECT_TRUE(page[0].startsWith("<html> <head> " + HtmlContentTypeMeta() + "<title>Report &lt;1&gt;</title>"));
    EXPECT_TRUE(page[1].contains("<strong>Report &lt;1&gt;</strong>"));
    EXPECT_TRUE(page[2].contains("<font size=\"2\">Title:A &amp; B</font>"));
    EXPECT_TRUE(page[2].contains("<td width=\"200\""));
    EXPECT_TRUE(HtmlClassicSection("In & out").contains("bgcolor = \"silver\"><font size=\"2\"><strong>In &amp; out"));
    // An empty comment keeps its cell.
    EXPECT_TRUE(HtmlClassicFoot("").endsWith("<font size=\"2\">&nbsp</font></div></td></tr></table></div></html>"));
    EXPECT_TRUE(HtmlClassicFoot("\"a\",b").contains("&quot;a&quot;,b&nbsp"));
}

// A page may centre its title's table and widen its section titles; the
// silver cell and the empty one always fill the 800-pixel row.
TEST(ReportPage, TheClassicPageTakesItsTitleTablesAttributesAndSectionWidths) {
    QStringList page;
    AddHtmlClassicHead(page, "R", "T:", "Reg:", "D:", " align=\"center\" ");
    // The title between the logo's cell and a cell as wide, so that it stays
    // centred on the page.
    EXPECT_EQ(page[1], "<table width=\"800\" height=\"25\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                       "align=\"center\" ><td width=\"130\">" + HtmlReportLogo() +
                           "</td><td><div align=\"center\"><font size=\"3\"><strong>R</strong></font></div>"
                           "</td><td width=\"130\"></td> </tr></table>");
    EXPECT_TRUE(HtmlReportLogo().startsWith("<svg ") && HtmlReportLogo().endsWith("</svg>"));
    EXPECT_TRUE(HtmlReportLogo().contains(">Vrx</text>"));
    const struct {
        int width;
        const char *silver, *rest;
    } cases[] = {{300, "300", "500"}, {400, "400", "400"}, {900, "800", "0"}, {-5, "0", "800"}};
    for (const auto& c : cases)
        EXPECT_EQ(HtmlClassicSection("A & B", c.width),
                  QStringLiteral("<table align=\"center\" width =\"800\"><tr><td width =\"%1\" bgcolor = \"silver\">"
                                 "<font size=\"2\"><strong>A &amp; B</strong></font><br></td><td width =\"%2\" ></td>"
                                 "</tr></table>")
                      .arg(c.silver, c.rest))
            << c.width;
    EXPECT_EQ(HtmlClassicSection("A & B"), HtmlClassicSection("A & B", 300));
    EXPECT_EQ(HtmlCellText(""), "&nbsp");
    EXPECT_EQ(HtmlCellText("a<b"), "a&lt;b");
}

TEST(ReportPage, AFailedWriteKeepsThePreviousPage) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(SaveHtmlPage(file, {QStringLiteral("old")}));
    // A folder cannot be written as a page; a missing folder cannot hold one.
    QDir(dir.path()).mkdir(QStringLiteral("taken.html"));
    QString error;
    EXPECT_FALSE(SaveHtmlPage(dir.filePath(QStringLiteral("taken.html")), {QStringLiteral("new")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SaveHtmlPage(dir.filePath(QStringLiteral("none/page.html")), {QStringLiteral("new")}));
    EXPECT_EQ(readFile(file), QByteArray("old\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

TEST(ReportPage, CommaTextQuotesLinesWithBlanksCommasQuotesOrNothing) {
    const struct {
        QStringList lines;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{"abc"}, "abc"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"x,y", "z"}, "\"x,y\",z"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"one", "", "two"}, "one,\"\",two"},
        {{"tab\there"}, "\"tab\there\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommaText(c.lines), QString::fromUtf8(c.text)) << c.text;
}

namespace {

class CellPainterTest : public ::testing::Test {
protected:
    vrx::ui::TStringGrid* grid = nullptr;
    QImage image{200, 100, QImage::Format_RGB32};
    void SetUp() override {
        vrx::testing::EnsureApplication();
        grid = new vrx::ui::TStringGrid(nullptr, QStringLiteral("sgResult"));
        grid->resize(400, 200);
        grid->setCells(1, 1, QStringLiteral("Cell"));
        image.fill(QColor(1, 2, 3));
    }
    void TearDown() override { delete grid; }
    QColor px(int x, int y) const { return image.pixelColor(x, y); }
    // Leftmost column of the rectangle that holds a dark pixel.
    int firstDarkColumn(const QRect& r) const {
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (px(x, y).lightness() < 100)
                    return x;
        return -1;
    }
};

}  // namespace

TEST_F(CellPainterTest, TitleCellIsRaisedWithRulesBelowAndAbove) {
    const QRect rect(20, 30, 80, 24);  // rows 30..53
    {
        QPainter p(&image);
        DrawGridTitleCell(*grid, 1, 1, rect, p, {}, Qt::AlignLeft);
    }
    EXPECT_EQ(px(20, 40), QColor(Qt::white));                    // left edge stays white
    EXPECT_EQ(px(60, 30), QColor(Qt::white));                    // top edge too
    EXPECT_EQ(px(90, 40), vrx::ui::ToQColor(vrx::ui::clBtnFace)); // moved-in face
    EXPECT_EQ(px(60, 53), QColor(Qt::black));                    // rule on the bottom row
    EXPECT_EQ(px(60, 29), QColor(Qt::black));                    // 2 above the moved top (31)
    EXPECT_EQ(px(60, 28), QColor(1, 2, 3));
    // Text starts 4 pixels right of the moved left edge (21 + 4).
    const int x = firstDarkColumn(QRect(21, 32, 60, 20));
    EXPECT_GE(x, 25);
    EXPECT_LE(x, 27);
}

TEST_F(CellPainterTest, PlainCellUsesHighlightWhenSelectedAndKeepsItsInsets) {
    const QRect rect(20, 30, 80, 24);
    {
        QPainter p(&image);
        DrawGridCell(*grid, 1, 1, rect, p, {}, Qt::AlignRight);
    }
    EXPECT_EQ(px(21, 31), QColor(Qt::white));
    // Right-aligned text ends 2 pixels inside the right edge (99 - 2).
    int last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (px(x, y).lightness() < 100)
                last = x;
    EXPECT_LE(last, 97);
    EXPECT_GE(last, 94);

    vrx::ui::TStringGrid::DrawState selected;
    selected.selected = true;
    {
        QPainter p(&image);
        DrawGridCell(*grid, 1, 1, rect, p, selected, Qt::AlignLeft);
    }
    EXPECT_EQ(px(21, 31), vrx::ui::ToQColor(vrx::ui::clHighlight));
}

TEST_F(CellPainterTest, YellowCellFillsTheCellsOwnRectangle) {
    const QRect own = grid->visualRect(grid->model()->index(1, 1));
    ASSERT_TRUE(own.isValid());
    image = QImage(own.right() + 20, own.bottom() + 20, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    {
        QPainter p(&image);
        // The rectangle handed in is not where the cell is.
        DrawGridYellowCell(*grid, 1, 1, QRect(0, 0, 10, 10), p, {}, Qt::AlignHCenter);
    }
    EXPECT_EQ(px(2, 2), QColor(1, 2, 3));
    EXPECT_EQ(px(own.left() + 1, own.top() + 1), QColor(Qt::yellow));
    EXPECT_EQ(px(own.right(), own.bottom()), QColor(Qt::yellow));
    EXPECT_EQ(px(own.right() + 1, own.bottom()), QColor(1, 2, 3));
    EXPECT_GE(firstDarkColumn(own), own.left() + 4);
}
