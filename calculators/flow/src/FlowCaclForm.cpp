// The flow window: its steps in the calculator lifecycle, the target and
// the C/S choice with the inputs they take, the calculation, the chart,
// and the conductance picked up from the composition or the search.
#include "FlowCaclForm.h"

#include "FlowPrint.h"

#include "locale/DisplayFnc.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "units/ResultValues.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "chart/XYChart.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace vrx::flow {

namespace {

// One bool chooses between the frame's two calls, so enabling tables can be applied field by
// field.
void SetEnabled(ui::Component* control, bool enabled) {
    if (enabled)
        frame::EnableInputControl(control);
    else
        frame::DisableInputControl(control);
}

// The vacuum end of the choked range, MPa gauge.
constexpr double kVacuum = -0.1;

}  // namespace

TFlowCaclForm::~TFlowCaclForm() = default;

std::array<TFlowCaclForm::Input, 7> TFlowCaclForm::inputs() const {
    // The number fields, whose every change discards the results.
    return {{{EdtP1, item::P1},
             {EdtP2, item::P2},
             {EdtB, item::B},
             {EdtT, item::T},
             {EdtQ, item::Q},
             {EdtS, item::S},
             {EdtC, item::C}}};
}

// The radios are checked in a fixed order, and when none of the first three is checked the target
// falls back to Q.
Target TFlowCaclForm::target() const {
    if (RbConductance->checked())
        return Target::Conductance;
    if (RbP1->checked())
        return Target::P1;
    if (RbP2->checked())
        return Target::P2;
    return Target::Q;
}

// ================================================================ lifecycle

void TFlowCaclForm::calcCreated() {
    // The two curves are sized before any calculation, so the chart has its full point count from
    // the start.
    curveQ_.SetLength(kCurvePoints);
    curveP_.SetLength(kCurvePoints);
    showPicture(Target::Q);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TFlowCaclForm::calcInputsReset(bool full) {
    if (full && units()) {
        // A unit chosen for the P2 result converts the vacuum end shown beside it.
        units()->Notify = true;
        units()->NotifyWindow = this;
        // The lambda writes only while redt1 is visible, because the vacuum end is shown only
        // beside a P2 result.
        connect(units(), &frame::TUnitControl::UnitChangeAnnounced, this,
                [this] {
                    if (redt1->isVisible())
                        redt1->setText(vacuumText());
                });
    }
    InitFlowItems(full);
    // Nothing is calculated yet: the window starts cleared.
    DiscardResults();
}

void TFlowCaclForm::InitFlowItems(bool full) {
    (void)full;  // the items themselves were loaded (full) or reset by the frame
    // The raised quiet_ makes EdtP1Change ignore the changes made here. The rollback restores the
    // old count on every way out.
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    // All five results are marked here, and ApplyTargetResultFlags later keeps only those of the
    // chosen target.
    if (units())
        for (int i : {item::ResQ, item::ResC, item::ResS, item::ResP1, item::ResP2})
            units()->MarkResult(i);
    for (ui::Component* c : std::initializer_list<ui::Component*>{EdtP1, EdtP2, EdtC, EdtB, EdtT, RbC, RbS})
        frame::EnableInputControl(c);
    // This is the default: the target is Q and C is given, so S and Q are not inputs and only the
    // C search is offered.
    frame::DisableInputControl(EdtS);
    frame::DisableInputControl(EdtQ);
    RbQ->setChecked(true);
    RbC->setChecked(true);
    BtnSerch_C->setEnabled(true);
    BtnSerch_S->setEnabled(false);
    SyncInputUnitLabels();
    results_.show(Target::Q);
    showPicture(Target::Q);
    showChart(EmptyFlowChart(chartCaptions()));
}

void TFlowCaclForm::calcInputsRestored(frame::RestoredFrom, const QByteArray&) {
    // The radio handlers must run before the calculation, so that the enabled fields and base
    // values match the restored case.
    replayRestored();
    sbtnCalcClick();
}

void TFlowCaclForm::replayRestored() {
    // The switches the restored radio buttons imply, in this order: a
    // conductance target with C chosen thus ends with EdtC enabled.
    const std::pair<ui::TRadioButton*, void (TFlowCaclForm::*)()> replay[] = {
        {RbQ, &TFlowCaclForm::RbQClick},
        {RbP1, &TFlowCaclForm::RbP1Click},
        {RbConductance, &TFlowCaclForm::RbConductanceClick},
        {RbP2, &TFlowCaclForm::RbP2Click},
        {RbC, &TFlowCaclForm::RbCClick},
        {RbS, &TFlowCaclForm::RbSClick}};
    // Target handlers come before the C/S handlers in the table because chooseGiven reads
    // target().
    for (const auto& [radio, handler] : replay)
        if (radio->checked())
            (this->*handler)();
}

// From showing on, every edit discards the results.
void TFlowCaclForm::calcShown(bool) { quiet_ = 0; }

// ============================================================ the switches

void TFlowCaclForm::chooseTarget(Target t) {
    if (!units())
        return;
    // What was typed is the items' before any field is switched.
    units()->AcceptTypedTexts();
    applyEnabling(EnablingFor(t, RbC->checked()));
    results_.show(t);
    showPicture(t);
    // Each result field of the new target starts at "0".
    for (int i : ResultItems(t))
        results_.trioOf(i).field->setText(QStringLiteral("0"));
    ApplyTargetResultFlags();
    SyncInputUnitLabels();
    DiscardResults();
}

void TFlowCaclForm::chooseGiven(bool c) {
    if (!units())
        return;
    units()->AcceptTypedTexts();
    // The chosen field is an input only while the choice itself is one: a
    // conductance case replayed from a file keeps both fields disabled.
    const InputEnabling e = EnablingFor(target(), c);
    SetEnabled(EdtC, e.c);
    SetEnabled(EdtS, e.s);
    // The search buttons follow the field's actual state after SetEnabled, not the table alone.
    BtnSerch_C->setEnabled(EdtC->isEnabled());
    BtnSerch_S->setEnabled(EdtS->isEnabled());
    SyncInputUnitLabels();
    DiscardResults();
}

void TFlowCaclForm::applyEnabling(const InputEnabling& e) {
    SetEnabled(RbC, e.cOrS);
    SetEnabled(RbS, e.cOrS);
    SetEnabled(EdtP1, e.p1);
    SetEnabled(EdtP2, e.p2);
    SetEnabled(EdtQ, e.q);
    SetEnabled(EdtB, e.b);
    SetEnabled(EdtT, e.t);
    SetEnabled(EdtC, e.c);
    SetEnabled(EdtS, e.s);
    BtnSerch_C->setEnabled(e.c);
    BtnSerch_S->setEnabled(e.s);
}

void TFlowCaclForm::showPicture(Target t) {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(t)), DBImage1, true, true);
}

