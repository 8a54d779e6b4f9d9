/*
 * Draws and drives the skinned buttons. A child SkinPaintBox covers each TSkinButton and hands
 * paint and mouse events back to the button's private handlers. The button keeps the hover,
 * pressed, down-in and focus state, and paintTo turns it into one of the three bitmaps that
 * setSkinButtonStyle loads. Caption-button styles draw their bitmap at its own size. sbsBtn
 * stretches its bitmap to the button and adds the caption, an optional picture and a focus frame.
 * A left press released inside fires OnClick, Space and Enter fire it through click(), and after a
 * mouse click a Max or Normal button turns into the other style.
 */
#include "ComponentUnit.h"

#include "SkinArt.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vrx::frame {

// Fills the button and takes every mouse event of it.
class SkinPaintBox : public QWidget {
public:
    // Mouse tracking delivers moves with no button held, which gives the hover state and the
    // button's OnMouseMove.
    explicit SkinPaintBox(TSkinButton* owner) : QWidget(owner), b_(owner) {
        setMouseTracking(true);
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    // All drawing lives in the button, so state and painting stay in one class.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        b_->paintTo(p);
    }
    // Accepted events do not propagate to the parent widgets. A right press opens the popup menu
    // at the pointer's screen position. popupMenu_ is a QPointer, so a deleted menu reads as null
    // and nothing opens.
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton)
            b_->leftPressed();
        else if (e->button() == Qt::RightButton && b_->popupMenu_)
            b_->popupMenu_->popup(e->globalPosition().toPoint().x(), e->globalPosition().toPoint().y());
    }
    // Passes whether the pointer is still over the box, so a press dragged off the button and
    // released there fires no click.
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (e->button() == Qt::LeftButton)
            b_->leftReleased(rect().contains(e->position().toPoint()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        e->accept();
        b_->moved(e->modifiers(), e->position().toPoint());
    }
    // Qt sends press, release, double-click, release for a fast double click. Treating the
    // double-click as a press lets the second release fire a click too, since leftReleased ignores
    // releases without pressed_.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    // Leaving is the only event that clears the hover state.
    void leaveEvent(QEvent*) override { b_->mouseLeft(); }

private:
    // The box is a child of its owner, so it never outlives the button it points to.
    TSkinButton* b_;
};

namespace {

// Round to nearest, ties to even.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Skin picture names for the normal, hover and pressed looks.
struct StyleBitmaps {
    const char* normal;
    const char* hover;
    const char* down;
};

// sbsBtn breaks out to the text-button names at the end, and so does any value outside the enum.
StyleBitmaps bitmapsOf(TSkinButtonStyle s) {
    switch (s) {
    case TSkinButtonStyle::sbsMin: return {"fbMin", "fbMinMove", "fbMinDown"};
    case TSkinButtonStyle::sbsMax: return {"fbMax", "fbMaxMove", "fbMaxDown"};
    case TSkinButtonStyle::sbsNormal: return {"fbNormal", "fbNormalMove", "fbNormalDown"};
    case TSkinButtonStyle::sbsClose: return {"fbClose", "fbCloseMove", "fbCloseDown"};
    case TSkinButtonStyle::sbsHelp: return {"fbHelp", "fbHelpMove", "fbHelpDown"};
    case TSkinButtonStyle::sbsBtn: break;
    }
    return {"btnUp", "btnMove", "btnDown"};
}

}  // namespace

TSkinButton::TSkinButton(QWidget* parent, const QString& name) : TCustomControl(parent, name) {
    box_ = new SkinPaintBox(this);
    setFocusPolicy(Qt::StrongFocus);
    // A caption style, so the button takes the close bitmap's size before the box is fitted to it.
    setSkinButtonStyle(TSkinButtonStyle::sbsClose);
    box_->setGeometry(rect());
}

TSkinButton::~TSkinButton() = default;

void TSkinButton::setCaption(const QString& c) {
    caption_ = c;
    box_->update();
}

