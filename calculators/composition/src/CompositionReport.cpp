/*
 * Renders a CompositionReportData as an HTML page, returned as a list of lines. The page has the
 * classic head with the title, registrant and date lines, then sections for the calculator and the
 * inputs, and a line with the pattern and the number. A bordered table follows, with the header
 * and one row per part. After that come the results section with its three rows and the foot
 * carrying the comment. Every text passes through HtmlEscape before it is placed.
 */
#include "CompositionReport.h"

#include "print/HtmlReport.h"

namespace vrx::composition {

namespace {

using frame::HtmlEscape;

// An empty part cell becomes a non-breaking space, so the bordered cell still has content.
QString CellText(const QString& text) { return text.isEmpty() ? QStringLiteral("&nbsp") : HtmlEscape(text); }

}  // namespace

QStringList CompositionHtmlLines(const CompositionReportData& d) {
    QStringList page;
    frame::AddHtmlClassicHead(page, d.pageTitle, d.titleLine, d.registrantLine, d.dateLine);
    page << frame::HtmlClassicSection(d.calculatorName);
    page << frame::HtmlClassicSection(d.inputTitle);
    page << QStringLiteral("<table align=\"center\" width =\"800\"><tr><td width =\"200\"><font size=\"2\"><strong>") +
                HtmlEscape(d.patternLine) +
                QStringLiteral("</strong></font></td><td width =\"600\"><font size=\"2\"><strong>") +
                HtmlEscape(d.numberLine) + QStringLiteral("</strong></font></td></tr>");
    page << QStringLiteral("<table border=\"1\" width=\"800\" cellspacing=\"0\" cellpadding=\"0\" align=\"center\">");
    // Header captions are escaped but not padded, so an empty caption stays an empty cell; the
    // number column is 50 wide, the others 160.
    QString head = QStringLiteral("<tr><td width=\"50\" align=\"center\">") + HtmlEscape(d.header.value(0)) +
                   QStringLiteral("</td>");
    for (int c = 1; c < 6; ++c)
        head += QStringLiteral("<td width=\"160\" align=\"center\">") + HtmlEscape(d.header.value(c)) +
                QStringLiteral("</td>");
    page << head + QStringLiteral("</tr>");
    // Every row in the data is written, however many there are; a row shorter than six cells gets
    // padded cells.
    for (const QStringList& row : d.rows) {
        QString line = QStringLiteral("<tr><td width=\"50\"  align=\"right\">") + CellText(row.value(0)) +
                       QStringLiteral("</td>");
        for (int c = 1; c < 6; ++c)
            line += QStringLiteral("<td width=\"160\" align=\"right\">") + CellText(row.value(c)) +
                    QStringLiteral("</td>");
        page << line + QStringLiteral("</tr>");
    }
    page << QStringLiteral("</table>");
    page << frame::HtmlClassicSection(d.resultTitle);
    QString results = QStringLiteral("<table border=\"0\" width=\"600\" align=\"center\">");
    // Each result row opens with an empty 130-wide cell that indents the caption.
    for (const CompositionReportData::Result& r : d.results) {
        results += QStringLiteral("<tr><td width=\"130\"><p align=\"left\"></p></td><td width=\"210\"><p align=\"left\">") +
                   HtmlEscape(r.caption) + QStringLiteral("</p></td><td width=\"150\"><p align=\"right\">") +
                   HtmlEscape(r.value) + QStringLiteral("</p></td><td width=\"110\"><p align=\"left\">") +
                   HtmlEscape(r.unit) + QStringLiteral("</p></td></tr>");
    }
    page << results + QStringLiteral("</table>");
    page << QStringLiteral("</body>");
    page << frame::HtmlClassicFoot(d.comment);
    return page;
}

}  // namespace vrx::composition
