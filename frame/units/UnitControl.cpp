// The unit controller: creation, loading, binding, values, unit change and
// the unit choices kept in Index.ini. The checks of typed values are in
// UnitChecks.cpp, unit names and menus in UnitMenu.cpp, conversion and the
// numbers as shown in UnitNumbers.cpp.
#include "UnitControl.h"

#include "locale/DisplayFnc.h"
#include "locale/FixedTexts.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/TextHelpers.h"
#include "UnitNumbers.h"
#include "UnitInputs.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace vrx::frame {

// ---------------------------------------------------------------- creation

TUnitControl::TUnitControl(ui::TPopupMenu* menu, db::Query* query, QObject* parent)
    : QObject(parent), PopupMenu(menu), Query(query) {
    // The built-in texts are set first and stay whenever there is no query, the lookup gives an
    // empty text, or the database throws DbError.
    MsgTitle = fixed::UnitMessageTitle();
    InvalidNumberText = fixed::UnitInvalidNumberText();
    ButtonCaptions = fixed::UnitButtonCaptions();
    ReadCurrencyInfo(Currency);
    if (!query)
        return;
    try {
        QString text;
        GetMessageText(QStringLiteral("R_MSG0019"), *query, text);
        if (!text.isEmpty())
            InvalidNumberText = text;
        GetMessageText(QStringLiteral("R_MSG0020"), *query, text);
        if (!text.isEmpty())
            MsgTitle = text;
        GetMessageText(QStringLiteral("R_MSG0021"), *query, text);
        if (!text.isEmpty())
            ButtonCaptions = text + u';';
    } catch (const db::DbError&) {
        // A database without the message table keeps the built-in texts.
    }
}

TUnitControl::~TUnitControl() = default;

QString TUnitControl::language() const { return SafeLanguage(Settings().languageName); }

// items_ is indexed by the item number itself, so a gap in the numbering leaves a default TMyItem
// in its slot; a number outside the vector gives null, which every caller here treats as no such
// item.
TMyItem* TUnitControl::entry(int item) {
    if (item < 0 || item >= static_cast<int>(items_.size()))
        return nullptr;
    return &items_[static_cast<size_t>(item)];
}

const TMyItem* TUnitControl::Item(int item) const {
    if (item < 0 || item >= static_cast<int>(items_.size()))
        return nullptr;
    return &items_[static_cast<size_t>(item)];
}

// An unknown item reads as 0.0, the same as a real zero base value.
double TUnitControl::BaseValueOf(int item) const {
    const TMyItem* e = Item(item);
    return e ? e->BaseValue : 0.0;
}

TOtherMyItem* TUnitControl::otherEntry(int index) {
    if (index < 0 || index >= static_cast<int>(otherItems_.size()))
        return nullptr;
    return &otherItems_[static_cast<size_t>(index)];
}

const TOtherMyItem* TUnitControl::OtherItem(int index) const {
    if (index < 0 || index >= static_cast<int>(otherItems_.size()))
        return nullptr;
    return &otherItems_[static_cast<size_t>(index)];
}

void TUnitControl::SetOtherItems(std::vector<TOtherMyItem> others) { otherItems_ = std::move(others); }

bool TUnitControl::SetOtherUnit(int index, int unit, const QString& name) {
    TOtherMyItem* o = otherEntry(index);
    if (!o)
        return false;
    // All three unit fields of the series take the one unit.
    o->EnteredUnit = o->DisplayUnit = o->CalcUnit = unit;
    o->UnitName = name;
    return true;
}

// ------------------------------------------------------------- loading