void TSkinButton::setSkinButtonStyle(TSkinButtonStyle style) {
    // styleSet_ makes the first call always load bitmaps, even when it asks for sbsBtn, which
    // style_ already holds by default.
    if (styleSet_ && style == style_)
        return;
    style_ = style;
    styleSet_ = true;
    const StyleBitmaps b = bitmapsOf(style);
    normal_ = SkinPicture(QLatin1String(b.normal));
    hover_ = SkinPicture(QLatin1String(b.hover));
    down_ = SkinPicture(QLatin1String(b.down));
    // Caption styles take the hover bitmap's size; sbsBtn keeps the size its layout gave it.
    if (style != TSkinButtonStyle::sbsBtn)
        setBounds(left(), top(), hover_.width(), hover_.height());
    box_->update();
}

// paintTo draws the down-in look only for sbsBtn.
void TSkinButton::setDownIn(bool d) {
    if (d == downIn_)
        return;
    downIn_ = d;
    box_->update();
}

void TSkinButton::setPicture(const QPixmap& p) {
    picture_ = p;
    box_->update();
}

void TSkinButton::setHavePicture(bool h) {
    if (h == havePicture_)
        return;
    havePicture_ = h;
    box_->update();
}

void TSkinButton::setAlignment(ui::TAlignment a) {
    if (a == alignment_)
        return;
    alignment_ = a;
    box_->update();
}

// QWidget::setEnabled is not virtual, so this hides it rather than overriding it. The repaint is
// needed because the caption colour depends on the enabled state.
void TSkinButton::setEnabled(bool e) {
    QWidget::setEnabled(e);
    box_->update();
}

// A disabled button ignores keys and programmatic clicks just as paint shows it greyed.
void TSkinButton::click() {
    if (isEnabled())
        ui::Fire(OnClick, this);
}

void TSkinButton::leftPressed() {
    pressed_ = true;
    box_->update();
}

void TSkinButton::leftReleased(bool insideNow) {
    if (!pressed_)
        return;
    // An OnClick handler may delete the button, for example by closing its window. The QPointer
    // then reads null and the state below is not touched.
    QPointer<TSkinButton> alive(this);
    if (insideNow) {
        // The click takes the focus first; a handler that refuses to let it
        // go (a field that keeps the focus for its message) cancels the click.
        setFocus(Qt::MouseFocusReason);
        // setFocus can be refused by a focus handler elsewhere. The click fires only if the focus
        // really arrived here.
        if (window()->focusWidget() == this || hasFocus())
            ui::Fire(OnClick, this);
    }
    if (!alive)
        return;
    // The flip below runs after OnClick, so a handler sees the style shown at the moment of the
    // click. SkinButtonClick relies on this to tell maximise from restore.
    pressed_ = false;
    // The click saw the style shown before the release: Maximise turns
    // into Restore and back by itself.
    if (style_ == TSkinButtonStyle::sbsMax)
        setSkinButtonStyle(TSkinButtonStyle::sbsNormal);
    else if (style_ == TSkinButtonStyle::sbsNormal)
        setSkinButtonStyle(TSkinButtonStyle::sbsMax);
    box_->update();
}

void TSkinButton::moved(Qt::KeyboardModifiers shift, QPoint at) {
    // Set on every move, because only leaveEvent clears it.
    inside_ = true;
    box_->update();
    ui::Fire(OnMouseMove, this, shift, at.x(), at.y());
}

void TSkinButton::mouseLeft() {
    inside_ = false;
    box_->update();
}

void TSkinButton::resizeEvent(QResizeEvent* e) {
    TCustomControl::resizeEvent(e);
    box_->setGeometry(rect());
}

