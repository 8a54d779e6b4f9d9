#pragma once
// The layout check: a window as the user sees it in the current language
// and font size, with every text whole, no two controls over each other
// and no text missing. It finds
//   * a text cut: the ink of a caption, label, button, radio, tab, grid
//     cell or value leaves the room it is painted in (its control, the
//     controls around it, the painter's clip, its grid cell, a button's
//     margins), or is shortened with an ellipsis;
//   * an overlap: two visible controls of one parent whose painted areas
//     meet (a control lying wholly on a panel below it counts as the
//     panel's child);
//   * a text missing: a control made to show a text (a label, a button, a
//     radio, a check box, a tab, a localised panel or skin button) that
//     shows none, or a text id shown instead of its text;
//   * a value out of reach: a grid's columns past its edge (to be read only
//     by scrolling sideways, or not at all), a control lying partly outside
//     its parent;
//   * an entry of a drop-down list that its closed box would cut once
//     chosen;
//   * one unit named two ways in one control ("MPa" beside "MPa(G)");
//   * a report whose page header shows no logo (checkReport).
// Deliberate exceptions of the design are named, with the reason, in one
// table that the caller gives. Faults are kept with the situation
// (language and font size) and reported grouped, naming window and control.
// Free of the test framework, like the test host.
#include "report/Report.h"
#include "testhost/PaintRecord.h"
#include "testkit/VrxTestApp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace vrx::testing {

enum class LayoutFault { Cut, Overlap, Missing, OutOfReach, TwoNames };

// A deliberate exception: in the window (its name, "*" for any) the
// control (and, for an overlap, the other control, "*" for any) may show
// the fault, for the reason given.
struct DesignedLayout {
    const char* window;
    const char* control;
    const char* other;
    LayoutFault fault;
    const char* reason;
};

namespace layout_detail {

// Our controls are the classes named after the design's (T + capital);
// Qt's parts of them (viewports, tab bars, scroll bars) are not.
inline bool IsDesignControl(const QObject* o) {
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
        const QString n = QString::fromLatin1(m->className()).section(QLatin1String("::"), -1);
        if (n.size() > 1 && n[0] == u'T' && n[1].isUpper())
            return true;
    }
    return false;
}

inline bool Inherits(const QObject* o, const char* className) {
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
        if (QString::fromLatin1(m->className()).section(QLatin1String("::"), -1) == QLatin1String(className))
            return true;
    return false;
}

// The control a widget is part of: itself, or its nearest design control.
inline QWidget* OwnerControl(QWidget* w, QWidget* window) {
    for (QWidget* c = w; c; c = c->parentWidget()) {
        if (c == window || IsDesignControl(c))
            return c;
    }
    return window;
}

inline QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? ClassNameOf(w) : w->objectName();
}

// The scroll area whose viewport `w` is, if any.
inline QAbstractScrollArea* ScrollAreaOfViewport(QWidget* w) {
    if (!w || w->objectName() != QLatin1String("qt_scrollarea_viewport"))
        return nullptr;
    return qobject_cast<QAbstractScrollArea*>(w->parentWidget());
}

// A viewport shows what lies past its edges where its scroll bar can
// bring it in.
inline void ExtendWhereScrolling(QRectF& r, QWidget* viewport) {
    QAbstractScrollArea* area = ScrollAreaOfViewport(viewport);
    if (!area)
        return;
    if (area->horizontalScrollBar()->isVisible())
        r.setLeft(-1e6), r.setRight(1e6);
    if (area->verticalScrollBar()->isVisible())
        r.setTop(-1e6), r.setBottom(1e6);
}

// Where a user can see what `w` paints, in its own coordinates: its
// rectangle within every parent's up to the window.
inline QRectF Reach(QWidget* w, QWidget* window) {
    QRectF r(w->rect());
    ExtendWhereScrolling(r, w);
    QPoint offset;
    // What lies past a viewport's edge is scrolled into it, not into the
    // parents around it: along a scrolling direction they cut nothing.
    bool across = false, down = false;
    for (QWidget* c = w; c != window && c->parentWidget(); c = c->parentWidget()) {
        offset += c->pos();
        QWidget* a = c->parentWidget();
        QRectF ar = QRectF(a->rect()).translated(-offset);
        ExtendWhereScrolling(ar, a);
        if (across)
            ar.setLeft(-1e6), ar.setRight(1e6);
        if (down)
            ar.setTop(-1e6), ar.setBottom(1e6);
        // What scrolls out of a viewport is out of its area's frame too.
        if (QAbstractScrollArea* area = ScrollAreaOfViewport(c); area == a) {
            ExtendWhereScrolling(ar, c);
            across = across || area->horizontalScrollBar()->isVisible();
            down = down || area->verticalScrollBar()->isVisible();
        }
        r &= ar;
    }
    return r;
}

