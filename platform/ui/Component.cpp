/*
 * Gives widgets the behaviour of the desktop components. A Component registers itself with its
 * owner form and keeps its Tag as a Qt property. A Control installs a ControlFilter that turns the
 * widget's mouse, key and focus events into the control's handlers, each run through Fire and so
 * through Application's guarded action. Alignment and anchors are applied by one AlignManager per
 * parent widget, made on first use as a named child and run again when the parent resizes or a
 * child's bounds, visibility or alignment change. Colours and fonts go through the widget's
 * palette, and a disabled input is painted silver.
 */
#include "Component.h"

#include "Application.h"
#include "Form.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace vrx::ui {

namespace {

// The Tag is a dynamic property on the QObject, so TagOf can ask any object for it; an object that
// never had one reads as an invalid variant, which converts to 0.
const char* const kTagProperty = "Tag";

// A class name without its namespace, viewed in place.
QLatin1String stripNamespace(const char* name) {
    // Example: in "vrx::ui::TEdit" the last "::" is at index 7, so the view starts at index 9 and
    // reads "TEdit"; a name without "::" is returned whole.
    const QLatin1String s(name);
    const qsizetype sep = s.lastIndexOf(QLatin1String("::"));
    return sep < 0 ? s : s.sliced(sep + 2);
}

}  // namespace

// A null object gives an empty string, not a crash.
QString ClassName(const QObject* object) {
    return object ? QString(stripNamespace(object->metaObject()->className())) : QString();
}

bool InheritsFrom(const QObject* object, const char* className) {
    if (!object)
        return false;
    const QLatin1String wanted(className);
    // Walks from the object's own class up through every base the meta-object system knows,
    // comparing short names only, so the namespace of `className` plays no part in the match.
    for (const QMetaObject* m = object->metaObject(); m; m = m->superClass())
        if (stripNamespace(m->className()) == wanted)
            return true;
    return false;
}

// Only the most derived class is compared; a subclass of `className` does not match here, unlike
// InheritsFrom.
bool IsClass(const QObject* object, const char* className) {
    return object && stripNamespace(object->metaObject()->className()) == QLatin1String(className);
}

int32_t TagOf(const QObject* object) {
    return object ? object->property(kTagProperty).toInt() : 0;
}

// ---------------------------------------------------------------- Component

Component::Component(QObject* self, TForm* owner, bool ownedByForm) : object_(self), owner_(owner) {
    // A form passes false and so is never listed in another form's components.
    if (!ownedByForm)
        owner_ = nullptr;
    else if (!owner_) {
        // The parent chain is read once, here, so the object must already have its parent; a
        // component reparented later keeps the form found now.
        for (QObject* p = self->parent(); p; p = p->parent())
            if (auto* f = dynamic_cast<TForm*>(p)) {
                owner_ = f;
                break;
            }
    }
    // The list holds components in creation order; the destructor removes the entry, so the form
    // never keeps a pointer to a destroyed component.
    if (owner_)
        owner_->components_.push_back(this);
}

