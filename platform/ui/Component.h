#pragma once
// Components and controls in the manner of the desktop class library the
// calculators were designed for: every component has a Tag (int32) and a
// name (its objectName, a key in ini files), is registered with its owner
// form in creation order, and answers its class name and whether it is or
// descends from a named class. Class names come from Qt's meta-object data
// (every class here declares Q_OBJECT): code that crosses a library
// boundary (the main program, a test host) finds widgets by name and class
// name, never by casting to a class of another library.
#include "ui/UiExport.h"
#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QKeyEvent;

namespace vrx::ui {

class TForm;
class Component;

// Class name without namespace ("TEdit") of any object.
VRX_UI_EXPORT QString ClassName(const QObject* object);
// True when the object's class is `className` or descends from it.
VRX_UI_EXPORT bool InheritsFrom(const QObject* object, const char* className);
// True when the object's class is `className` itself (asked of every
// control when a window is restored: no name is made for it).
VRX_UI_EXPORT bool IsClass(const QObject* object, const char* className);
// Tag of any component (0 for other objects).
VRX_UI_EXPORT int32_t TagOf(const QObject* object);

using TNotifyEvent = std::function<void(Component* sender)>;
using TMouseEvent = std::function<void(Component* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(Component* sender, Qt::KeyboardModifiers shift, int x, int y)>;
// The key may be changed; a key set to 0 is dropped.
using TKeyPressEvent = std::function<void(Component* sender, QChar& key)>;

class VRX_UI_EXPORT Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    QObject* object() const { return object_; }
    QString className() const { return ClassName(object_); }
    bool isA(const char* className) const { return InheritsFrom(object_, className); }
    bool isExactly(const char* className) const { return IsClass(object_, className); }

    int32_t tag() const { return TagOf(object_); }
    void setTag(int32_t tag);
    QString name() const { return object_->objectName(); }
    void setName(const QString& name) { object_->setObjectName(name); }
    TForm* owner() const { return owner_; }

    // The text a user reads on the component (caption, tab title, memo
    // text); empty and ignored for components without one.
    virtual QString caption() const { return {}; }
    virtual void setCaption(const QString&) {}

protected:
    // `owner` null: the nearest TForm among the object's parents, if any.
    // A form passes `ownedByForm` false: it is nobody's component, even
    // when its window has a parent form.
    Component(QObject* self, TForm* owner = nullptr, bool ownedByForm = true);

private:
    friend class TForm;
    QObject* object_;
    TForm* owner_ = nullptr;
};

// Runs an event handler so that no exception leaves it: an escaping
// exception becomes the application's error box (see Application.h).
VRX_UI_EXPORT void Guarded(const std::function<void()>& handler) noexcept;

template <class F, class... A>
void Fire(const F& handler, A&&... args) noexcept {
    if (handler)
        Guarded([&] { handler(std::forward<A>(args)...); });
}

// Colour integers as the forms give them: 0x00BBGGRR, plus the system
// colours (clBtnFace ...).
using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clSilver = 0xC0C0C0, clGray = 0x808080,
                 clRed = 0x0000FF, clBlue = 0xFF0000, clNavy = 0x800000, clYellow = 0x00FFFF,
                 clAqua = 0xFFFF00, clFuchsia = 0xFF00FF, clGreen = 0x008000, clMaroon = 0x000080;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F), clWindow = static_cast<TColor>(0xFF000005),
                 clWindowText = static_cast<TColor>(0xFF000008), clHighlight = static_cast<TColor>(0xFF00000D),
                 clHighlightText = static_cast<TColor>(0xFF00000E), clGrayText = static_cast<TColor>(0xFF000011),
                 clInfoBk = static_cast<TColor>(0xFF000018);
VRX_UI_EXPORT QColor ToQColor(TColor color);

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

// Font with the character set the localisation sets (kept for the layout
// rules that depend on it; Qt picks glyphs by itself).
struct TFont {
    QString name;
    int size = 9;        // points
    int charset = 1;
    TColor color = clWindowText;
    bool bold = false, italic = false, underline = false;
};

// The widget side of a component: geometry, visibility, colour, font, hint,
// alignment, and the mouse, key and focus events every control has.
class VRX_UI_EXPORT Control : public Component {
public:
    ~Control() override;
    QWidget* qwidget() const { return widget_; }

    int left() const { return widget_->x(); }
    int top() const { return widget_->y(); }
    int width() const { return widget_->width(); }
    int height() const { return widget_->height(); }
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }
    virtual void setBounds(int left, int top, int width, int height);

    // The control's own Visible flag (its parent may still hide it).
    bool visible() const { return !widget_->isHidden(); }
    void setVisible(bool v);
    bool enabled() const { return widget_->isEnabled(); }

    TColor color() const { return color_; }
    virtual void setColor(TColor color);

    TFont tfont() const;
    virtual void setTFont(const TFont& font);
    void setFontName(const QString& name);
    void setFontSize(int points);
    void setFontCharset(int charset);
    void setFontColor(TColor color);
    void setFontStyle(bool bold, bool italic, bool underline);

    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show);

    TAlign align() const { return align_; }
    void setAlign(TAlign align);
    TAnchors anchors() const { return anchors_; }
    void setAnchors(TAnchors anchors);

    bool focused() const { return widget_->hasFocus(); }

    TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TKeyPressEvent OnKeyPress;

    // OnKeyPress for a key event bound for `target` (the widget or a part
    // of it, such as a grid's cell editor): true when the key was dropped
    // or replaced by another, false when it goes on as it is.
    bool filterKeyPress(QObject* target, QKeyEvent* event);

protected:
    Control(QWidget* self, TForm* owner = nullptr);
    // Controls whose widget reports clicks itself (buttons, boxes) return true;
    // for the others a release of the left button inside is the click.
    virtual bool nativeClick() const { return false; }
    void applyColor();
    // The distances right and bottom anchors keep, from the bounds as they
    // are now (after the control sized itself, too).
    void rememberAnchorGaps();

private:
    friend class ControlFilter;
    friend class AlignManager;
    QWidget* widget_;
    QObject* filter_ = nullptr;  // turns widget events into ours; gone before we are
    TColor color_ = clBtnFace;
    bool colorSet_ = false;
    int charset_ = 1;
    TColor fontColor_ = clWindowText;
    QString hint_;
    bool showHint_ = false;
    TAlign align_ = TAlign::alNone;
    TAnchors anchors_ = akLeft | akTop;
    int rightGap_ = 0, bottomGap_ = 0;  // distances kept by right/bottom anchors
    bool pressed_ = false;
    void changeFont(const std::function<void(TFont&)>& change);
};

// A new control class (the frame's skin buttons, report elements, ...)
// derives from its Qt widget first and from Control second (or from one of
// the classes of Controls.h), declares Q_OBJECT so that its class name is
// known, and names VRX_CONTROL_MEMBERS.
//
// Each control class names these so that they win over the same-named
// members of its Qt base (they do the same thing).
#define VRX_CONTROL_MEMBERS \
    using Control::width;   \
    using Control::height;  \
    using Control::setVisible;

// The Control of a widget created by this layer, or null.
VRX_UI_EXPORT Control* AsControl(QObject* object);

}  // namespace vrx::ui
