/*
 * Copies a confirmed composition into the caller's request. A Record request gets the table's
 * parts and the shown values, written to the hand-over file first. A Values request gets the model
 * and length of rows 1 to count.
 */
#include "HandOver.h"

namespace vrx::composition {

bool HandBack(HandOverRequest& h, const CompositionTable& table, const GridUnits& units,
              const ComposedValues& composed) {
    if (h.kind == HandOverRequest::Kind::Record) {
        TCurParm record = h.record;
        table.writeRecord(record, units);
        record.ResC = composed.c, record.ResS = composed.s, record.ResB = composed.b;
        // The caller reads the file as soon as the window has closed.
        if (!WriteHandOverFile(HandOverFilePath(), record))
            return false;
        // This is stored only after the write succeeds, so a failed write returns before anything
        // in the request changes.
        h.record = record;
    } else {
        h.models.clear();
        h.lengths.clear();
        for (int r = 1; r <= table.count(); ++r) {
            h.models << table.row(r).cell(ColModel);
            h.lengths << table.row(r).cell(ColLength);
        }
    }
    h.c = composed.c, h.s = composed.s, h.b = composed.b;
    h.unitC = composed.unitC, h.unitS = composed.unitS, h.unitB = composed.unitB;
    h.confirmed = true;
    return true;
}

}  // namespace vrx::composition
