#pragma once
// Results shown in a unit the user picks. Each quantity (a row or column
// of a result grid, a total) keeps its values in its calculation unit and
// shows them converted from there: switching units back and forth never
// drifts, and no value is ever read back from the text it was shown as.
// Free of widgets; `ResultGrid` shows a window's quantities in grid cells.
#include "FrameExport.h"
#include <QString>

#include <optional>
#include <vector>

namespace vrx::frame {

// The text of a result or a number the program writes: `decimals` places
// and at least four significant digits (or `significant`, where a window
// shows more), rounded half away from zero, without trailing zeros and
// never in exponent notation (0.000245 reads "0.000245", not "0.0002";
// 0.000004913 reads so, not "4.913E-6").
VRX_FRAME_EXPORT QString ShownNumber(double value, int decimals, int significant = 0);

struct ResultQuantity {
    int category = 0;   // unit category; 1020 (no unit choice) never converts
    int baseUnit = 0;   // the calculation unit of `values`
    int unit = 0;       // the unit shown
    QString unitName;   // its name
    int decimals = 0;   // places of the calculation unit's text (more where needed)
    // Significant digits shown at least, where more than the rule's four
    // (0: four).
    int significant = 0;
    // Exactly `decimals` places ("0.12000") in the calculation unit, as some
    // designs show a row; other units follow the digits rule.
    bool fixedDecimals = false;
    // The unit names carry the currency's signs ("$" and "k$" replaced).
    bool currency = false;
    // In the calculation unit; none: an empty cell (a Min. with one branch).
    std::vector<std::optional<double>> values;
};

class VRX_FRAME_EXPORT ResultValues {
public:
    // Adds a quantity (shown in its calculation unit until told otherwise)
    // and returns its index.
    int add(const ResultQuantity& q);
    int count() const { return static_cast<int>(quantities_.size()); }
    const ResultQuantity& at(int q) const { return quantities_.at(static_cast<size_t>(q)); }

    // New values in the calculation unit; every value of every quantity
    // emptied.
    void setValues(int q, std::vector<std::optional<double>> base);
    void clearValues();

    // Value i of the quantity in the unit shown; none when empty or when
    // the conversion is refused.
    std::optional<double> shown(int q, size_t i) const;
    // Its text by the digits rule; empty when there is no value.
    QString text(int q, size_t i) const;

    // The quantity shows `unit` named `name` from now on, also for later
    // values. False (nothing changed) when the units cannot convert.
    bool setUnit(int q, int unit, const QString& name);
    // Values given as the texts a grid shows in the quantity's current
    // unit (a case restored from a file): each becomes a value in the
    // calculation unit; a text that is no number is an empty value.
    void takeShownTexts(int q, const std::vector<QString>& texts);
    // The same for a case that also kept each value in the calculation
    // unit (none: not kept): a kept value stands where its text shows it,
    // for the digits the text drops; where the text shows another number
    // (or none), the text is what the case holds.
    void takeSavedValues(int q, const std::vector<QString>& texts, const std::vector<std::optional<double>>& base);

private:
    std::vector<ResultQuantity> quantities_;
};

}  // namespace vrx::frame
