#pragma once
// The report of a calculation: the texts of the report form's labels as
// they are filled from the window's grids (QRLabel1 to QRLabel80), and the
// HTML page built from them.
#include "ChargeRules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vrx::charge {

// What the report reads off the window: the grids as shown.
struct ResultSheet {
    Mode mode = Mode::Charge;
    bool supplyByC = false;
    QString subTitle;
    std::vector<std::array<QString, 3>> inputRows;   // StringGridInput
    std::array<QString, 2> resultHead;               // SG_HeadResult
    std::vector<std::array<QString, 4>> resultRows;  // StringGridResult
    QString timeCaption, pressureCaption;            // PlTime, PlPressure
    std::vector<std::array<QString, 3>> viewRows;    // SGViewPoint
};

constexpr int kReportLabels = 80;

// QRLabel1 .. QRLabel80 (index 0 unused); QRLabel27, the second section
// title of the right column, is printed only in the cycle.
struct ReportLabels {
    std::array<QString, kReportLabels + 1> text;
    bool secondSection = false;
    const QString& operator[](int n) const { return text[static_cast<size_t>(n)]; }
};
ReportLabels FillReportLabels(const ResultSheet& sheet);

// The texts of the report's head and foot.
struct ReportHead {
    QString pageTitle, titleLine, registrantLine, dateLine;
    QString calculatorName, inputTitle, resultTitle;
    QString comment;
};

// The picture of the chart beside the page.
inline QString ChartPictureName() { return QStringLiteral("Chart.bmp"); }

// The page: head, inputs, results, the chart, the view point, the comment;
// every text escaped.
QStringList BuildHtml(const ReportHead& head, const ReportLabels& labels);

}  // namespace vrx::charge
