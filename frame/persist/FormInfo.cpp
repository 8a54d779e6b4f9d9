/*
 * Saves and restores the state of a window's controls, either as the window's section of
 * "FormInfo.ini" or as the "[History]" section of a case. keyLines writes one key per property,
 * chosen by control class. sectionFault reads the same keys and rejects a section that cannot be
 * restored whole, and only then does applySection set the controls. A window's item store is found
 * through a process-wide list of bindings, so inputs with items save and restore the item's exact
 * value and unit. HistoryBeingRestored makes history reads come from text in memory instead of the
 * file, and the helpers at the end act on single inputs.
 */
#include "FormInfo.h"

#include "RunFiles.h"
#include "units/UnitControl.h"

#include "db/Database.h"
#include "locale/LoweredKeys.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "os/SingleLine.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vrx::frame {

namespace {

// The stores bound to open windows (a window's controller binds its own).
struct Binding {
    // A QPointer becomes null when the window is destroyed, and FormItems and SetFormItems drop
    // such bindings.
    QPointer<const ui::TForm> form;
    // Only pointed to: removing a binding never deletes the store.
    FormItemStore* store = nullptr;
};

// One list for the whole process, built on first use.
std::vector<Binding>& bindings() {
    static std::vector<Binding> b;
    return b;
}

enum class Scheme { FormInfo, History };

// The exact spellings isBool and the readers compare against.
QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// One line per key: a value with a line break or control character (text
// pasted into a field, a name the calculator keeps) would cut the section
// or make a file that is no history file.
QStringList OneLineEach(QStringList lines) {
    for (QString& line : lines)
        line = os::ToSingleLine(line);
    return lines;
}

// The writer of "FormInfo.ini" and both readers take a control only when
// its class is exactly the named one; the history writer also takes
// descendants.
bool isClass(const ui::Component* c, const char* name, bool descendants) {
    // isA also matches subclasses; isExactly matches only the named class.
    return descendants ? c->isA(name) : c->isExactly(name);
}

// Labels whose tags are outside 1..799 for FormInfo, or 1..7999 for history, are neither written
// nor read.
int labelTagLimit(Scheme s) { return s == Scheme::FormInfo ? 799 : 7999; }

// A simple-style combo is saved by its text, like an edit; any other combo is saved by ItemIndex.
bool simpleCombo(const ui::TComboBox* combo) { return combo->style() == ui::TComboBoxStyle::csSimple; }

// The first matching class wins; any other control gives an empty text.
QString inputText(ui::Component* c) {
    if (auto* e = dynamic_cast<ui::TEdit*>(c->object()))
        return e->getText();
    if (auto* r = dynamic_cast<ui::TRichEdit*>(c->object()))
        return r->text();
    if (auto* b = dynamic_cast<ui::TComboBox*>(c->object()))
        return b->text();
    return {};
}

// Controls of other classes are left untouched.
void setInputText(ui::Component* c, const QString& text) {
    if (auto* e = dynamic_cast<ui::TEdit*>(c->object()))
        e->setText(text);
    else if (auto* r = dynamic_cast<ui::TRichEdit*>(c->object()))
        r->setText(text);
    else if (auto* b = dynamic_cast<ui::TComboBox*>(c->object()))
        b->setText(text);
}

// `.defnum`, `.InputMax`, `.InputMin` of an input: the item's values in its
// current unit ("0" for an input without item).
void writeLimits(QStringList& out, const FormItemStore* s, const QString& name, int tag) {
    FormItemStore::InputValues v;
    // Without an item, the default-constructed values are written, so every input has all three
    // keys.
    if (s && s->hasItem(tag))
        v = s->inputValues(tag);
    out << name + QStringLiteral(".defnum=") + os::FloatToStr(v.def)
        << name + QStringLiteral(".InputMax=") + os::FloatToStr(v.max)
        << name + QStringLiteral(".InputMin=") + os::FloatToStr(v.min);
}

// An input's value: its item's, exactly; a text that is no number (the
// user left it so) as it stands.
QString valueText(const FormItemStore* s, ui::Component* c) {
    const QString text = inputText(c);
    double typed = 0;
    // When the field's text is a number, the item's stored value is written instead, so a rounded
    // display loses no digits; text that is not a number, such as "abc", is written as it stands.
    if (s && s->hasItem(c->tag()) && os::TryStrToFloat(text, typed))
        return os::FloatToStr(s->inputValues(c->tag()).value);
    return text;
}

// The last line is always DecimalSeparator: SaveFormInfo and HistoryLines take it off with
// takeLast and put it back after their extra lines.
QStringList keyLines(ui::TForm& form, Scheme scheme) {
    // History takes descendant classes as well.
    const bool desc = scheme == Scheme::History;
    const FormItemStore* s = FormItems(form);
    QStringList out;
    for (ui::Component* c : form.components()) {
        const QString n = c->name();
        const int tag = c->tag();
        if (isClass(c, "TLabel", desc)) {
            if (tag >= 1 && tag <= labelTagLimit(scheme)) {
                // UnitItem is 0 for a label without an item.
                out << n + QStringLiteral(".Caption=") + c->caption()
                    << n + QStringLiteral(".UnitItem=") +
                           QString::number(s && s->hasItem(tag) ? s->currentUnit(tag) : 0);
            }
        } else if (isClass(c, "TRichEdit", desc) || isClass(c, "TEdit", desc)) {
            out << n + QStringLiteral(".Text=") + valueText(s, c);
            writeLimits(out, s, n, tag);
        } else if (isClass(c, "TRadioButton", desc) || isClass(c, "TCheckBox", desc)) {
            bool checked = false;
            if (auto* r = dynamic_cast<ui::TRadioButton*>(c->object()))
                checked = r->checked();
            else if (auto* k = dynamic_cast<ui::TCheckBox*>(c->object()))
                checked = k->checked();
            out << n + QStringLiteral(".Checked=") + boolText(checked);
        } else if (isClass(c, "TComboBox", desc)) {
            auto* combo = dynamic_cast<ui::TComboBox*>(c->object());
            if (!combo)
                continue;
            // A non-simple combo writes ItemIndex, not its text.
            if (simpleCombo(combo))
                out << n + QStringLiteral(".Text=") + valueText(s, c);
            else
                out << n + QStringLiteral(".ItemIndex=") + QString::number(combo->itemIndex());
            writeLimits(out, s, n, tag);
        } else if (isClass(c, "TStringGrid", desc)) {
            auto* g = dynamic_cast<ui::TStringGrid*>(c->object());
            if (!g)
                continue;
            out << n + QStringLiteral(".RowCount=") + QString::number(g->rowCount())
                << n + QStringLiteral(".ColCount=") + QString::number(g->colCount());
            // History keys have a dot and FormInfo keys do not: "G.Cells[2,3]=" against
            // "GCells[2,3]=".
            const QString prefix = n + (scheme == Scheme::History ? QStringLiteral(".Cells[") : QStringLiteral("Cells["));
            // FormInfo never writes row 0; history writes every row, column by column.
            const int firstRow = scheme == Scheme::History ? 0 : 1;
            for (int col = 0; col < g->colCount(); ++col)
                for (int row = firstRow; row < g->rowCount(); ++row)
                    out << prefix + QString::number(col) + u',' + QString::number(row) + QStringLiteral("]=") +
                               g->cells(col, row);
        } else if (isClass(c, "TPageControl", desc)) {
            if (auto* p = dynamic_cast<ui::TPageControl*>(c->object()))
                out << n + QStringLiteral(".ActivePageIndex=") + QString::number(p->activePageIndex());
        } else if (scheme == Scheme::History && c->isA("TSpinEdit")) {
            // Read through the Qt property "value".
            out << n + QStringLiteral(".Value=") + QString::number(c->object()->property("value").toInt());
        } else if (scheme == Scheme::History && c->isExactly("TSpeedButton")) {
            // Written so that a history load restores which button is down.
            if (auto* b = dynamic_cast<ui::TSpeedButton*>(c->object()))
                out << n + QStringLiteral(".Down=") + boolText(b->down());
        }
    }
    // The separator of the saving run; readers replace it with their own through
    // ConvertDecimalSeparator.
    out << QStringLiteral("DecimalSeparator=") + QString(os::DecimalSeparator());
    return OneLineEach(out);
}

using Section = SavedSection;

int toInt(const QString& text) { return os::StrToInt(text.trimmed()); }

// Keys a section leaves out give their defaults, or with `keepLeftOut`
// leave their controls as they are (the checked remembered inputs).
void applySection(ui::TForm& form, const Section& s, Scheme scheme, bool keepLeftOut = false) {
    // "." when the section has no DecimalSeparator key.
    const QString sep = s.separator();
    FormItemStore* store = FormItems(form);
    const bool history = scheme == Scheme::History;
    // Copy: restoring may fire handlers that change the window.
    const std::vector<ui::Component*> components = form.components();
    for (ui::Component* c : components) {
        const QString n = c->name();
        const int tag = c->tag();
        const bool item = store && store->hasItem(tag);
        auto key = [&](const char* suffix) { return n + QLatin1String(suffix); };
        // Without keepLeftOut every key counts as given, and an absent key reads its default, such
        // as "0".
        auto given = [&](const char* suffix) { return !keepLeftOut || s.has(key(suffix)); };
        if (isClass(c, "TLabel", false)) {
            // The same tag range as the writer, so labels it never wrote are never read.
            if (tag < 1 || tag > labelTagLimit(scheme) || !given(".UnitItem"))
                continue;
            const int unit = toInt(s.text(key(".UnitItem"), QStringLiteral("0")));
            const QString caption = s.text(key(".Caption"), QStringLiteral("0"));
            // The store gets the unit before the label gets its caption.
            if (item)
                store->setCurrentUnit(tag, unit, caption);
            c->setCaption(caption);
        } else if (isClass(c, "TRichEdit", false) || isClass(c, "TEdit", false) ||
                   (isClass(c, "TComboBox", false) && simpleCombo(dynamic_cast<ui::TComboBox*>(c->object())))) {
            if (!given(".Text"))
                continue;
            // An absent key in an unchecked load sets "0".
            QString text = s.text(key(".Text"), QStringLiteral("0"));
            ConvertDecimalSeparator(sep, text);
            if (item) {
                // A text that is no number was saved as the user left it:
                // it comes back as typed, the item keeps its value. The
                // limits and the default are the item's own, never a file's.
                FormItemStore::InputValues v = store->inputValues(tag);
                // Only a number replaces the item's value; a text that is not a number leaves the
                // value and still goes into the field.
                if (double typed = 0; os::TryStrToFloat(text, typed))
                    v.value = typed;
                store->setInputValues(tag, v);
            }
            const bool combo = isClass(c, "TComboBox", false);
            // In a history load an empty combo text does not clear what the combo shows.
            if (!(history && combo && text.isEmpty()))
                setInputText(c, text);
        } else if (isClass(c, "TComboBox", false)) {
            if (!given(".ItemIndex"))
                continue;
            auto* combo = dynamic_cast<ui::TComboBox*>(c->object());
            combo->setItemIndex(toInt(s.text(key(".ItemIndex"), QStringLiteral("0"))));
        } else if (isClass(c, "TRadioButton", false)) {
            // Only the chosen one is set: checking it clears the rest of its
            // group, and a group the file names no choice for keeps the one
            // it had, so a group never ends with none or two chosen.
            if (s.text(key(".Checked"), QStringLiteral("False")) == QLatin1String("True"))
                dynamic_cast<ui::TRadioButton*>(c->object())->setChecked(true);
        } else if (isClass(c, "TCheckBox", false)) {
            if (!given(".Checked"))
                continue;
            dynamic_cast<ui::TCheckBox*>(c->object())
                ->setChecked(s.text(key(".Checked"), QStringLiteral("False")) == QLatin1String("True"));
        } else if (isClass(c, "TStringGrid", false)) {
            if (!given(".RowCount") || !given(".ColCount"))
                continue;
            auto* g = dynamic_cast<ui::TStringGrid*>(c->object());
            // Sizes come from a file that may not be ours: kept in bounds.
            const int rows = std::clamp(toInt(s.text(key(".RowCount"), QStringLiteral("1"))), 0, kMaxGridRows);
            const int cols = std::clamp(toInt(s.text(key(".ColCount"), QStringLiteral("1"))), 0, kMaxGridCols);
            g->setRowCount(rows);
            g->setColCount(cols);
            const QString prefix = n + (history ? QStringLiteral(".Cells[") : QStringLiteral("Cells["));
            // The history writer writes row 0 too, but it is read back only when the grid has no
            // fixed row.
            const int firstRow = history ? (g->fixedRows() > 0 ? 1 : 0) : 1;
            for (int col = 0; col < cols; ++col)
                for (int row = firstRow; row < rows; ++row) {
                    const QString cell = prefix + QString::number(col) + u',' + QString::number(row) + u']';
                    // In checked loads a missing cell keeps its text.
                    if (keepLeftOut && !s.has(cell))
                        continue;
                    QString text = s.text(cell, QStringLiteral("0"));
                    ConvertDecimalSeparator(sep, text);
                    g->setCells(col, row, text);
                }
        } else if (isClass(c, "TPageControl", false)) {
            if (!given(".ActivePageIndex"))
                continue;
            const int page = toInt(s.text(key(".ActivePageIndex"), QStringLiteral("0")));
            auto* p = dynamic_cast<ui::TPageControl*>(c->object());
            // A page index outside the pages is ignored.
            if (page >= 0 && page < p->pageCount())
                p->setActivePageIndex(page);
        } else if (history && isClass(c, "TSpeedButton", false)) {
            dynamic_cast<ui::TSpeedButton*>(c->object())
                ->setDown(s.text(key(".Down"), QStringLiteral("True")) == QLatin1String("True"));
        } else if (history && isClass(c, "TSpinEdit", false)) {
            c->object()->setProperty("value", toInt(s.text(key(".Value"), QStringLiteral("0"))));
        }
    }
}

// The unit each item's label names in the section, by tag.
QHash<int, int> sectionUnits(ui::TForm& form, const Section& s) {
    // Only labels whose UnitItem is a whole number enter the map; the history tag limit is used
    // whatever the scheme.
    QHash<int, int> units;
    for (ui::Component* c : form.components())
        if (isClass(c, "TLabel", false) && c->tag() >= 1 && c->tag() <= labelTagLimit(Scheme::History))
            if (int unit = 0; os::TryStrToInt(s.text(c->name() + QStringLiteral(".UnitItem"), QString()), unit))
                units.insert(c->tag(), unit);
    return units;
}

// Exact case only: "true" fails.
bool isBool(const QString& text) { return text == QLatin1String("True") || text == QLatin1String("False"); }

// Why a saved section cannot be restored whole into the window (empty: it
// can). It reads what applySection reads, by the same classes and keys,
// and the calculator's declared keys and grids. A history case is checked
// as a calculation the window did; the remembered inputs of this run keep
// what the user left typed in a field.
QString sectionFault(ui::TForm& form, const Section& s, Scheme scheme, const CaseKeys& declared) {
    const bool history = scheme == Scheme::History;
    // The writer puts this key last, so without it the section was cut short.
    if (history && !s.has(QStringLiteral("DecimalSeparator")))
        return QStringLiteral("the section is cut short");
    const QString sep = s.separator();
    FormItemStore* store = FormItems(form);
    const QHash<int, int> units = sectionUnits(form, s);
    // Items the window has no store or item for always pass; the unit is the one the section's
    // label names, else the item's current one.
    const ItemCheck takes = [&](int item, double value) {
        return !store || !store->hasItem(item) || store->takesValue(item, units.value(item, store->currentUnit(item)), value);
    };
    auto whole = [&](const QString& key, int& value) { return os::TryStrToInt(s.text(key, QString()), value); };
    for (ui::Component* c : form.components()) {
        const QString n = c->name();
        const int tag = c->tag();
        const bool item = store && store->hasItem(tag);
        auto key = [&](const char* suffix) { return n + QLatin1String(suffix); };
        auto missing = [&](const char* suffix) { return !s.has(key(suffix)); };
        // The remembered inputs may leave a key out (the control keeps what
        // it has); what they hold must be sound.
        auto leftOut = [&](const char* suffix) { return !history && missing(suffix); };
        int number = 0;
        if (isClass(c, "TLabel", false)) {
            if (tag < 1 || tag > labelTagLimit(scheme) || leftOut(".UnitItem"))
                continue;
            // The caption must be present, the unit a whole number, and for an item the store must
            // know that unit.
            if (missing(".Caption") || !whole(key(".UnitItem"), number) ||
                (item && (!units.contains(tag) || !store->knowsUnit(tag, units.value(tag)))))
                return n + QStringLiteral(": no unit");
        } else if (isClass(c, "TRichEdit", false) || isClass(c, "TEdit", false) ||
                   (isClass(c, "TComboBox", false) && simpleCombo(dynamic_cast<ui::TComboBox*>(c->object())))) {
            if (leftOut(".Text"))
                continue;
            if (missing(".Text"))
                return n + QStringLiteral(": no value");
            QString text = s.text(key(".Text"), QString());
            ConvertDecimalSeparator(sep, text);
            // An empty input is one the case left disabled or empty; any
            // other text of an item is checked as a typed value is.
            double value = 0;
            // Only history checks item inputs as values; the remembered inputs may hold any text
            // the user left typed.
            if (history && item && !text.isEmpty() &&
                (!os::TryStrToFloat(text, value) ||
                 !store->takesValue(tag, units.value(tag, store->currentUnit(tag)), value)))
                return n + QStringLiteral(": value not taken: ") + text;
        } else if (isClass(c, "TComboBox", false)) {
            if (leftOut(".ItemIndex"))
                continue;
            // -1 and above pass; -1 is the combo's "nothing chosen".
            if (!whole(key(".ItemIndex"), number) || number < -1)
                return n + QStringLiteral(": no choice");
        } else if (isClass(c, "TRadioButton", false) || isClass(c, "TCheckBox", false)) {
            if (leftOut(".Checked"))
                continue;
            if (!isBool(s.text(key(".Checked"), QString())))
                return n + QStringLiteral(": no check");
        } else if (isClass(c, "TStringGrid", false)) {
            int rows = 0, cols = 0;
            if (leftOut(".RowCount") || leftOut(".ColCount"))
                continue;
            // The same bounds that applySection clamps to; here they refuse the section instead.
            if (!whole(key(".RowCount"), rows) || !whole(key(".ColCount"), cols) || rows < 0 || cols < 0 ||
                rows > kMaxGridRows || cols > kMaxGridCols)
                return n + QStringLiteral(": size beyond the grid");
            const CaseGrid* grid = declared.grid(n);
            // A declared grid must have exactly its column count and at most maxRows rows.
            if (grid && (cols != static_cast<int>(grid->columns.size()) || rows > grid->maxRows))
                return n + QStringLiteral(": not the window's grid");
            const QString prefix = n + (history ? QStringLiteral(".Cells[") : QStringLiteral("Cells["));
            // The same first row that applySection reads.
            const int firstRow = history ? (dynamic_cast<ui::TStringGrid*>(c->object())->fixedRows() > 0 ? 1 : 0) : 1;
            // A grid the calculator does not declare shows what it shows:
            // any text, numbers of a shown size.
            const CaseValue shown = CaseValue::Text(std::numeric_limits<int>::max());
            for (int col = 0; col < cols; ++col)
                for (int row = firstRow; row < rows; ++row) {
                    const QString cell = prefix + QString::number(col) + u',' + QString::number(row) + u']';
                    if (!s.has(cell)) {
                        // FormInfo may lack cells, since applySection then keeps them; history
                        // needs every cell.
                        if (!history)
                            continue;
                        return n + QStringLiteral(": cells missing");
                    }
                    QString text = s.text(cell, QString());
                    ConvertDecimalSeparator(sep, text);
                    double value = 0;
                    // Cells the user edits come back into the run's own
                    // window as typed, within a cell's size.
                    CaseValue kind = grid ? grid->columns[static_cast<size_t>(col)] : shown;
                    if (!history)
                        kind = CaseValue::Text(kind.maxChars);
                    if (const QString fault = CaseValueFault(kind, text, takes);
                        !fault.isEmpty())
                        return cell + QStringLiteral(": ") + fault;
                    // The negated test also catches NaN; example: "1e16" in an undeclared history
                    // grid is refused.
                    if (history && !grid && os::TryStrToFloat(text, value) && !(std::abs(value) <= kMaxCaseNumber))
                        return cell + QStringLiteral(": no number a window shows");
                }
        } else if (isClass(c, "TPageControl", false)) {
            if (leftOut(".ActivePageIndex"))
                continue;
            // The page must exist in the window.
            if (!whole(key(".ActivePageIndex"), number) || number < 0 ||
                number >= dynamic_cast<ui::TPageControl*>(c->object())->pageCount())
                return n + QStringLiteral(": no page");
        } else if (history && isClass(c, "TSpeedButton", false)) {
            if (!isBool(s.text(key(".Down"), QString())))
                return n + QStringLiteral(": no state");
        } else if (history && isClass(c, "TSpinEdit", false)) {
            const auto* spin = qobject_cast<const QSpinBox*>(c->object());
            // The box's own range applies only when the control really is a QSpinBox.
            if (!whole(key(".Value"), number) || (spin && (number < spin->minimum() || number > spin->maximum())))
                return n + QStringLiteral(": count beyond its box");
        }
    }
    // The declared keys are checked last, with the same unit-aware item check.
    return CaseKeysFault(s, declared, takes);
}

}  // namespace

