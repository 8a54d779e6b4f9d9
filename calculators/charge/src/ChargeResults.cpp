// The result page of the tank charge window: the chart, the input summary,
// the result grid with its row units, and the view point.
#include "ChargeCaclForm.h"

#include "MainDB.h"
#include "ParamInput.h"
#include "ReportPrintDialog.h"
#include "UFunc.h"
#include "UnitControl.h"
#include "Version.h"
#include "os/NumberText.h"

#include <QCursor>
#include <cmath>

namespace vrx::charge {

namespace {

using frame::TUnitControl;
using ui::TChartAxisSide;

constexpr int kMarkerSeries = 4;

QString InputText(ui::Component* c) {
    if (!c)
        return {};
    if (auto* e = qobject_cast<ui::TRichEdit*>(c->object()))
        return e->text();
    return c->caption();
}

}  // namespace

// ===================================================================== chart

void TChargeCaclForm::drawPressureChart() {
    const Curves c = tank_.curves();
    const bool twoTanks = calculatedMode_ == Mode::TankToTank;
    Chart1->setAxisTitle(TChartAxisSide::Left, captionOf("LblPressure"));
    Chart1->setAxisTitle(TChartAxisSide::Bottom, captionOf("LblTime"));
    if (c.count < 1)
        return;
    double least = c.iso[0], greatest = c.iso[0];
    const double* curves[4] = {c.iso, c.adia, c.isoB, c.adiaB};
    const int drawn = twoTanks ? 4 : 2;
    for (int s = 0; s < drawn; ++s) {
        QList<QPointF> points;
        points.reserve(c.count);
        for (int i = 0; i < c.count; ++i) {
            points.append(QPointF(c.time[i], curves[s][i]));
            least = std::min(least, curves[s][i]);
            greatest = std::max(greatest, curves[s][i]);
        }
        Chart1->setPoints(s, points);
    }
    const std::vector<const char*> names = LegendCaptions(calculatedMode_);
    for (int s = 0; s < 4; ++s) {
        if (s < static_cast<int>(names.size()))
            Chart1->setSeriesName(s, captionOf(names[static_cast<size_t>(s)]));
        Chart1->setSeriesInLegend(s, s < drawn);
    }
    const AxisRange p = PressureAxisRange(least, greatest);
    Chart1->setAxisRange(TChartAxisSide::Left, p.min, p.max, TickStep(p));
    const AxisRange t = TimeAxisRange(c.time[c.count - 1]);
    Chart1->setAxisRange(TChartAxisSide::Bottom, t.min, t.max, TickStep(t));
}

QImage TChargeCaclForm::chartPicture(const QSize& size, qreal scale) {
    return Chart1->picture(size, scale).toImage();
}

// ============================================================ input summary

void TChargeCaclForm::fillInputSummary() {
    const bool big = frame::ReadBigFont() == 1;
    const int widths[3] = {big ? 205 : 165, big ? 100 : 150, big ? 160 : 150};
    for (int c = 0; c < 3; ++c)
        StringGridInput->setColWidths(c, widths[c]);
    for (int r = 0; r < StringGridInput->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput->setCells(c, r, QString());
    int row = 0;
    for (const SummaryRow& s : SummaryRows(calculatedMode_, calculated_)) {
        if (row >= StringGridInput->rowCount())
            break;
        StringGridInput->setCells(0, row, InputText(findComponent(s.caption)));
        if (s.section) {
            StringGridInput->setCells(1, row, TitleRowMarker());
            StringGridInput->setCells(2, row, TitleRowMarker());
        } else {
            StringGridInput->setCells(1, row, InputText(findComponent(s.edit)));
            if (!s.unit.isEmpty())
                StringGridInput->setCells(2, row, InputText(findComponent(s.unit)));
        }
        ++row;
    }
}

// ============================================================== result grid

void TChargeCaclForm::fillResultGrid() {
    for (int r = 0; r < StringGridResult->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            StringGridResult->setCells(c, r, QString());
    SG_HeadResult->setCells(0, 0, captionOf("LblIsothermal"));
    SG_HeadResult->setCells(1, 0, captionOf("LblAdiabatic"));
    if (relayoutViewGrid_) {
        const std::vector<const char*> titles = ViewRowCaptions(calculatedMode_);
        SGViewPoint->setRowCount(static_cast<int>(titles.size()));
        for (int r = 0; r < SGViewPoint->rowCount(); ++r) {
            SGViewPoint->setCells(0, r, captionOf(titles[static_cast<size_t>(r)]));
            SGViewPoint->setCells(1, r, QString());
            SGViewPoint->setCells(2, r, QString());
        }
    }
    SGViewPoint->setHeight(SGViewPoint->defaultRowHeight() * SGViewPoint->rowCount() + 2);

    const std::vector<ResultRow> rows = ResultRows(calculatedMode_, calculated_.exhaustByC);
    StringGridResult->setRowCount(static_cast<int>(rows.size()));
    StringGridResult->setHeight(StringGridResult->defaultRowHeight() * StringGridResult->rowCount() +
                                StringGridResult->rowCount() + 2);
    const TTankInOutInRec& rec = tank_.record();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ResultRow& row = rows[static_cast<size_t>(r)];
        StringGridResult->setCells(0, r, captionOf(row.caption));
        StringGridResult->setCells(1, r, Round3Text(row.iso(rec)));
        StringGridResult->setCells(2, r, Round3Text(row.adia(rec)));
        StringGridResult->setCells(3, r, row.pressure ? QStringLiteral("MPa") : QStringLiteral("s"));
    }
}

void TChargeCaclForm::showResultRow(int row) {
    const frame::TOtherMyItem* e = TUnitControl::OtherItem(row);
    if (!e || e->DisplayValues.size() < 2)
        return;
    StringGridResult->setCells(3, row, e->UnitName);
    StringGridResult->setCells(1, row, os::FloatToStr(e->DisplayValues[0]));
    StringGridResult->setCells(2, row, os::FloatToStr(e->DisplayValues[1]));
}

void TChargeCaclForm::reapplyResultUnits() {
    if (!units())
        return;
    for (int row = 0; row < StringGridResult->rowCount(); ++row) {
        frame::TOtherMyItem* e = TUnitControl::OtherItem(row);
        if (!e || !RowUnitSelectable(calculatedMode_, row) || e->CalcUnit == e->BaseUnit)
            continue;
        double iso = 0, adia = 0;
        if (!os::TryStrToFloat(StringGridResult->cells(1, row), iso) ||
            !os::TryStrToFloat(StringGridResult->cells(2, row), adia))
            continue;
        e->Values = {iso, adia};
        e->EnteredUnit = e->BaseUnit;
        e->DisplayUnit = e->CalcUnit;
        units()->ConvertSeries(*e);
        showResultRow(row);
    }
}

void TChargeCaclForm::StringGridResultMouseDown(int x, int y) {
    const int col = StringGridResult->columnAt(x), row = StringGridResult->rowAt(y);
    if (col != 3 || row < 0 || row > 3 || !RowUnitSelectable(calculatedMode_, row))
        return;
    const QRect cell = StringGridResult->visualRect(StringGridResult->model()->index(row, col));
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!cell.adjusted(1, 1, -1, -1).contains(x, y) || !units() || !dm)
        return;
    units()->SelectOtherItem(row);
    frame::TOtherMyItem* e = TUnitControl::OtherItem(row);
    if (!e)
        return;
    double iso = 0, adia = 0;
    os::TryStrToFloat(StringGridResult->cells(1, row), iso);
    os::TryStrToFloat(StringGridResult->cells(2, row), adia);
    e->Values = {iso, adia};
    if (!units()->BuildUnitMenu(*popShellMenu, 0, e->Category, dm->QryTemp2, false))
        return;
    for (ui::TMenuItem* m : popShellMenu->items())
        m->OnClick = [this](ui::Component* s) { ResultUnitMenuClick(s); };
    const QPoint at = QCursor::pos();
    popShellMenu->popup(at.x(), at.y());
}

void TChargeCaclForm::ResultUnitMenuClick(ui::Component* sender) {
    if (!units() || !sender)
        return;
    for (int row = 0; row < 4; ++row) {
        frame::TOtherMyItem* e = TUnitControl::OtherItem(row);
        if (!e || !e->Selected)
            continue;
        int unit = 0;
        if (!os::TryStrToInt(frame::GetToken(sender->name(), QStringLiteral("_"), 2), unit))
            return;
        e->EnteredUnit = e->CalcUnit;
        e->DisplayUnit = unit;
        units()->ConvertSeries(*e);
        e->CalcUnit = unit;
        e->UnitName = sender->caption();
        showResultRow(row);
        return;
    }
}

// =============================================================== view point

void TChargeCaclForm::updateViewPoint() {
    Chart1->clearSeries(kMarkerSeries);
    const ViewPoint v = ReadViewPoint(calculatedMode_, tank_.record(), tank_.curves(), viewByPressure_, viewTimeSet_);
    for (int r = 0; r < static_cast<int>(v.rows.size()) && r < SGViewPoint->rowCount(); ++r) {
        const ViewPoint::Row& cells = v.rows[static_cast<size_t>(r)];
        if (cells.time)
            SGViewPoint->setCells(1, r, *cells.time);
        if (cells.pressure)
            SGViewPoint->setCells(2, r, *cells.pressure);
    }
    for (const QPointF& m : v.markers)
        Chart1->addPoint(kMarkerSeries, m.x(), m.y());
}

void TChargeCaclForm::placeViewBar(bool pressureButton) {
    // No view by pressure in the cycle: its panel takes the button's place.
    BtnPressure->setVisible(pressureButton);
    PlPressure->setWidth(pressureButton ? 144 : 144 + BtnPressure->width());
}

bool TChargeCaclForm::askViewValue(bool pressure, double& value) {
    // One dialog per library, kept between showings.
    TParamInputForm1_6& d = frame::KeptUntilExit<TParamInputForm1_6>();
    d.setTitle(captionOf(pressure ? "LblInputPressure" : "LblInputTtime"));
    d.LblParamName->setCaption(pressure ? PlPressure->caption() : PlTime->caption());
    d.LblUnit->setCaption(pressure ? QStringLiteral("MPa") : QStringLiteral("s"));
    d.EdtParamValue->setTag(pressure ? 42 : 41);
    d.EdtParamValue->setText(SGViewPoint->cells(pressure ? 2 : 1, 0));
    return d.ask(value, units() ? units()->InvalidNumberText : QString(), [this](const QString& text) {
        calc().messageText(text, ui::TMsgDlgType::mtWarning, ui::mbOK);
    });
}

void TChargeCaclForm::BtnTimeClick() {
    double value = 0;
    if (!askViewValue(false, value))
        return;
    tank_.record().ViewTime = value;
    viewByPressure_ = false;
    viewTimeSet_ = true;
    updateViewPoint();
}

void TChargeCaclForm::BtnPressureClick() {
    double value = 0;
    if (!askViewValue(true, value))
        return;
    tank_.record().ViewPress1 = tank_.record().ViewPress2 = value;
    viewByPressure_ = true;
    updateViewPoint();
}

// ==================================================================== report

ResultSheet TChargeCaclForm::resultSheet() const {
    ResultSheet s;
    s.mode = calculatedMode_;
    s.supplyByC = calculated_.supplyByC;
    s.subTitle = lblSubTitle->caption();
    auto rows = [](const ui::TStringGrid* g, auto& out) {
        out.resize(static_cast<size_t>(g->rowCount()));
        for (int r = 0; r < g->rowCount(); ++r)
            for (size_t c = 0; c < out[static_cast<size_t>(r)].size(); ++c)
                out[static_cast<size_t>(r)][c] = g->cells(static_cast<int>(c), r);
    };
    rows(StringGridInput, s.inputRows);
    rows(StringGridResult, s.resultRows);
    rows(SGViewPoint, s.viewRows);
    s.resultHead = {SG_HeadResult->cells(0, 0), SG_HeadResult->cells(1, 0)};
    s.timeCaption = PlTime->caption();
    s.pressureCaption = PlPressure->caption();
    return s;
}

}  // namespace vrx::charge