void TUnitControl::LoadItems(int calculator, db::Query& query, const TCurrencyInfo& currency) {
    // Item and unit names come from two rows of the same table: their columns
    // are named apart here, since a field looked up by name is the first of
    // that name.
    const QString lang = language();
    // The query object is reused, so it is closed before its SQL changes.
    query.close();
    // The language name is spliced into the column names (ITEM_NAME_<language>). VenderItemMaster
    // is joined twice, once for the item name and once for the unit name, and the rows are ordered
    // by FactItemID so that the last row carries the highest item number.
    query.setSql(QStringLiteral(
                     "SELECT a.FactItemID, a.UseUnitItemID, a.InputMax, a.InputMin, a.DefNum, a.Avail_DecPoint, "
                     "b.ITEM_NAME_%1 AS ItemNameText, c.ITEM_NAME_%1 AS UnitNameText "
                     "FROM FactorDefVrx a, VenderItemMaster b, VenderItemMaster c "
                     "WHERE a.FactCtgID = :calculator AND a.StandardID = 1 AND a.FactCtgID = b.CTG_ID "
                     "AND a.FactItemID = b.ITEM_ID AND a.UseUnitItemID = c.ITEM_UID ORDER BY a.FactItemID")
                     .arg(lang));
    query.setParam(QStringLiteral("calculator"), calculator);
    query.open();
    if (query.isEmpty()) {
        query.close();
        return;
    }
    // The highest item number sizes items_ so that entry(FactItemID) indexes directly. A number
    // outside 0..99999 leaves items_ empty, so entry returns null for every row and the loop takes
    // nothing.
    query.last();
    const int last = query.field(QStringLiteral("FactItemID")).asInteger();
    // Each showing starts afresh: the library stays loaded between
    // openings, and nothing of the last one (a typed text, a snapshot) may
    // reach this one.
    items_.clear();
    if (last >= 0 && last < 100000)
        items_.resize(static_cast<size_t>(last) + 1);
    for (query.first(); !query.eof(); query.next()) {
        TMyItem* e = entry(query.field(QStringLiteral("FactItemID")).asInteger());
        if (!e)
            continue;
        e->ItemNo = query.field(QStringLiteral("FactItemID")).asInteger();
        e->ItemName = query.field(QStringLiteral("ItemNameText")).asString();
        QString unitName = query.field(QStringLiteral("UnitNameText")).asString();
        // A unit name containing '$' marks a currency item; PlainDollar is false only when the
        // name contains "k$". The name's signs are replaced and the currency factor recorded.
        e->IsCurrency = unitName.contains(u'$');
        e->PlainDollar = !unitName.contains(QLatin1String("k$"));
        if (e->IsCurrency) {
            unitName = SubstituteCurrency(unitName, currency);
            e->CurrencyFactor = currency.Factor;
        }
        e->UnitName = unitName;
        // The unit id's first four characters are the category and the next four are the unit; a
        // part that does not parse counts as 0. For example, "12340005" gives category 1234 and
        // unit 5.
        const QString uid = query.field(QStringLiteral("UseUnitItemID")).asString();
        int category = 0, unit = 0;
        if (!os::TryStrToInt(uid.left(4), category))
            category = 0;
        if (!os::TryStrToInt(uid.mid(4, 4), unit))
            unit = 0;
        e->Category = category;
        e->BaseUnit = unit;
        e->BaseUnitName = unitName;
        e->Max = query.field(QStringLiteral("InputMax")).asFloat();
        e->Min = query.field(QStringLiteral("InputMin")).asFloat();
        e->Def = query.field(QStringLiteral("DefNum")).asFloat();
        // A stored default outside the limits (an older database) would
        // stop every check: the nearest limit stands in for it.
        if (e->Min <= e->Max)
            e->Def = std::clamp(e->Def, e->Min, e->Max);
        // Each item starts in its calculation unit: the current unit, default, limits and value
        // are copies of the base ones, and BaseValue stays 0 until a value is taken.
        e->BaseValue = 0;
        e->CurUnit = unit;
        e->CurDef = e->Def;
        e->CurMax = e->Max;
        e->CurMin = e->Min;
        e->CurValue = e->Def;
        e->Decimals = query.field(QStringLiteral("Avail_DecPoint")).asInteger();
        e->IsResult = false;
        e->Active = true;
        // Snapshots belong to the window that took them.
        e->SnapshotText.clear();
        e->LastTypedText.clear();
        e->SnapshotBase = 0;
        e->ShownText.clear();
        e->ShowSignificant = 0;
    }
    query.close();
}