SavedSection::SavedSection(const QStringList& keyValues)
    : values_(LoweredKeyValues(keyValues)), separator_(text(QStringLiteral("DecimalSeparator"), QStringLiteral("."))) {}

const QString* SavedSection::find(const QString& key) const { return FindLowered(values_, key); }

// The key is looked up through FindLowered, as in every other lookup.
bool SavedSection::has(const QString& key) const { return find(key); }

QString SavedSection::text(const QString& key, const QString& def) const {
    const QString* v = find(key);
    return v ? *v : def;
}

QString SavedSection::separator() const { return separator_; }

// The text is converted to this run's separator first; a text that does not parse, or gives
// infinity or NaN, returns `def`.
double SavedSection::number(const QString& key, double def) const {
    const QString* found = find(key);
    if (!found)
        return def;
    QString t = *found;
    ConvertDecimalSeparator(separator_, t);
    double v = 0;
    return os::TryStrToFloat(t, v) && std::isfinite(v) ? v : def;
}

int SavedSection::integer(const QString& key, int def) const {
    const QString* found = find(key);
    int v = 0;
    // A missing key is tried as an empty text.
    return os::TryStrToInt(found ? found->trimmed() : QString(), v) ? v : def;
}

QString FormInfoPath() { return os::ProgramFile(QStringLiteral("FormInfo.ini")); }
QString HistoryIniPath() { return os::ProgramFile(QStringLiteral("History.ini")); }

