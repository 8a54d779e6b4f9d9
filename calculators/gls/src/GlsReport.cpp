/*
 * Renders GlsReportData as an HTML page, one string per line. The page runs through the classic
 * head, then the calculator and input section titles and the medium. Next comes a table holding
 * the required and mode captions followed by the nine input lines, then the result section with
 * its table, the chart referenced by kChartFile, and the foot with the comment. Row text is
 * escaped by HtmlCellText, and the medium by HtmlEscape.
 */
#include "GlsReport.h"

#include "print/HtmlReport.h"

namespace vrx::gls {

namespace {

using frame::HtmlCellText;

const QString kTableStart = QStringLiteral(
    "<div align=\"center\"><center><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"600\">");
const QString kTableEnd = QStringLiteral("</table></center></div>");

// The widths are 200 + 200 (value, right-aligned) + 20 (empty spacer) + 180 = 600, matching the
// table width set in kTableStart.
QString Row(const QString& a, const QString& b, const QString& c) {
    return QStringLiteral("<tr><td width=\"200\">") + HtmlCellText(a) +
           QStringLiteral("</td><td width=\"200\"><p align=\"right\">") + HtmlCellText(b) +
           QStringLiteral("</td><td width=\"20\"></td><td width=\"180\">") + HtmlCellText(c) +
           QStringLiteral("</td></tr>");
}

}  // namespace

QString ReportValue(bool enabled, const QString& text, bool dash) {
    // The dash needs both a disabled field and `dash` set. An enabled field always keeps its text.
    return !enabled && dash ? QStringLiteral("-") : text;
}

QStringList GlsHtmlLines(const GlsReportData& d) {
    QStringList page;
    frame::AddHtmlClassicHead(page, d.pageTitle, d.titleLine, d.registrantLine, d.dateLine,
                              QStringLiteral(" align=\"center\" "));
    page << frame::HtmlClassicSection(d.calculatorName);
    page << frame::HtmlClassicSection(d.inputTitle);
    page << QStringLiteral("<table align=\"center\" width =\"700\"><tr><td width =\"300\"><font size=\"2\">") +
                frame::HtmlEscape(d.medium) + QStringLiteral("</font><br></td><td width =\"400\" ></td></tr></table>");
    page << kTableStart;
    // The first row pairs the required caption with the mode caption, and its unit cell is empty.
    page << Row(d.requiredCaption, d.modeCaption, QString());
    for (const GlsReportLine& l : d.inputs)
        page << Row(l.caption, l.value, l.unit);
    page << kTableEnd;
    page << frame::HtmlClassicSection(d.resultTitle);
    page << kTableStart;
    for (const GlsReportLine& l : d.results)
        page << Row(l.caption, l.value, l.unit);
    page << kTableEnd;
    page << QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + kChartFile + QStringLiteral("\"></p>");
    page << QStringLiteral("</body>");
    page << frame::HtmlClassicFoot(d.comment);
    return page;
}

}  // namespace vrx::gls
