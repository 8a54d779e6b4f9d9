#pragma once
// A user's hands for tests: what a person can reach with the mouse and the
// keyboard, and nothing else. A control that is hidden, disabled, read-only
// or covered by another control is refused with a reason, so that a test
// that tries what no user could do fails instead of passing on a state the
// window never reaches.
#include "testkit/VrxTestApp.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace vrx::testing {

// Why a user cannot reach the control, or empty when one can. A control
// whose window is hidden, or that lies under another control at `at` (in
// its own coordinates), is as unreachable as a hidden one.
inline QString Unreachable(QWidget* w, QPoint at) {
    if (!w)
        return QStringLiteral("there is no such control");
    const QString name = w->objectName();
    if (!w->isVisible())
        return QStringLiteral("%1 is hidden").arg(name);
    if (!w->isEnabled())
        return QStringLiteral("%1 is disabled").arg(name);
    QWidget* top = w->window();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top && !modal->isAncestorOf(top))
        return QStringLiteral("%1 is behind the dialog %2").arg(name, modal->objectName());
    QWidget* hit = top->childAt(w->mapTo(top, at));
    if (hit && hit != w && !w->isAncestorOf(hit))
        return QStringLiteral("%1 is covered by %2 (%3)").arg(name, hit->objectName(), ClassNameOf(hit));
    return {};
}

// Where a user clicks a control: a radio button or check box on its mark,
// anything else in its middle.
inline QPoint ClickPoint(QWidget* w) {
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        const QRect mark = w->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, w);
        if (mark.isValid())
            return mark.center();
    }
    return w->rect().center();
}

// A left click at `at` as the mouse gives it: to the deepest child there.
inline void MouseClickAt(QWidget* w, QPoint at) {
    QWidget* target = w->childAt(at);
    QPoint p = at;
    if (target)
        p = target->mapFrom(w, at);
    else
        target = w;
    QTest::mouseClick(target, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// Clicks the control as a user does; the reason when no user could.
inline QString UserClick(QWidget* w) {
    const QPoint at = w ? ClickPoint(w) : QPoint();
    if (QString why = Unreachable(w, at); !why.isEmpty())
        return why;
    MouseClickAt(w, at);
    return {};
}

enum class Keying { Keys, Paste };

// Replaces the text of an edit as a user does: clicks into it, selects what
// is there and types key by key (each key passes the control's key filter)
// or pastes the text from the clipboard with Ctrl+V (as a text copied from
// elsewhere arrives, past the key filter); an empty text is the Delete key.
// The focus stays in the field.
inline QString UserType(QWidget* w, const QString& text, Keying how = Keying::Keys) {
    const QPoint at = w ? w->rect().center() : QPoint();
    if (QString why = Unreachable(w, at); !why.isEmpty())
        return why;
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* rich = qobject_cast<QTextEdit*>(w);
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    if ((line && line->isReadOnly()) || (rich && rich->isReadOnly()) || (plain && plain->isReadOnly()))
        return QStringLiteral("%1 is read-only").arg(w->objectName());
    if (!line && !rich && !plain)
        return QStringLiteral("%1 takes no typing").arg(w->objectName());
    // The click into the field makes its window the active one.
    if (!w->isActiveWindow()) {
        w->window()->activateWindow();
        for (int i = 0; i < 50 && !w->isActiveWindow(); ++i)
            QTest::qWait(10);
    }
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // A field that keeps the focus elsewhere (a message for another field)
    // gets none of the keys.
    if (QApplication::focusWidget() != w)
        return QStringLiteral("%1 did not take the focus (it went to %2)")
            .arg(w->objectName(), w->window()->focusWidget() ? w->window()->focusWidget()->objectName() : QString());
    if (line)
        line->selectAll();
    else if (rich)
        rich->selectAll();
    else
        plain->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(w, Qt::Key_Delete);
    } else if (how == Keying::Paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(w, text);
    }
    QApplication::processEvents();
    return {};
}

// Chooses a page of a page control by clicking its tab.
inline QString UserChooseTab(QTabWidget* pages, int index) {
    if (!pages)
        return QStringLiteral("there is no such page control");
    QTabBar* bar = pages->tabBar();
    if (index < 0 || index >= bar->count())
        return QStringLiteral("%1 has no page %2").arg(pages->objectName()).arg(index);
    if (!bar->isTabVisible(index) || !bar->isTabEnabled(index))
        return QStringLiteral("page %2 of %1 cannot be chosen").arg(pages->objectName()).arg(index);
    const QPoint at = bar->tabRect(index).center();
    if (QString why = Unreachable(bar, at); !why.isEmpty())
        return why;
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return {};
}

}  // namespace vrx::testing