void TSkinButton::paintTo(QPainter& p) {
    const int w = width(), h = height();
    // A text button shows pressed while held with the pointer inside, or while downIn_ is set.
    const bool showDown = (pressed_ && inside_) || (style_ == TSkinButtonStyle::sbsBtn && downIn_);
    const QPixmap& source = showDown ? down_ : (inside_ ? hover_ : normal_);
    // Caption styles ignore downIn_: they draw the hover or normal bitmap, then the pressed bitmap
    // over it while held inside.
    if (style_ != TSkinButtonStyle::sbsBtn) {
        p.drawPixmap(0, 0, inside_ ? hover_ : normal_);
        if (pressed_ && inside_)
            p.drawPixmap(0, 0, down_);
        return;
    }
    // Example: a 100-wide button with a 40-wide bitmap. Bitmap columns 0..9 are drawn unscaled at
    // 0..9. The bitmap is then scaled to 100 wide, and its columns 10..99 fill 10..99. A button 10
    // or fewer pixels wide gets only the left slice, clipped.
    if (!source.isNull() && w > 0 && h > 0) {
        // Three slices: the left 10 columns at their own width, the middle and
        // the right 10 columns from the whole picture stretched to the button.
        const int edge = std::min(10, source.width());
        p.drawPixmap(QRect(0, 0, std::min(edge, w), h), source, QRect(0, 0, edge, source.height()));
        if (w > 10) {
            const QPixmap work = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap(QRect(10, 0, w - 10, h), work, QRect(10, 0, w - 10, h));
        }
    }
    paintCaption(p);
    // Drawn about four pixels inside each edge, over the caption.
    if (hasFocus()) {
        // The keyboard's place, as every focused button shows it.
        QPen pen(QColor(40, 60, 110));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(4, 4, w - 9, h - 9));
    }
}

// Focus changes repaint the box so the focus frame appears or goes.
void TSkinButton::focusInEvent(QFocusEvent* e) {
    TCustomControl::focusInEvent(e);
    box_->update();
}

void TSkinButton::focusOutEvent(QFocusEvent* e) {
    TCustomControl::focusOutEvent(e);
    box_->update();
}

void TSkinButton::keyPressEvent(QKeyEvent* e) {
    // Space and Enter press the focused button.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    TCustomControl::keyPressEvent(e);
}

void TSkinButton::paintCaption(QPainter& p) {
    p.setFont(font());
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    p.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics fm(font());
    const int textW = fm.horizontalAdvance(caption_);
    const int textY = (height() - fm.height()) / 2;
    if (havePicture_ && !picture_.isNull()) {
        // Centres picture, 10-pixel gap and text as one block. Example: width 121, text 50,
        // picture 16 gives (121 - 50 - 16 - 10) / 2 = 22.5, rounded to 22. The picture sits at x
        // 22 and the text at 22 + 16 + 10 = 48.
        const int offset = roundEven((width() - textW - picture_.width() - 10) / 2.0);
        QPixmap pic = picture_;
        // Magenta pixels of the picture become transparent.
        pic.setMask(QBitmap::fromImage(
            picture_.toImage().createMaskFromColor(QColor(Qt::magenta).rgb(), Qt::MaskInColor)));
        // The picture's top is fixed at y 4 whatever the button's height.
        p.drawPixmap(offset, 4, pic);
        p.drawText(QRect(picture_.width() + offset + 10, textY, textW + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, caption_);
        return;
    }
    // A caption too long for the button breaks between words onto a
    // second line rather than running over the edges.
    constexpr int kMargin = 3;
    // Left-justified text starts at x 25; both layouts keep 3 pixels free at the right.
    if (alignment_ != ui::TAlignment::taLeftJustify)
        p.drawText(QRect(kMargin, 0, std::max(0, width() - 2 * kMargin), height()),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, caption_);
    else
        p.drawText(QRect(25, 0, std::max(0, width() - 25 - kMargin), height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_);
}

TSpeedButtonEx::TSpeedButtonEx(QWidget* parent, const QString& name) : TSpeedButton(parent, name) {}

}  // namespace vrx::frame
