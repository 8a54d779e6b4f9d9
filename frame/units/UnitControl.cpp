#include "UnitControl.h"

#include "DisplayFnc.h"
#include "FixedTexts.h"
#include "UFunc.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QCursor>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace vrx::frame {

namespace {

// Clears the controller's checking flag when a check ends, unless a message
// box of the check let the window close and free the controller.
struct CheckingFlag {
    QPointer<QObject> owner;
    bool* flag;
    ~CheckingFlag() {
        if (owner)
            *flag = false;
    }
};

std::vector<TMyItem> gItems;
std::vector<TOtherMyItem> gOtherItems;
bool gLastValidationPassed = true;

// The two argument records, allocated on first use and kept while the
// library is loaded, as every conversion of the library reuses them.
TCommonUnitConvRec& SourceRec() {
    static TCommonUnitConvRec* rec = new TCommonUnitConvRec{};
    return *rec;
}
TCommonUnitConvRec& DestinationRec() {
    static TCommonUnitConvRec* rec = new TCommonUnitConvRec{};
    return *rec;
}

// Converts (a, value, b, c) of `category` from one unit into another
// through the library's two records; false leaves `out` alone.
bool Convert4(int category, int fromUnit, int toUnit, const double (&in)[4], double (&out)[4]) {
    TCommonUnitConvRec& src = SourceRec();
    TCommonUnitConvRec& dst = DestinationRec();
    src = {category, fromUnit, in[0], in[1], in[2], in[3]};
    dst = {category, toUnit, 0.0, 0.0, 0.0, 0.0};
    if (!CommonConvert(src, dst))
        return false;
    out[0] = dst.CompanionA;
    out[1] = dst.Value;
    out[2] = dst.CompanionB;
    out[3] = dst.CompanionC;
    return true;
}

bool ConvertOne(int category, int fromUnit, int toUnit, double companion, double value, double& result) {
    const double in[4] = {companion, value, companion, companion};
    double out[4];
    if (!Convert4(category, fromUnit, toUnit, in, out))
        return false;
    result = out[1];
    return true;
}

// One item value into another unit: equal units copy; a refused
// conversion leaves `target` as it was.
void ConvertCopyingEqual(int category, int fromUnit, int toUnit, double value, double& target) {
    if (fromUnit == toUnit) {
        target = value;
        return;
    }
    double v = 0;
    if (ConvertOne(category, fromUnit, toUnit, 1.0, value, v))
        target = v;
}

// Value rounded half away from zero to `decimals` places, as the display
// writes it and reads it back.
// Decimals that show at least `significant` significant digits of the value.
int DecimalsFor(double value, int decimals, int significant) {
    if (significant <= 0 || value == 0 || !std::isfinite(value))
        return decimals;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return std::clamp(std::max(decimals, significant - 1 - magnitude), 0, 15);
}

// Significant digits written in a number text ("0.0500" has 3, "40" has 2).
int SignificantDigits(const QString& text) {
    int digits = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == u'e' || c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// Limits and values in messages: the item's decimals, at least 4 significant digits.
constexpr int kMessageSignificant = 4;

double RoundForDisplay(double value, int decimals) {
    const int d = std::clamp(decimals, 0, 15);
    const QString format = d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
    double r = value;
    if (!os::TryStrToFloat(os::FormatFloat(format, value), r))
        return value;
    return r;
}

ui::TRichEdit* AsRichEdit(QWidget* w) { return qobject_cast<ui::TRichEdit*>(w); }
ui::TComboBox* AsCombo(QWidget* w) { return qobject_cast<ui::TComboBox*>(w); }

QString InputText(QWidget* input) {
    if (auto* r = AsRichEdit(input))
        return r->text();
    if (auto* c = AsCombo(input))
        return c->text();
    return {};
}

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

bool IsInputClass(const QObject* o) {
    return ui::InheritsFrom(o, "TRichEdit") || ui::InheritsFrom(o, "TComboBox");
}

}  // namespace

std::vector<TMyItem>& MyItems() { return gItems; }
std::vector<TOtherMyItem>& OtherMyItems() { return gOtherItems; }
bool& LastValidationPassed() { return gLastValidationPassed; }

bool CommonConvert(const TCommonUnitConvRec& source, TCommonUnitConvRec& destination) {
    // Load-time bound export of libMurvell.so.
    return CommonUnitConversion(&source, &destination);
}

// ---------------------------------------------------------------- creation

TUnitControl::TUnitControl(ui::TPopupMenu* menu, db::Query* query, QObject* parent)
    : QObject(parent), PopupMenu(menu), Query(query) {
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

TMyItem* TUnitControl::Item(int item) {
    if (item < 0 || item >= static_cast<int>(gItems.size()))
        return nullptr;
    return &gItems[static_cast<size_t>(item)];
}

TOtherMyItem* TUnitControl::OtherItem(int index) {
    if (index < 0 || index >= static_cast<int>(gOtherItems.size()))
        return nullptr;
    return &gOtherItems[static_cast<size_t>(index)];
}

// ------------------------------------------------------------- loading

void TUnitControl::LoadItems(int calculator, db::Query& query, const TCurrencyInfo& currency) {
    // Item and unit names come from two rows of the same table: their columns
    // are named apart here, since a field looked up by name is the first of
    // that name.
    const QString lang = language();
    query.close();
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
    query.last();
    const int last = query.field(QStringLiteral("FactItemID")).asInteger();
    if (last >= 0 && last < 100000)
        gItems.resize(static_cast<size_t>(last) + 1);
    for (query.first(); !query.eof(); query.next()) {
        TMyItem* e = Item(query.field(QStringLiteral("FactItemID")).asInteger());
        if (!e)
            continue;
        e->ItemNo = query.field(QStringLiteral("FactItemID")).asInteger();
        e->ItemName = query.field(QStringLiteral("ItemNameText")).asString();
        QString unitName = query.field(QStringLiteral("UnitNameText")).asString();
        e->IsCurrency = unitName.contains(u'$');
        e->PlainDollar = !unitName.contains(QLatin1String("k$"));
        if (e->IsCurrency) {
            unitName = SubstituteCurrency(unitName, currency);
            e->CurrencyFactor = currency.Factor;
        }
        e->UnitName = unitName;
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

void TUnitControl::BindControls(ui::TForm& window) {
    QPointer<TUnitControl> self(this);
    for (ui::Component* c : window.components()) {
        const int tag = c->tag();
        if (tag < 1 || tag > 9999)
            continue;
        TMyItem* e = Item(tag);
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
            e->ShownText = os::FloatToStr(e->CurValue);
            SetInputText(widget, e->ShownText);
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

bool TUnitControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        lastFocusReason_ = static_cast<QFocusEvent*>(event)->reason();
    return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------ validation

bool TUnitControl::validateItem(int item, int& reason) {
    TMyItem* e = Item(item);
    if (!e)
        return true;
    const QString text = InputText(e->Input);
    e->LastTypedText = text;
    // A text the controller wrote stands for the exact value behind it.
    const bool untouched = !e->ShownText.isEmpty() && text == e->ShownText;
    double x = e->CurValue;
    if (!untouched && !os::TryStrToFloat(text, x)) {
        reason = 1;
        return false;
    }
    if (e->CurMin <= x && x <= e->CurMax) {
        if (!untouched) {
            e->CurValue = x;
            e->ShowSignificant = 0;  // typed: shown as the item shows values
        }
        DisplayItem(item);
        return true;
    }
    reason = 2;
    return false;
}

int TUnitControl::CheckInputs(const QString& itemList) {
    checking_ = true;
    const CheckingFlag done{this, &checking_};

    // The field's own Enabled flag, whatever its parents are.
    for (TMyItem& e : gItems)
        if (e.Input && IsInputClass(e.Input) && e.Input->testAttribute(Qt::WA_ForceDisabled))
            e.Active = false;
    if (!itemList.isEmpty()) {
        for (const QString& part : itemList.split(u',')) {
            int n = 0;
            if (!os::TryStrToInt(part.trimmed(), n))
                continue;
            TMyItem* e = Item(n);
            if (!e)
                continue;
            e->Active = true;
            if (InputText(e->Input).isEmpty())
                e->Active = false;
        }
    }
    std::vector<int> active;
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i) {
        const TMyItem& e = gItems[static_cast<size_t>(i)];
        if (!e.IsResult && e.Input && e.Active)
            active.push_back(i);
    }
    return checkList(active);
}

// Every message names its field; limits are shown as values are.
QString TUnitControl::notANumberText(const TMyItem& e, const QString& text) const {
    return e.ItemName + QStringLiteral(": '") + text + QStringLiteral("'") + InvalidNumberText;
}

QString TUnitControl::rangeText(const TMyItem& e, double min, double max) const {
    return e.ItemName + QStringLiteral("(") + DisplayText(min, e.Decimals, kMessageSignificant) +
           QStringLiteral(" ~ ") + DisplayText(max, e.Decimals, kMessageSignificant) + QStringLiteral(")");
}

QString TUnitControl::CheckText(int item, const QString& text, bool inCalculationUnit, double& value) const {
    const TMyItem* e = Item(item);
    if (!e)
        return {};
    if (!os::TryStrToFloat(text.trimmed(), value))
        return notANumberText(*e, text);
    const double min = inCalculationUnit ? e->Min : e->CurMin;
    const double max = inCalculationUnit ? e->Max : e->CurMax;
    return min <= value && value <= max ? QString() : rangeText(*e, min, max);
}

int TUnitControl::CheckItems(const std::vector<int>& items) {
    checking_ = true;
    const CheckingFlag done{this, &checking_};
    std::vector<int> inputs;
    for (int i : items)
        if (const TMyItem* e = Item(i); e && !e->IsResult && e->Input)
            inputs.push_back(i);
    return checkList(inputs);
}

int TUnitControl::checkList(const std::vector<int>& items) {
    for (int i : items) {
        TMyItem& e = gItems[static_cast<size_t>(i)];
        int reason = 0;
        const bool passed = validateItem(i, reason);
        gLastValidationPassed = passed;
        if (passed)
            continue;
        const QString message = reason == 1 ? notANumberText(e, e.LastTypedText) : rangeText(e, e.CurMin, e.CurMax);
        // The field keeps what was typed, selected, while the message is read.
        if (e.Input) {
            ValidateOnEnter = false;
            ui::RevealAndFocus(e.Input);
            ValidateOnEnter = true;
            SelectAllOf(e.Input);
        }
        const QPointer<TUnitControl> self(this);
        ShowLocalizedMessageDlg(message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        // The box runs its own event loop: the window may have been closed
        // meanwhile, this controller with it; else look the item up again.
        if (!self)
            return i;
        if (TMyItem* again = Item(i); again && again->Input) {
            if (reason == 2)
                SetInputText(again->Input, DisplayText(again->CurDef, again->Decimals, kMessageSignificant));
            ValidateOnEnter = false;
            ui::RevealAndFocus(again->Input);
            ValidateOnEnter = true;
        }
        return i;
    }
    return -1;
}

void TUnitControl::InputEnter(ui::Component* sender) {
    QPointer<QWidget> input(sender ? qobject_cast<QWidget*>(sender->object()) : nullptr);
    // Focus coming back with the window (after a message box, a menu or
    // another window) is not entering a field.
    const bool entering = lastFocusReason_ != Qt::ActiveWindowFocusReason &&
                          lastFocusReason_ != Qt::PopupFocusReason;
    lastFocusReason_ = -1;
    if (!ValidateOnEnter || !entering || checking_) {
        ValidateOnEnter = true;
        if (gLastValidationPassed && input)
            SelectAllOf(input);
        return;
    }
    // Deferred: the message box of a failing field must not open inside
    // this focus change (its own focus changes would enter here again).
    if (checkPending_)
        return;
    checkPending_ = true;
    QTimer::singleShot(0, this, [this, input] {
        checkPending_ = false;
        if (checking_)
            return;
        CheckInputs(QString());
        if (gLastValidationPassed && input && input->hasFocus())
            SelectAllOf(input);
    });
}

void TUnitControl::InputKeyPress(ui::Component*, QChar& key) {
    const char16_t k = key.unicode();
    if (k == 8 || k == u',' || k == u'-' || k == u'.' || (k >= u'0' && k <= u'9'))
        return;
    key = QChar();
}

// ------------------------------------------------------ values and display

void TUnitControl::InputsToBase() {
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i)
        if (!gItems[static_cast<size_t>(i)].IsResult)
            ItemDisplayToBase(i);
}

void TUnitControl::AcceptTypedTexts() {
    for (TMyItem& e : gItems) {
        if (!e.Input || e.IsResult)
            continue;
        const QString text = InputText(e.Input);
        double typed = 0;
        if (text != e.ShownText && os::TryStrToFloat(text, typed))
            e.CurValue = typed;
    }
}

void TUnitControl::RedisplayInputs() {
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i) {
        TMyItem& e = gItems[static_cast<size_t>(i)];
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

void TUnitControl::BaseToDisplay(bool all) {
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i) {
        if (!all && !gItems[static_cast<size_t>(i)].IsResult)
            continue;
        ItemBaseToDisplay(i);
        DisplayItem(i);
    }
}

void TUnitControl::ItemBaseToDisplay(int item) {
    if (TMyItem* e = Item(item))
        ConvertCopyingEqual(e->Category, e->BaseUnit, e->CurUnit, e->BaseValue, e->CurValue);
}

void TUnitControl::ItemDisplayToBase(int item) {
    if (TMyItem* e = Item(item))
        ConvertCopyingEqual(e->Category, e->CurUnit, e->BaseUnit, e->CurValue, e->BaseValue);
}

void TUnitControl::DisplayItem(int item) {
    TMyItem* e = Item(item);
    if (!e)
        return;
    const double v = e->CurValue;
    const double r = RoundForDisplay(v, DecimalsFor(v, e->Decimals, e->ShowSignificant));
    double shown;
    if (e->IsResult) {
        // A result that rounds to 0 keeps and shows its unrounded value.
        if (r != 0)
            e->CurValue = r;
        shown = e->CurValue;
        e->LastShown = r;
    } else {
        shown = r != 0 ? r : v;
        e->LastShown = shown;
    }
    if (e->Input && (AsRichEdit(e->Input) || AsCombo(e->Input))) {
        e->ShownText = os::FloatToStr(shown);
        SetInputText(e->Input, e->ShownText);
    }
}

void TUnitControl::ResetValues() {
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i) {
        TMyItem& e = gItems[static_cast<size_t>(i)];
        if (!e.Input)
            continue;
        e.CurValue = e.CurDef;
        DisplayItem(i);
    }
    for (TMyItem& e : gItems) {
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
    TMyItem* e = Item(item);
    if (!e)
        return;
    e->CurValue = value;
    e->ShowSignificant = RoundForDisplay(value, e->Decimals) != value ? kMessageSignificant : 0;
    DisplayItem(item);
}

void TUnitControl::WriteDefault(int item) {
    TMyItem* e = Item(item);
    if (!e)
        return;
    double shown = e->Def;
    if (e->CurUnit != e->BaseUnit && !ConvertValue(e->Category, e->BaseUnit, e->CurUnit, e->Def, shown))
        shown = e->Def;
    e->CurDef = shown;
    e->CurValue = shown;
    if (e->Input && (AsRichEdit(e->Input) || AsCombo(e->Input)))
        SetInputText(e->Input, os::FloatToStr(shown));
}

bool TUnitControl::AliasItem(int from, int to) {
    if (!Item(from) || to < 1 || to > 9999 || to == from)
        return false;
    if (gItems.size() <= static_cast<size_t>(to))
        gItems.resize(static_cast<size_t>(to) + 1);
    TMyItem copy = gItems[static_cast<size_t>(from)];
    copy.ItemNo = to;
    copy.Input = nullptr;
    copy.UnitLabel = nullptr;
    copy.SnapshotText.clear();
    copy.LastTypedText.clear();
    copy.SnapshotBase = 0;
    gItems[static_cast<size_t>(to)] = copy;
    return true;
}

void TUnitControl::ClearSnapshots() {
    for (TMyItem& e : gItems) {
        e.SnapshotText.clear();
        e.LastTypedText.clear();
        e.SnapshotBase = 0;
        e.ShowSignificant = 0;
    }
}

void TUnitControl::TakeSnapshot(int item) {
    TMyItem* e = Item(item);
    if (!e)
        return;
    e->SnapshotText = InputText(e->Input);
    e->SnapshotBase = e->BaseValue;
}

// ----------------------------------------------------------- unit change

bool TUnitControl::ChangeUnit(int item, int newUnit, const QString& caption, bool force) {
    TMyItem* e = Item(item);
    if (!e)
        return false;
    // The base value the new unit's value comes from. Switching back and
    // forth without typing starts from the same base value every time, so
    // rounding for display never accumulates. A result's base value is the
    // engine's own and is taken as it stands.
    double b;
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
    if (!e->IsResult)
        e->ShowSignificant = std::max({kMessageSignificant, e->ShowSignificant,
                                       SignificantDigits(InputText(e->Input))});
    DisplayItem(item);
    TakeSnapshot(item);
    return true;
}

// ----------------------------------------------------------- Index.ini

void TUnitControl::SaveUnitChoices(int calculator) {
    QString names, units;
    for (const TMyItem& e : gItems) {
        names += e.UnitName + QStringLiteral("##");
        units += QString::number(e.CurUnit) + QStringLiteral("##");
    }
    os::IniFile ini(os::ProgramFile(QStringLiteral("Index.ini")));
    const QString section = QStringLiteral("UnitInfo");
    ini.writeString(section, QString::number(calculator) + QStringLiteral("_ItemStr"), names);
    ini.writeString(section, QString::number(calculator) + QStringLiteral("_UnitItem"), units);
}

void TUnitControl::LoadUnitChoices(int calculator) {
    os::IniFile ini(os::ProgramFile(QStringLiteral("Index.ini")));
    const QString section = QStringLiteral("UnitInfo");
    const QString names = ini.readString(section, QString::number(calculator) + QStringLiteral("_ItemStr"), {});
    const QString units = ini.readString(section, QString::number(calculator) + QStringLiteral("_UnitItem"), {});
    if (names.isEmpty() || units.isEmpty())
        return;
    const QString sep = QStringLiteral("##");
    for (int i = 0; i < static_cast<int>(gItems.size()); ++i) {
        try {
            int unit = 0;
            if (!os::TryStrToInt(GetToken(units, sep, i + 1), unit))
                continue;
            TMyItem& e = gItems[static_cast<size_t>(i)];
            if (unit == e.CurUnit)
                continue;
            // The label must name the unit of that number as this database
            // has it (the file may come from another language or version);
            // the stored name serves when the unit has no row.
            QString caption = GetToken(names, sep, i + 1);
            QString fromDatabase;
            if (unitNameOf(e.Category, unit, e.IsCurrency, fromDatabase))
                caption = fromDatabase;
            ChangeUnit(i, unit, caption, false);
        } catch (...) {
            // One item that cannot be switched does not stop the others.
        }
    }
}

// ------------------------------------------------------------ unit menus

bool TUnitControl::readUnitRows(int category, db::Query& query, bool currency, QStringList& names,
                                QStringList& ids) {
    names.clear();
    ids.clear();
    query.close();
    // Table order: the unit numbers in the order the rows were written.
    query.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :category ORDER BY rowid"));
    query.setParam(QStringLiteral("category"), category);
    query.open();
    const QString column = QStringLiteral("ITEM_NAME_") + language();
    for (query.first(); !query.eof(); query.next()) {
        const QString name = query.field(column).asString();
        names << (currency ? SubstituteCurrency(name, Currency) : name);
        ids << query.field(QStringLiteral("ITEM_ID")).asString();
    }
    query.close();
    return !names.isEmpty();
}

bool TUnitControl::BuildUnitMenu(ui::TPopupMenu& menu, int tag, int category, db::Query& query, bool currency) {
    menu.clearItems();
    QStringList names, ids;
    if (!readUnitRows(category, query, currency, names, ids))
        return false;
    for (int i = 0; i < names.size(); ++i) {
        auto* entry = new ui::TMenuItem(&menu, QStringLiteral("n_") + ids.at(i));
        entry->setCaption(names.at(i));
        entry->setTag(tag);
    }
    return true;
}

bool TUnitControl::GetUnitNames(QStringList& list, int, int category, db::Query& query, bool currency) {
    QStringList ids;
    return readUnitRows(category, query, currency, list, ids);
}

bool TUnitControl::unitNameOf(int category, int unit, bool currency, QString& name) {
    if (!Query)
        return false;
    QStringList names;
    if (!GetUnitNames(names, 0, category, *Query, currency) || unit < 0 || unit >= names.size())
        return false;
    name = names.at(unit);
    return true;
}

QString TUnitControl::UnitNameOf(int item, int unit) {
    const TMyItem* e = Item(item);
    QString name;
    if (!e || !unitNameOf(e->Category, unit, e->IsCurrency, name))
        return {};
    return name;
}

void TUnitControl::RefreshCurrencyLabels() {
    if (!Query)
        return;
    for (TMyItem& e : gItems) {
        if (!e.IsCurrency)
            continue;
        QStringList names;
        if (!GetUnitNames(names, e.ItemNo, e.Category, *Query, true))
            continue;
        if (e.CurUnit < 0 || e.CurUnit >= names.size())
            continue;
        e.UnitName = names.at(e.CurUnit);
        if (e.UnitLabel)
            e.UnitLabel->setCaption(e.UnitName);
    }
}

QString TUnitControl::SubstituteCurrency(const QString& name, const TCurrencyInfo& currency) {
    QString s = name.trimmed();
    const int at = static_cast<int>(s.indexOf(u'$'));
    if (at < 0)
        return {};
    if (at > 0 && (s.at(at - 1) == u'k' || s.at(at - 1) == u'K'))
        return s.replace(at - 1, 2, currency.CurrencySign2);
    return s.replace(at, 1, currency.CurrencySign1);
}

void TUnitControl::UnitLabelMouseDown(ui::Component* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!sender)
        return;
    QPointer<QObject> alive(sender->object());
    const int tag = sender->tag();
    if (CheckInputs(QString()) != -1)
        return;  // its message has been shown
    TMyItem* e = Item(tag);
    if (!alive || !e || e->Category == kNoUnitChoiceCategory || !PopupMenu || !Query)
        return;
    if (!BuildUnitMenu(*PopupMenu, tag, e->Category, *Query, e->IsCurrency))
        return;
    QPointer<TUnitControl> self(this);
    for (ui::TMenuItem* entry : PopupMenu->items())
        entry->OnClick = [self](ui::Component* s) {
            if (self)
                self->UnitMenuClick(s);
        };
    PopupMenu->popup(QCursor::pos().x(), QCursor::pos().y());
}

void TUnitControl::UnitMenuClick(ui::Component* sender) {
    if (!sender)
        return;
    int unit = 0;
    if (!os::TryStrToInt(GetToken(sender->name(), QStringLiteral("_"), 2), unit))
        return;
    if (!ChangeUnit(sender->tag(), unit, sender->caption(), false))
        return;
    if (Notify && NotifyWindow)
        emit UnitChangeAnnounced();
}

// ---------------------------------------------------------------- hover

void TUnitControl::highlight(ui::TLabel* label, bool on) {
    if (!label)
        return;
    ui::TFont f = label->tfont();
    f.color = on ? ui::clBlue : ui::clBlack;
    f.underline = on;
    label->setTFont(f);
}

void TUnitControl::unhighlightAll() {
    for (TMyItem& e : gItems)
        if (e.Hover) {
            highlight(e.UnitLabel, false);
            e.Hover = false;
            break;
        }
    for (TOtherMyItem& o : gOtherItems)
        if (o.Hover) {
            highlight(o.Label, false);
            o.Hover = false;
            break;
        }
}

void TUnitControl::UnitLabelMouseMove(ui::Component* sender, Qt::KeyboardModifiers, int, int) {
    if (!sender)
        return;
    TMyItem* e = Item(sender->tag());
    if (!e || e->Hover)
        return;
    unhighlightAll();
    if (e->Category == kNoUnitChoiceCategory)
        return;
    highlight(qobject_cast<ui::TLabel*>(sender->object()), true);
    e->Hover = true;
}

void TUnitControl::OtherLabelMouseMove(ui::Component* sender, Qt::KeyboardModifiers, int, int) {
    if (!sender)
        return;
    // The label's tag is its index; the label itself identifies it surely.
    TOtherMyItem* o = nullptr;
    for (TOtherMyItem& candidate : gOtherItems)
        if (candidate.Label && candidate.Label.data() == qobject_cast<ui::TLabel*>(sender->object()))
            o = &candidate;
    if (!o || o->Hover)
        return;
    unhighlightAll();
    if (o->Category == kNoUnitChoiceCategory)
        return;
    highlight(o->Label, true);
    o->Hover = true;
}

void TUnitControl::BindOtherItemLabels() {
    QPointer<TUnitControl> self(this);
    for (TOtherMyItem& o : gOtherItems)
        if (o.Label)
            o.Label->OnMouseMove = [self](ui::Component* s, Qt::KeyboardModifiers k, int x, int y) {
                if (self)
                    self->OtherLabelMouseMove(s, k, x, y);
            };
}

// ---------------------------------------------------------- conversions

bool TUnitControl::ConvertValue(int category, int fromUnit, int toUnit, double value, double& result) {
    double v = 0;
    if (ConvertOne(category, fromUnit, toUnit, 0.0, value, v)) {
        result = v;
        return true;
    }
    result = 0;
    return false;
}

void TUnitControl::ConvertItemValue(int item, int fromUnit, int toUnit, double value) {
    TMyItem* e = Item(item);
    if (!e)
        return;
    ConvertCopyingEqual(e->Category, fromUnit, toUnit, value, e->CurValue);
    DisplayItem(item);
}

void TUnitControl::ConvertLimits() {
    for (TMyItem& e : gItems) {
        if (e.Category == kNoUnitChoiceCategory)
            continue;
        // Companion A is not read back; it is zeroed so that a value left in
        // the reused record cannot make the whole conversion fail.
        const double in[4] = {0.0, e.CurDef, e.Min, e.Max};
        double out[4];
        if (Convert4(e.Category, e.BaseUnit, e.CurUnit, in, out)) {
            e.CurMin = out[2];
            e.CurMax = out[3];
        }
    }
}

void TUnitControl::ConvertSeries(TOtherMyItem& other) {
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
    for (TOtherMyItem& o : gOtherItems)
        o.Selected = false;
    if (TOtherMyItem* o = OtherItem(index))
        o->Selected = true;
}

int TUnitControl::GetGridExtent(ui::TStringGrid& grid, int index, bool columns, bool excludeLast) {
    int k = excludeLast ? index - 1 : index;
    k = std::min(k, (columns ? grid.colCount() : grid.rowCount()) - 1);
    int sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += columns ? grid.colWidths(i) : grid.rowHeights(i);
    return sum;
}

// ------------------------------------------------------ enabling, clearing

void TUnitControl::SetItemEnabled(int item, bool enabled, bool keepValue) {
    TMyItem* e = Item(item);
    if (!e)
        return;
    if (e->Input)
        e->Input->setEnabled(enabled);
    if (e->UnitLabel)
        e->UnitLabel->setEnabled(enabled);
    if (auto* control = ui::AsControl(e->Input))
        control->setColor(enabled ? ui::clWhite : ui::clSilver);
    e->Active = enabled;
    if (enabled || keepValue)
        DisplayItem(item);
    else
        SetInputText(e->Input, QString());
}

void TUnitControl::ClearItems(int item) {
    if (item == -1) {
        gItems.clear();
        return;
    }
    if (TMyItem* e = Item(item))
        *e = TMyItem{};
}

int TUnitControl::ShowLocalizedMessageDlg(const QString& message, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    return frame::ShowLocalizedMessageDlg(message, MsgTitle, type, buttons, ButtonCaptions);
}

QString DisplayText(double value, int decimals, int significant) {
    const double r = RoundForDisplay(value, DecimalsFor(value, decimals, significant));
    return os::FloatToStr(r != 0 ? r : value);
}

}  // namespace vrx::frame

// The controller's meta-object code goes into this object file rather than
// the frame's shared one, so that a library without a unit controller (the
// unit converter) does not bind libMurvell.so.
#include "moc_UnitControl.cpp"
