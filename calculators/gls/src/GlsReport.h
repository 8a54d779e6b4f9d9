#pragma once
// What the GLS report shows (the page header, the medium, the mode, nine
// input lines and two result lines of caption, value and unit, the chart,
// the comment) and the same content as an HTML page. Texts are taken as
// shown; the page escapes them.
#include "ReportPrintDialog.h"

#include <QString>
#include <QStringList>
#include <array>

namespace vrx::gls {

struct GlsReportLine {
    QString caption, value, unit;
};

struct GlsReportData {
    frame::ReportHeaderTexts header;  // from the print dialog
    QString calculatorName;
    QString medium;                        // the active page's caption
    QString requiredCaption, modeCaption;  // "Required para." and the checked mode radio
    std::array<GlsReportLine, 9> inputs;
    std::array<GlsReportLine, 2> results;
    QString version;  // "Version: " + version
};

// A value as the report shows it: the field's text, or "-" for a field
// left out because it is the unknown (when `dash`).
QString ReportValue(bool enabled, const QString& text, bool dash);

// The page's lines, one string each; the chart is "Chart.bmp" beside it.
QStringList GlsHtmlLines(const GlsReportData& data);

}  // namespace vrx::gls