// A result trio is marked and made active only if its tag is in the target's list. Without a unit
// control, no trio changes. For a P2 target, the P2 trio is moved to Q's place.
void TFlowCaclForm::ApplyTargetResultFlags() {
    redt1->setVisible(false);
    lbl1->setVisible(false);
    const std::vector<int> shown = ResultItems(target());
    for (const ResultTrio& r : results_.trios())
        if (units()) {
            const bool on = std::find(shown.begin(), shown.end(), r.field->tag()) != shown.end();
            units()->MarkResult(r.field->tag(), on);
            units()->SetActive(r.field->tag(), on);
        }
    if (target() == Target::P2)
        results_.placeP2AtQ();
}

// Each unit label is enabled exactly when its field is.
void TFlowCaclForm::SyncInputUnitLabels() {
    const std::pair<ui::TLabel*, ui::TRichEdit*> pairs[] = {
        {BtnC, EdtC}, {BtnS, EdtS}, {BtnP1, EdtP1}, {BtnP2, EdtP2}, {BtnQ, EdtQ}};
    for (const auto& [unit, edit] : pairs)
        unit->setEnabled(edit->isEnabled());
}

// ================================================================ results

void TFlowCaclForm::ClearFlowResults() {
    results_.clear(units());
    showChart(EmptyFlowChart(chartCaptions()));
}

void TFlowCaclForm::SetReportButtonsEnabled(bool enabled) {
    for (frame::TSkinButton* b : {skbtnPrint, skbtnSave}) {
        b->setEnabled(enabled);
        b->update();
    }
}

// Every switch and input change ends here, so print and save never offer results for other inputs.
void TFlowCaclForm::DiscardResults() {
    SetReportButtonsEnabled(false);
    ClearFlowResults();
}

void TFlowCaclForm::EdtP1Change() {
    if (quiet_ || !units())
        return;
    DiscardResults();
}

// ============================================================ calculation

FlowInputs TFlowCaclForm::baseInputs() const {
    // Values are in base units. Without a unit control, FlowInputs keeps its defaults.
    FlowInputs in;
    if (!units())
        return in;
    const frame::TUnitControl& u = *units();
    in.p1 = u.BaseValueOf(item::P1);
    in.p2 = u.BaseValueOf(item::P2);
    in.c = u.BaseValueOf(item::C);
    in.s = u.BaseValueOf(item::S);
    in.b = u.BaseValueOf(item::B);
    in.t = u.BaseValueOf(item::T);
    in.q = u.BaseValueOf(item::Q);
    return in;
}

