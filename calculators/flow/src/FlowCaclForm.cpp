// The flow window: its steps in the calculator lifecycle, the target and
// the C/S choice with the inputs they take, the calculation, the chart,
// and the conductance picked up from the composition or the search.
#include "FlowCaclForm.h"

#include "FlowPrint.h"

#include "DisplayFnc.h"
#include "FormInfo.h"
#include "MainDB.h"
#include "ResultValues.h"
#include "UnitControl.h"
#include "Version.h"
#include "chart/XYChart.h"
#include "mivane/ConSearch.h"
#include "os/NumberText.h"
#include "ui/Application.h"

#include <drovin/Composition.h>

#include <QCursor>
#include <QScopedValueRollback>
#include <algorithm>
#include <tuple>

namespace vrx::flow {

TFlowCaclForm* FlowCaclForm = nullptr;

namespace {

using frame::TUnitControl;

void SetEnabled(ui::Component* control, bool enabled) {
    if (enabled)
        frame::EnableInputControl(control);
    else
        frame::DisableInputControl(control);
}

// The vacuum end of the choked range, MPa gauge.
constexpr double kVacuum = -0.1;

}  // namespace

TFlowCaclForm::~TFlowCaclForm() {
    if (FlowCaclForm == this)
        FlowCaclForm = nullptr;
}

std::array<TFlowCaclForm::Input, 7> TFlowCaclForm::inputs() const {
    // The order in which the enabled inputs are remembered and restored.
    return {{{EdtP1, item::P1},
             {EdtP2, item::P2},
             {EdtB, item::B},
             {EdtT, item::T},
             {EdtQ, item::Q},
             {EdtS, item::S},
             {EdtC, item::C}}};
}

std::array<TFlowCaclForm::ResultTrio, 5> TFlowCaclForm::resultTrios() const {
    return {{{LblRes_Q, EdtRes_Q, BtnRes_Q},
             {LblRes_C, EdtRes_C, BtnRes_C},
             {LblRes_S, EdtRes_S, BtnRes_S},
             {LblRes_P1, EdtRes_P1, BtnRes_P1},
             {LblRes_P2, EdtRes_P2, BtnRes_P2}}};
}

TFlowCaclForm::ResultTrio TFlowCaclForm::trioOf(int resultItem) const {
    for (const ResultTrio& r : resultTrios())
        if (r.field->tag() == resultItem)
            return r;
    return resultTrios()[0];
}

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
        connect(units(), &TUnitControl::UnitChangeAnnounced, this,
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
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    for (int i : {item::ResQ, item::ResC, item::ResS, item::ResP1, item::ResP2})
        if (frame::TMyItem* e = calc().item(i))
            e->IsResult = true;
    for (ui::Component* c : std::initializer_list<ui::Component*>{EdtP1, EdtP2, EdtC, EdtB, EdtT, RbC, RbS})
        frame::EnableInputControl(c);
    frame::DisableInputControl(EdtS);
    frame::DisableInputControl(EdtQ);
    RbQ->setChecked(true);
    RbC->setChecked(true);
    BtnSerch_C->setEnabled(true);
    BtnSerch_S->setEnabled(false);
    SyncInputUnitLabels();
    showResultTrios(Target::Q);
    showPicture(Target::Q);
    showChart(EmptyFlowChart(chartCaptions()));
}

void TFlowCaclForm::calcInputsRestored(frame::RestoredFrom, const QByteArray&) {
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
    for (const auto& [radio, handler] : replay)
        if (radio->checked())
            (this->*handler)();
    RestoreEnabledInputs();
}

void TFlowCaclForm::calcShown(bool) { quiet_ = 0; }

// ============================================================ the switches

void TFlowCaclForm::chooseTarget(Target t) {
    if (!units())
        return;
    RememberEnabledInputs();
    applyEnabling(EnablingFor(t, RbC->checked()));
    showResultTrios(t);
    showPicture(t);
    for (int i : ResultItems(t))
        trioOf(i).field->setText(QStringLiteral("0"));
    ApplyTargetResultFlags();
    SyncInputUnitLabels();
    RestoreEnabledInputs();
    DiscardResults();
}

void TFlowCaclForm::chooseGiven(bool c) {
    if (!units())
        return;
    RememberEnabledInputs();
    // The chosen field is an input only while the choice itself is one: a
    // conductance case replayed from a file keeps both fields disabled.
    const InputEnabling e = EnablingFor(target(), c);
    SetEnabled(EdtC, e.c);
    SetEnabled(EdtS, e.s);
    BtnSerch_C->setEnabled(EdtC->isEnabled());
    BtnSerch_S->setEnabled(EdtS->isEnabled());
    SyncInputUnitLabels();
    RestoreEnabledInputs();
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

void TFlowCaclForm::showResultTrios(Target t) {
    const std::vector<int> shown = ResultItems(t);
    for (const ResultTrio& r : resultTrios()) {
        const bool on = std::find(shown.begin(), shown.end(), r.field->tag()) != shown.end();
        for (ui::Component* c : std::initializer_list<ui::Component*>{r.label, r.field, r.unit}) {
            if (on)
                frame::ShowInputControl(c);
            else
                frame::HideInputControl(c);
        }
    }
}

void TFlowCaclForm::showPicture(Target t) {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(t)), DBImage1, true, true);
}