// A component's tag is its item number; tags outside 1..9999, or without an item, are skipped. A
// label becomes the item's unit label; an input is bound only if it is a rich edit or a combo.
// Every handler holds a QPointer to the controller, so a controller freed before its window is
// never called.
void TUnitControl::BindControls(ui::TForm& window) {
    QPointer<TUnitControl> self(this);
    for (ui::Component* c : window.components()) {
        const int tag = c->tag();
        if (tag < 1 || tag > 9999)
            continue;
        TMyItem* e = entry(tag);
        if (!e)
            continue;
        QObject* o = c->object();
        if (ui::InheritsFrom(o, "TLabel")) {
            auto* label = qobject_cast<ui::TLabel*>(o);
            if (!label)
                continue;
            e->UnitLabel = label;
            label->setCaption(e->UnitName);
            label->OnMouseDown = [self](ui::Component* s, Qt::MouseButton b, Qt::KeyboardModifiers k, int x, int y) {
                if (self)
                    self->UnitLabelMouseDown(s, b, k, x, y);
            };
            label->OnMouseMove = [self](ui::Component* s, Qt::KeyboardModifiers k, int x, int y) {
                if (self)
                    self->UnitLabelMouseMove(s, k, x, y);
            };
        } else if (IsInputClass(o)) {
            auto* control = ui::AsControl(o);
            auto* widget = qobject_cast<QWidget*>(o);
            if (!control || !widget || (!AsRichEdit(widget) && !AsCombo(widget)))
                continue;
            e->Input = widget;
            // The field shows the item's current value as soon as it is bound.
            DisplayItem(e->ItemNo);
            control->OnKeyPress = [self](ui::Component* s, QChar& key) {
                if (self)
                    self->InputKeyPress(s, key);
            };
            control->OnEnter = [self](ui::Component* s) {
                if (self)
                    self->InputEnter(s);
            };
            QPointer<QWidget> input(widget);
            auto selectAll = [input] {
                if (input)
                    SelectAllOf(input);
            };
            // A rich edit selects its whole text on mouse down, a combo on click.
            if (AsRichEdit(widget))
                control->OnMouseDown = [selectAll](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                    selectAll();
                };
            else
                control->OnClick = [selectAll](ui::Component*) { selectAll(); };
            // Sees the reason of every focus-in before the control's OnEnter.
            widget->removeEventFilter(this);
            widget->installEventFilter(this);
        }
    }
}

// Only the focus reason is recorded; the event always goes on to the base filter.
bool TUnitControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        lastFocusReason_ = static_cast<QFocusEvent*>(event)->reason();
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------- entering fields

void TUnitControl::InputEnter(ui::Component* sender) {
    // The input is held weakly because the deferred check below may run after the widget is gone.
    QPointer<QWidget> input(sender ? qobject_cast<QWidget*>(sender->object()) : nullptr);
    // Focus coming back with the window (after a message box, a menu or
    // another window) is not entering a field.
    const bool entering = lastFocusReason_ != Qt::ActiveWindowFocusReason &&
                          lastFocusReason_ != Qt::PopupFocusReason;
    // The recorded reason is used once: a later OnEnter with no recorded focus-in counts as
    // entering a field.
    lastFocusReason_ = -1;
    // checkList turns ValidateOnEnter off while it focuses a failing field; that focus, window or
    // popup focus, and focus during a running check start no check. The flag is set back here, and
    // the text is selected only if the last check passed.
    if (!ValidateOnEnter || !entering || checking_) {
        ValidateOnEnter = true;
        if (validationPassed_ && input)
            SelectAllOf(input);
        return;
    }
    // Deferred: the message box of a failing field must not open inside
    // this focus change (its own focus changes would enter here again).
    if (checkPending_)
        return;
    checkPending_ = true;
    // The timer has this controller as its context, so it never fires after the controller is
    // destroyed. checking_ is tested again because a check may have begun before it fired.
    QTimer::singleShot(0, this, [this, input] {
        checkPending_ = false;
        if (checking_)
            return;
        CheckInputs(QString());
        if (validationPassed_ && input && input->hasFocus())
            SelectAllOf(input);
    });
}

