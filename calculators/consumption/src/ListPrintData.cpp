/*
 * Builds the report's data from the Result page's controls as they read now: the cost line, the
 * grid's column captions, the totals and unit labels, then one block per system of the state's
 * list, using the display setting from values_.show().
 */
#include "ListPrintData.h"

namespace vrx::consumption {

ConsumptionReportData ListPrintData::collect(const QString& calculatorName, const CaptionOf& caption) const {
    ConsumptionReportData d;
    d.calculatorName = calculatorName;
    d.costLine = list_.LblCompressedcost->caption() + QStringLiteral("   ") + list_.EdtCompressedcost->text() + u' ' +
                 caption(QStringLiteral("BtnCompressedcost"));
    // Grid row 0 holds the captions; columns 1 to 5 are read and trimmed, and column 0 is skipped.
    for (int c = 0; c < 5; ++c)
        d.columns[static_cast<size_t>(c)] = list_.StringGridList->cells(c + 1, 0).trimmed();
    d.totalCaption = caption(QStringLiteral("LblTotal"));
    d.airTotal = list_.EdtAirconsumptionTotal->text();
    d.airUnit = list_.lblNew1->caption();
    d.costTotal = list_.EdtCostTotal->text();
    d.currency = list_.lblNew2->caption();
    const ShowValue show = values_.show();
    for (int i = 0; i < state_.list().count(); ++i)
        d.systems.push_back(ReportBlock(state_.list().at(i), caption, show));
    return d;
}

}  // namespace vrx::consumption