// Erase-remove drops every occurrence of this pointer; an owner of null means nothing was
// registered.
Component::~Component() {
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// Stored on the QObject, where TagOf reads it back.
void Component::setTag(int32_t tag) { object_->setProperty(kTagProperty, tag); }

// All exception handling is Application::GuardedAction's; this only forwards, so every Fire
// reports through the installed handler or the error box.
void Guarded(const std::function<void()>& handler) noexcept { Application::GuardedAction(handler); }

QColor ToQColor(TColor color) {
    // System colours carry 0xFF in the top byte, above any 0x00BBGGRR value; the cast to unsigned
    // makes these negative int32 values compare as large.
    if (static_cast<uint32_t>(color) >= 0xFF000000u) {
        // Read from the current application palette at each call, so a later palette change
        // reaches a control only when its colour is set again.
        const QPalette pal = QApplication::palette();
        switch (color) {
        case clBtnFace: return pal.color(QPalette::Button);
        case clWindow: return pal.color(QPalette::Base);
        case clWindowText: return pal.color(QPalette::Text);
        case clHighlight: return pal.color(QPalette::Highlight);
        case clHighlightText: return pal.color(QPalette::HighlightedText);
        case clGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
        case clInfoBk: return pal.color(QPalette::ToolTipBase);
        // Any other value with the top byte set falls back to the window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    const auto c = static_cast<uint32_t>(color);
    // The low byte is red. Example: clRed 0x0000FF gives (255, 0, 0), and clNavy 0x800000 gives
    // blue 128 with red and green 0.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// ---------------------------------------------------------- event plumbing

// Turns the widget's mouse, key and focus events into the control's events.
class ControlFilter : public QObject {
public:
    // The filter is a child of the widget, so Qt deletes it with the widget unless ~Control has
    // already deleted it.
    ControlFilter(Control* control, QObject* parent) : QObject(parent), c_(control) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        QWidget* w = c_->qwidget();
        // Events on a scroll area's viewport come in viewport coordinates; they are mapped so that
        // handlers always get positions relative to the control's own widget.
        auto pos = [&](QMouseEvent* me) {
            QPoint p = me->position().toPoint();
            if (watched != w)
                p = static_cast<QWidget*>(watched)->mapTo(w, p);
            return p;
        };
        // A disabled control takes no mouse input: the press, release and
        // click pass on to the parent as on the desktop it stands for.
        if (!w->isEnabled()) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                // Clearing pressed_ here means a press that began while the control was enabled
                // cannot end in a click after it has been disabled.
                c_->pressed_ = false;
                return false;
            default:
                break;
            }
        }
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            // Only a left press arms the click; a right press still fires OnMouseDown but never
            // leads to OnClick.
            c_->pressed_ = me->button() == Qt::LeftButton;
            const QPoint p = pos(me);
            Fire(c_->OnMouseDown, c_, me->button(), me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint p = pos(me);
            // Example: a left press at (5,5) released at (-3,10) is outside rect(), so OnMouseUp
            // fires but OnClick does not.
            const bool click = c_->pressed_ && me->button() == Qt::LeftButton && w->rect().contains(p);
            c_->pressed_ = false;
            // OnMouseUp may destroy the widget, for instance by closing its form; the guard keeps
            // the click from reaching a destroyed control.
            QPointer<QObject> alive(w);
            Fire(c_->OnMouseUp, c_, me->button(), me->modifiers(), p.x(), p.y());
            // Controls whose widget reports clicks itself fire OnClick from its signal instead, so
            // it is not fired twice.
            if (alive && click && !c_->nativeClick())
                Fire(c_->OnClick, c_);
            break;
        }
        // Qt delivers the second press of a double click as this event, so that press fires no
        // OnMouseDown; its release finds pressed_ false and fires no second OnClick.
        case QEvent::MouseButtonDblClick:
            Fire(c_->OnDblClick, c_);
            break;
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint p = pos(me);
            Fire(c_->OnMouseMove, c_, me->modifiers(), p.x(), p.y());
            break;
        }
        case QEvent::FocusIn:
            // Focus on a scroll area's viewport is ignored, so OnEnter and OnExit fire once for
            // the control as a whole.
            if (watched == w)
                Fire(c_->OnEnter, c_);
            break;
        case QEvent::FocusOut:
            if (watched == w)
                Fire(c_->OnExit, c_);
            break;
        case QEvent::KeyPress:
            // True consumes the key, so the widget never sees a key that was dropped or replaced.
            if (c_->filterKeyPress(watched, static_cast<QKeyEvent*>(e)))
                return true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    Control* c_;
};

// Applies Align and Anchors of a parent's children when the parent resizes.
class AlignManager : public QObject {
public:
    // One manager per parent, named so that of() can find it; the parent owns it through QObject
    // parenting.
    explicit AlignManager(QWidget* parent) : QObject(parent), parent_(parent) {
        setObjectName(QStringLiteral("vrxAlignManager"));
        parent->installEventFilter(this);
    }
    // Made on first use; a control without a parent widget gets none.
    static AlignManager* of(QWidget* parent) {
        if (!parent)
            return nullptr;
        auto* m = parent->findChild<AlignManager*>(QStringLiteral("vrxAlignManager"), Qt::FindDirectChildrenOnly);
        return m ? m : new AlignManager(parent);
    }
    // Returns false, so the parent still handles its own resize.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parent_ && e->type() == QEvent::Resize)
            realign();
        return false;
    }
    void realign() {
        // Setting children's geometry can lead back here, through a control's own realign or a
        // resize it causes; the flag turns that nested call into a no-op.
        if (busy_)
            return;
        busy_ = true;
        std::vector<Control*> kids;
        // Only direct children that are Controls and not hidden take part, so a hidden aligned
        // child frees its strip.
        for (QObject* o : parent_->children())
            if (auto* c = AsControl(o); c && c->qwidget()->isVisibleTo(parent_))
                kids.push_back(c);
        // r is the free area; each aligned child takes a strip off it, in the order top, bottom,
        // left, right, then client. Example: content 200x100, a top child of height 20 takes y
        // 0..19 and r.top becomes 20; a bottom child of height 10 is placed at y 90 and r.bottom
        // becomes 89.
        QRect r = parent_->contentsRect();
        auto byAlign = [&](TAlign a) {
            std::vector<Control*> v;
            for (Control* c : kids)
                if (c->align_ == a)
                    v.push_back(c);
            return v;
        };
        auto tops = byAlign(TAlign::alTop);
        // Sorting by the current top keeps the stacking order the design gave; the stable sort
        // keeps child order on ties.
        std::stable_sort(tops.begin(), tops.end(), [](Control* a, Control* b) { return a->top() < b->top(); });
        for (Control* c : tops) {
            c->qwidget()->setGeometry(r.left(), r.top(), r.width(), c->height());
            r.setTop(r.top() + c->height());
        }
        auto bottoms = byAlign(TAlign::alBottom);
        // Sorted by bottom edge, lowest first, so the lowest child sits against the bottom edge.
        std::stable_sort(bottoms.begin(), bottoms.end(),
                         [](Control* a, Control* b) { return a->top() + a->height() > b->top() + b->height(); });
        for (Control* c : bottoms) {
            c->qwidget()->setGeometry(r.left(), r.bottom() + 1 - c->height(), r.width(), c->height());
            r.setBottom(r.bottom() - c->height());
        }
        auto lefts = byAlign(TAlign::alLeft);
        std::stable_sort(lefts.begin(), lefts.end(), [](Control* a, Control* b) { return a->left() < b->left(); });
        for (Control* c : lefts) {
            c->qwidget()->setGeometry(r.left(), r.top(), c->width(), r.height());
            r.setLeft(r.left() + c->width());
        }
        auto rights = byAlign(TAlign::alRight);
        std::stable_sort(rights.begin(), rights.end(),
                         [](Control* a, Control* b) { return a->left() + a->width() > b->left() + b->width(); });
        for (Control* c : rights) {
            c->qwidget()->setGeometry(r.right() + 1 - c->width(), r.top(), c->width(), r.height());
            r.setRight(r.right() - c->width());
        }
        // Each client child gets the whole remaining area, so several client children overlap.
        for (Control* c : byAlign(TAlign::alClient))
            c->qwidget()->setGeometry(r);
        const int pw = parent_->width(), ph = parent_->height();
        for (Control* c : byAlign(TAlign::alNone)) {
            const TAnchors a = c->anchors_;
            // Left and top anchors need nothing, because the position never changes; only right
            // and bottom anchors move or stretch a child.
            if (!(a & (akRight | akBottom)))
                continue;
            int l = c->left(), t = c->top(), w = c->width(), h = c->height();
            // Uses the full parent size, not contentsRect. Example: parent width 300, left 10,
            // rightGap_ 20: with left also anchored the width becomes 270; with right alone a
            // child 50 wide moves to left 230.
            if (a & akRight) {
                if (a & akLeft)
                    w = std::max(0, pw - l - c->rightGap_);
                else
                    l = pw - c->rightGap_ - w;
            }
            if (a & akBottom) {
                if (a & akTop)
                    h = std::max(0, ph - t - c->bottomGap_);
                else
                    t = ph - c->bottomGap_ - h;
            }
            c->qwidget()->setGeometry(l, t, w, h);
        }
        busy_ = false;
    }

private:
    QWidget* parent_;
    bool busy_ = false;
};

