/*
 * Drives the view-point strip under the tank charge chart: the user picks a time or a pressure,
 * each curve's value there fills a small grid, and matching points are drawn as a marker series.
 * The window calls windowShowing when shown, then prepareRows with each new result, then restart.
 * The two buttons ask for a value through the shared input dialog, write it into the TankCase
 * record and call update. update takes everything from ReadViewPoint, so the grid texts, the kept
 * values and the chart marks come from one reading.
 */
#include "ChargeViewPoint.h"

#include "calc/CalculatorWindow.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "ParamInput.h"
#include "print/ReportPrintDialog.h"
#include "TankCase.h"
#include "units/UnitControl.h"

namespace vrx::charge {

namespace {

using namespace frame::layout;

// The chart series that holds only the view-point marks; update clears and refills it each time.
constexpr int kMarkerSeries = 4;

}  // namespace

ChargeViewPoint::ChargeViewPoint(QWidget* page, frame::CalculatorCore& core, TankCase& tank, ui::TXYChart& chart,
                                 std::function<QString(const char*)> caption)
    : core_(core), tank_(tank), chart_(chart), caption_(std::move(caption)) {
    // The bar over the time and pressure columns, and the grid.
    PlTime = Panel(page, "PlTime", {8 + 166, 368, 144, 24}, colour::Panel, ui::TBevelCut::bvRaised);
    PlTime->setTag(800150041);
    PlTime->setCaption(Q("Time"));
    BtnTime = Button(page, "BtnTime", 0, Q("..."), 8 + 166 + 144, 368, 22, 24);
    PlPressure = Panel(page, "PlPressure", {8 + 332, 368, 144, 24}, colour::Panel, ui::TBevelCut::bvRaised);
    PlPressure->setTag(800150042);
    PlPressure->setCaption(Q("Pressure"));
    BtnPressure = Button(page, "BtnPressure", 0, Q("..."), 8 + 332 + 144, 368, 22, 24);
    BtnTime->OnClick = [this](ui::Component*) { BtnTimeClick(); };
    BtnPressure->OnClick = [this](ui::Component*) { BtnPressureClick(); };
    SGViewPoint = Grid(page, "SGViewPoint", {8, 394, 500, 2 * 20 + 2}, 3, 2, 0, {166, 166, 166});
    SGViewPoint->setFixedCols(0);
    // Disabled, the grid only shows values; the buttons above it are the way to change the view.
    SGViewPoint->qwidget()->setEnabled(false);
    SGViewPoint->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                 ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        if (col == 0)
            frame::DrawGridTitleCell(grid, col, row, rect, p, st, Qt::AlignHCenter);
        else
            frame::DrawGridCell(grid, col, row, rect, p, st, Qt::AlignRight);
    };
}

void ChargeViewPoint::windowShowing() {
    byPressure_ = false;
    relayout_ = true;
}

void ChargeViewPoint::prepareRows(Mode mode) {
    mode_ = mode;
    // Without relayout the titles and old texts stay, but values_ is still reset below, so
    // askValue cannot reuse a value from an earlier result.
    if (relayout_) {
        const std::vector<const char*> titles = ViewRowCaptions(mode);
        SGViewPoint->setRowCount(static_cast<int>(titles.size()));
        for (int r = 0; r < SGViewPoint->rowCount(); ++r) {
            SGViewPoint->setCells(0, r, caption_(titles[static_cast<size_t>(r)]));
            SGViewPoint->setCells(1, r, QString());
            SGViewPoint->setCells(2, r, QString());
        }
    }
    values_.assign(static_cast<size_t>(SGViewPoint->rowCount()), {});
    // The height is set before FitRowsToTexts, which may then grow rows for long titles within
    // kRoom.
    SGViewPoint->setHeight(SGViewPoint->defaultRowHeight() * SGViewPoint->rowCount() + 2);
    // A title longer than its cell ("Изотермический процесс") takes two
    // lines; the grid grows down into the page's free room.
    constexpr int kRoom = 200;
    frame::FitRowsToTexts(*SGViewPoint, kRoom);
}

void ChargeViewPoint::restart() {
    byPressure_ = false;
    update();
    // Only the cycle hides the pressure button.
    placeBar(mode_ != Mode::ChargeDischarge);
}

void ChargeViewPoint::update() {
    chart_.clearSeries(kMarkerSeries);
    const ViewPoint v = ReadViewPoint(mode_, tank_.record(), tank_.curves(), byPressure_, timeSet_);
    // Bounded by both the reading and the grid, so extra rows in a reading are dropped. Cells not
    // marked written keep their earlier text and kept value.
    for (int r = 0; r < static_cast<int>(v.rows.size()) && r < SGViewPoint->rowCount(); ++r) {
        const ViewPoint::Cell* cells[2] = {&v.rows[static_cast<size_t>(r)].time,
                                           &v.rows[static_cast<size_t>(r)].pressure};
        for (int c = 0; c < 2; ++c) {
            if (!cells[c]->written)
                continue;
            const std::optional<double> value = cells[c]->value;
            SGViewPoint->setCells(c + 1, r, value ? ResultText(*value) : QString());
            if (static_cast<size_t>(r) < values_.size())
                values_[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
        }
    }
    for (const QPointF& m : v.markers)
        chart_.addPoint(kMarkerSeries, m.x(), m.y());
}

void ChargeViewPoint::placeBar(bool pressureButton) {
    // No view by pressure in the cycle: its panel takes the button's place.
    BtnPressure->setVisible(pressureButton);
    // In the cycle the panel widens by the hidden button's width, 144 + 22 = 166, filling its
    // whole column.
    PlPressure->setWidth(pressureButton ? 144 : 144 + BtnPressure->width());
}

bool ChargeViewPoint::askValue(bool pressure, double& value) {
    // One dialog per library, kept between showings.
    TParamInputForm1_6& d = frame::KeptUntilExit<TParamInputForm1_6>();
    d.setTitle(caption_(pressure ? "LblInputPressure" : "LblInputTtime"));
    d.LblParamName->setCaption(pressure ? PlPressure->caption() : PlTime->caption());
    d.LblUnit->setCaption(pressure ? pressureUnit_ : timeUnit_);
    d.EdtParamValue->setTag(pressure ? 42 : 41);
    // The prompt starts with row 0's shown text for the chosen quantity.
    const QString shown = SGViewPoint->cells(pressure ? 2 : 1, 0);
    d.EdtParamValue->setText(shown);
    frame::TUnitControl* units = core_.units();
    if (!d.ask(value, units ? units->InvalidNumberText : QString(),
               [this](const QString& text) { core_.messageText(text, ui::TMsgDlgType::mtWarning, ui::mbOK); }))
        return false;
    // The row's own value when its text was taken as shown.
    if (d.EdtParamValue->getText().trimmed() == shown.trimmed() && !values_.empty())
        if (const std::optional<double> kept = values_[0][pressure ? 1 : 0])
            value = *kept;
    return true;
}

void ChargeViewPoint::BtnTimeClick() {
    double value = 0;
    if (!askValue(false, value))
        return;
    // timeSet_ makes this time hold for every curve in the next reading.
    tank_.record().ViewTime = value;
    byPressure_ = false;
    timeSet_ = true;
    update();
}

void ChargeViewPoint::BtnPressureClick() {
    double value = 0;
    if (!askValue(true, value))
        return;
    // Both view pressure fields get the one value.
    tank_.record().ViewPress1 = tank_.record().ViewPress2 = value;
    byPressure_ = true;
    update();
}

}  // namespace vrx::charge
