// The input of a unit item, read and written whatever its class.
#include "UnitInputs.h"

#include "ui/Component.h"
#include "ui/Controls.h"

namespace vrx::frame {

// qobject_cast yields null for a null widget or one of another class, so each helper below tries
// the rich edit first and the combo box second.
ui::TRichEdit* AsRichEdit(QWidget* w) { return qobject_cast<ui::TRichEdit*>(w); }
ui::TComboBox* AsCombo(QWidget* w) { return qobject_cast<ui::TComboBox*>(w); }

// A widget of neither class, or null, reads as an empty string.
QString InputText(QWidget* input) {
    if (auto* r = AsRichEdit(input))
        return r->text();
    if (auto* c = AsCombo(input))
        return c->text();
    return {};
}

// A widget of neither class is left as it is.
void SetInputText(QWidget* input, const QString& text) {
    if (auto* r = AsRichEdit(input))
        r->setText(text);
    else if (auto* c = AsCombo(input))
        c->setText(text);
}

void SelectAllOf(QWidget* input) {
    if (auto* r = AsRichEdit(input))
        r->selectAll();
    else if (auto* c = AsCombo(input))
        c->selectAll();
}

// Tests by class name, so subclasses of either input class also count.
bool IsInputClass(const QObject* o) {
    return ui::InheritsFrom(o, "TRichEdit") || ui::InheritsFrom(o, "TComboBox");
}

}  // namespace vrx::frame
