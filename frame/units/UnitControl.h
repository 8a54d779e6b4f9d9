#pragma once
// The unit controller: binds a calculator window's number fields and unit
// labels to the unit items of the program database (by the controls' tags),
// keeps every value in its calculation unit and in the unit the user chose,
// validates what was typed, offers the units of a quantity in a pop-up menu
// on its label and converts through libMurvell's CommonUnitConversion.
//
// The controller is one per window and holds that window's items, indexed
// by item number: two calculators open in one process never share them.
// Every access by item number or unit number is range-checked, and
// controls are held through QPointer, so a closed window's controls are
// never touched.
#include "FrameExport.h"
#include "locale/SystemSettings.h"
#include "units/NumberRules.h"
#include "db/Database.h"
#include "os/SafeFile.h"
#include "ui/Component.h"
#include "ui/Dialogs.h"

#include <murvell/CommonUnitConversion.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace vrx::ui {
class TForm;
class TLabel;
class TPopupMenu;
class TStringGrid;
}  // namespace vrx::ui

namespace vrx::frame {

// The category of a quantity without unit choice: no menu, no hover, no
// limit conversion.
constexpr int32_t kNoUnitChoiceCategory = 1020;

// The category whose names a quantity's units carried in files written
// before the quantity had its own group (0: none). The free-air flows
// (1022) were named as plain flows (1001), under the same unit numbers.
constexpr int32_t FormerNamesCategory(int32_t category) { return category == 1022 ? 1001 : 0; }

// One unit item (input or result quantity of a calculator).
struct TMyItem {
    QPointer<QWidget> Input;          // TRichEdit or TComboBox with the item's tag, or none
    QPointer<ui::TLabel> UnitLabel;   // label with the item's tag, or none
    int32_t ItemNo = 0;               // FactItemID
    QString ItemName;
    QString UnitName;                 // name of the current unit (currency signs substituted)
    int32_t Category = 0;
    int32_t BaseUnit = 0;             // the calculation unit
    QString BaseUnitName;
    double Max = 0, Min = 0, Def = 0;  // in the calculation unit
    double BaseValue = 0;             // value in the calculation unit
    int32_t CurUnit = 0;              // the unit shown
    double CurDef = 0, CurMax = 0, CurMin = 0, CurValue = 0;  // in the unit shown
    int32_t Decimals = 0;
    bool IsResult = false;            // results are never validated nor converted to the base unit
    bool Hover = false;               // the unit label is highlighted
    bool Active = true;               // the input takes part in validation
    bool IsCurrency = false;          // the unit name contains "$"
    int32_t CurrencyFactor = 0;
    bool PlainDollar = true;          // the unit name does not contain "k$"
    double LastShown = 0;
    QString SnapshotText;             // the input's text just after the last unit change
    QString LastTypedText;            // the input's text at the last validation
    double SnapshotBase = 0;          // the base value at the last unit change
    // The text the controller last wrote into the input for CurValue: while
    // the input still shows it, CurValue is the exact value behind it.
    QString ShownText;
    // The text the user typed for CurValue: shown again as typed whenever
    // the value is shown while it reads as CurValue, until the program
    // writes a value of its own.
    QString TypedText;
    // After a unit change the value is shown with at least this many
    // significant digits where they are more than every shown number has
    // (the digits the user typed before the change), so that the text
    // identifies the value.
    int32_t ShowSignificant = 0;
};

// A unit label not bound to an input (unit of a result column or total).
struct TOtherMyItem {
    int32_t Category = 0;
    int32_t BaseUnit = 0;
    int32_t CalcUnit = 0;             // a further unit number kept for the calculator
    QString Name;
    QString UnitName;
    bool Selected = false;
    int32_t Decimals = 0;             // 0 means 5
    int32_t EnteredUnit = 0;          // unit of Values
    int32_t DisplayUnit = 0;          // unit of DisplayValues
    int32_t Spare = 0;
    std::vector<double> Values;
    std::vector<double> DisplayValues;
    QPointer<ui::TLabel> Label;
    bool Hover = false;
};

// The conversion through libMurvell (bound at load time). Equal units are
// converted too; the caller decides where a copy is enough.
bool CommonConvert(const TCommonUnitConvRec& source, TCommonUnitConvRec& destination);

class VRX_FRAME_EXPORT TUnitControl : public QObject {
    Q_OBJECT
public:
    // Sets the built-in texts, reads the current currency and the three
    // message texts through `query` (texts without a row stay built-in).
    TUnitControl(ui::TPopupMenu* menu, db::Query* query, QObject* parent = nullptr);
    ~TUnitControl() override;

