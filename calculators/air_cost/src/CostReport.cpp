/*
 * Builds the report's HTML page: the frame's head from the page title, title, registrant and date,
 * a table of the model name, the two titles and each row's three texts, and then the comment.
 */
#include "CostReport.h"

#include "print/HtmlReport.h"

namespace vrx::air_cost {

QStringList BuildCostHtml(const CostReportTexts& t) {
    QStringList page;
    frame::AddHtmlReportHead(page, {t.pageTitle, t.titleCaption, t.title, t.registrantCaption, t.registrant,
                                    t.dateCaption, t.date});
    QStringList table{t.modelName, t.inputTitle, t.resultTitle};
    for (const CostReportRow& r : t.rows)
        table << r.name << r.value << r.unit;
    frame::AddHtmlReportTable(page, table, 5, 1);
    frame::AddHtmlReportFoot(page, t.comment);
    return page;
}

}  // namespace vrx::air_cost