// Only backspace (8), digits, ',', '-' and '.' pass; every other key is replaced by a null QChar.
// Both separators are accepted, whatever the locale.
void TUnitControl::InputKeyPress(ui::Component*, QChar& key) {
    const char16_t k = key.unicode();
    if (k == 8 || k == u',' || k == u'-' || k == u'.' || (k >= u'0' && k <= u'9'))
        return;
    key = QChar();
}

// ------------------------------------------------------ values and display

void TUnitControl::InputsToBase() {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (!items_[static_cast<size_t>(i)].IsResult)
            ItemDisplayToBase(i);
}

// CheckInputs returns the index of the first failing item, or -1 when all pass, so base values are
// taken only from a fully valid form.
bool TUnitControl::TakeInputs() {
    if (CheckInputs(QString()) >= 0)
        return false;
    InputsToBase();
    return true;
}

void TUnitControl::MarkResult(int item, bool result) {
    if (TMyItem* e = entry(item))
        e->IsResult = result;
}

void TUnitControl::SetActive(int item, bool active) {
    if (TMyItem* e = entry(item))
        e->Active = active;
}

// The item is converted into CurValue here but not redisplayed; ShowBaseValue does both.
void TUnitControl::SetBaseValue(int item, double base) {
    if (TMyItem* e = entry(item)) {
        e->BaseValue = base;
        ItemBaseToDisplay(item);
    }
}

void TUnitControl::ShowBaseValue(int item, double base) {
    if (!Item(item))
        return;
    SetBaseValue(item, base);
    DisplayItem(item);
}

// Every listed base value is stored, but BaseToDisplay(false) converts and shows only items marked
// as results.
void TUnitControl::ShowResults(const std::vector<std::pair<int, double>>& results) {
    for (const auto& [item, base] : results)
        if (TMyItem* e = entry(item))
            e->BaseValue = base;
    BaseToDisplay(false);
}

void TUnitControl::ClearValue(int item) {
    if (TMyItem* e = entry(item))
        e->BaseValue = e->CurValue = e->LastShown = 0;
}

void TUnitControl::TakeWrittenValue(int item, double shown) {
    if (TMyItem* e = entry(item))
        e->CurValue = shown;
}

// ownText is recorded as the text the controller wrote, so validateItem and InputValue take
// CurValue for that exact text instead of parsing it.
void TUnitControl::TakeWrittenValue(int item, double shown, const QString& ownText) {
    if (TMyItem* e = entry(item)) {
        e->CurValue = shown;
        e->ShownText = ownText;
    }
}

void TUnitControl::ForgetShownText(int item) {
    if (TMyItem* e = entry(item))
        e->ShownText.clear();
}

void TUnitControl::SetMinimum(int item, double value) {
    if (TMyItem* e = entry(item))
        e->Min = e->CurMin = value;
}

// The typed text becomes the shown text, typed text and last-typed value at once; ShowSignificant
// returns to 0 because the typed digits now govern the display.
void TUnitControl::takeTyped(TMyItem& e, const QString& text, double value) {
    e.CurValue = value;
    e.ShowSignificant = 0;
    e.ShownText = text;
    e.TypedText = text;
    e.LastShown = value;
}

// True only while the field still shows the controller's own last text; an empty ShownText never
// matches.
bool TUnitControl::ShowsOwnText(int item) const {
    const TMyItem* e = Item(item);
    return e && e->Input && !e->ShownText.isEmpty() && InputText(e->Input) == e->ShownText;
}

bool TUnitControl::InputValue(int item, double& value) const {
    const TMyItem* e = Item(item);
    if (!e || !e->Input)
        return false;
    if (ShowsOwnText(item)) {
        value = e->CurValue;
        return true;
    }
    return os::TryStrToFloat(InputText(e->Input), value);
}

// Returns true when the field still shows the program's text (nothing to take) or when a typed
// number was taken; returns false for a missing item, a result, a field disabled by its own flag,
// or a text that is not a number.
bool TUnitControl::TakeTypedText(int item) {
    TMyItem* e = entry(item);
    if (!e || !e->Input || e->IsResult)
        return false;
    if (ShowsOwnText(item))
        return true;
    // A disabled field holds no typing: empty, or a text the program wrote.
    double typed = 0;
    if (e->Input->testAttribute(Qt::WA_ForceDisabled) || !InputValue(item, typed))
        return false;
    takeTyped(*e, InputText(e->Input), typed);
    return true;
}

