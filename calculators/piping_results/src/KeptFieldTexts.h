#pragma once
// Number fields that a switch of a piping window disables and enables
// again (the nozzle or impinging pressure, the ratio or the pressure drop,
// the middle pipe's fields with one end piping). A disabled field is empty;
// enabled again, it shows the text it had, as typed or as the program
// wrote it, so that a switch never rewrites a value or takes a rounded
// stand-in of it. The unit controller checks that text as any other.
#include <QString>

#include <map>

namespace vrx::frame {
class TUnitControl;
}

namespace vrx::piping {

class KeptFieldTexts {
public:
    // Enables or disables the item's field and unit label; a field enabled
    // again (or left enabled) shows the text kept for it.
    void setEnabled(frame::TUnitControl& units, int item, bool enabled);
    // Every kept text dropped: the inputs were reset or restored, and a
    // field enabled from now on shows its item's value.
    void forget() { texts_.clear(); }

private:
    std::map<int, QString> texts_;
};

}  // namespace vrx::piping