void TFlowCaclForm::sbtnCalcClick() {
    if (!calc().takeInputs())
        return;
    const Target t = target();
    const FlowInputs in = baseInputs();
    // Pressure order is only checked for the pressures that are inputs.
    if (PressuresOutOfOrder(EdtP1->isEnabled(), EdtP2->isEnabled(), in)) {
        calc().message(QStringLiteral("R_ERR13_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    double choked = 0;
    // When the flow is above the choked flow, the message carries that limit in the Q field's
    // shown unit, and focus goes to EdtQ.
    if (FlowAboveChoked(t, RbS->checked(), in, choked)) {
        frame::TVrxDataModule* dm = frame::DataModule();
        const QString text = dm ? frame::GetMessageText(QStringLiteral("R_ERR13_4"), dm->QryMessage) : QString();
        calc().messageText(FillNumber(text, flowText(choked)), ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(EdtQ);
        return;
    }
    // The record built next takes pointers into both curves, so they are sized before it is built.
    curveQ_.SetLength(kCurvePoints);
    curveP_.SetLength(kCurvePoints);
    CondRec = EngineRecord(t, RbS->checked(), in, curveQ_.data(), curveP_.data());
    const int32_t status = GET_RYURYOCOND(&CondRec, &ResultCell);
    if (status != 0) {
        using enum frame::EngineCalculation;
        constexpr frame::EngineCalculation kCalculations[] = {Flow, FlowConductance, FlowUpstreamPressure,
                                                              FlowDownstreamPressure};
        // The list is indexed by the Target's value, so its order has to follow that enum.
        calc().engineFailed(kCalculations[static_cast<int>(t)], status);
        return;
    }
    std::vector<std::pair<int, double>> results;
    for (int i : ResultItems(t))
        results.emplace_back(i, i == item::ResS ? 5 * ResultCell : ResultCell);
    units()->ShowResults(results);
    DrawFlowChart();
    SetReportButtonsEnabled(true);
}

// The base value is returned unchanged when the current unit is the base unit or when the
// conversion fails.
double TFlowCaclForm::inShownUnit(int i, double base) const {
    const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
    double shown = base;
    if (e && e->CurUnit != e->BaseUnit &&
        !units()->ConvertValue(e->Category, e->BaseUnit, e->CurUnit, base, shown))
        shown = base;
    return shown;
}

QString TFlowCaclForm::shownIn(int i, double value) const {
    const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
    // Without an item, the value is shown with 0 decimals.
    return frame::ShownNumber(value, e ? e->Decimals : 0);
}

QString TFlowCaclForm::flowText(double flow) const {
    const frame::TMyItem* e = units() ? units()->Item(item::Q) : nullptr;
    // The result is the number, a space, and the unit name. Without an item, only the number is
    // returned.
    return shownIn(item::Q, inShownUnit(item::Q, flow)) + (e ? u' ' + e->UnitName : QString());
}

// ================================================================== chart

FlowChartCaptions TFlowCaclForm::chartCaptions() const {
    const frame::TMyItem* b = units() ? units()->Item(item::B) : nullptr;
    // B's decimals default to 3 when there is no item.
    return {LblQ->caption(), LblCharBottonTitle->caption(), LblB->caption(), b ? b->Decimals : 3};
}

void TFlowCaclForm::showChart(const FlowChartView& v) {
    Chart1->clearAllSeries();
    for (int s = 0; s < kFlowSeriesCount; ++s)
        Chart1->setPoints(s, v.points[static_cast<size_t>(s)]);
    Chart1->setSeriesName(SeriesB, v.bTitle);
    Chart1->setSeriesName(SeriesOperating, v.operatingTitle);
    using ui::TChartAxisSide;
    Chart1->setAxisTitle(TChartAxisSide::Left, v.leftTitle);
    Chart1->setAxisTitle(TChartAxisSide::Bottom, v.bottomTitle);
    Chart1->setAxisRange(TChartAxisSide::Left, 0, v.leftMax, v.leftStep);
    // The bottom and top axes share one range and step.
    for (TChartAxisSide side : {TChartAxisSide::Bottom, TChartAxisSide::Top})
        Chart1->setAxisRange(side, 0, v.bottomMax, FlowChartView::kBottomIncrement);
}

void TFlowCaclForm::DrawFlowChart() {
    const FlowChartView v = flow::DrawFlowChart(CondRec, chartCaptions());
    showChart(v);
    // The choked marker is shown only for a P2 target.
    if (target() == Target::P2)
        results_.showChoked(v.choked, vacuumText());
}

// The vacuum end, -0.1 MPa gauge (the engine's absolute zero), in the unit
// the P2 result is shown in. A gauge unit scales it; an absolute unit
// starts at that zero, which converted with the standard atmosphere would
// read a little above it.
QString TFlowCaclForm::vacuumText() const {
    // In a gauge unit such as kPa, -0.1 MPa reads -100. An absolute unit would give 0.101325 - 0.1
    // = 0.001325 MPa, and the min turns that into 0.
    return shownIn(item::ResP2, std::min(inShownUnit(item::ResP2, kVacuum), 0.0));
}

// The chart is rendered to an image for the report.
QImage TFlowCaclForm::chartPicture() const { return Chart1->picture().toImage(); }

// ================================================= conductance pick-up

void TFlowCaclForm::BtnSerch_CClick() { pickUp_.popMenu(); }

// As from the C button.
void TFlowCaclForm::BtnSerch_SClick() { pickUp_.popMenu(); }

// The menu items hand the choice on to the pick-up, which fills the conductance.
void TFlowCaclForm::CompositionofConductance1Click() { pickUp_.compose(); }

void TFlowCaclForm::ConductanceSearch1Click() { pickUp_.search(); }

// ============================================================ report, history

void TFlowCaclForm::skbtnPrintClick() { ShowPrintDialog(*this); }

// This opens the calculator's history through the shared calc frame.
void TFlowCaclForm::skbtnDispayClick() { calc().openHistory(); }

}  // namespace vrx::flow
