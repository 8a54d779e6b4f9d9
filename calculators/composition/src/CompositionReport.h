#pragma once
// What the composition report shows (the page header, the parts as a
// table of six columns, the three composed values, the comment) and the
// same content as an HTML page. Every text is taken as shown; the page
// escapes it.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vrx::composition {

struct CompositionReportData {
    QString pageTitle;
    QString titleLine, registrantLine, dateLine;  // caption + ":" + text
    QString calculatorName;
    QString inputTitle, resultTitle;
    QString patternLine, numberLine;              // caption + ":" + text
    QStringList header;                           // No., C, S, b, model, length
    std::vector<QStringList> rows;                // the parts, six cells each
    struct Result {
        QString caption, value, unit;
    };
    std::array<Result, 3> results;                // composed C, S, b
    QString comment;                              // the comment's lines as one comma text
    QString version;                              // "Version: " + version
};

// The page's lines, one string each.
QStringList CompositionHtmlLines(const CompositionReportData& data);

}  // namespace vrx::composition