void TUnitControl::AcceptTypedTexts() {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        TakeTypedText(i);
}

std::vector<int> TUnitControl::TakeTypedTexts(const std::vector<int>& items) {
    std::vector<int> notNumbers;
    // Uses isEnabled(), which includes the parents, unlike the WA_ForceDisabled test inside
    // TakeTypedText; only items whose enabled field holds no number are returned.
    for (int i : items) {
        const TMyItem* e = Item(i);
        if (e && e->Input && !e->IsResult && e->Input->isEnabled() && !TakeTypedText(i))
            notNumbers.push_back(i);
    }
    return notNumbers;
}

// typedText survives DisplayItem only if it reads as `value`; the field is redrawn only when it is
// not disabled by its own flag.
void TUnitControl::PutValue(int item, double value, const QString& typedText) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    e->CurValue = value;
    e->ShowSignificant = 0;
    e->TypedText = typedText;
    if (e->Input && !e->Input->testAttribute(Qt::WA_ForceDisabled))
        DisplayItem(item);
}

// SetValue drops typed text and redraws by the digits rule; the base value and the snapshot are
// taken afterwards, so a later unit change starts from the redrawn text.
void TUnitControl::RedisplayInputs() {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        TMyItem& e = items_[static_cast<size_t>(i)];
        double value = 0;
        if (!e.Input || e.IsResult || !os::TryStrToFloat(InputText(e.Input), value))
            continue;
        // A value saved with more digits than the item shows came from a
        // unit change: it keeps showing them.
        SetValue(i, value);
        ItemDisplayToBase(i);
        TakeSnapshot(i);
    }
}

// With all false, only items marked as results are converted and shown.
void TUnitControl::BaseToDisplay(bool all) {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        if (!all && !items_[static_cast<size_t>(i)].IsResult)
            continue;
        ItemBaseToDisplay(i);
        DisplayItem(i);
    }
}

void TUnitControl::ItemBaseToDisplay(int item) {
    if (TMyItem* e = entry(item)) {
        // A converted value is the program's, so any typed text stops standing for it.
        ConvertCopyingEqual(e->Category, e->BaseUnit, e->CurUnit, e->BaseValue, e->CurValue);
        e->TypedText.clear();
    }
}

void TUnitControl::ItemDisplayToBase(int item) {
    if (TMyItem* e = entry(item))
        ConvertCopyingEqual(e->Category, e->CurUnit, e->BaseUnit, e->CurValue, e->BaseValue);
}

// Example: with TypedText "1.50" and CurValue 1.5, the text reads as the value, so the field shows
// "1.50"; with CurValue 2, it is cleared and the field shows the digits-rule text. When the
// rounding gives 0, LastShown keeps the unrounded value.
void TUnitControl::DisplayItem(int item) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    // The value itself is never rounded: a result keeps the engine's value
    // (converted), and an input the value behind its text.
    const double v = e->CurValue;
    const int significant = std::max(kShownSignificant, e->ShowSignificant);
    const double r = RoundForDisplay(v, DecimalsFor(v, e->Decimals, significant));
    const double shown = r != 0 ? r : v;
    e->LastShown = shown;
    // A typed text stands for the value only while it reads as it: a
    // value the program set since then is shown by the digits rule.
    double typedValue = 0;
    if (!e->TypedText.isEmpty() && !(os::TryStrToFloat(e->TypedText, typedValue) && typedValue == v))
        e->TypedText.clear();
    // Only rich edits and combos receive text; any other input gets only LastShown updated.
    if (e->Input && (AsRichEdit(e->Input) || AsCombo(e->Input))) {
        const bool typed = !e->IsResult && !e->TypedText.isEmpty();
        e->ShownText = typed ? e->TypedText : DisplayText(v, e->Decimals, significant);
        SetInputText(e->Input, e->ShownText);
    }
}

