#pragma once
// One calculation of the tank: the engine record with the five curves it
// owns, and the view point read off the curves (a view time: the pressure
// of every curve then; a view pressure: the time every curve reaches it).
#include "ChargeRules.h"

#include "tolvex/DynArray.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace vrx::charge {

// The curves of the last calculation, each `count` points long.
struct Curves {
    const double* time = nullptr;
    const double* iso = nullptr;
    const double* adia = nullptr;
    const double* isoB = nullptr;
    const double* adiaB = nullptr;
    int count = 0;
};

class TankCase {
public:
    TankCase();
    TankCase(const TankCase&) = delete;
    TankCase& operator=(const TankCase&) = delete;

    TTankInOutInRec& record() { return record_; }
    const TTankInOutInRec& record() const { return record_; }
    // The twenty results back to 0.
    void clearResults();
    // kStepCount steps: every curve emptied and sized, the engine called;
    // its status (0: done).
    int32_t run();
    // The view fields and the caller's reserved field back to 0.
    void clearView();
    Curves curves() const;

private:
    TTankInOutInRec record_{};
    tolvex::TDynArrayF64 time_, iso_, adia_, isoB_, adiaB_;
};

// The first index i at which the curve has passed `target` from sample i
// to sample i + 1, at a resolution of 1e-5 (rising: the first sample past
// it by more than that; falling: the first below it; a flat stretch is
// always taken); -1 when there is none or the target lies outside the
// curve's values by more than the resolution.
int FindCrossingIndex(const double* values, int count, double target);

// What a view point shows: for each view-grid row its time and pressure,
// and the markers. A cell not `written` keeps what it showed; one written
// without a value is emptied.
struct ViewPoint {
    struct Cell {
        bool written = false;
        std::optional<double> value;
        void set(std::optional<double> v) { written = true, value = v; }
    };
    struct Row {
        Cell time, pressure;
    };
    std::vector<Row> rows;
    std::vector<QPointF> markers;
};
// `timeSet` false: each adiabatic curve is viewed at its own end time.
ViewPoint ReadViewPoint(Mode mode, const TTankInOutInRec& record, const Curves& curves, bool byPressure,
                        bool timeSet);

}  // namespace vrx::charge