FormItemStore* FormItems(const ui::TForm& form) {
    auto& all = bindings();
    // Dead bindings are dropped on every lookup, so the list only holds open windows.
    std::erase_if(all, [](const Binding& b) { return b.form.isNull(); });
    for (const Binding& b : all)
        if (b.form == &form)
            return b.store;
    return nullptr;
}

void SetFormItems(const ui::TForm& form, FormItemStore* store) {
    auto& all = bindings();
    // Any earlier binding of this window is replaced; a null store only unbinds it.
    std::erase_if(all, [&form](const Binding& b) { return b.form.isNull() || b.form == &form; });
    if (store)
        all.push_back({&form, store});
}

os::WriteResult SaveFormInfo(ui::TForm& form, const QString& extraSection) {
    return SaveFormInfo(form, extraSection, {});
}

namespace {

// The file's lines without the sections of these names (in any case).
QByteArray withoutSections(const QByteArray& bytes, const QStringList& names) {
    // Lines before the first header are kept; each header line decides whether the lines up to the
    // next header are dropped. An empty name, such as an empty extraSection, never matches.
    QByteArray out;
    bool dropping = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            const QString name = text.mid(1, text.size() - 2).trimmed();
            dropping = std::any_of(names.begin(), names.end(), [&](const QString& n) {
                return !n.isEmpty() && n.compare(name, Qt::CaseInsensitive) == 0;
            });
        }
        if (!dropping)
            out += line + '\n';
    }
    // "a\nb\n" splits into "a", "b" and "", which gives "a\nb\n\n", and the chop brings it back to
    // "a\nb\n".
    out.chop(1);  // the split's last piece had no line end of its own
    return out;
}

}  // namespace

