/*
 * Builds the HTML export of the air-blow nozzle report as a list of lines. Small helpers each
 * return one finished block of markup: a header cell, a section title bar, an input row, a
 * section-table row, the consumption row, the chart table and the comment. BuildHtmlPage calls
 * them top to bottom in page order. Every caller-supplied text goes through E before it is placed
 * in the markup. The opening and closing table tags are emitted by the first and last rows of each
 * list.
 */
#include "BlowReport.h"

#include "print/HtmlReport.h"

namespace vrx::blow {

namespace {

// Every text from BlowReportTexts passes through here before it is placed inside markup.
QString E(const QString& text) { return frame::HtmlEscape(text); }

// Groove rules above and below a cell; used by the header cells and the comment cell.
const QString kGroove =
    QStringLiteral(" style=\"BORDER-top: rgb(0,0,0) 1px groove; BORDER-bottom: rgb(0,0,0) 1px groove\"");
const QString kSpace = QStringLiteral("&nbsp");

// One cell of the title, registrant and date line, small left-aligned text between the groove
// rules.
QString HeaderCell(const char* width, const QString& text) {
    return QStringLiteral("<td width=\"") + QLatin1String(width) + u'"' + kGroove +
           QStringLiteral("><div align=\"left\"><font size=\"2\">") + E(text) + QStringLiteral("</font></div></td>");
}

// A section title in silver on the left of a row 800 wide.
QString TitleTable(const char* titleWidth, const char* restWidth, const QString& title) {
    // The two widths are expected to add up to 800, the table width: 400+400 for the model name,
    // 300+500 for the input and result titles.
    return QStringLiteral("<table align=\"center\" width =\"800\" ><tr><td width =\"") + QLatin1String(titleWidth) +
           QStringLiteral("\" bgcolor = \"silver\"><font size=\"2\"><strong>") + E(title) +
           QStringLiteral("</strong></font><br></td><td width =\"") + QLatin1String(restWidth) +
           QStringLiteral("\" ></td></tr></table>");
}

// The first row opens the table and the last closes it, so a single call with both flags true
// gives a complete one-row table. A single-hole case still gets a pipe-length row, with empty
// name, value and unit cells.
QString AddInputRow(const std::array<QString, 3>& row, bool opens, bool closes) {
    QString html;
    if (opens)
        html += QStringLiteral(
            "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"600\" align=\"center\">");
    html += QStringLiteral("<tr><td width=\"350\" align=\"left\">") + E(row[0]) +
            QStringLiteral("</td><td width=\"150\" align=\"right\">") + E(row[1]) +
            QStringLiteral("</td><td width=\"20\"></td><td width=\"80\" align=\"left\">") + E(row[2]) +
            QStringLiteral("</td></tr>");
    if (closes)
        html += QStringLiteral("</table>");
    return html;
}

// The opening row is the heading row: silver, centred.
QString AddResultRow(const std::array<QString, 4>& cells, bool opens, bool closes) {
    // Only the heading row is centred; the section values are right-aligned.
    const QString align = opens ? QStringLiteral("center") : QStringLiteral("right");
    QString html;
    if (opens)
        html += QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"700\" align=\"center\">"
                               "<tr bgcolor = \"silver\">");
    else
        html += QStringLiteral("<tr>");
    // Three columns of 180 and a last one of 160 fill the 700-wide table: 3×180+160=700.
    for (size_t c = 0; c < cells.size(); ++c)
        html += QStringLiteral("<td width=\"") + (c < 3 ? QStringLiteral("180") : QStringLiteral("160")) +
                QStringLiteral("\" align=\"") + align + QStringLiteral("\">") + E(cells[c]) + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
    if (closes)
        html += QStringLiteral("</table>");
    return html;
}

// A table of its own, with 400+200+100=700 matching the section table above it.
QString AddConsumptionRow(const std::array<QString, 3>& row) {
    return QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"700\" align=\"center\">"
                          "<tr><td width=\"400\" align=\"right\">") +
           E(row[0]) + QStringLiteral("</td><td width=\"200\" align=\"right\">") + E(row[1]) +
           QStringLiteral("</td><td width=\"100\" align=\"right\">") + E(row[2]) + QStringLiteral("</td></tr></table>");
}

