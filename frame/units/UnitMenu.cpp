// The unit controller's unit names: the unit menu on an item's label, the
// labels' hover highlight and the currency signs in unit names.
#include "UnitControl.h"

#include "locale/TextHelpers.h"
#include "os/NumberText.h"
#include "ui/Controls.h"

#include <QCursor>
#include <QHash>
#include <QPointer>

namespace vrx::frame {

// ------------------------------------------------------------ unit menus

bool TUnitControl::readUnitRows(int category, db::Query& query, bool currency, QStringList& names,
                                QStringList& ids) {
    // Both lists are emptied first, so a read that finds no rows leaves them empty rather than
    // holding another category's names.
    names.clear();
    ids.clear();
    // The query is shared with the other readers and may still be open from an earlier call.
    query.close();
    // Table order: the unit numbers in the order the rows were written.
    query.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :category ORDER BY rowid"));
    query.setParam(QStringLiteral("category"), category);
    query.open();
    // Names come from the column of the current language only; UnitOfName also searches the other
    // languages.
    const QString column = QStringLiteral("ITEM_NAME_") + language();
    for (query.first(); !query.eof(); query.next()) {
        const QString name = query.field(column).asString();
        // With currency set, a name without '$' becomes empty, because SubstituteCurrency returns
        // an empty string then.
        names << (currency ? SubstituteCurrency(name, Currency) : name);
        // The id list runs parallel to the name list: entry i of each comes from the same row.
        ids << query.field(QStringLiteral("ITEM_ID")).asString();
    }
    query.close();
    return !names.isEmpty();
}

bool TUnitControl::BuildUnitMenu(ui::TPopupMenu& menu, int tag, int category, db::Query& query, bool currency) {
    // The menu is cleared even when the read then fails, so a failed build leaves it empty.
    menu.clearItems();
    QStringList names, ids;
    if (!readUnitRows(category, query, currency, names, ids))
        return false;
    for (int i = 0; i < names.size(); ++i) {
        // UnitMenuClick parses the unit back out of this name's "_"-separated token, so the "n_"
        // prefix and separator must stay in step with it.
        auto* entry = new ui::TMenuItem(&menu, QStringLiteral("n_") + ids.at(i));
        entry->setCaption(names.at(i));
        // The tag carries the item's tag, so a click knows which item to change.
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
    // The unit is a position in the row-ordered list: unit 2 gives the third row's name.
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

QString TUnitControl::UnitName(int category, int unit, bool currency) {
    QString name;
    return unitNameOf(category, unit, currency, name) ? name : QString();
}

int TUnitControl::UnitOfName(int category, const QString& name, bool currency) {
    const QString wanted = name.trimmed();
    if (!Query || wanted.isEmpty())
        return -1;
    db::Query& query = *Query;
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :category ORDER BY rowid"));
    query.setParam(QStringLiteral("category"), category);
    query.open();
    // The current language comes first, then every other language once, in the order of
    // LanguageNames.
    QStringList languages{language()};
    for (const QString& l : LanguageNames())
        if (!languages.contains(l))
            languages << l;
    // Each unit's names, by language in the order above.
    std::vector<std::pair<int, QStringList>> units;
    for (query.first(); !query.eof(); query.next()) {
        int id = 0;
        // Rows whose ITEM_ID is not an integer are skipped.
        if (!os::TryStrToInt(query.field(QStringLiteral("ITEM_ID")).asString().trimmed(), id))
            continue;
        QStringList names;
        for (const QString& l : languages) {
            const QString column = QStringLiteral("ITEM_NAME_") + l;
            // A missing language column gives an empty name, which never matches the non-empty
            // wanted text.
            const QString n = query.fieldIndex(column) >= 0 ? query.field(column).asString() : QString();
            names << (currency ? SubstituteCurrency(n, Currency) : n).trimmed();
        }
        units.emplace_back(id, names);
    }
    query.close();
    // Languages form the outer loop, so a match in the current language wins over an earlier row
    // that matches only in another language.
    for (int l = 0; l < languages.size(); ++l)
        for (const auto& [id, names] : units)
            if (names.at(l) == wanted)
                return id;
    return -1;
}

void TUnitControl::refreshNames(bool currencyOnly) {
    if (!Query)
        return;
    // One query per quantity, not per item.
    QHash<qint64, QStringList> byCategory;
    for (TMyItem& e : items_) {
        // Items with ItemNo zero or less get no name.
        if (e.ItemNo <= 0 || (currencyOnly && !e.IsCurrency))
            continue;
        // The category is shifted one bit left and the currency flag fills the low bit: category 5
        // gives key 11 as currency and 10 otherwise, so the two kinds of list never mix.
        const qint64 key = (qint64(e.Category) << 1) | (e.IsCurrency ? 1 : 0);
        auto it = byCategory.find(key);
        if (it == byCategory.end()) {
            QStringList names;
            // A failed read stores an empty list, so the other items with that key are skipped
            // without a new query.
            GetUnitNames(names, e.ItemNo, e.Category, *Query, e.IsCurrency);
            it = byCategory.insert(key, names);
        }
        // A unit the database does not know keeps the name it has.
        if (e.CurUnit < 0 || e.CurUnit >= it->size())
            continue;
        e.UnitName = it->at(e.CurUnit);
        if (e.UnitLabel)
            e.UnitLabel->setCaption(e.UnitName);
    }
}

void TUnitControl::RefreshCurrencyLabels() { refreshNames(true); }

void TUnitControl::RefreshUnitLabels() { refreshNames(false); }

QString TUnitControl::SubstituteCurrency(const QString& name, const TCurrencyInfo& currency) {
    QString s = name.trimmed();
    const int at = static_cast<int>(s.indexOf(u'$'));
    // Without '$' the result is empty; only the first '$' is replaced.
    if (at < 0)
        return {};
    // "k$/h" becomes CurrencySign2 followed by "/h"; a lone "$/h" becomes CurrencySign1 followed
    // by "/h".
    if (at > 0 && (s.at(at - 1) == u'k' || s.at(at - 1) == u'K'))
        return s.replace(at - 1, 2, currency.CurrencySign2);
    return s.replace(at, 1, currency.CurrencySign1);
}

void TUnitControl::UnitLabelMouseDown(ui::Component* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (!sender)
        return;
    // CheckInputs may show a message, so the guard checks afterwards that the sender's object
    // still exists; its tag is read before that for the same reason.
    QPointer<QObject> alive(sender->object());
    const int tag = sender->tag();
    if (CheckInputs(QString()) != -1)
        return;  // its message has been shown
    TMyItem* e = entry(tag);
    if (!alive || !e || e->Category == kNoUnitChoiceCategory || !PopupMenu || !Query)
        return;
    if (!BuildUnitMenu(*PopupMenu, tag, e->Category, *Query, e->IsCurrency))
        return;
    // Each entry's handler holds a QPointer, so a click after the controller is gone does nothing.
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
    // A name whose token is not an integer is ignored.
    if (!os::TryStrToInt(GetToken(sender->name(), QStringLiteral("_"), 2), unit))
        return;
    if (!ChangeUnit(sender->tag(), unit, sender->caption(), false))
        return;
    // The signal is sent only when both Notify and NotifyWindow are set.
    if (Notify && NotifyWindow)
        emit UnitChangeAnnounced();
}

// ---------------------------------------------------------------- hover

void TUnitControl::highlight(ui::TLabel* label, bool on) {
    if (!label)
        return;
    ui::TFont f = label->tfont();
    // Hover shows blue and underlined; leaving it restores black without underline.
    f.color = on ? ui::clBlue : ui::clBlack;
    f.underline = on;
    label->setTFont(f);
}

void TUnitControl::unhighlightAll() {
    // Each list stops at its first hovered entry, since the mouse-move handlers clear all hover
    // before setting one.
    for (TMyItem& e : items_)
        if (e.Hover) {
            highlight(e.UnitLabel, false);
            e.Hover = false;
            break;
        }
    for (TOtherMyItem& o : otherItems_)
        if (o.Hover) {
            highlight(o.Label, false);
            o.Hover = false;
            break;
        }
}

void TUnitControl::UnitLabelMouseMove(ui::Component* sender, Qt::KeyboardModifiers, int, int) {
    if (!sender)
        return;
    TMyItem* e = entry(sender->tag());
    // An item already hovered returns early, so repeated moves do not restyle it.
    if (!e || e->Hover)
        return;
    unhighlightAll();
    // Other highlights are cleared even for an item with no unit choice, which itself stays plain.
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
    // Matching is by label pointer; with duplicates the last match wins.
    for (TOtherMyItem& candidate : otherItems_)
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

// Must run after the other items' labels exist; items without a label get no handler.
void TUnitControl::BindOtherItemLabels() {
    QPointer<TUnitControl> self(this);
    for (TOtherMyItem& o : otherItems_)
        if (o.Label)
            o.Label->OnMouseMove = [self](ui::Component* s, Qt::KeyboardModifiers k, int x, int y) {
                if (self)
                    self->OtherLabelMouseMove(s, k, x, y);
            };
}

}  // namespace vrx::frame
