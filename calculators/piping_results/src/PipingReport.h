#pragma once
// The report of both piping calculators: what its numbered labels show
// (QRLabel1 .. QRLabel87, the numbering of the report form), how each
// calculator groups its input labels, and the report as an HTML page. The
// result labels are the same in both: QRLabel43 and 44 the captions above
// the chart and the tables, 45 and 46 the Min. and Max. headers, 47 to 66
// the rows P1 to P5 (label, Min., Max., unit), 67 to 75 the rows of
// P1-P4Min, the conductance ratio and the consumption (label, value, unit).
#include "PressureResults.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vrx::piping {

constexpr int kReportLabels = 88;  // QRLabel1 .. QRLabel87; index 0 unused
constexpr int kPressureCaption = 43, kResultCaption = 44, kMinHeader = 45, kMaxHeader = 46;
constexpr int kFirstPressureRow = 47, kFirstSecondRow = 67;
// The footer's comment.
constexpr int kCommentLabel = 22;

// A line of inputs: the numbers of its label, value and unit labels (0:
// the line has none).
struct ReportLine {
    int label = 0, value = 0, unit = 0;
};
// A heading label and the lines under it.
struct ReportGroup {
    int heading = 0;
    std::vector<ReportLine> lines;
};
using ReportLayout = std::vector<ReportGroup>;

// What the report shows, every text as the window and the print dialog
// give it.
struct PipingReportTexts {
    QString pageTitle;
    QString titleLine, registrantLine, dateLine;  // caption + ":" + text
    QString calculatorName, inputTitle, resultTitle;
    std::array<QString, kReportLabels> labels;
    QString comment;  // the comment's lines as one comma text
    QString version;  // "Version: " + version
};

// Labels 45 to 75 from the result page's table.
void SetResultLabels(PipingReportTexts& texts, const ResultTable& table);

// The page's differences between the two calculators.
struct HtmlPageStyle {
    bool blankBeforeTitleCell = false;  // the title table ends its tag with " >"
    int sectionWidth = 300;             // silver cell of the section headings
};

// The report as the lines of an HTML page; the inputs in the groups of
// `layout`, the circuit picture as "Image.bmp", the chart as "Chart.bmp".
QStringList BuildPipingHtml(const PipingReportTexts& texts, const ReportLayout& layout, const HtmlPageStyle& style);

// Names of the pictures written beside the page.
QString CircuitPictureFile();
QString ChartPictureFile();

}  // namespace vrx::piping