    QPointer<ui::TPopupMenu> PopupMenu;  // the window's popShellMenu
    db::Query* Query = nullptr;          // a scratch query of the data module
    // The window that asked for the unit-change announcement, and whether it did.
    QPointer<QWidget> NotifyWindow;
    bool Notify = false;
    QString MsgTitle, InvalidNumberText, ButtonCaptions;
    bool ValidateOnEnter = true;
    TCurrencyInfo Currency;

    // The item of that number, or null when the number is outside the array.
    // Read-only: an item changes only through the controller's methods (and
    // the frame's persistence of unit items), so the typed/shown rule and
    // the calculation-unit copy cannot be bypassed.
    const TMyItem* Item(int item) const;
    // The item's value in its calculation unit (as last taken or shown);
    // 0 for a number that is no item.
    double BaseValueOf(int item) const;
    const TOtherMyItem* OtherItem(int index) const;
    // The window's item arrays (by item number; result-column units) and
    // the outcome of its last validation.
    const std::vector<TMyItem>& Items() const { return items_; }
    const std::vector<TOtherMyItem>& OtherItems() const { return otherItems_; }
    bool ValidationPassed() const { return validationPassed_; }
    // The calculator's result-column units, in place of any before (their
    // labels bound by BindOtherItemLabels).
    void SetOtherItems(std::vector<TOtherMyItem> others);
    // A result-column unit now shows, and is entered in, `unit` named
    // `name`; false when there is no such one.
    bool SetOtherUnit(int index, int unit, const QString& name);

    // What a calculator window does with its items (a number that is no
    // item is passed over). The inputs taken: every active one checked (the
    // first bad one has shown its message and has the focus) and, when all
    // pass, in the calculation unit too. False when one fails.
    bool TakeInputs();
    // The item becomes a result (never checked, never taken from what was
    // typed, shown in the unit chosen), or an input again.
    void MarkResult(int item, bool result = true);
    // The item's input takes part in the checks, or not; its control stays
    // as it is (SwitchInput switches both).
    void SetActive(int item, bool active);
    // The item takes `base` (calculation unit) as the program's value, in
    // the unit shown too; ShowBaseValue shows it in its input as well.
    void SetBaseValue(int item, double base);
    void ShowBaseValue(int item, double base);
    // A calculation's results (calculation unit), then every result item
    // shown in its unit.
    void ShowResults(const std::vector<std::pair<int, double>>& results);
    // The item's value back to 0 in both units; its text is the caller's.
    void ClearValue(int item);
    // The program wrote the item's text itself: the item takes `shown` (in
    // the unit shown). With `ownText`, that text stands for the exact value
    // as a text the controller writes does; ForgetShownText: no text does.
    void TakeWrittenValue(int item, double shown);
    void TakeWrittenValue(int item, double shown, const QString& ownText);
    void ForgetShownText(int item);
    // The item's lower limit, while it is shown in its calculation unit
    // (before the unit choices are loaded).
    void SetMinimum(int item, double value);

