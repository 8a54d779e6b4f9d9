// What the flow report shows of the window: the target, the five inputs
// in the target's order and the solved quantity (with S for a conductance).
#include "FlowWindowReport.h"

#include "FlowCaclForm.h"
#include "locale/SystemSettings.h"

namespace vrx::flow {

namespace {

QString OneLine(QString caption) { return caption.replace(u'\n', u' '); }

}  // namespace

FlowReportData WindowReport(const TFlowCaclForm& w) {
    FlowReportData d;
    d.calculatorName = w.lblSubTitle->caption();
    d.targetCaption = w.LbLRp->caption();
    for (ui::TRadioButton* r : {w.RbQ, w.RbConductance, w.RbP1, w.RbP2})
        if (r->checked())
            d.target = r->caption();
    const bool c = w.RbC->checked();
    auto row = [&](ReportInput q) -> FlowReportRow {
        switch (q) {
        case ReportInput::P1:
            return {w.LblP1->caption(), w.EdtP1->text(), w.BtnP1->caption()};
        case ReportInput::P2:
            return {w.LblP2->caption(), w.EdtP2->text(), w.BtnP2->caption()};
        case ReportInput::CorS:
            // A caption broken onto two lines for the window is one line here.
            return c ? FlowReportRow{OneLine(w.RbC->caption()), w.EdtC->text(), w.BtnC->caption()}
                     : FlowReportRow{OneLine(w.RbS->caption()), w.EdtS->text(), w.BtnS->caption()};
        case ReportInput::B:
            return {w.LblB->caption(), w.EdtB->text(), QString()};
        case ReportInput::T:
            return {w.LblT->caption(), w.EdtT->text(), w.BtnT->caption()};
        case ReportInput::Q:
            return {w.LblQ->caption(), w.EdtQ->text(), w.BtnQ->caption()};
        }
        return {};
    };
    const std::array<ReportInput, 5> order = ReportInputs(w.target());
    for (size_t i = 0; i < order.size(); ++i)
        d.inputs[i] = row(order[i]);
    // The solved quantity (the last visible of Q, P1, P2 and C), then S.
    for (int i : {item::ResQ, item::ResP1, item::ResP2, item::ResC}) {
        const ResultTrio r = w.resultPage().trioOf(i);
        if (r.field->isVisibleTo(&w))
            d.results[0] = {r.label->caption(), r.field->text(), r.unit->caption()};
    }
    if (w.EdtRes_S->isVisibleTo(&w))
        d.results[1] = {w.LblRes_S->caption(), w.EdtRes_S->text(), w.BtnRes_S->caption()};
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

}  // namespace vrx::flow