// ------------------------------------------------------------------ Control

namespace {

// A field the user types into.
bool IsInput(const QWidget* w) {
    // True for line edits, text edits, plain text edits and spin boxes, the widgets the user types
    // into.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The palette of the control, with the one rule of every input: switched
// off it is silver, whoever switches it off and whatever its colour when
// on. Set on the viewport of a scroll area (and the line edit of a spin
// box) as well: under a container's style sheet they keep a palette of
// their own and would stay white.
void SetControlPalette(QWidget* w, QPalette pal) {
    // Only the Disabled group is changed, so the silver shows only while the input is switched
    // off.
    if (IsInput(w)) {
        const QColor silver = ToQColor(clSilver);
        pal.setColor(QPalette::Disabled, QPalette::Base, silver);
        pal.setColor(QPalette::Disabled, QPalette::Window, silver);
    }
    w->setPalette(pal);
    if (!IsInput(w))
        return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->setPalette(pal);
    // A spin box types into a line edit of its own.
    if (qobject_cast<QAbstractSpinBox*>(w))
        if (auto* edit = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            edit->setPalette(pal);
}

}  // namespace

Control::Control(QWidget* self, TForm* owner) : Component(self, owner), widget_(self) {
    // filter_ is kept so that ~Control can delete the filter before the widget is destroyed.
    auto* filter = new ControlFilter(this, self);
    filter_ = filter;
    self->installEventFilter(filter);
    // Tracking makes OnMouseMove fire even with no button held.
    self->setMouseTracking(true);
    // A scroll area gets its mouse events on its viewport, so the same filter watches the viewport
    // too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(self)) {
        area->viewport()->installEventFilter(filter);
        area->viewport()->setMouseTracking(true);
    }
    // Matches the default charset of TFont.
    charset_ = 1;
    // White when on, not the colour of the panel it sits on: a field that
    // looks grey looks switched off.
    if (IsInput(self)) {
        QPalette pal = self->palette();
        // Active and Inactive only; the Disabled group is set to silver by SetControlPalette.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            pal.setColor(g, QPalette::Base, ToQColor(clWhite));
        SetControlPalette(self, pal);
    }
}

// The widget outlives this part of the object and may still get events
// (focus leaving it as it is destroyed): they must not reach our handlers.
Control::~Control() { delete filter_; }

Control* AsControl(QObject* object) { return dynamic_cast<Control*>(object); }

bool Control::filterKeyPress(QObject* target, QKeyEvent* ke) {
    // With no handler, the key goes on to the widget untouched.
    if (!OnKeyPress)
        return false;
    QString text = ke->text();
    // Backspace reaches the handler as #8, as on the platform.
    if (ke->key() == Qt::Key_Backspace)
        text = QString(QChar(8));
    // Empty text, as for arrow and function keys, and multi-character text, as from an input
    // method, never reach the handler.
    if (text.size() != 1)
        return false;
    // Tab, Enter, Escape and the Ctrl shortcuts (select all, copy, paste,
    // cut, undo) are the control's and the window's, not typed characters:
    // they never reach a key filter.
    if ((text.at(0).unicode() < 32 && text.at(0).unicode() != 8) ||
        (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QChar key = text.at(0);
    const QChar original = key;
    Fire(OnKeyPress, this, key);
    if (key.isNull())
        return true;  // dropped
    // A replacement below 32 other than 0, such as #8 given for 'a', is not typed; the function
    // returns false and the original key goes on.
    if (key != original && key.unicode() >= 32) {
        // The replacement is typed without passing the handler again.
        QKeyEvent replacement(QEvent::KeyPress, 0, ke->modifiers(), QString(key));
        TKeyPressEvent held;
        // sendEvent runs the event filters again; with the handler swapped out, filterKeyPress
        // returns false at once and the replacement is typed. The handler is swapped back
        // afterwards.
        OnKeyPress.swap(held);
        QApplication::sendEvent(target, &replacement);
        OnKeyPress.swap(held);
        return true;
    }
    return false;
}

void Control::setBounds(int l, int t, int w, int h) {
    // Negative sizes are clamped to 0.
    widget_->setGeometry(l, t, std::max(0, w), std::max(0, h));
    // The gaps are measured after the move, so a later resize of the parent keeps these distances.
    rememberAnchorGaps();
    // A hidden widget gets its resize event only when shown: align its
    // children now.
    if (auto* own = widget_->findChild<AlignManager*>(QStringLiteral("vrxAlignManager"), Qt::FindDirectChildrenOnly))
        own->realign();
    // An aligned control's bounds are overridden at once; for example an alTop control keeps the
    // height given here but gets the parent's full width back.
    if (align_ != TAlign::alNone)
        if (auto* m = AlignManager::of(widget_->parentWidget()))
            m->realign();
}

void Control::rememberAnchorGaps() {
    // Without a parent the old gaps are kept.
    if (QWidget* p = widget_->parentWidget()) {
        rightGap_ = p->width() - (left() + width());
        bottomGap_ = p->height() - (top() + height());
    }
}

void Control::setVisible(bool v) {
    widget_->setVisible(v);
    // Showing or hiding an aligned control frees its strip or takes it back, so the siblings are
    // realigned.
    if (align_ != TAlign::alNone)
        if (auto* m = AlignManager::of(widget_->parentWidget()))
            m->realign();
}

void Control::setColor(TColor color) {
    color_ = color;
    // Until a colour has been set, applyColor does nothing and the widget keeps its style's
    // colours.
    colorSet_ = true;
    applyColor();
}

void Control::applyColor() {
    if (!colorSet_)
        return;
    QPalette pal = widget_->palette();
    const QColor c = ToQColor(color_);
    // One colour for Window, Base and Button, so panels, fields and buttons all show it.
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    // A disabled input shows its text in the platform's grey, readable on
    // the silver of disabled fields.
    pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGray));
    SetControlPalette(widget_, pal);
    // Without this a plain QWidget does not paint its Window colour.
    widget_->setAutoFillBackground(true);
}

TFont Control::tfont() const {
    const QFont f = widget_->font();
    TFont t;
    t.name = f.family();
    // A font sized in pixels reports pointSize -1; 9 is returned in that case.
    t.size = f.pointSize() > 0 ? f.pointSize() : 9;
    t.charset = charset_;
    t.color = fontColor_;
    t.bold = f.bold();
    t.italic = f.italic();
    t.underline = f.underline();
    return t;
}

void Control::setTFont(const TFont& t) {
    QFont f = widget_->font();
    // An empty name leaves the family, and a size of 0 or less leaves the size.
    if (!t.name.isEmpty())
        f.setFamily(t.name);
    if (t.size > 0)
        f.setPointSize(t.size);
    f.setBold(t.bold);
    f.setItalic(t.italic);
    f.setUnderline(t.underline);
    widget_->setFont(f);
    charset_ = t.charset;
    // The charset is also published as a property, so code that only sees the QObject can read it.
    widget_->setProperty("FontCharset", t.charset);
    // The palette is touched only when the colour changes; setting clWindowText on a control that
    // has never had a font colour leaves the palette as it is.
    if (t.color != fontColor_) {
        fontColor_ = t.color;
        QPalette pal = widget_->palette();
        const QColor c = ToQColor(t.color);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::ButtonText, c);
        SetControlPalette(widget_, pal);
    }
}

