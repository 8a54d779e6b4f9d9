#pragma once
// A composition opened by another calculator: what it hands in and what
// the window hands back on OK.
#include "CompositionTable.h"

#include <QStringList>
#include <cstdint>

namespace vrx::composition {

struct HandOverRequest {
    enum class Kind {
        Values,  // models and lengths in, composed values and lists out
        Record,  // the parts of "Tmp_R.ini" in and out
    };
    Kind kind = Kind::Values;
    PartLists lists;            // Values
    bool calcAtOnce = false;    // Values
    TCurParm record;            // Record: as read; on OK, as confirmed
    bool noRecalcOnOK = false;  // Record

    // Set when the user confirms with OK.
    bool confirmed = false;
    double c = 0, s = 0, b = 0;
    int32_t unitC = 0, unitS = 0, unitB = 0;
    QStringList models, lengths;
    uintptr_t window = 0;
};

// The composed values as the window shows them and the units they are in.
struct ComposedValues {
    double c = 0, s = 0, b = 0;
    int32_t unitC = 0, unitS = 0, unitB = 0;
};

// The confirmed composition into the request: the values as shown, and the
// parts written to the hand-over file (Record; false when the file cannot
// be written, the request unchanged) or the models and lengths of every
// part (Values).
bool HandBack(HandOverRequest& request, const CompositionTable& table, const GridUnits& units,
              const ComposedValues& composed);

}  // namespace vrx::composition
