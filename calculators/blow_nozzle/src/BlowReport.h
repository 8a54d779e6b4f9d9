#pragma once
// The texts of the air-blow nozzle report, as the report form prints them
// and the HTML export writes them, and the HTML page itself: its title
// block, the inputs, the section table, the consumption and the four chart
// pictures beside the page.
#include <QString>
#include <QStringList>
#include <array>

namespace vrx::blow {

struct BlowReportTexts {
    QString pageTitle;                                  // LblPageTile
    QString titleLine, registrantLine, dateLine;        // caption + ":" + text
    QString modelName, inputTitle, resultTitle;         // LblModalName, LblInputTitle, LblResultTitle
    // Name, value and unit of: the nozzle type, P0, d, the pipe length
    // (empty for a single hole) and L.
    std::array<std::array<QString, 3>, 5> inputs;
    // The heading row of the section grid and its three sections.
    std::array<std::array<QString, 4>, 4> results;
    std::array<QString, 3> consumption;                 // name, value, unit
    QString comment, version;
};

// Index of the pipe-length row in `inputs`.
constexpr int kPipeLengthRow = 3;

// The four chart pictures, in the order of the report and the page.
inline const std::array<QString, 4> kChartPictures{QStringLiteral("ChartP1.bmp"), QStringLiteral("ChartV1.bmp"),
                                                   QStringLiteral("ChartPB1.bmp"), QStringLiteral("ChartVB1.bmp")};

// The page, one entry per line; every text is HTML-escaped.
QStringList BuildHtmlPage(const BlowReportTexts& texts);

}  // namespace vrx::blow