os::WriteResult SaveFormInfo(ui::TForm& form, const QString& extraSection, const QStringList& extraKeyLines) {
    const QString path = FormInfoPath();
    RegisterRunFile(QStringLiteral("FormInfo.ini"));
    // Only a regular file is read (a pipe would never end); the new content
    // is made whole in memory and written once.
    QByteArray bytes;
    // A file that is not regular, is over the limit or cannot be opened contributes nothing, and
    // the new content holds only this window's section.
    if (const QFileInfo info(path); info.isFile() && info.size() <= os::IniFile::kMaxFileSize)
        if (QFile f(path); f.open(QIODevice::ReadOnly))
            bytes = withoutSections(f.readAll(), {form.name(), extraSection});
    // Kept files written with LF only stay LF; a new or empty file, or one holding any CRLF, gets
    // CRLF.
    const bool lf = !bytes.isEmpty() && !bytes.contains("\r\n");
    const QByteArray eol = lf ? QByteArray("\n") : QByteArray("\r\n");
    // Ends the kept part with a line end so the new header starts its own line.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += eol;
    QStringList lines;
    lines << u'[' + form.name() + u']';
    QStringList keys = keyLines(form, Scheme::FormInfo);
    // The extra lines go between the control keys and the separator line.
    const QString sepLine = keys.takeLast();
    lines << keys << OneLineEach(extraKeyLines) << sepLine;
    for (const QString& l : lines)
        bytes += l.toUtf8() + eol;
    return os::WriteFileWhole(path, bytes);
}

