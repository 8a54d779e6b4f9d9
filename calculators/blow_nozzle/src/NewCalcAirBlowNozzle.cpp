// The air-blow nozzle window: its steps in the calculator lifecycle, the
// nozzle type, the calculation with its charts and grids, the units of the
// result columns and the painting of the grids.
#include "NewCalcAirBlowNozzle.h"

#include "BlowNozzleRules.h"
#include "BlowPrint.h"
#include "UFunc.h"
#include "UnitControl.h"
#include "Version.h"
#include "os/NumberText.h"

#include <QCursor>
#include <QPainter>

namespace vrx::blow {

TfrmNewCalcAirBlowNozzle* frmNewCalcAirBlowNozzle = nullptr;

namespace {

using frame::TUnitControl;

double BaseValue(int item) {
    const frame::TMyItem* e = TUnitControl::Item(item);
    return e ? e->BaseValue : 0.0;
}

// Row 1 of the section grid holds the units; rows 2 to 4 the sections.
constexpr int kUnitRow = 1, kFirstSectionRow = 2;

}  // namespace

TfrmNewCalcAirBlowNozzle::~TfrmNewCalcAirBlowNozzle() {
    if (frmNewCalcAirBlowNozzle == this)
        frmNewCalcAirBlowNozzle = nullptr;
}

support::TDM* TfrmNewCalcAirBlowNozzle::dm() const { return static_cast<support::TDM*>(frame::DataModule()); }

// ================================================================ lifecycle

std::unique_ptr<frame::TVrxDataModule> TfrmNewCalcAirBlowNozzle::calcDataModule() {
    // Vrx.mdb, or the English-only database without System.ini.
    return std::make_unique<support::TDM>();
}

void TfrmNewCalcAirBlowNozzle::calcCreated() {
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    // The units of the result columns, first those the engine gives.
    auto& others = frame::OtherMyItems();
    others.assign(kResultUnitCount, frame::TOtherMyItem{});
    for (int i = 0; i < kResultUnitCount; ++i) {
        const ResultUnit& u = kResultUnits[static_cast<size_t>(i)];
        frame::TOtherMyItem& o = others[static_cast<size_t>(i)];
        o.Category = u.category;
        o.BaseUnit = o.CalcUnit = o.EnteredUnit = o.DisplayUnit = u.calcUnit;
        o.Name = o.UnitName = QString::fromLatin1(u.unitName);
        o.Values.assign(static_cast<size_t>(u.values), 0.0);
        o.DisplayValues.assign(static_cast<size_t>(u.values), 0.0);
    }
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
    const std::array<ui::TLabel*, 4> units{mm, mpa, ms, mm};
    for (int c = 0; c < 4; ++c) {
        sgResult1->setCells(c, 0, headings[static_cast<size_t>(c)]->caption());
        sgResult1->setCells(c, kUnitRow, units[static_cast<size_t>(c)]->caption());
    }
    sgResult3->setCells(0, 0, sgResult3Left->caption());
    sgResult3->setCells(2, 0, dm3->caption());
    // The entries are named as their cells.
    for (int i = 0; i < kResultUnitCount; ++i)
        if (frame::TOtherMyItem* o = TUnitControl::OtherItem(i))
            o->Name = o->UnitName = unitCell(i);
    ClearResults();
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
    runCheckedTypeHandler();
    adoptShownUnits();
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

// ============================================================== the inputs

void TfrmNewCalcAirBlowNozzle::SetResultValid(bool valid) {
    if (valid_)
        valid_->SetResultValid(valid);
}

void TfrmNewCalcAirBlowNozzle::typeChanged(bool pipe) {
    SetResultValid(false);
    support::LoadLibraryPicture(img1, *dbImg1, pipe ? kPipePicture : kSingleHolePicture);
    if (units())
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
    if (!units() || !dm() || !calc().checkInputs())
        return;
    units()->InputsToBase();
    for (ui::TXYChart* c : {ChartP1, ChartV1, ChartPB1, ChartVB1})
        c->clearAllSeries();

    TAirblowSenteiInRec in{};
    in.NozzleType = rbtnType1->checked() ? 0 : 1;
    in.CriticalRatio = support::GetFixParam(dm()->ADOQTemp1, QStringLiteral("AIRBLOW_B")).toDouble();
    in.AirTemp = support::GetFixParam(dm()->ADOQTemp1, QStringLiteral("AIRBLOW_T")).toDouble();
    in.Diameter = BaseValue(item::Diameter);
    in.PipeLength = BaseValue(item::PipeLength);
    in.InletPress = BaseValue(item::InletPress);
    in.Distance = BaseValue(item::Distance);
    in.TargetPress = BaseValue(item::TargetPress);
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
    ReapplyResultUnits();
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
    for (int s = 0; s < 3; ++s) {
        const size_t S = static_cast<size_t>(s);
        const int row = kFirstSectionRow + s;
        sgResult1->setCells(0, row, SectionText(r.dist[S]));
        sgResult1->setCells(1, row, SectionText(r.press[S]));
        sgResult1->setCells(2, row, SectionText(r.vel[S]));
        sgResult1->setCells(3, row, r.pressDiameter[S]);
    }
    sgResult3->setCells(1, 0, SectionText(r.consumption));
}

void TfrmNewCalcAirBlowNozzle::ClearResults() {
    for (int c = 0; c < 4; ++c)
        for (int row = kFirstSectionRow; row < kFirstSectionRow + 3; ++row)
            sgResult1->setCells(c, row, QString());
    sgResult3->setCells(1, 0, QString());
}

// =========================================================== result units

QString TfrmNewCalcAirBlowNozzle::unitCell(int entry) const {
    return entry == kConsumptionEntry ? sgResult3->cells(2, 0) : sgResult1->cells(entry, kUnitRow);
}

void TfrmNewCalcAirBlowNozzle::setUnitCell(int entry, const QString& name) {
    if (entry == kConsumptionEntry)
        sgResult3->setCells(2, 0, name);
    else
        sgResult1->setCells(entry, kUnitRow, name);
}

std::vector<double> TfrmNewCalcAirBlowNozzle::shownValues(int entry) const {
    std::vector<double> values;
    auto read = [&values](const QString& text) {
        double v = 0;
        values.push_back(os::TryStrToFloat(text, v) ? v : 0.0);
    };
    if (entry == kConsumptionEntry)
        read(sgResult3->cells(1, 0));
    else
        for (int row = kFirstSectionRow; row < kFirstSectionRow + 3; ++row)
            read(sgResult1->cells(entry, row));
    return values;
}

void TfrmNewCalcAirBlowNozzle::ShowResultColumn(int entry) {
    const frame::TOtherMyItem* o = TUnitControl::OtherItem(entry);
    if (!o)
        return;
    setUnitCell(entry, o->UnitName);
    auto text = [o](size_t i) { return i < o->DisplayValues.size() ? os::FloatToStr(o->DisplayValues[i]) : QString(); };
    if (entry == kConsumptionEntry) {
        sgResult3->setCells(1, 0, text(0));
        return;
    }
    for (int s = 0; s < 3; ++s)
        sgResult1->setCells(entry, kFirstSectionRow + s, text(static_cast<size_t>(s)));
}

void TfrmNewCalcAirBlowNozzle::ReapplyResultUnits() {
    // The values were just shown in the engine's units: each column the user
    // switched to another unit is converted into it again.
    if (!units())
        return;
    for (int i = 0; i < kResultUnitCount; ++i) {
        frame::TOtherMyItem* o = TUnitControl::OtherItem(i);
        if (!o || o->CalcUnit == o->BaseUnit)
            continue;
        o->Values = shownValues(i);
        o->EnteredUnit = o->BaseUnit;
        o->DisplayUnit = o->CalcUnit;
        units()->ConvertSeries(*o);
        ShowResultColumn(i);
    }
}

void TfrmNewCalcAirBlowNozzle::adoptShownUnits() {
    if (!units() || !dm())
        return;
    for (int i = 0; i < kResultUnitCount; ++i) {
        frame::TOtherMyItem* o = TUnitControl::OtherItem(i);
        if (!o)
            continue;
        QStringList names;
        units()->GetUnitNames(names, 0, o->Category, dm()->ADOQTemp1, false);
        const int unit = UnitNumberOfName(names, unitCell(i));
        o->CalcUnit = unit >= 0 ? unit : o->BaseUnit;
        o->UnitName = unit >= 0 ? names.at(unit) : names.value(o->BaseUnit, o->Name);
        setUnitCell(i, o->UnitName);
    }
}

void TfrmNewCalcAirBlowNozzle::openUnitMenu(int entry) {
    frame::TOtherMyItem* o = TUnitControl::OtherItem(entry);
    if (!o || !units() || !dm())
        return;
    units()->SelectOtherItem(entry);
    o->Values = shownValues(entry);
    if (!units()->BuildUnitMenu(*popShellMenu, 0, o->Category, dm()->ADOQTemp1, false))
        return;
    for (ui::TMenuItem* m : popShellMenu->items())
        m->OnClick = [this](ui::Component* s) { UnitMenuClick(s); };
    const QPoint at = QCursor::pos();
    popShellMenu->popup(at.x(), at.y());
}

void TfrmNewCalcAirBlowNozzle::sgResult1MouseDown(int x, int y) {
    if (!resultValid() || sgResult1->rowAt(y) != kUnitRow)
        return;
    const int col = sgResult1->columnAt(x);
    if (col >= 0 && col < 4)
        openUnitMenu(col);
}

void TfrmNewCalcAirBlowNozzle::sgResult3MouseDown(int x, int y) {
    if (resultValid() && sgResult3->rowAt(y) == 0 && sgResult3->columnAt(x) == 2)
        openUnitMenu(kConsumptionEntry);
}

void TfrmNewCalcAirBlowNozzle::UnitMenuClick(ui::Component* sender) {
    if (!units() || !sender)
        return;
    for (int i = 0; i < kResultUnitCount; ++i) {
        frame::TOtherMyItem* o = TUnitControl::OtherItem(i);
        if (!o || !o->Selected)
            continue;
        int unit = 0;
        if (!os::TryStrToInt(frame::GetToken(sender->name(), QStringLiteral("_"), 2), unit))
            return;
        o->EnteredUnit = o->CalcUnit;
        o->DisplayUnit = unit;
        units()->ConvertSeries(*o);
        o->CalcUnit = unit;
        o->UnitName = sender->caption();
        ShowResultColumn(i);
        return;
    }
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
    for (int c = 0; c < 4; ++c) {
        const size_t C = static_cast<size_t>(c);
        t.results[0][C] = sgResult1->cells(c, 0);
        for (int s = 0; s < 3; ++s)
            t.results[static_cast<size_t>(s + 1)][C] = sgResult1->cells(c, kFirstSectionRow + s);
    }
    t.consumption = {sgResult3->cells(0, 0), sgResult3->cells(1, 0), sgResult3->cells(2, 0)};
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
