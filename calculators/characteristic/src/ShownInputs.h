#pragma once
// The inputs as the input page shows them (captions, the texts of the
// fields and choices, the unit labels), for the result page's summaries
// and the report.
#include "CharacteristicRules.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vrx::charact {

struct ShownRow {
    QString caption, value;
    std::optional<QString> unit;  // none for a row without a unit label
};

struct ShownSection {
    QString heading;  // the heading strip's caption, trimmed
    std::vector<ShownRow> rows;
};

struct ShownInputs {
    ShownSection circuit;  // regulator, branch pattern, end pipings, nozzles, supply
    std::array<ShownSection, kPipes> pipes;  // C, b
    ShownSection nozzle;   // nozzle diameter, distance
};

}  // namespace vrx::charact