bool LoadFormInfo(ui::TForm& form) { return LoadFormInfo(form, os::IniFile(FormInfoPath())); }

// Unchecked: applies the section without checking it, and absent keys set their defaults.
bool LoadFormInfo(ui::TForm& form, const os::IniReader& formInfo) {
    if (!formInfo.sectionExists(form.name()))
        return false;
    applySection(form, Section(formInfo.readSectionValues(form.name())), Scheme::FormInfo);
    return true;
}

bool LoadFormInfo(ui::TForm& form, const CaseKeys& keys, QString* refused) {
    const os::IniFile ini(FormInfoPath());
    return ini.exists() && LoadFormInfo(form, ini, keys, refused);
}

bool LoadFormInfo(ui::TForm& form, const os::IniReader& formInfo, const CaseKeys& keys, QString* refused) {
    if (!formInfo.sectionExists(form.name()))
        return false;
    const Section section(formInfo.readSectionValues(form.name()));
    // Nothing is applied when the check fails; `refused` is written only then.
    if (const QString fault = sectionFault(form, section, Scheme::FormInfo, keys); !fault.isEmpty()) {
        if (refused)
            *refused = fault;
        return false;
    }
    applySection(form, section, Scheme::FormInfo, true);
    return true;
}

namespace {
// Null unless a HistoryBeingRestored is alive; the innermost one wins.
const QByteArray* gRestoring = nullptr;  // the case a HistoryBeingRestored holds
}  // namespace

