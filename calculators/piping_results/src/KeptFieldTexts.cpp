#include "KeptFieldTexts.h"

#include "units/UnitControl.h"
#include "ui/Controls.h"

namespace vrx::piping {

void KeptFieldTexts::setEnabled(frame::TUnitControl& units, int item, bool enabled) {
    const frame::TMyItem* e = units.Item(item);
    auto* field = e ? qobject_cast<ui::TRichEdit*>(e->Input) : nullptr;
    // What the field shows now, unless it is one this class emptied.
    if (field && (field->isEnabled() || !field->text().isEmpty()))
        texts_[item] = field->text();
    units.SetItemEnabled(item, enabled, false);
    if (!enabled || !field)
        return;
    if (const auto kept = texts_.find(item); kept != texts_.end() && field->text() != kept->second)
        field->setText(kept->second);
}

}  // namespace vrx::piping