void Control::setFontName(const QString& name) { changeFont([&](TFont& f) { f.name = name; }); }
void Control::setFontSize(int points) { changeFont([&](TFont& f) { f.size = points; }); }
void Control::setFontCharset(int charset) { changeFont([&](TFont& f) { f.charset = charset; }); }
void Control::setFontColor(TColor color) { changeFont([&](TFont& f) { f.color = color; }); }

void Control::setFontStyle(bool bold, bool italic, bool underline) {
    changeFont([&](TFont& f) {
        f.bold = bold;
        f.italic = italic;
        f.underline = underline;
    });
}

void Control::changeFont(const std::function<void(TFont&)>& change) {
    // Read, change, write through the virtual setTFont, so an override such as TLabel's refit runs
    // for every single-field change.
    TFont f = tfont();
    change(f);
    setTFont(f);
}

void Control::setHint(const QString& hint) {
    hint_ = hint;
    // The hint is kept while hints are off, and becomes the tooltip once setShowHint(true) is
    // called.
    widget_->setToolTip(showHint_ ? hint_ : QString());
}

void Control::setShowHint(bool show) {
    showHint_ = show;
    widget_->setToolTip(showHint_ ? hint_ : QString());
}

void Control::setAlign(TAlign align) {
    align_ = align;
    // Makes the manager if needed and applies the new alignment at once.
    if (auto* m = AlignManager::of(widget_->parentWidget()))
        m->realign();
}

void Control::setAnchors(TAnchors anchors) {
    anchors_ = anchors;
    rememberAnchorGaps();
    // Called only for its side effect: a manager now exists, so the next resize of the parent
    // applies the anchors.
    AlignManager::of(widget_->parentWidget());
}

}  // namespace vrx::ui