// Nested objects chain through before_, so they must end in the reverse order of their creation,
// as scoped objects do.
HistoryBeingRestored::HistoryBeingRestored(QByteArray iniText) : text_(std::move(iniText)), before_(gRestoring) {
    gRestoring = &text_;
}

HistoryBeingRestored::~HistoryBeingRestored() { gRestoring = before_; }

QStringList HistorySectionValues(const QString& section) {
    // Reads the held text instead of "History.ini".
    if (gRestoring)
        return os::IniFile::SectionValuesOfText(*gRestoring, section);
    return os::IniFile(HistoryIniPath()).readSectionValues(section);
}

bool LoadHistoryIni(ui::TForm& form, const SectionCheck& more, QString* refused) {
    return LoadHistoryIni(form, CaseKeys{}, more, refused);
}

bool LoadHistoryIni(ui::TForm& form, const CaseKeys& keys, const SectionCheck& more, QString* refused) {
    const QStringList values = HistorySectionValues(QStringLiteral("History"));
    if (values.isEmpty()) {
        // With neither held text nor a file, `refused` stays untouched; only an existing source
        // without a case is reported.
        if (refused && (gRestoring || QFileInfo::exists(HistoryIniPath())))
            *refused = QStringLiteral("no case in the file");
        return false;
    }
    const Section section(values);
    QString fault = sectionFault(form, section, Scheme::History, keys);
    // The caller's check runs only after the frame's own check passes.
    if (fault.isEmpty() && more)
        fault = more(section);
    if (!fault.isEmpty()) {
        if (refused)
            *refused = fault;
        return false;
    }
    // Without keepLeftOut: a checked history section holds every key.
    applySection(form, section, Scheme::History);
    return true;
}

