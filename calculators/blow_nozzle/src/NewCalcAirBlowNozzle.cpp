// The air-blow nozzle window: its steps in the calculator lifecycle, the
// nozzle type, the calculation with its charts and grids, the units of the
// result columns and the painting of the grids.
#include "NewCalcAirBlowNozzle.h"

#include "BlowNozzleRules.h"
#include "BlowPrint.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"

#include <QPainter>

namespace vrx::blow {

namespace {

// Row 1 of the section grid holds the units; rows 2 to 4 the sections.
constexpr int kUnitRow = 1, kFirstSectionRow = 2;

}  // namespace

TfrmNewCalcAirBlowNozzle::~TfrmNewCalcAirBlowNozzle() = default;

support::TDM* TfrmNewCalcAirBlowNozzle::dm() const { return static_cast<support::TDM*>(frame::DataModule()); }

// ================================================================ lifecycle

std::unique_ptr<frame::TVrxDataModule> TfrmNewCalcAirBlowNozzle::calcDataModule() {
    // Vrx.mdb, or the English-only database without System.ini.
    return std::make_unique<support::TDM>();
}

void TfrmNewCalcAirBlowNozzle::calcCreated() {
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TfrmNewCalcAirBlowNozzle::calcShowing() {
    showing_ = true;
    nbMain->setPageIndex(0);
    // Chart titles and grid headings in the window's language.
    const QFont font = lblType->font();
    auto unit = [](ui::TLabel* l) { return QStringLiteral("[") + l->caption() + u']'; };
    for (ui::TXYChart* c : {ChartP1, ChartV1, ChartPB1, ChartVB1}) {
        c->setTextFont(font);
        c->setAxisTitle(ui::TChartAxisSide::Bottom, AllChartBottom->caption() + unit(mm));
    }
    ChartP1->setTitle(ChartP1Top->caption());
    ChartP1->setAxisTitle(ui::TChartAxisSide::Left, ChartP1Left->caption() + unit(mpa));
    ChartV1->setTitle(ChartV1Top->caption());
    ChartV1->setAxisTitle(ui::TChartAxisSide::Left, ChartV1Left->caption() + unit(ms));
    ChartPB1->setTitle(ChartPB1Top->caption());
    ChartVB1->setTitle(ChartVB1Top->caption());
    for (ui::TXYChart* c : {ChartPB1, ChartVB1})
        c->setAxisTitle(ui::TChartAxisSide::Left, ChartPB1VB1Left->caption() + unit(mm));

    const std::array<ui::TLabel*, 4> headings{sgResult1Col1, sgResult1Col2, sgResult1Col3, sgResult1Col4};
    for (int c = 0; c < 4; ++c)
        sgResult1->setCells(c, 0, headings[static_cast<size_t>(c)]->caption());
    sgResult3->setCells(0, 0, sgResult3Left->caption());
    setUpResults();
}

void TfrmNewCalcAirBlowNozzle::setUpResults() {
    // Each quantity starts in the engine's unit, named by its hidden label.
    const std::array<ui::TLabel*, kResultUnitCount> names{mm, mpa, ms, mm, dm3};
    using Cell = frame::ResultGrid::Cell;
    results_.removeAll();
    for (int i = 0; i < kResultUnitCount; ++i) {
        const ResultUnit& u = kResultUnits[static_cast<size_t>(i)];
        frame::ResultQuantity q;
        q.category = u.category;
        q.baseUnit = q.unit = u.calcUnit;
        q.unitName = names[static_cast<size_t>(i)]->caption();
        q.decimals = u.decimals;
        q.significant = u.significant;
        std::vector<Cell> cells;
        if (i == kConsumptionEntry) {
            cells.push_back({sgResult3, 1, 0});
            results_.add(q, cells, {sgResult3, 2, 0});
            continue;
        }
        for (int s = 0; s < 3; ++s)
            cells.push_back({sgResult1, i, kFirstSectionRow + s});
        results_.add(q, cells, {sgResult1, i, kUnitRow});
    }
    results_.show();
}

void TfrmNewCalcAirBlowNozzle::calcItemsLoaded() {
    // Unit menus from the showing to the closing.
    results_.attach(units(), popShellMenu, &dm()->ADOQTemp1);
}

void TfrmNewCalcAirBlowNozzle::calcClosing() {
    // The data module goes now: nothing may read through it afterwards.
    results_.attach(nullptr, nullptr, nullptr);
}

void TfrmNewCalcAirBlowNozzle::calcInputsReset(bool full) {
    // At showing, and on the user's Reset: a single hole, the picture page.
    nbMain->setPageIndex(0);
    rbtnType1->setChecked(true);
    rbtnType1Click();
    if (!full)
        SetResultValid(false);
}

void TfrmNewCalcAirBlowNozzle::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    // Each column keeps the unit it was saved in and a case the values its
    // cells show: read once, before the type's handler may empty them.
    const bool history = from == frame::RestoredFrom::History;
    results_.takeSaved(calc().restoredSection(from), history);
    runCheckedTypeHandler();
    if (from == frame::RestoredFrom::FormInfo) {
        ClearResults();
    } else if (showing_) {
        // A case handed over by the history browser: its saved results are
        // shown as they are, without charts.
        SetResultValid(true);
    } else {
        // A case opened here is calculated again.
        ClearResults();
        sbtnCalcClick();
    }
}

void TfrmNewCalcAirBlowNozzle::calcShown(bool) { showing_ = false; }

frame::HistoryExtras TfrmNewCalcAirBlowNozzle::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.keyLines = results_.savedLines(true);
    return extras;
}