// The ink's box is rounded out to whole pixels and a glyph's edge may
// reach one pixel past its advance without losing a stroke.
inline bool Inside(const QRectF& inner, const QRectF& outer) {
    const QRectF o = outer.adjusted(-1, -1, 1, 1);
    return o.contains(inner.topLeft()) && o.contains(inner.bottomRight());
}

// Buttons keep their texts off their edges.
inline int ButtonMargin(QWidget* owner) {
    if (qobject_cast<QPushButton*>(owner) || Inherits(owner, "TSkinButton"))
        return 3;
    if (auto* tool = qobject_cast<QToolButton*>(owner); tool && tool->icon().isNull())
        return 2;
    return 0;
}

// A text id of the database (message or caption key) in place of its text.
inline bool IsTextId(const QString& text) {
    static const QRegularExpression id(QStringLiteral("^\\s*(R_)?(MSG|ERR)[0-9_]+\\s*$|^\\s*8\\d{8}\\s*$"));
    return id.match(text).hasMatch();
}

inline QString Size(const QRectF& r) {
    return QStringLiteral("%1 x %2").arg(qRound(r.width())).arg(qRound(r.height()));
}

}  // namespace layout_detail

class LayoutCheck {
public:
    explicit LayoutCheck(std::vector<DesignedLayout> designed = {}) : designed_(std::move(designed)) {}

    // Checks the window as it shows now; `situation` names the language
    // and font size.
    void check(QWidget* window, const QString& situation) {
        using namespace layout_detail;
        QApplication::processEvents();
        windows_.insert(window->objectName());
        situation_ = situation;
        window_ = window;
        std::vector<QWidget*> widgets{window};
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == window)
                widgets.push_back(w);
        std::map<QWidget*, PaintRecord> records;
        for (QWidget* w : widgets)
            records[w] = RecordPaint(w);
        for (QWidget* w : widgets)
            checkTexts(w, records[w]);
        checkNames(widgets, records);
        for (QWidget* w : widgets)
            checkEntries(w);
        checkMissing(widgets, records);
        checkOverlaps(widgets, records);
        for (QWidget* w : widgets)
            checkReach(w);
        window_ = nullptr;
    }

    // A report form as it prints: its page header (or title) shows the
    // suite's logo, as every report's does.
    void checkReport(QWidget* form, const QString& situation) {
        windows_.insert(form->objectName());
        situation_ = situation;
        window_ = form;
        bool logo = false;
        for (auto* report : form->findChildren<report::TQuickRep*>())
            for (report::TQRBand* band : report->bands()) {
                if (band->bandType() != report::TQRBandType::rbPageHeader &&
                    band->bandType() != report::TQRBandType::rbTitle)
                    continue;
                for (auto* image : band->findChildren<report::TQRImage*>())
                    logo = logo || (image->printed() && !image->picture().isNull());
            }
        if (!logo)
            add(LayoutFault::Missing, form->objectName(), QStringLiteral("its page header shows no logo"));
        window_ = nullptr;
    }

    // The windows checked so far, by name.
    const std::set<QString>& windows() const { return windows_; }
    // Every fault once, with the first description and the situations it
    // was seen in.
    struct Fault {
        QString window, control, other;
        LayoutFault kind;
        QString what;
        QStringList seen;
        QString text() const {
            return QStringLiteral("%1 / %2: %3\n    seen in: %4\n")
                .arg(window, control, what, seen.join(QStringLiteral(", ")));
        }
    };
    const std::vector<Fault>& faults() const { return faults_; }

