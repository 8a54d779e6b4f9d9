#pragma once
// The summary of one system on the result page: caption, value and unit per
// row, laid out by the system's kind. Captions and units are the current
// captions of the window's labels, found by control name.
#include "SystemList.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace vrx::consumption {

using SummaryRow = std::array<QString, 3>;
using CaptionOf = std::function<QString(const QString& controlName)>;
// How a stored value shows: its text and the name of the unit it was
// entered in (empty: the unit label's caption, for records without units).
struct ValueView {
    QString text, unit;
};
using ShowValue = std::function<ValueView(const SystemRecord& system, int field)>;

// The summary rows of the system (23 for a cylinder, 22 for a rotary
// actuator or gripper, 10 for an air blow). A tube side the type does not
// use shows "-" as its values. Without `show` values show as stored.
std::vector<SummaryRow> SummaryRows(const SystemRecord& system, const CaptionOf& caption,
                                    const ShowValue& show = {});

// The two rows of the result grid: air consumption and cost, each with its unit.
std::vector<SummaryRow> ResultRows(const CaptionOf& caption, const ValueView& air, const ValueView& cost);

}  // namespace vrx::consumption
