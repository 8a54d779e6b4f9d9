/*
 * Calls the tank engine on one record whose curve buffers this class owns, and reads a view point
 * off the curves the engine fills. run sizes the five arrays, points the record's curve fields at
 * them and only then calls GET_TANKINOUT. curves() hands out the same buffers, using the time
 * array's length as the count. ReadViewPoint either reads every curve at the first sample not
 * before the view time, or finds where each curve crosses a view pressure. It does the pressure
 * search through FindCrossingIndex, comparing values as integers in steps of 1e-5.
 */
#include "TankCase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vrx::charge {

namespace {

// trunc(v * 100000), clamped to what 64 bits hold.
int64_t Scaled(double v) {
    const double s = std::trunc(v * 100000.0);
    // NaN is the only value unequal to itself, so a NaN product maps to 0.
    if (!(s == s))
        return 0;
    // 9.2e18 lies just under the int64 maximum (about 9.22e18), so larger products saturate
    // instead of overflowing the cast.
    if (s >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (s <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(s);
}

// The adiabatic end time of the mode (the view of its adiabatic rows
// right after a calculation).
double AdiabaticEndTime(Mode mode, const TTankInOutInRec& r) {
    switch (mode) {
    case Mode::Charge: return r.ResAdiaTimeCharge;
    case Mode::Discharge: return r.ResAdiaTimeDischarge;
    case Mode::TankToTank: return r.ResAdiaTimeTank;
    case Mode::ChargeDischarge: break;
    }
    // The charge-and-discharge cycle has no single adiabatic end time, so it keeps the view time.
    return r.ViewTime;
}

}  // namespace

TankCase::TankCase() = default;

void TankCase::clearResults() {
    // The record is packed: its fields are assigned, never reached through
    // a pointer to double.
    TTankInOutInRec& r = record_;
    r.ResIsoPress = r.ResIsoTimeCharge = r.ResIsoTimeDischarge = r.ResIsoTimeTank = 0;
    r.ResIsoOn1C = r.ResIsoOn2C = r.ResIsoOff1 = r.ResIsoOff2 = r.ResIsoOn1Q = r.ResIsoOn2Q = 0;
    r.ResAdiaPress = r.ResAdiaTimeCharge = r.ResAdiaTimeDischarge = r.ResAdiaTimeTank = 0;
    r.ResAdiaOn1C = r.ResAdiaOn2C = r.ResAdiaOff1 = r.ResAdiaOff2 = r.ResAdiaOn1Q = r.ResAdiaOn2Q = 0;
}

int32_t TankCase::run() {
    record_.StepCount = kStepCount;
    for (tolvex::TDynArrayF64* a : {&time_, &iso_, &adia_, &isoB_, &adiaB_})
        a->SetLength(kStepCount);
    record_.CurveTime = time_.data();
    record_.CurveIso = iso_.data();
    record_.CurveAdia = adia_.data();
    record_.CurveIsoB = isoB_.data();
    record_.CurveAdiaB = adiaB_.data();
    return GET_TANKINOUT(&record_);
}

void TankCase::clearView() {
    record_.CallerReserved = 0;
    record_.ViewTime = record_.ViewPress1 = record_.ViewPress2 = 0;
}

Curves TankCase::curves() const {
    return {time_.data(), iso_.data(), adia_.data(), isoB_.data(), adiaB_.data(), time_.Length()};
}

int FindCrossingIndex(const double* v, int count, double target) {
    if (!v || count < 2)
        return -1;
    // hi starts at 0 and lo at the int32 maximum. An all-negative curve therefore still has hi 0,
    // and these bounds only decide whether a target is rejected.
    double hi = 0, lo = 2147483647.0;
    for (int i = 0; i < count; ++i)
        hi = std::max(hi, v[i]), lo = std::min(lo, v[i]);
    // This is the curve's range widened by one step on each side. A target outside it gives -1
    // even when a segment below matched.
    const int64_t upper = Scaled(hi) + 1, lower = Scaled(lo) - 1;
    const int64_t t = Scaled(target);
    for (int i = 0; i + 1 < count; ++i) {
        const double a = v[i], b = v[i + 1];
        int64_t s = Scaled(a), e = Scaled(b);
        // Each segment's span is widened by one step in its direction of travel. For example, the
        // rising pair 0.4 to 0.5 gives s = 39999 and e = 50001.
        if (a < b)
            s -= 1, e += 1;
        else if (a > b)
            s += 1, e -= 1;
        // Only the start sample is compared with the target. A rising segment matches once v[i] is
        // at least one step above t, a falling one once v[i] is at least one step below t, and a
        // flat one (s == e) always matches. Example: target 0.45 on 0.4, 0.5, 0.6 gives t = 45000.
        // Segment 0 has s = 39999 and fails; segment 1 has s = 49999 and returns 1.
        if ((s >= t && e >= s) || (s <= t && e <= s))
            return t > upper || t < lower ? -1 : i;
    }
    return -1;
}

ViewPoint ReadViewPoint(Mode mode, const TTankInOutInRec& r, const Curves& c, bool byPressure, bool timeSet) {
    const bool twoTanks = mode == Mode::TankToTank;
    const int rows = twoTanks ? 4 : 2;
    const double* curve[4] = {c.iso, c.adia, c.isoB, c.adiaB};
    ViewPoint out;
    out.rows.resize(static_cast<size_t>(rows));
    if (byPressure) {
        // Rows 0 and 2 against ViewPress1, the adiabatic curve of tank 1
        // against ViewPress2, tank 2's against ViewPress1.
        for (int row = 0; row < rows; ++row) {
            ViewPoint::Row& cells = out.rows[static_cast<size_t>(row)];
            cells.pressure.set(r.ViewPress1);
            const double target = row == 1 ? r.ViewPress2 : r.ViewPress1;
            // A missing time array or curve gives k = -1, so the row's time cell is written empty
            // rather than kept.
            const int k = c.time && curve[row] ? FindCrossingIndex(curve[row], c.count, target) : -1;
            if (k >= 0) {
                out.markers.emplace_back(c.time[k], curve[row][k]);
                cells.time.set(c.time[k]);
            } else {
                cells.time.set(std::nullopt);
            }
        }
        return out;
    }
    for (int row = 0; row < rows; ++row) {
        const bool adiabatic = row % 2 == 1;
        // Before a time is set, the adiabatic rows (1 and 3) show the mode's adiabatic end time
        // and the isothermal rows show ViewTime.
        const double time = !timeSet && adiabatic ? AdiabaticEndTime(mode, r) : r.ViewTime;
        out.rows[static_cast<size_t>(row)].time.set(time);
    }
    int i = -1;
    // The search stops at count - 2. A view time after every sample up to there leaves all
    // pressure cells unwritten and adds no markers.
    for (int k = 0; c.time && k <= c.count - 2; ++k)
        if (!(c.time[k] < r.ViewTime)) {
            i = k;
            break;
        }
    if (i < 0)
        return out;
    for (int row = 0; row < rows; ++row) {
        if (!curve[row])
            continue;
        const double at = row == 1 && !timeSet ? AdiabaticEndTime(mode, r) : r.ViewTime;
        out.markers.emplace_back(at, curve[row][i]);
        out.rows[static_cast<size_t>(row)].pressure.set(curve[row][i]);
    }
    return out;
}

}  // namespace vrx::charge
