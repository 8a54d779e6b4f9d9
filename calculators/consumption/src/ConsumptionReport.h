#pragma once
// What the report of the list of systems shows: the page header (titles,
// the calculator, the cost per m3, the column captions), one block per
// system (its line of number, component, name, air and cost, and a yellow
// box of seven rows of three groups of caption, value and unit), the totals
// and the comment; and the same content as an HTML page. Every text is
// taken as shown; the page escapes it.
#include "SystemSummary.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vrx::consumption {

// One group of a row of the yellow box.
struct ReportCell {
    QString label, value, unit;
};
using ReportRow = std::array<ReportCell, 3>;

struct ReportSystem {
    // No, Components, SystemName, RESULT_AIR, CALC_COST (the last two with
    // the units `show` gives them).
    std::array<QString, 5> line;
    std::array<ReportRow, 7> box;
};

// The block of a system, laid out by its kind: group 1 the actuating
// cycles and the kind's own values, groups 2 and 3 the left and right tube
// with the ambient temperature and the number of systems in their last row
// (an air blow has only that row there). Captions are those of the
// window's controls; values and units as `show` gives them (the caption
// of the unit label where it gives no unit).
ReportSystem ReportBlock(const SystemRecord& system, const CaptionOf& caption, const ShowValue& show);

struct ConsumptionReportData {
    QString pageTitle;
    QString titleLine, registrantLine, dateLine;  // caption + ":" + text
    QString calculatorName;                       // the window's sub-title
    QString costLine;                             // caption, cost and its unit
    std::array<QString, 5> columns;               // captions of the list's columns 1 to 5
    std::vector<ReportSystem> systems;
    QString totalCaption, airTotal, airUnit, costTotal, currency;
    QString comment;                              // the comment's lines as one comma text
    QString version;                              // "Version: " + version
};

// The lines a system adds to the page: its line, then its yellow box.
QStringList SystemHtmlLines(const ReportSystem& system);
// The page, one string per entry (the systems' lines form one entry).
QStringList ConsumptionHtmlPage(const ConsumptionReportData& data);

}  // namespace vrx::consumption