// Inputs return to their default in the current unit, and results to 0 with the text "0".
// Snapshots are cleared, so the next unit change converts from the current value.
void TUnitControl::ResetValues() {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        TMyItem& e = items_[static_cast<size_t>(i)];
        if (!e.Input)
            continue;
        e.CurValue = e.CurDef;
        e.TypedText.clear();
        DisplayItem(i);
    }
    for (TMyItem& e : items_) {
        if (!e.IsResult)
            continue;
        e.BaseValue = 0;
        e.CurValue = 0;
        if (e.Input)
            SetInputText(e.Input, QStringLiteral("0"));
    }
    ClearSnapshots();
}

void TUnitControl::SetValue(int item, double value) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    e->CurValue = value;
    e->TypedText.clear();
    e->ShowSignificant = 0;
    DisplayItem(item);
}

void TUnitControl::WriteDefault(int item) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    double shown = e->Def;
    // The base default is converted into the current unit; if the conversion is refused, the base
    // default is shown unconverted.
    if (e->CurUnit != e->BaseUnit && !ConvertValue(e->Category, e->BaseUnit, e->CurUnit, e->Def, shown))
        shown = e->Def;
    e->CurDef = shown;
    e->CurValue = shown;
    e->TypedText.clear();
    e->ShowSignificant = 0;
    DisplayItem(item);
}

// The new base default also becomes the base value, and a fresh snapshot pairs it with the field's
// text, so a later unit switch starts from it.
void TUnitControl::SetDefault(int item, double base) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    e->Def = base;
    WriteDefault(item);
    e->BaseValue = e->Def;
    DisplayItem(item);
    TakeSnapshot(item);
}

// Copies an item under another number (1..9999, not itself), growing items_ as needed and
// overwriting any item already there. The copy has no bound controls and no snapshot, so binding
// and unit switching start fresh for it.
bool TUnitControl::AliasItem(int from, int to, const QString& name) {
    if (!Item(from) || to < 1 || to > 9999 || to == from)
        return false;
    if (items_.size() <= static_cast<size_t>(to))
        items_.resize(static_cast<size_t>(to) + 1);
    TMyItem copy = items_[static_cast<size_t>(from)];
    copy.ItemNo = to;
    if (!name.isEmpty())
        copy.ItemName = name;
    copy.Input = nullptr;
    copy.UnitLabel = nullptr;
    copy.SnapshotText.clear();
    copy.LastTypedText.clear();
    copy.SnapshotBase = 0;
    items_[static_cast<size_t>(to)] = copy;
    return true;
}

void TUnitControl::ClearSnapshots() {
    for (TMyItem& e : items_) {
        e.SnapshotText.clear();
        e.LastTypedText.clear();
        e.SnapshotBase = 0;
        e.ShowSignificant = 0;
    }
}

void TUnitControl::TakeSnapshot(int item) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    // The field's text is paired with the base value; ChangeUnit reuses that base only while the
    // last typed text still equals this text.
    e->SnapshotText = InputText(e->Input);
    e->SnapshotBase = e->BaseValue;
}

// ----------------------------------------------------------- unit change

bool TUnitControl::ChangeUnit(int item, int newUnit, const QString& caption, bool force) {
    TMyItem* e = entry(item);
    if (!e)
        return false;
    // The base value the new unit's value comes from. Switching back and
    // forth without typing starts from the same base value every time, so
    // rounding for display never accumulates. A result's base value is the
    // engine's own and is taken as it stands.
    double b;
    // Example: the snapshot "40" and the last typed "40" make SnapshotBase the start of each
    // switch; a typed "41" differs, so the current value is converted to base again. force skips
    // the snapshot.
    if (e->IsResult) {
        b = e->BaseValue;
    } else {
        const QString snapshot = e->SnapshotText.trimmed();
        const QString typed = e->LastTypedText.trimmed();
        if (!force && snapshot == typed && !snapshot.isEmpty()) {
            b = e->SnapshotBase;
        } else {
            ItemDisplayToBase(item);
            b = e->BaseValue;
        }
    }
    // The default, base value and both limits are converted together; one failure leaves the
    // label, unit and values unchanged.
    const double in[4] = {e->Def, b, e->Min, e->Max};
    double out[4];
    if (!Convert4(e->Category, e->BaseUnit, newUnit, in, out))
        return false;  // label, unit and values stay as they were
    if (e->UnitLabel)
        e->UnitLabel->setCaption(caption);
    e->UnitName = caption;
    e->CurUnit = newUnit;
    e->BaseValue = b;
    e->CurDef = out[0];
    e->CurValue = out[1];
    e->CurMin = out[2];
    e->CurMax = out[3];
    e->TypedText.clear();  // a converted value is the program's
    // The significant digits rise to at least those of the text now in the field, so a converted
    // value never shows fewer digits than the user saw before the switch.
    if (!e->IsResult)
        e->ShowSignificant = std::max({kShownSignificant, e->ShowSignificant,
                                       SignificantDigits(InputText(e->Input))});
    DisplayItem(item);
    TakeSnapshot(item);
    return true;
}