// The picture name is inserted without escaping, so it must already be valid in an attribute; the
// shown callers pass only kChartPictures.
QString ChartCell(const QString& picture) {
    return QStringLiteral("<td width=\"400\" align=\"center\"><img border=\"0\" src=\"") + picture +
           QStringLiteral("\"></td>");
}

// Two rows of two 400-wide cells fill 800: the pressure and velocity along the jet first, then
// their profiles across it, with an empty row between.
QString ChartTableHtml() {
    return QStringLiteral(
               "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"800\" align=\"center\"><tr>") +
           ChartCell(kChartPictures[0]) + ChartCell(kChartPictures[1]) + QStringLiteral("</tr><tr></tr><tr>") +
           ChartCell(kChartPictures[2]) + ChartCell(kChartPictures[3]) + QStringLiteral("</tr></table>");
}

// The user's lines of the comment stay lines on the page.
QString CommentHtml(const QString& comment) {
    // Escaping comes first, so the <br> tags added next are kept as markup and not turned into
    // text.
    QString text = E(comment);
    text.replace(u'\n', QStringLiteral("<br>"));
    return text;
}

}  // namespace

// The page title appears twice: in the head as the document title and in the logo row as the
// visible heading.
QStringList BuildHtmlPage(const BlowReportTexts& t) {
    QStringList page;
    page << QStringLiteral("<html> <head> ") + frame::HtmlContentTypeMeta() + QStringLiteral("<title>") +
                E(t.pageTitle) + QStringLiteral("</title> </head>");
    page << QStringLiteral("<body leftmargin=\"10\" topmargin=\"10\">");
    page << QStringLiteral("<table width=\"800\" height=\"25\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" >") +
                frame::HtmlLogoTitleCells(QStringLiteral("<td><div align=\"center\"><font size=\"3\"><b>") +
                                          E(t.pageTitle) + QStringLiteral("</b></font></div></td>")) +
                QStringLiteral(" </tr></table>");
    // Title, registrant and date lines take 300+300+200 of the 800 width.
    page << QStringLiteral("<div align=\"left\"><table align=\"center\" width=\"800\" border=\"0\" cellpadding=\"0\" "
                           "cellspacing=\"0\" ><tr>") +
                HeaderCell("300", t.titleLine) + HeaderCell("300", t.registrantLine) + HeaderCell("200", t.dateLine) +
                QStringLiteral("</tr></table></div>");
    page << TitleTable("400", "400", t.modelName);
    page << kSpace;
    page << TitleTable("300", "500", t.inputTitle);
    // With five inputs, row 0 opens the table and row 4 closes it.
    for (size_t i = 0; i < t.inputs.size(); ++i)
        page << AddInputRow(t.inputs[i], i == 0, i + 1 == t.inputs.size());
    page << kSpace << TitleTable("300", "500", t.resultTitle);
    // Row 0 of results is the heading row and is drawn silver and centred by AddResultRow.
    for (size_t r = 0; r < t.results.size(); ++r)
        page << AddResultRow(t.results[r], r == 0, r + 1 == t.results.size());
    page << kSpace << AddConsumptionRow(t.consumption) << kSpace;
    page << ChartTableHtml();
    page << QStringLiteral("</body>");
    // The user's comment comes last, after the charts, in a full-width cell between groove rules.
    page << QStringLiteral("<div align=\"left\"> <br><br><table width=\"800\" border=\"0\" cellpadding=\"0\" "
                           "cellspacing=\"0\" align=\"center\"><tr><td width=\"800\"") +
                kGroove + QStringLiteral("><div align=\"left\"><font size=\"2\">") + CommentHtml(t.comment) + kSpace +
                QStringLiteral("</font></div></td></tr></table></div></html>");
    return page;
}

}  // namespace vrx::blow