    void LoadItems(int calculator, db::Query& query, const TCurrencyInfo& currency);
    void BindControls(ui::TForm& window);
    // -1 when every active input passes; else the number of the first bad
    // item, whose message has been shown and whose input has the focus.
    int CheckInputs(const QString& itemList);
    // The same for exactly these items, in this order (results and items
    // without an input are passed over).
    int CheckItems(const std::vector<int>& items);
    // A text checked as a value of the item, against its limits in the
    // calculation unit or in the unit shown: the message a check would show
    // (empty when it passes) and the value read.
    QString CheckText(int item, const QString& text, bool inCalculationUnit, double& value) const;
    void InputsToBase();
    // What the user typed into the item's input (an enabled one) becomes
    // its value, whatever its limits, without a message, and is shown as
    // typed from then on. Every handler that writes values into fields (a
    // switch of mode, type, kind, page or choice, a pick-up, closing) takes
    // what was typed first, so that nothing typed is lost. A text the
    // controller wrote stands for the exact value behind it; a text that
    // is no number ("", "-") leaves the value as it was, and a disabled
    // field holds no typing. True when the input's text stands for the
    // item's value (taken now, or the controller's own).
    bool TakeTypedText(int item);
    // The same for every input of the window.
    void AcceptTypedTexts();
    // The same for these items where their input is enabled: the items
    // whose text is no number, in order.
    std::vector<int> TakeTypedTexts(const std::vector<int>& items);
    // The input still shows the text the controller wrote for the item's
    // value: the value is the exact one behind that text.
    bool ShowsOwnText(int item) const;
    // The value the item's input stands for: the exact value behind a text
    // the controller wrote, else the number it holds. False when its text
    // is no number (or the item has no input); the item stays as it is.
    bool InputValue(int item, double& value) const;
    // The item's input switched on or off, what was typed taken first. On:
    // enabled, white and checked, showing its item's value (as typed where
    // the user typed it; a text that is no number gives way to the value).
    // Off: disabled, silver, left out of the checks and empty (or, with
    // `keepText`, showing its value). Its unit label is the window's.
    void SwitchInput(int item, bool on, bool keepText = false);
    // The item takes `value`: as the user typed it in `typedText` when that
    // is given (shown so while it reads as the value), else as the
    // program's, by the digits rule. Its input shows it now when it is on;
    // a field that is off stays as it is.
    void PutValue(int item, double value, const QString& typedText = QString());
    // Inputs restored from a file: each number text becomes the item's
    // value and is shown as the controller shows values.
    void RedisplayInputs();
    void BaseToDisplay(bool all);
    void ItemBaseToDisplay(int item);
    void ItemDisplayToBase(int item);
    void DisplayItem(int item);
    void ResetValues();
    // Gives the item a value in the unit shown and shows it (with more
    // digits than the item's decimals where the value has them).
    void SetValue(int item, double value);
    // The item's default (calculation unit) in the unit shown, as its
    // current value and default, written into its input.
    void WriteDefault(int item);
    // The item's default (calculation unit) becomes `base`, and its value
    // too, written into its input; a later unit change starts from it.
    void SetDefault(int item, double base);
    // Item `to` becomes a copy of item `from` (limits, default, units), for
    // a second input of the same quantity; before BindControls. The copy is
    // named `name` where one is given. False when `from` is not loaded or
    // `to` is not an item number.
    bool AliasItem(int from, int to, const QString& name = QString());
    void ClearSnapshots();
    void TakeSnapshot(int item);
    // False when the conversion is refused: the item, its value and its
    // label stay in the unit they were in.
    bool ChangeUnit(int item, int newUnit, const QString& caption, bool force);
    // False (Index.ini as it was) when the file cannot be written.
    os::WriteResult SaveUnitChoices(int calculator);
    void LoadUnitChoices(int calculator);
    bool BuildUnitMenu(ui::TPopupMenu& menu, int tag, int category, db::Query& query, bool currency);
    bool GetUnitNames(QStringList& list, int item, int category, db::Query& query, bool currency);
    // The name of a unit of the item's quantity (currency signs substituted
    // where the item has them); empty when there is none.
    QString UnitNameOf(int item, int unit);
    // The unit of the category that `name` names in any language (the
    // current one first): a name read from a file written in another
    // language. -1 when no unit of the category has that name.
    int UnitOfName(int category, const QString& name, bool currency);
    // The name of unit `unit` of the category in the current language
    // (currency signs substituted when asked); empty when there is none.
    QString UnitName(int category, int unit, bool currency);
    void RefreshCurrencyLabels();
    // Every item's unit name, and its label, in the current language for
    // the unit it is in: a name restored from a file (remembered inputs, a
    // history file, written in another language) never stays.
    void RefreshUnitLabels();
    static QString SubstituteCurrency(const QString& name, const TCurrencyInfo& currency);
    bool ConvertValue(int category, int fromUnit, int toUnit, double value, double& result);
    void ConvertItemValue(int item, int fromUnit, int toUnit, double value);
    void ConvertLimits();
    // A result-column unit's values in its calculation unit and as shown.
    void ConvertSeries(int index);
    void SelectOtherItem(int index);
    int GetGridExtent(ui::TStringGrid& grid, int index, bool columns, bool excludeLast);
    void BindOtherItemLabels();
    // SwitchInput, with the unit label enabled or disabled alike.
    void SetItemEnabled(int item, bool enabled, bool keepValue);
    // One entry back to empty, or (-1) all of them and the array emptied.
    void ClearItems(int item);
    int ShowLocalizedMessageDlg(const QString& message, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons);