// ----------------------------------------------------------- Index.ini

os::WriteResult TUnitControl::SaveUnitChoices(int calculator) {
    // Under [UnitInfo], "<calculator>_ItemStr" holds the unit names and "<calculator>_UnitItem"
    // holds the unit numbers, each value followed by "##", in item order including unused slots. A
    // failed write with no failure recorded is reported as Other with code 0, so the caller still
    // sees a failure.
    QString names, units;
    for (const TMyItem& e : items_) {
        names += e.UnitName + QStringLiteral("##");
        units += QString::number(e.CurUnit) + QStringLiteral("##");
    }
    os::IniFile ini(os::ProgramFile(QStringLiteral("Index.ini")));
    const QString section = QStringLiteral("UnitInfo");
    if (!ini.writeString(section, QString::number(calculator) + QStringLiteral("_ItemStr"), names) ||
        !ini.writeString(section, QString::number(calculator) + QStringLiteral("_UnitItem"), units))
        return ini.lastWrite().failure == os::WriteFailure::None ? os::WriteResult{os::WriteFailure::Other, 0}
                                                                 : ini.lastWrite();
    return {};
}

void TUnitControl::LoadUnitChoices(int calculator) {
    os::IniFile ini(os::ProgramFile(QStringLiteral("Index.ini")));
    const QString section = QStringLiteral("UnitInfo");
    const QString names = ini.readString(section, QString::number(calculator) + QStringLiteral("_ItemStr"), {});
    const QString units = ini.readString(section, QString::number(calculator) + QStringLiteral("_UnitItem"), {});
    if (names.isEmpty() || units.isEmpty())
        return;
    const QString sep = QStringLiteral("##");
    // Token i+1 of each list is read for item i; a unit that does not parse, or equals the current
    // unit, is skipped.
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        try {
            int unit = 0;
            if (!os::TryStrToInt(GetToken(units, sep, i + 1), unit))
                continue;
            TMyItem& e = items_[static_cast<size_t>(i)];
            if (unit == e.CurUnit)
                continue;
            // The label must name the unit of that number as this database
            // has it (the file may come from another language or version);
            // the stored name serves when the unit has no row.
            QString caption = GetToken(names, sep, i + 1);
            QString fromDatabase;
            if (unitNameOf(e.Category, unit, e.IsCurrency, fromDatabase))
                caption = fromDatabase;
            // force is false, so a switch may start from the item's snapshot; a refused conversion
            // leaves the item unchanged.
            ChangeUnit(i, unit, caption, false);
        } catch (...) {
            // One item that cannot be switched does not stop the others.
        }
    }
}

// ---------------------------------------------------------- conversions

void TUnitControl::ConvertItemValue(int item, int fromUnit, int toUnit, double value) {
    // The given value is converted from fromUnit to toUnit into CurValue; CurUnit is not changed.
    TMyItem* e = entry(item);
    if (!e)
        return;
    ConvertCopyingEqual(e->Category, fromUnit, toUnit, value, e->CurValue);
    e->TypedText.clear();
    e->ShowSignificant = 0;
    DisplayItem(item);
}

