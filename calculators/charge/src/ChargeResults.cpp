// The result page of the tank charge window: the chart, the input summary,
// the result grid with its row units, and the view point.
#include "ChargeCaclForm.h"

#include "ParamInput.h"
#include "ReportPrintDialog.h"
#include "UnitControl.h"
#include "Version.h"

namespace vrx::charge {

namespace {

using ui::TChartAxisSide;

// The fifth chart series holds the view point's marks. updateViewPoint clears and refills it.
constexpr int kMarkerSeries = 4;

// A rich edit gives its text and any other control its caption. A null component gives an empty
// string.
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
    // Axis titles are set before the empty check. With no points, the curves already drawn stay as
    // they are.
    const Curves c = tank_.curves();
    const bool twoTanks = calculatedMode_ == Mode::TankToTank;
    Chart1->setAxisTitle(TChartAxisSide::Left, captionOf("LblPressure"));
    Chart1->setAxisTitle(TChartAxisSide::Bottom, captionOf("LblTime"));
    if (c.count < 1)
        return;
    // The pressure range covers every drawn curve: two for one tank, and all four, the second
    // tank's included, for tank to tank.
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
    // Only the series that LegendCaptions names get a name, and only drawn series appear in the
    // legend.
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
    // When ReadBigFont() returns 1, the widths become 205/100/160 instead of 165/150/150.
    const bool big = frame::ReadBigFont() == 1;
    const int widths[3] = {big ? 205 : 165, big ? 100 : 150, big ? 160 : 150};
    for (int c = 0; c < 3; ++c)
        StringGridInput->setColWidths(c, widths[c]);
    // The cells are emptied so that a shorter summary leaves no rows from the last one. Summary
    // rows beyond the grid's row count are dropped.
    for (int r = 0; r < StringGridInput->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput->setCells(c, r, QString());
    int row = 0;
    for (const SummaryRow& s : SummaryRows(calculatedMode_, calculated_)) {
        if (row >= StringGridInput->rowCount())
            break;
        StringGridInput->setCells(0, row, InputText(findComponent(s.caption)));
        // A section row carries TitleRowMarker in columns 1 and 2 in place of a value and unit.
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
    // When relayoutViewGrid_ is set, the view grid gets one row per caption for this mode, with
    // its values cleared. viewValues_ is reset in every case, one empty pair per view row.
    if (relayoutViewGrid_) {
        const std::vector<const char*> titles = ViewRowCaptions(calculatedMode_);
        SGViewPoint->setRowCount(static_cast<int>(titles.size()));
        for (int r = 0; r < SGViewPoint->rowCount(); ++r) {
            SGViewPoint->setCells(0, r, captionOf(titles[static_cast<size_t>(r)]));
            SGViewPoint->setCells(1, r, QString());
            SGViewPoint->setCells(2, r, QString());
        }
    }
    viewValues_.assign(static_cast<size_t>(SGViewPoint->rowCount()), {});
    SGViewPoint->setHeight(SGViewPoint->defaultRowHeight() * SGViewPoint->rowCount() + 2);

    const std::vector<ResultRow> rows = ResultRows(calculatedMode_, calculated_.exhaustByC);
    StringGridResult->setRowCount(static_cast<int>(rows.size()));
    // The height adds one pixel of rule per row, plus 2.
    StringGridResult->setHeight(StringGridResult->defaultRowHeight() * StringGridResult->rowCount() +
                                StringGridResult->rowCount() + 2);
    // One quantity per row, in row order: a pressure row shows the unit
    // chosen for it, a time row seconds without a choice.
    results_->removeAll();
    const TTankInOutInRec& rec = tank_.record();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ResultRow& row = rows[static_cast<size_t>(r)];
        frame::ResultQuantity q;
        q.decimals = kResultDecimals;
        if (row.pressure) {
            // rowUnits_ is indexed by the row number, so pressure rows must fall within its
            // entries.
            const RowUnit& u = rowUnits_[static_cast<size_t>(r)];
            q.category = kPressureCategory;
            q.baseUnit = kPressureUnit;
            q.unit = u.unit;
            q.unitName = u.name;
        } else {
            q.category = frame::kNoUnitChoiceCategory;
            // Time rows always show seconds and offer no unit choice.
            q.unitName = QStringLiteral("s");
        }
        q.values = {row.iso(rec), row.adia(rec)};
        results_->add(q, {{StringGridResult, 1, r}, {StringGridResult, 2, r}}, {StringGridResult, 3, r});
        StringGridResult->setCells(0, r, captionOf(row.caption));
    }
    results_->show();
}

void TChargeCaclForm::StringGridResultMouseDown(int x, int y) { results_->press(StringGridResult, x, y); }

// =============================================================== view point

void TChargeCaclForm::updateViewPoint() {
    // The old marks go first, so only this view point's marks are shown.
    Chart1->clearSeries(kMarkerSeries);
    const ViewPoint v = ReadViewPoint(calculatedMode_, tank_.record(), tank_.curves(), viewByPressure_, viewTimeSet_);
    for (int r = 0; r < static_cast<int>(v.rows.size()) && r < SGViewPoint->rowCount(); ++r) {
        const ViewPoint::Cell* cells[2] = {&v.rows[static_cast<size_t>(r)].time,
                                           &v.rows[static_cast<size_t>(r)].pressure};
        for (int c = 0; c < 2; ++c) {
            // Cells that ReadViewPoint did not write keep their text. A written cell with no value
            // is blanked.
            if (!cells[c]->written)
                continue;
            const std::optional<double> value = cells[c]->value;
            SGViewPoint->setCells(c + 1, r, value ? ResultText(*value) : QString());
            if (static_cast<size_t>(r) < viewValues_.size())
                viewValues_[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
        }
    }
    for (const QPointF& m : v.markers)
        Chart1->addPoint(kMarkerSeries, m.x(), m.y());
}

void TChargeCaclForm::placeViewBar(bool pressureButton) {
    // No view by pressure in the cycle: its panel takes the button's place.
    BtnPressure->setVisible(pressureButton);
    // In the cycle the button is hidden and the panel widens by the button's width, from 144 to
    // 144 + BtnPressure->width().
    PlPressure->setWidth(pressureButton ? 144 : 144 + BtnPressure->width());
}

bool TChargeCaclForm::askViewValue(bool pressure, double& value) {
    // One dialog per library, kept between showings.
    TParamInputForm1_6& d = frame::KeptUntilExit<TParamInputForm1_6>();
    d.setTitle(captionOf(pressure ? "LblInputPressure" : "LblInputTtime"));
    d.LblParamName->setCaption(pressure ? PlPressure->caption() : PlTime->caption());
    d.LblUnit->setCaption(pressure ? QStringLiteral("MPa") : QStringLiteral("s"));
    d.EdtParamValue->setTag(pressure ? 42 : 41);
    const QString shown = SGViewPoint->cells(pressure ? 2 : 1, 0);
    d.EdtParamValue->setText(shown);
    if (!d.ask(value, units() ? units()->InvalidNumberText : QString(),
               [this](const QString& text) { calc().messageText(text, ui::TMsgDlgType::mtWarning, ui::mbOK); }))
        return false;
    // The row's own value when its text was taken as shown.
    if (d.EdtParamValue->getText().trimmed() == shown.trimmed() && !viewValues_.empty())
        if (const std::optional<double> kept = viewValues_[0][pressure ? 1 : 0])
            value = *kept;
    return true;
}

void TChargeCaclForm::BtnTimeClick() {
    // The time entered is stored, the view switches to time, and viewTimeSet_ records that a time
    // was given.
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
    // Both tanks' view pressures take the same value, and viewTimeSet_ is left as it was.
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
    // Each output row is sized to its array's width, and the cells are copied as shown.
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
    // The view table's titles name the units its numbers are in.
    s.timeCaption = captionOf("LblTime");
    s.pressureCaption = captionOf("LblPressure");
    return s;
}

}  // namespace vrx::charge