void TFlowCaclForm::ApplyTargetResultFlags() {
    redt1->setVisible(false);
    lbl1->setVisible(false);
    const std::vector<int> shown = ResultItems(target());
    for (const ResultTrio& r : resultTrios())
        if (frame::TMyItem* e = calc().item(r.field->tag())) {
            const bool on = std::find(shown.begin(), shown.end(), r.field->tag()) != shown.end();
            e->IsResult = on;
            e->Active = on;
        }
    if (target() == Target::P2)
        placeP2AtQ();
}

void TFlowCaclForm::RememberEnabledInputs() {
    for (const Input& in : inputs()) {
        frame::TMyItem* e = calc().item(in.item);
        if (!e || !in.edit->isEnabled())
            continue;
        const QString text = in.edit->text();
        if (!e->ShownText.isEmpty() && text == e->ShownText)
            continue;  // the text the controller wrote: its value is exact already
        double v = 0;
        // A text that is no number (empty, a lone "-") keeps the value the
        // item had; the switch goes on. A typed number is its value exactly
        // and comes back as typed.
        if (os::TryStrToFloat(text.trimmed(), v)) {
            e->CurValue = v;
            e->ShowSignificant = 0;
            e->ShownText = text;
        }
    }
}

void TFlowCaclForm::RestoreEnabledInputs() {
    if (!units())
        return;
    for (const Input& in : inputs()) {
        frame::TMyItem* e = calc().item(in.item);
        if (!e || !in.edit->isEnabled())
            continue;
        // The text last shown for the value when it still stands for it
        // exactly (as the user typed it), else the value by the digits rule.
        double v = 0;
        if (!e->ShownText.isEmpty() && os::TryStrToFloat(e->ShownText.trimmed(), v) && v == e->CurValue)
            in.edit->setText(e->ShownText);
        else
            units()->DisplayItem(in.item);
    }
}

void TFlowCaclForm::SyncInputUnitLabels() {
    const std::pair<ui::TLabel*, ui::TRichEdit*> pairs[] = {
        {BtnC, EdtC}, {BtnS, EdtS}, {BtnP1, EdtP1}, {BtnP2, EdtP2}, {BtnQ, EdtQ}};
    for (const auto& [unit, edit] : pairs)
        unit->setEnabled(edit->isEnabled());
}

// ================================================================ results

void TFlowCaclForm::placeP2AtQ() {
    EdtRes_P2->setBounds(resQField_.x(), resQField_.y(), resQField_.width(), resQField_.height());
    BtnRes_P2->setBounds(resQUnit_.x(), resQUnit_.y(), BtnRes_P2->width(), BtnRes_P2->height());
}

void TFlowCaclForm::ClearFlowResults() {
    for (const ResultTrio& r : resultTrios()) {
        r.field->setText(QStringLiteral("0"));
        if (frame::TMyItem* e = calc().item(r.field->tag()))
            e->CurValue = 0, e->BaseValue = 0;
    }
    showChart(EmptyFlowChart(chartCaptions()));
    redt1->setVisible(false);
    lbl1->setVisible(false);
    placeP2AtQ();
}

void TFlowCaclForm::SetReportButtonsEnabled(bool enabled) {
    for (frame::TSkinButton* b : {skbtnPrint, skbtnSave}) {
        b->setEnabled(enabled);
        b->update();
    }
}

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
    FlowInputs in;
    in.p1 = calc().baseValue(item::P1);
    in.p2 = calc().baseValue(item::P2);
    in.c = calc().baseValue(item::C);
    in.s = calc().baseValue(item::S);
    in.b = calc().baseValue(item::B);
    in.t = calc().baseValue(item::T);
    in.q = calc().baseValue(item::Q);
    return in;
}