private:
    std::vector<DesignedLayout> designed_;
    std::set<QString> windows_;
    std::vector<Fault> faults_;
    QString situation_;
    QWidget* window_ = nullptr;

    bool designed(LayoutFault fault, const QString& control, const QString& other = {}) const {
        const QString window = window_->objectName();
        for (const DesignedLayout& d : designed_) {
            if (d.fault != fault || (qstrcmp(d.window, "*") != 0 && window != QLatin1String(d.window)))
                continue;
            auto matches = [](const char* pattern, const QString& name) {
                return qstrcmp(pattern, "*") == 0 || name == QLatin1String(pattern);
            };
            if (matches(d.control, control) && (fault != LayoutFault::Overlap || matches(d.other, other)))
                return true;
            if (fault == LayoutFault::Overlap && matches(d.control, other) && matches(d.other, control))
                return true;
        }
        return false;
    }

    void add(LayoutFault fault, const QString& control, const QString& what, const QString& other = {}) {
        if (designed(fault, control, other))
            return;
        const QString window = window_->objectName();
        auto same = [&](const Fault& f) {
            return f.kind == fault && f.window == window && f.control == control && f.other == other;
        };
        auto it = std::find_if(faults_.begin(), faults_.end(), same);
        if (it == faults_.end())
            it = faults_.insert(faults_.end(), {window, control, other, fault, what, {}});
        if (!it->seen.contains(situation_))
            it->seen << situation_;
    }

    void checkTexts(QWidget* w, const PaintRecord& record) {
        using namespace layout_detail;
        QWidget* owner = OwnerControl(w, window_);
        const QString name = NameOf(owner);
        QRectF room = Reach(w, window_);
        if (const int m = ButtonMargin(owner)) {
            const QRectF own = QRectF(owner->rect()).translated(QPointF(w->mapTo(owner, QPoint())) * -1);
            room &= own.adjusted(m, 0, -m, 0);
        }
        for (const PaintedText& t : record.texts) {
            if (IsTextId(t.text))
                add(LayoutFault::Missing, name, QStringLiteral("the text id \"%1\" shows instead of its text").arg(t.text));
            if (t.text.contains(QChar(0x2026)))
                add(LayoutFault::Cut, name, QStringLiteral("\"%1\" is shortened with an ellipsis").arg(t.text));
            // A viewport's painter is clipped to what shows; past that
            // edge its scroll bar brings the rest in.
            QRectF clip = t.clip;
            ExtendWhereScrolling(clip, w);
            QRectF allowed = room & clip;
            if (t.cell)
                allowed &= *t.cell;
            if (!Inside(t.ink, allowed))
                add(LayoutFault::Cut, name,
                    QStringLiteral("\"%1\" is cut: %2 pixels of text, %3 of room")
                        .arg(t.text, Size(t.ink), Size(allowed.isEmpty() ? QRectF() : allowed)));
        }
    }

    // One control names a unit one way: a text beside the same text with a
    // qualifier in brackets ("MPa" and "MPa(G)") names one unit two ways.
    void checkNames(const std::vector<QWidget*>& widgets, std::map<QWidget*, PaintRecord>& records) {
        using namespace layout_detail;
        std::map<QWidget*, QSet<QString>> shown;
        for (QWidget* w : widgets)
            for (const PaintedText& t : records[w].texts)
                shown[OwnerControl(w, window_)].insert(t.text.trimmed());
        for (const auto& [control, texts] : shown)
            for (const QString& t : texts) {
                const qsizetype open = t.indexOf(u'(');
                if (open < 1 || !t.endsWith(u')') || t.at(open - 1).isSpace())
                    continue;
                if (const QString plain = t.left(open); texts.contains(plain))
                    add(LayoutFault::TwoNames, NameOf(control),
                        QStringLiteral("\"%1\" and \"%2\" name one unit two ways").arg(plain, t));
            }
    }

    // Every entry of a drop-down list shows whole in its closed box, as it
    // does once the user has chosen it.
    void checkEntries(QWidget* w) {
        using namespace layout_detail;
        auto* box = qobject_cast<QComboBox*>(w);
        if (!box || !IsDesignControl(w))
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const QRect room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const QFontMetrics metrics(box->font());
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            if (const int width = metrics.horizontalAdvance(text); width > room.width())
                add(LayoutFault::Cut, NameOf(w),
                    QStringLiteral("the entry \"%1\" is cut when chosen: %2 pixels of text, %3 of room")
                        .arg(text)
                        .arg(width)
                        .arg(room.width()));
        }
    }

    // Every control made to show a text shows one.
    void checkMissing(const std::vector<QWidget*>& widgets, std::map<QWidget*, PaintRecord>& records) {
        using namespace layout_detail;
        std::map<QWidget*, int> texts;
        for (QWidget* w : widgets)
            texts[OwnerControl(w, window_)] += int(records[w].texts.size());
        for (QWidget* w : widgets) {
            if (!IsDesignControl(w) || w == window_)
                continue;
            const bool tagged = w->property("Tag").toInt() != 0;
            bool needs = Inherits(w, "TLabel") || Inherits(w, "TButton") || Inherits(w, "TCheckBox") ||
                         Inherits(w, "TRadioButton");
            if (auto* tool = qobject_cast<QToolButton*>(w); tool && Inherits(w, "TSpeedButton"))
                needs = tool->icon().isNull();
            if (Inherits(w, "TSkinButton") || Inherits(w, "TPanel") || Inherits(w, "TGroupBox"))
                needs = tagged;
            if (needs && texts[w] == 0)
                add(LayoutFault::Missing, NameOf(w), QStringLiteral("shows no text"));
            if (auto* pages = qobject_cast<QTabWidget*>(w); pages && pages->tabBar()->isVisible())
                for (int i = 0; i < pages->count(); ++i)
                    if (pages->isTabVisible(i) && pages->tabText(i).trimmed().isEmpty())
                        add(LayoutFault::Missing, NameOf(pages->widget(i)), QStringLiteral("its tab shows no text"));
        }
    }

    // The area a control and its parts paint, in window coordinates.
    QRectF painted(QWidget* c, std::map<QWidget*, PaintRecord>& records) const {
        QRectF area;
        const QRectF own(QPointF(c->mapTo(window_, QPoint())), QSizeF(c->size()));
        for (auto& [w, record] : records)
            if ((w == c || c->isAncestorOf(w)) && !record.covered.isEmpty())
                area |= record.covered.translated(QPointF(w->mapTo(window_, QPoint())));
        return area & own;
    }

    // The parent a control belongs to: its own, or the panel below it that
    // holds it whole.
    static QWidget* EffectiveParent(QWidget* c) {
        using namespace layout_detail;
        QWidget* parent = c->parentWidget();
        const QList<QObject*> siblings = parent->children();
        const qsizetype mine = siblings.indexOf(c);
        QWidget* best = parent;
        for (qsizetype i = 0; i < mine; ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || !s->isVisible() || s->isWindow() ||
                !(Inherits(s, "TPanel") || Inherits(s, "TGroupBox") || Inherits(s, "TScrollBox")))
                continue;
            if (s->geometry().contains(c->geometry()) &&
                (best == parent || best->geometry().contains(s->geometry())))
                best = s;
        }
        return best;
    }

    void checkOverlaps(const std::vector<QWidget*>& widgets, std::map<QWidget*, PaintRecord>& records) {
        using namespace layout_detail;
        std::map<QWidget*, std::vector<std::pair<QWidget*, QRectF>>> byParent;
        for (QWidget* w : widgets)
            if (w != window_ && IsDesignControl(w))
                if (const QRectF area = painted(w, records); !area.isEmpty())
                    byParent[EffectiveParent(w)].push_back({w, area});
        for (auto& [parent, controls] : byParent)
            for (size_t i = 0; i < controls.size(); ++i)
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    const QRectF both = controls[i].second & controls[j].second;
                    if (both.width() < 1 || both.height() < 1)
                        continue;
                    QString a = NameOf(controls[i].first), b = NameOf(controls[j].first);
                    if (b < a)
                        std::swap(a, b);
                    add(LayoutFault::Overlap, a, QStringLiteral("overlaps %1 (%2 pixels)").arg(b, Size(both)), b);
                }
    }

    // What a control shows lies where the user can see it.
    void checkReach(QWidget* w) {
        using namespace layout_detail;
        if (w == window_ || !IsDesignControl(w) || Inherits(w, "TLabel") || Inherits(w, "TImage"))
            return;
        QWidget* parent = w->parentWidget();
        QRectF room(parent->rect());
        ExtendWhereScrolling(room, parent);
        if (!Inside(QRectF(w->geometry()), room))
            add(LayoutFault::OutOfReach, NameOf(w),
                QStringLiteral("lies partly outside %1 (%2 at %3,%4 in %5)")
                    .arg(NameOf(parent), Size(QRectF(w->geometry())))
                    .arg(w->x())
                    .arg(w->y())
                    .arg(Size(room)));
        auto* view = qobject_cast<QTableView*>(w);
        if (!view)
            return;
        const QWidget* port = view->viewport();
        const int across = view->horizontalHeader()->length(), down = view->verticalHeader()->length();
        // Columns are read side by side: one pushed past the edge is cut
        // (or hidden) where the grid opens, even when it can be scrolled in.
        if (across > port->width() + 1)
            add(LayoutFault::OutOfReach, NameOf(w),
                QStringLiteral("its columns need %1 pixels, %2 show%3")
                    .arg(across)
                    .arg(port->width())
                    .arg(view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             ? QStringLiteral(" and it cannot scroll")
                             : QStringLiteral(": the last ones must be scrolled in")));
        if (view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && down > port->height() + 1)
            add(LayoutFault::OutOfReach, NameOf(w),
                QStringLiteral("its rows need %1 pixels, %2 show and it cannot scroll").arg(down).arg(port->height()));
    }
};

}  // namespace vrx::testing
