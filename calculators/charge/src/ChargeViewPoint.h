#pragma once
// The view point of the tank charge result page: the time or the pressure
// the user asks for (PlTime and PlPressure with their buttons), the
// curves' values there (SGViewPoint) and grey marks on the chart.
#include "ChargeRules.h"
#include "chart/XYChart.h"
#include "ui/Controls.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::charge {

class TankCase;

class ChargeViewPoint {
public:
    // `caption` reads a caption of the window's controls.
    ChargeViewPoint(QWidget* page, frame::CalculatorCore& core, TankCase& tank, ui::TXYChart& chart,
                    std::function<QString(const char*)> caption);

    ui::TPanel *PlTime, *PlPressure;
    ui::TButton *BtnTime, *BtnPressure;
    ui::TStringGrid* SGViewPoint;

    // Showing the window: the view by time, the rows laid out anew with
    // the next results.
    void windowShowing();
    // Whether the rows are laid out anew with the next results (a replayed
    // history case keeps them).
    void setRelayout(bool relayout) { relayout_ = relayout; }
    // Whether the view time holds for every curve (see FirstViewTimeSet).
    void setTimeSet(bool set) { timeSet_ = set; }
    // New results of `mode`: the rows, emptied (titled when laid out anew),
    // each as tall as its title needs.
    void prepareRows(Mode mode);
    // The names of the view's units (MPa gauge, s) in the window's language.
    void setUnitNames(const QString& pressure, const QString& time) {
        pressureUnit_ = pressure;
        timeUnit_ = time;
    }
    // The view at the record's first view time, by time.
    void restart();

    void BtnTimeClick();
    void BtnPressureClick();

private:
    frame::CalculatorCore& core_;
    TankCase& tank_;
    ui::TXYChart& chart_;
    std::function<QString(const char*)> caption_;
    Mode mode_ = Mode::Charge;
    bool byPressure_ = false;
    bool timeSet_ = false;
    bool relayout_ = true;
    QString pressureUnit_ = QStringLiteral("MPa(G)"), timeUnit_ = QStringLiteral("s");
    // The time and pressure of each row as shown (none: empty).
    std::vector<std::array<std::optional<double>, 2>> values_;

    void update();
    void placeBar(bool pressureButton);
    bool askValue(bool pressure, double& value);
};

}  // namespace vrx::charge