QStringList TfrmNewCalcAirBlowNozzle::calcFormInfoKeyLines() { return results_.savedLines(false); }

// ============================================================== the inputs

void TfrmNewCalcAirBlowNozzle::SetResultValid(bool valid) {
    if (valid_)
        valid_->SetResultValid(valid);
}

void TfrmNewCalcAirBlowNozzle::typeChanged(bool pipe) {
    SetResultValid(false);
    support::LoadLibraryPicture(img1, *dbImg1, pipe ? kPipePicture : kSingleHolePicture);
    if (!units())
        return;
    // A single hole has no pipe: the length waits in its item, as typed or
    // shown, and comes back as it was, never rewritten.
    units()->SetItemEnabled(item::PipeLength, pipe, false);
}

void TfrmNewCalcAirBlowNozzle::rbtnType1Click() { typeChanged(false); }
void TfrmNewCalcAirBlowNozzle::rbtnType2Click() { typeChanged(true); }

void TfrmNewCalcAirBlowNozzle::runCheckedTypeHandler() {
    if (rbtnType2->checked())
        rbtnType2Click();
    else
        rbtnType1Click();
}

void TfrmNewCalcAirBlowNozzle::ComboBox1Change() { SetResultValid(false); }

// ============================================================ calculation

void TfrmNewCalcAirBlowNozzle::sbtnCalcClick() {
    if (!dm() || !calc().takeInputs())
        return;
    for (ui::TXYChart* c : {ChartP1, ChartV1, ChartPB1, ChartVB1})
        c->clearAllSeries();

    TAirblowSenteiInRec in{};
    in.NozzleType = rbtnType1->checked() ? 0 : 1;
    in.CriticalRatio = support::GetFixParam(dm()->ADOQTemp1, QStringLiteral("AIRBLOW_B")).toDouble();
    in.AirTemp = support::GetFixParam(dm()->ADOQTemp1, QStringLiteral("AIRBLOW_T")).toDouble();
    in.Diameter = units()->BaseValueOf(item::Diameter);
    in.PipeLength = units()->BaseValueOf(item::PipeLength);
    in.InletPress = units()->BaseValueOf(item::InletPress);
    in.Distance = units()->BaseValueOf(item::Distance);
    in.TargetPress = units()->BaseValueOf(item::TargetPress);
    if (!DistanceRatioAllowed(in.Distance, in.Diameter)) {
        calc().messageText(lblDistance->caption() + u'/' + lblNozzleDiameter->caption() + QStringLiteral("<=500"),
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (jet_.run(in) != 0) {
        // No message; shown results never belong to a failed calculation.
        SetResultValid(false);
        return;
    }
    SetResultValid(true);
    nbMain->setPageIndex(1);
    showCharts();
    fillGrids();
}

void TfrmNewCalcAirBlowNozzle::showCharts() {
    const TAirblowSenteiOutRec& out = jet_.out();
    struct Axial {
        ui::TXYChart* chart;
        bool velocity;
    };
    for (const Axial& a : {Axial{ChartP1, false}, Axial{ChartV1, true}}) {
        const AxialChart c = BuildAxialChart(out, a.velocity);
        a.chart->setPoints(0, c.curve);
        a.chart->setPoints(1, c.sections);
        a.chart->setAxisRange(ui::TChartAxisSide::Left, c.left.min, c.left.max, c.left.step);
        a.chart->setAxisRange(ui::TChartAxisSide::Bottom, c.bottom.min, c.bottom.max, c.bottom.step);
    }
    for (const Axial& a : {Axial{ChartPB1, false}, Axial{ChartVB1, true}}) {
        const ProfileChart c = BuildProfileChart(out, a.velocity);
        for (int s = 0; s < profile::SeriesCount; ++s)
            a.chart->setPoints(s, c.series[static_cast<size_t>(s)]);
        a.chart->setAxisRange(ui::TChartAxisSide::Bottom, c.bottom.min, c.bottom.max, c.bottom.step);
        a.chart->setAxisRange(ui::TChartAxisSide::Left, c.left.min, c.left.max, c.left.step);
        (a.velocity ? jet_.res().velDiameter : jet_.res().pressDiameter) = c.diameters;
    }
    // The two charts of a column show the same distances at the same places.
    ui::AlignPlotAreas({ChartP1, ChartPB1});
    ui::AlignPlotAreas({ChartV1, ChartVB1});
}

void TfrmNewCalcAirBlowNozzle::fillGrids() {
    const TResData& r = jet_.res();
    auto sections = [](const std::array<double, 3>& v) {
        return std::vector<std::optional<double>>{v[0], v[1], v[2]};
    };
    results_.setValues(0, sections(r.dist));
    results_.setValues(1, sections(r.press));
    results_.setValues(2, sections(r.vel));
    results_.setValues(3, sections(r.pressDiameter));
    results_.setValues(kConsumptionEntry, {r.consumption});
}

void TfrmNewCalcAirBlowNozzle::ClearResults() { results_.clear(); }

void TfrmNewCalcAirBlowNozzle::sgResult1MouseDown(int x, int y) {
    // Units are offered only for results that belong to the inputs.
    if (resultValid())
        results_.press(sgResult1, x, y);
}

void TfrmNewCalcAirBlowNozzle::sgResult3MouseDown(int x, int y) {
    if (resultValid())
        results_.press(sgResult3, x, y);
}

// ================================================================ painting

namespace {

// Results: black on yellow, right-aligned, 2 pixels inside.
void ValueCell(QPainter& canvas, const QRect& rect, const QString& text) {
    canvas.fillRect(rect, Qt::yellow);
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Headings: button face inside a white left and top edge, centred (the
// headings' row too: 7 pixels from the top would cut the taller fonts).
void HeadingCell(QPainter& canvas, const QRect& rect, const QString& text) {
    canvas.fillRect(rect, Qt::white);
    const QRect inner = rect.adjusted(1, 1, 0, 0);
    canvas.fillRect(inner, ui::ToQColor(ui::clBtnFace));
    canvas.setPen(Qt::black);
    canvas.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

void TfrmNewCalcAirBlowNozzle::drawSectionCell(int col, int row, const QRect& rect, QPainter& canvas) {
    canvas.setFont(sgResult1->font());
    const QString text = sgResult1->cells(col, row);
    if (row >= kFirstSectionRow && col >= 1)
        ValueCell(canvas, rect, text);
    else
        HeadingCell(canvas, rect, text);
}

void TfrmNewCalcAirBlowNozzle::drawConsumptionCell(int col, int row, const QRect& rect, QPainter& canvas) {
    canvas.setFont(sgResult3->font());
    const QString text = sgResult3->cells(col, row);
    if (col >= 1)
        ValueCell(canvas, rect, text);
    else
        HeadingCell(canvas, rect, text);
}

// ================================================================= report

BlowReportTexts TfrmNewCalcAirBlowNozzle::reportTexts() const {
    BlowReportTexts t;
    t.pageTitle = labMainTitle->caption();
    t.modelName = lblSubTitle->caption();
    t.inputs[0] = {lblType->caption(), (rbtnType2->checked() ? rbtnType2 : rbtnType1)->caption(), QString()};
    t.inputs[1] = {lblNozzleInPress->caption(), ComboBox1->text(), Label8->caption()};
    t.inputs[2] = {lblNozzleDiameter->caption(), ComboBox2->text(), Label9->caption()};
    if (ComboBox3->isEnabled())
        t.inputs[kPipeLengthRow] = {lblPipeLength->caption(), ComboBox3->text(), Label10->caption()};
    t.inputs[4] = {lblDistance->caption(), ComboBox4->text(), Label12->caption()};
    // Each column's heading names its unit, as the grid's unit row does.
    const frame::ResultValues& v = results_.values();
    for (int c = 0; c < 4; ++c) {
        const size_t C = static_cast<size_t>(c);
        t.results[0][C] = sgResult1->cells(c, 0) + u'[' + v.at(c).unitName + u']';
        for (int s = 0; s < 3; ++s)
            t.results[static_cast<size_t>(s + 1)][C] = v.text(c, static_cast<size_t>(s));
    }
    t.consumption = {sgResult3->cells(0, 0), v.text(kConsumptionEntry, 0), v.at(kConsumptionEntry).unitName};
    t.version = labVersion->caption();
    return t;
}

std::array<QImage, 4> TfrmNewCalcAirBlowNozzle::chartPictures(const QSize& size, qreal scale) const {
    std::array<QImage, 4> pictures;
    const std::array<ui::TXYChart*, 4> charts{ChartP1, ChartV1, ChartPB1, ChartVB1};
    for (size_t i = 0; i < charts.size(); ++i)
        pictures[i] = charts[i]->picture(size, scale).toImage();
    return pictures;
}

void TfrmNewCalcAirBlowNozzle::skbtnPrintClick() { ShowPrintDialog(*this); }

}  // namespace vrx::blow