    // Event handlers the controller installs (windows may call them too).
    void UnitLabelMouseDown(ui::Component* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void UnitLabelMouseMove(ui::Component* sender, Qt::KeyboardModifiers shift, int x, int y);
    void OtherLabelMouseMove(ui::Component* sender, Qt::KeyboardModifiers shift, int x, int y);
    void UnitMenuClick(ui::Component* sender);
    void InputKeyPress(ui::Component* sender, QChar& key);
    void InputEnter(ui::Component* sender);

signals:
    // A unit was chosen in a unit menu and the item converted (sent only
    // when Notify is set and the notify window still exists).
    void UnitChangeAnnounced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The persistence of a window's unit items restores values and units.
    friend class UnitItemsStore;
    // Tests set items up by hand (frame/testhost/UnitItemsAccess.h).
    friend struct UnitItemsAccess;

    // The item to change, or null when the number is outside the array.
    TMyItem* entry(int item);
    TOtherMyItem* otherEntry(int index);
    std::vector<TMyItem>& items() { return items_; }

    bool validateItem(int item, int& reason);
    // The item takes `value` as typed in `text`.
    static void takeTyped(TMyItem& e, const QString& text, double value);
    int checkList(const std::vector<int>& items);
    QString notANumberText(const TMyItem& e, const QString& text) const;
    QString rangeText(const TMyItem& e, double min, double max) const;
    // Names (currency signs substituted when asked) and ITEM_IDs of the
    // category's unit rows in table order; false when there is none.
    bool readUnitRows(int category, db::Query& query, bool currency, QStringList& names, QStringList& ids);
    // Name of unit `unit` of the category from the database, if found.
    bool unitNameOf(int category, int unit, bool currency, QString& name);
    // Unit names of every item (or of the currency items) anew.
    void refreshNames(bool currencyOnly);
    void highlight(ui::TLabel* label, bool on);
    void unhighlightAll();
    QString language() const;

    std::vector<TMyItem> items_;
    std::vector<TOtherMyItem> otherItems_;
    bool validationPassed_ = true;
    int lastFocusReason_ = -1;      // reason of the latest focus-in on an input
    bool checking_ = false;         // a validation (and its message box) is running
    bool checkPending_ = false;     // a validation on entering a field is queued
};

}  // namespace vrx::frame