// The current-unit default and limits are rebuilt from the base ones; items of the no-unit-choice
// category are skipped, and a refused conversion keeps the previous current values.
void TUnitControl::ConvertLimits() {
    for (TMyItem& e : items_) {
        if (e.Category == kNoUnitChoiceCategory)
            continue;
        // Companion A is not read back; it is zeroed so that a value left in
        // the reused record cannot make the whole conversion fail.
        const double in[4] = {0.0, e.Def, e.Min, e.Max};
        double out[4];
        if (Convert4(e.Category, e.BaseUnit, e.CurUnit, in, out)) {
            e.CurDef = out[1];
            e.CurMin = out[2];
            e.CurMax = out[3];
        }
    }
}

void TUnitControl::ConvertSeries(int index) {
    TOtherMyItem* o = otherEntry(index);
    if (!o)
        return;
    TOtherMyItem& other = *o;
    // A Decimals of 0 means 5 places. DisplayValues grows to match Values but never shrinks. A
    // value that rounds to 0 shows unrounded, and a refused display conversion leaves that slot as
    // it was.
    const int decimals = other.Decimals == 0 ? 5 : other.Decimals;
    if (other.DisplayValues.size() < other.Values.size())
        other.DisplayValues.resize(other.Values.size());
    for (size_t i = 0; i < other.Values.size(); ++i) {
        double& value = other.Values[i];
        if (other.EnteredUnit != other.BaseUnit) {
            double v = 0;
            if (ConvertOne(other.Category, other.EnteredUnit, other.BaseUnit, 1.0, value, v))
                value = v;
        }
        double shown = 0;
        if (!ConvertOne(other.Category, other.BaseUnit, other.DisplayUnit, 0.0, value, shown))
            continue;
        const double r = RoundForDisplay(shown, decimals);
        other.DisplayValues[i] = r != 0 ? r : shown;
    }
}

void TUnitControl::SelectOtherItem(int index) {
    for (TOtherMyItem& o : otherItems_)
        o.Selected = false;
    if (TOtherMyItem* o = otherEntry(index))
        o->Selected = true;
}

// Adds the widths (or heights) of cells 0..k, where k is index, or index-1 when excludeLast is
// set, capped at the last cell. Example: widths 50, 60, 70 with index 2 and excludeLast give k = 1
// and a sum of 110; a k below 0 gives 0.
int TUnitControl::GetGridExtent(ui::TStringGrid& grid, int index, bool columns, bool excludeLast) {
    int k = excludeLast ? index - 1 : index;
    k = std::min(k, (columns ? grid.colCount() : grid.rowCount()) - 1);
    int sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += columns ? grid.colWidths(i) : grid.rowHeights(i);
    return sum;
}

// ------------------------------------------------------ enabling, clearing

void TUnitControl::SwitchInput(int item, bool on, bool keepText) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    // Whatever switches a field on or off, its item holds what was typed:
    // shown again, it shows that.
    TakeTypedText(item);
    if (e->Input)
        e->Input->setEnabled(on);
    if (auto* control = ui::AsControl(e->Input))
        control->setColor(on ? ui::clWhite : ui::clSilver);
    e->Active = on;
    if (on || keepText)
        DisplayItem(item);
    else
        SetInputText(e->Input, QString());
}

void TUnitControl::SetItemEnabled(int item, bool enabled, bool keepValue) {
    TMyItem* e = entry(item);
    if (!e)
        return;
    if (e->UnitLabel)
        e->UnitLabel->setEnabled(enabled);
    SwitchInput(item, enabled, keepValue);
}

void TUnitControl::ClearItems(int item) {
    // -1 drops every item; any other number resets that one item to defaults and keeps the
    // vector's size, so the other numbers still index their items.
    if (item == -1) {
        items_.clear();
        return;
    }
    if (TMyItem* e = entry(item))
        *e = TMyItem{};
}

int TUnitControl::ShowLocalizedMessageDlg(const QString& message, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    // The box uses the controller's title and button captions, which may have been replaced from
    // the database at creation.
    return frame::ShowLocalizedMessageDlg(message, MsgTitle, type, buttons, ButtonCaptions);
}

}  // namespace vrx::frame

// The controller's meta-object code goes into this object file rather than
// the frame's shared one, so that a library without a unit controller (the
// unit converter) does not bind libMurvell.so.
#include "moc_UnitControl.cpp"
