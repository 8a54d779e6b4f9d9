#pragma once
// Internal to the unit controller: an item's input, a TRichEdit or a
// TComboBox, reached as either.
#include <QString>

class QObject;
class QWidget;

namespace vrx::ui {
class TComboBox;
class TRichEdit;
}  // namespace vrx::ui

namespace vrx::frame {

ui::TRichEdit* AsRichEdit(QWidget* w);
ui::TComboBox* AsCombo(QWidget* w);
QString InputText(QWidget* input);
void SetInputText(QWidget* input, const QString& text);
void SelectAllOf(QWidget* input);
bool IsInputClass(const QObject* o);

}  // namespace vrx::frame