void TFlowCaclForm::sbtnCalcClick() {
    if (!units() || !calc().checkInputs())
        return;
    units()->InputsToBase();
    const Target t = target();
    const FlowInputs in = baseInputs();
    if (PressuresOutOfOrder(EdtP1->isEnabled(), EdtP2->isEnabled(), in)) {
        calc().message(QStringLiteral("R_ERR13_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    double choked = 0;
    if (FlowAboveChoked(t, RbS->checked(), in, choked)) {
        frame::TVrxDataModule* dm = frame::DataModule();
        const QString text = dm ? frame::GetMessageText(QStringLiteral("R_ERR13_4"), dm->QryMessage) : QString();
        calc().messageText(FillNumber(text, flowText(choked)), ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(EdtQ);
        return;
    }
    curveQ_.SetLength(kCurvePoints);
    curveP_.SetLength(kCurvePoints);
    CondRec = EngineRecord(t, RbS->checked(), in, curveQ_.data(), curveP_.data());
    const int32_t status = GET_RYURYOCOND(&CondRec, &ResultCell);
    if (status != 0) {
        calc().engineFailed(status);
        return;
    }
    for (int i : ResultItems(t))
        if (frame::TMyItem* e = calc().item(i))
            e->BaseValue = i == item::ResS ? 5 * ResultCell : ResultCell;
    units()->BaseToDisplay(false);
    DrawFlowChart();
    SetReportButtonsEnabled(true);
}

double TFlowCaclForm::inShownUnit(int i, double base) const {
    const frame::TMyItem* e = calc().item(i);
    double shown = base;
    if (e && units() && e->CurUnit != e->BaseUnit &&
        !units()->ConvertValue(e->Category, e->BaseUnit, e->CurUnit, base, shown))
        shown = base;
    return shown;
}

QString TFlowCaclForm::shownIn(int i, double value) const {
    const frame::TMyItem* e = calc().item(i);
    return frame::ShownNumber(value, e ? e->Decimals : 0);
}

QString TFlowCaclForm::flowText(double flow) const {
    const frame::TMyItem* e = calc().item(item::Q);
    return shownIn(item::Q, inShownUnit(item::Q, flow)) + (e ? u' ' + e->UnitName : QString());
}

// ================================================================== chart

FlowChartCaptions TFlowCaclForm::chartCaptions() const {
    const frame::TMyItem* b = calc().item(item::B);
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
    for (TChartAxisSide side : {TChartAxisSide::Bottom, TChartAxisSide::Top})
        Chart1->setAxisRange(side, 0, v.bottomMax, FlowChartView::kBottomIncrement);
}

void TFlowCaclForm::DrawFlowChart() {
    const FlowChartView v = flow::DrawFlowChart(CondRec, chartCaptions());
    showChart(v);
    if (target() == Target::P2)
        showChoked(v.choked);
}

void TFlowCaclForm::showChoked(bool choked) {
    redt1->setVisible(choked);
    lbl1->setVisible(choked);
    if (!choked) {
        placeP2AtQ();
        return;
    }
    // "-0.1", "----", the solved P2 and its unit: every downstream pressure
    // from vacuum up to the solved one gives the flow.
    redt1->setText(vacuumText());
    const int x = lbl1->left() + 34;
    EdtRes_P2->setBounds(x, resQField_.y(), resQField_.width(), resQField_.height());
    BtnRes_P2->setBounds(x + resQField_.width() + 6, resQUnit_.y(), BtnRes_P2->width(), BtnRes_P2->height());
}

// The vacuum end, -0.1 MPa gauge (the engine's absolute zero), in the unit
// the P2 result is shown in. A gauge unit scales it; an absolute unit
// starts at that zero, which converted with the standard atmosphere would
// read a little above it.
QString TFlowCaclForm::vacuumText() const {
    return shownIn(item::ResP2, std::min(inShownUnit(item::ResP2, kVacuum), 0.0));
}

QImage TFlowCaclForm::chartPicture() const { return Chart1->picture().toImage(); }

// ================================================= conductance pick-up

void TFlowCaclForm::popConductanceMenu() {
    const QPoint at = QCursor::pos();
    PopupMenu1->popup(at.x(), at.y());
}

void TFlowCaclForm::BtnSerch_CClick() {
    RememberEnabledInputs();
    popConductanceMenu();
}

// As from the C button: what was typed is remembered, so that a pick-up
// left without a value shows it again instead of the item's older value.
void TFlowCaclForm::BtnSerch_SClick() { BtnSerch_CClick(); }

void TFlowCaclForm::takeConductance(double c, int unitC, double s, int unitS, double b) {
    // C and S from the units they came in into the units shown; b as it
    // is. Each keeps its exact value and shows it by the digits rule.
    for (const auto& [i, v, unit, edit] :
         {std::tuple{item::C, c, unitC, EdtC}, std::tuple{item::S, s, unitS, EdtS}}) {
        if (frame::TMyItem* e = calc().item(i)) {
            e->ShowSignificant = 0;
            units()->ConvertItemValue(i, unit, e->CurUnit, v);
        }
        if (!edit->isEnabled())
            edit->setText(QString());
    }
    if (frame::TMyItem* e = calc().item(item::B)) {
        e->ShowSignificant = 0;
        units()->SetValue(item::B, b);
    }
}

void TFlowCaclForm::afterPickUp() {
    show();
    raise();
    activateWindow();
    RestoreEnabledInputs();
    DiscardResults();
}

void TFlowCaclForm::CompositionofConductance1Click() {
    if (!units())
        return;
    VrxStringList models, lengths;
    VrxStringListInit(&models);
    VrxStringListInit(&lengths);
    double c = 0, s = 0, b = 0;
    int32_t unitC = 0, unitS = 0, unitB = 0;
    // The composition window opens where this one stands.
    SaveFormState(x(), y(), width(), height(), isMaximized());
    if (ShowCompositionCaclForm_GetValue(ui::Application::HostHandle(), &c, &s, &b, &unitC, &unitS, &unitB, &models,
                                         &lengths, true))
        takeConductance(c, unitC, s, unitS, b);
    VrxStringListClear(&models);
    VrxStringListClear(&lengths);
    afterPickUp();
}

void TFlowCaclForm::ConductanceSearch1Click() {
    if (!units())
        return;
    char model[100] = {};
    double s = 0, c = 0, b = 0, length = 0;
    int32_t unitS = 0, unitC = 0, unitOther = 0, unitLength = 0;
    SaveFormState(x(), y(), width(), height(), isMaximized());
    if (ShowConSearchCaclForm_GetValue(ui::Application::HostHandle(), &s, &c, &b, &length, &unitS, &unitC, &unitOther,
                                       &unitLength, model, 0, 2))
        takeConductance(c, unitC, s, unitS, b);
    afterPickUp();
}

// ============================================================ report, history

void TFlowCaclForm::skbtnPrintClick() { ShowPrintDialog(*this); }

void TFlowCaclForm::skbtnDispayClick() { calc().openHistory(); }

FlowReportData TFlowCaclForm::reportData() const {
    FlowReportData d;
    d.calculatorName = lblSubTitle->caption();
    d.targetCaption = LbLRp->caption();
    for (ui::TRadioButton* r : {RbQ, RbConductance, RbP1, RbP2})
        if (r->checked())
            d.target = r->caption();
    const bool c = RbC->checked();
    auto row = [&](ReportInput q) -> FlowReportRow {
        switch (q) {
        case ReportInput::P1:
            return {LblP1->caption(), EdtP1->text(), BtnP1->caption()};
        case ReportInput::P2:
            return {LblP2->caption(), EdtP2->text(), BtnP2->caption()};
        case ReportInput::CorS:
            return c ? FlowReportRow{RbC->caption(), EdtC->text(), BtnC->caption()}
                     : FlowReportRow{RbS->caption(), EdtS->text(), BtnS->caption()};
        case ReportInput::B:
            return {LblB->caption(), EdtB->text(), QString()};
        case ReportInput::T:
            return {LblT->caption(), EdtT->text(), BtnT->caption()};
        case ReportInput::Q:
            return {LblQ->caption(), EdtQ->text(), BtnQ->caption()};
        }
        return {};
    };
    const std::array<ReportInput, 5> order = ReportInputs(target());
    for (size_t i = 0; i < order.size(); ++i)
        d.inputs[i] = row(order[i]);
    // The solved quantity (the last visible of Q, P1, P2 and C), then S.
    for (int i : {item::ResQ, item::ResP1, item::ResP2, item::ResC}) {
        const ResultTrio r = trioOf(i);
        if (r.field->isVisibleTo(this))
            d.results[0] = {r.label->caption(), r.field->text(), r.unit->caption()};
    }
    if (EdtRes_S->isVisibleTo(this))
        d.results[1] = {LblRes_S->caption(), EdtRes_S->text(), BtnRes_S->caption()};
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

}  // namespace vrx::flow