// The same layout as a FormInfo section, under the fixed "[History]" header.
QStringList HistoryLines(ui::TForm& form, const QStringList& extraKeyLines) {
    QStringList out;
    out << QStringLiteral("[History]");
    QStringList keys = keyLines(form, Scheme::History);
    const QString sepLine = keys.takeLast();
    out << keys;
    out << OneLineEach(extraKeyLines);
    out << sepLine;
    return out;
}

void ConvertDecimalSeparator(const QString& separator, QString& text) {
    const QString sep = separator.trimmed();
    // Used only when the trimmed separator is one character; example: saved "," with a '.' locale
    // turns "2,5" into "2.5".
    if (sep.size() == 1)
        text.replace(sep.at(0), os::DecimalSeparator());
    text = text.trimmed();
}

// ------------------------------------------------------------- helpers

namespace {

// Matches exact class names; radio buttons and labels only change their enabled state.
void setInputEnabled(ui::Component* c, bool enabled) {
    const QString cls = c ? c->className() : QString();
    ui::Control* ctl = c ? ui::AsControl(c->object()) : nullptr;
    if (!ctl)
        return;
    if (cls == QLatin1String("TEdit") || cls == QLatin1String("TRichEdit") || cls == QLatin1String("TComboBox")) {
        // The item first: it takes what was typed before the text goes.
        if (FormItemStore* s = c->owner() ? FormItems(*c->owner()) : nullptr; s && s->hasItem(c->tag()))
            s->switchInput(c->tag(), enabled);
        // Disabled inputs are greyed and their text is cleared.
        ctl->qwidget()->setEnabled(enabled);
        ctl->setColor(enabled ? ui::clWhite : ui::clSilver);
        if (!enabled)
            setInputText(c, QString());
    } else if (cls == QLatin1String("TRadioButton") || cls == QLatin1String("TLabel")) {
        ctl->qwidget()->setEnabled(enabled);
    }
}

void setInputShown(ui::Component* c, bool shown) {
    // Only these five classes are shown or hidden; any other control is left as it is.
    static const QStringList classes = {QStringLiteral("TLabel"), QStringLiteral("TEdit"),
                                        QStringLiteral("TSpeedButtonEx"), QStringLiteral("TComboBox"),
                                        QStringLiteral("TRichEdit")};
    if (ui::Control* ctl = c ? ui::AsControl(c->object()) : nullptr; ctl && classes.contains(c->className()))
        ctl->setVisible(shown);
}

}  // namespace

