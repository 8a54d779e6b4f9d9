#pragma once
// The texts of a cost report as the window and the print dialog show them,
// and the report's HTML page built from them with the frame's page routines.
#include <QString>
#include <QStringList>
#include <array>

namespace vrx::air_cost {

struct CostReportRow {
    QString name, value, unit;
};

struct CostReportTexts {
    QString pageTitle;
    QString titleCaption, title;
    QString registrantCaption, registrant;
    QString dateCaption, date;  // "yyyy-mm-dd"
    QString modelName;          // the window's subtitle
    QString inputTitle, resultTitle;
    // The five inputs (the four annual costs and the air consumption), then the result.
    std::array<CostReportRow, 6> rows;
    QString comment;  // the comment's lines as one comma text
};

// The page: head (page title, title, registrant, date), the table of five
// inputs and one result, the comment. Every text is escaped.
QStringList BuildCostHtml(const CostReportTexts& texts);

}  // namespace vrx::air_cost
