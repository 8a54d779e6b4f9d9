#pragma once
// What the GLS report shows (the page header, the medium, the mode, nine
// input lines and two result lines of caption, value and unit, the chart,
// the comment) and the same content as an HTML page. Texts are taken as
// shown; the page escapes them.
#include <QString>
#include <QStringList>
#include <array>

namespace vrx::gls {

struct GlsReportLine {
    QString caption, value, unit;
};

struct GlsReportData {
    // From the print dialog: the page and section titles, the header lines
    // ("caption:text") and the comment's lines as one comma text.
    QString pageTitle, titleLine, registrantLine, dateLine, inputTitle, resultTitle, comment;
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

// The chart's picture beside the page.
inline const QString kChartFile = QStringLiteral("Chart.bmp");

// The page's lines, one string each; the chart is kChartFile beside it.
QStringList GlsHtmlLines(const GlsReportData& data);

}  // namespace vrx::gls
