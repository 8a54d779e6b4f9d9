#pragma once
// What the flow report shows (the page header, the target, five input rows,
// one or two result rows, the chart, the comment) and the same content as
// an HTML page. Every text is taken as shown; the page escapes it.
#include "FlowRules.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vrx::flow {

struct FlowReportRow {
    QString name, value, unit;
};

struct FlowReportData {
    QString pageTitle;
    QString titleLine, registrantLine, dateLine;  // caption + ":" + text
    QString calculatorName;
    QString inputTitle, resultTitle;
    QString targetCaption, target;  // "Required para." and the chosen target
    std::array<FlowReportRow, 5> inputs;
    // The solved quantity; the second row holds S for the conductance
    // target and is empty otherwise.
    std::array<FlowReportRow, 2> results;
    QString comment;  // the comment's lines as one comma text
    QString version;  // "Version: " + version
};

// The input quantities of the report's rows.
enum class ReportInput { P1, P2, CorS, B, T, Q };
// The five rows of a target, in order.
std::array<ReportInput, 5> ReportInputs(Target target);

// The chart's file beside the page.
inline const QString kChartFile = QStringLiteral("Chart.bmp");

// The page's lines, one string each.
QStringList FlowHtmlLines(const FlowReportData& data);

}  // namespace vrx::flow