void EnableInputControl(ui::Component* control) { setInputEnabled(control, true); }
void DisableInputControl(ui::Component* control) { setInputEnabled(control, false); }
void ShowInputControl(ui::Component* control) { setInputShown(control, true); }
void HideInputControl(ui::Component* control) { setInputShown(control, false); }

void FilterNumericKey(QChar& key, ui::Component* control) {
    // Backspace, minus, '.' and digits pass; any other key is replaced by a null QChar, which
    // swallows it.
    const bool allowed = key == QChar(8) || key == u'-' || key == u'.' || (key >= u'0' && key <= u'9');
    if (!allowed) {
        key = QChar();
        return;
    }
    // A second '.' is swallowed when the field already holds one.
    if (key == u'.' && control && inputText(control).contains(u'.'))
        key = QChar();
}

void FocusIfEmpty(ui::Component* control) {
    // Focuses only inputs whose text is empty.
    if (ui::Control* ctl = control ? ui::AsControl(control->object()) : nullptr; ctl && inputText(control).isEmpty())
        ctl->qwidget()->setFocus();
}

void ToggleRightAlignInputs(ui::TForm& form) {
    for (ui::Component* c : form.components()) {
        QLineEdit* line = nullptr;
        if (auto* e = dynamic_cast<ui::TEdit*>(c->object()))
            line = e;
        else if (auto* b = dynamic_cast<ui::TComboBox*>(c->object()); b && simpleCombo(b))
            line = b->lineEdit();
        if (!line)
            continue;
        // Each input is flipped on its own, so inputs that differ keep differing.
        const bool right = line->alignment() & Qt::AlignRight;
        line->setAlignment((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
}

QString ReplaceStrokeShiji(const QString& text, const QString& shiji, const QString& stroke) {
    QString t = text;
    // SHIJI is replaced first, so a `shiji` text holding "STROKE" is replaced again in the next
    // step.
    t.replace(QStringLiteral("SHIJI"), shiji, Qt::CaseInsensitive);
    t.replace(QStringLiteral("STROKE"), stroke, Qt::CaseInsensitive);
    return t;
}

bool SaveStringsToFile(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    // Every line, the last one included, ends with CRLF.
    for (const QString& l : lines)
        bytes += l.toUtf8() + "\r\n";
    return static_cast<bool>(os::WriteFileWhole(fileName, bytes));
}

void ExecuteSql(const QString& statement, db::Query& query, const QVariantMap& params) {
    // Closed before setting the statement and again after running it, so the query is never left
    // open.
    query.close();
    query.setSql(statement);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.setParam(it.key(), it.value());
    query.execSql();
    query.close();
}

}  // namespace vrx::frame
