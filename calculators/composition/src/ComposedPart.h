#pragma once
// The composed part of the composition window: C, S and b as the engine
// composed them (items 5, 6, 7), kept in the calculation units and shown
// by the unit controller in the units the user picks; "0" while there is
// no composition.
#include "CompositionReport.h"
#include "HandOver.h"
#include "ui/Controls.h"

#include <tolvex/cond_mix.h>

#include <cstdint>

namespace vrx::frame {
class TUnitControl;
}

namespace vrx::composition {

class ComposedPart {
public:
    // The three rows laid out in `panel` below a rule at `top`.
    ComposedPart(QWidget* panel, int top);

    // The items are the controller's results (never validated).
    static void markResults(frame::TUnitControl& units);
    // No composition: "0" in every field.
    void clear(frame::TUnitControl* units);
    // The engine's composition, shown in the units picked.
    void show(frame::TUnitControl& units, const TCondMixOutRec& out);
    // The composed values a caller handed in, as plain numbers.
    void showHanded(frame::TUnitControl* units, const TCurParm& record);
    bool none() const;

    // The values as shown (as the controller showed them, not read back
    // from their texts) and the units they are shown in.
    ComposedValues shown(const frame::TUnitControl* units) const;
    // Caption, value and unit of each line, as the report prints them.
    std::array<CompositionReportData::Result, 3> reportLines() const;

private:
    ui::TLabel *LblC, *LblS, *LblB, *BtnC, *BtnS;
    ui::TRichEdit *EdtC, *EdtS, *EdtB;
};

}  // namespace vrx::composition
