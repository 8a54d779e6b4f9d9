/*
 * Builds the flow report's HTML page from a FlowReportData and gives each target the order of its
 * five input rows. FlowHtmlLines writes the classic head, then a section title and a 600-wide
 * table for the inputs and for the results, the chart image, a spacer and the foot with the
 * comment. Every text passes through Para, which escapes it. Cell inserts its content as written.
 */
#include "FlowReport.h"

#include "print/HtmlReport.h"

namespace vrx::flow {

namespace {

using frame::HtmlEscape;

// Content goes in unescaped; callers pass only Para output or nothing.
QString Cell(const char* width, const QString& content) {
    return QStringLiteral("<td width=\"") + QLatin1String(width) + QStringLiteral("\">") + content +
           QStringLiteral("</td>");
}

QString Para(const char* align, const QString& text) {
    return QStringLiteral("<p align=\"") + QLatin1String(align) + QStringLiteral("\">") + HtmlEscape(text) +
           QStringLiteral("</p>");
}

// A row of a table: the empty first column, name, value and unit.
QString Row(const FlowReportRow& r) {
    // Column widths 130 + 210 + 150 + 5 + 105 add up to the table's 600.
    return QStringLiteral("<tr>") + Cell("130", Para("left", {})) + Cell("210", Para("left", r.name)) +
           Cell("150", Para("right", r.value)) + Cell("5", {}) + Cell("105", Para("left", r.unit)) +
           QStringLiteral("</tr>");
}

const QString kTable =
    QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"600\" align=\"center\">");

}  // namespace

// Each list leaves out the target itself and adds Q when Q is not sought; for the conductance
// target C/S is dropped instead.
std::array<ReportInput, 5> ReportInputs(Target target) {
    using R = ReportInput;
    switch (target) {
    case Target::Q:
        return {R::P1, R::P2, R::CorS, R::B, R::T};
    case Target::Conductance:
        return {R::P1, R::P2, R::B, R::T, R::Q};
    case Target::P1:
        return {R::P2, R::CorS, R::B, R::T, R::Q};
    case Target::P2:
        return {R::P1, R::CorS, R::B, R::T, R::Q};
    }
    // Reached only for a value outside the four enumerators; the Q order is used.
    return {R::P1, R::P2, R::CorS, R::B, R::T};
}

QStringList FlowHtmlLines(const FlowReportData& d) {
    QStringList page;
    frame::AddHtmlClassicHead(page, d.pageTitle, d.titleLine, d.registrantLine, d.dateLine);
    page << frame::HtmlClassicSection(d.calculatorName);
    page << frame::HtmlClassicSection(d.inputTitle);
    // The target's line has no unit cell.
    QString inputs = kTable + QStringLiteral("<tr>") + Cell("130", Para("left", {})) +
                     Cell("210", Para("left", d.targetCaption)) + Cell("150", Para("right", d.target)) +
                     Cell("5", {}) + Cell("105", {}) + QStringLiteral("</tr>");
    for (const FlowReportRow& r : d.inputs)
        inputs += Row(r);
    page << inputs + QStringLiteral("</table>");
    page << frame::HtmlClassicSection(d.resultTitle);
    // Both result rows are always written; for a target other than conductance the second is an
    // empty row.
    page << kTable + Row(d.results[0]) + Row(d.results[1]) + QStringLiteral("</table>");
    // The image names the chart file alone, so it must be saved beside the HTML page.
    page << QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"") + kChartFile + QStringLiteral("\"></p>");
    page << QStringLiteral("<br><br><br><br><br><br><br><br><br><br><br>");
    page << frame::HtmlClassicFoot(d.comment);
    return page;
}

}  // namespace vrx::flow
