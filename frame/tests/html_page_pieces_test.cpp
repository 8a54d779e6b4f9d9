// The pieces of the calculators' own report pages, written by hand: the
// head, a section title and the comment block, every text escaped.
#include "HtmlReport.h"

#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

// The tail of a table cell with a groove border above and below, then a left-aligned div and a
// small font. The head's three cells and the comment block each repeat it.
const QString kRule = QStringLiteral(
    " style=\"BORDER-top: rgb(0,0,0) 1px groove; BORDER-bottom: rgb(0,0,0) 1px groove\"><div align=\"left\"><font "
    "size=\"2\">");

TEST(HtmlPagePieces, TheHeadCarriesTheTitleTwiceAndTheRuledRowOfTitleRegistrantAndDate) {
    // Every text is escaped: < and > become &lt; and &gt;, & becomes &amp;, and " becomes &quot;.
    const QStringList head = HtmlPageHeadLines("Report <1>", "Title:A & B", "Registrant:\"J\"", "Date:2026-12-14");
    ASSERT_EQ(head.size(), 3);
    EXPECT_EQ(head[0], "<html> <head> <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>"
                       "Report &lt;1&gt;</title> </head><body leftmargin=\"10\" topmargin=\"10\">");
    EXPECT_EQ(head[1], "<table width=\"800\" height=\"25\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><td><div "
                       "align=\"center\"><font size=\"3\"><strong>Report &lt;1&gt;</strong></font></div></td> "
                       "</tr></table>");
    // The cell widths 300 + 300 + 200 add up to the table's width of 800.
    EXPECT_EQ(head[2], "<div align=\"left\"><table align=\"center\" width=\"800\" border=\"0\" cellpadding=\"0\" "
                       "cellspacing=\"0\"><tr><td width=\"300\"" + kRule +
                           "Title:A &amp; B</font></div></td><td width=\"300\"" + kRule +
                           "Registrant:&quot;J&quot;</font></div></td><td width=\"200\"" + kRule +
                           "Date:2026-12-14</font></div></td></tr></table></div>");
}

TEST(HtmlPagePieces, ASectionTitleAndTheCommentBlock) {
    EXPECT_EQ(HtmlSectionLine("Input & output"),
              "<table align=\"center\" width =\"800\"><tr><td width =\"300\" bgcolor = \"silver\"><font "
              "size=\"2\"><strong>Input &amp; output</strong></font><br></td><td width =\"500\" ></td></tr></table>");
    // An empty comment still gives the ruled block, with &nbsp alone in the cell.
    EXPECT_EQ(HtmlCommentBlock(""),
              "<div align=\"left\"> <br><br><table width=\"800\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
              "align=\"center\"><tr><td width=\"800\"" + kRule + "&nbsp</font></div></td></tr></table></div>");
    // The comment is escaped, and &nbsp follows it.
    EXPECT_TRUE(HtmlCommentBlock("a<b").contains("a&lt;b&nbsp</font>"));
}

}  // namespace
