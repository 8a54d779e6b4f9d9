/*
 * Builds the small controls of calculator windows: single radio buttons one field high, exclusive
 * radio pairs on a panel of their own, magnifier and cross pictures painted on a transparent
 * pixmap, speed buttons that show such a picture, and the conductance pick-up pop-up menu.
 * RadioPair makes its panel through Layout's Panel and places both buttons on it with Radio. Both
 * pictures start from Blank, and GlyphButton takes either of them. The menu and its two items come
 * back together in one struct for the window to wire.
 */
#include "Buttons.h"

#include "Layout.h"

#include <QPainter>

namespace vrx::frame::layout {

namespace {

// A QPixmap's pixels are undefined until filled, so the square is cleared to transparent and only
// the strokes painted later show.
QPixmap Blank(int size = 16) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

ui::TRadioButton* Radio(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y, int width) {
    auto* r = new ui::TRadioButton(parent, QString::fromLatin1(name));
    r->setTag(tag);
    r->setCaption(caption);
    r->setBounds(x, y, width, kFieldHeight);
    return r;
}

std::pair<ui::TRadioButton*, ui::TRadioButton*> RadioPair(QWidget* parent, const char* panel, const QRect& bounds,
                                                          const RadioSpec& a, const RadioSpec& b, bool stacked) {
    // The buttons are children of this borderless panel, not of `parent`, so their y of 2 counts
    // from the panel's top.
    QWidget* p = Panel(parent, panel, bounds, colour::Panel, ui::TBevelCut::bvNone)->qwidget();
    auto make = [p](const RadioSpec& s, int x, int y, int width) {
        return Radio(p, s.name, s.tag, QString::fromUtf8(s.caption), x, y, width);
    };
    if (stacked)
        return {make(a, 0, 2, bounds.width()), make(b, 0, 2 + kRowHeight, bounds.width())};
    // Side by side, for a width of 200: half is 100, so the first button is at x 0 and 96 wide,
    // and the second at x 100 and 100 wide, leaving a 4-pixel gap between them.
    const int half = bounds.width() / 2;
    return {make(a, 0, 2, half - 4), make(b, half, 2, half)};
}

QPixmap SearchGlyph() {
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 70, 140), 2));
    // In the 16-pixel square the ring spans 2 to 10.5, and the round-capped handle runs on from
    // 10,10 to 14,14.
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    p.setPen(QPen(QColor(30, 70, 140), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return pm;
}

QPixmap ClearGlyph(int size) {
    QPixmap pm = Blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(180, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    // From a quarter to three quarters of the size, both ways.
    const double near = size / 4.0, far = size - near;
    // For size 16 the strokes run from 4,4 to 12,12 and from 12,4 to 4,12. For size 24 they run
    // from 6 to 18.
    p.drawLine(QPointF(near, near), QPointF(far, far));
    p.drawLine(QPointF(far, near), QPointF(near, far));
    return pm;
}

ui::TSpeedButton* GlyphButton(QWidget* parent, const QString& name, const QPixmap& glyph) {
    auto* b = new ui::TSpeedButton(parent, name);
    b->setGlyph(glyph);
    b->setFocusPolicy(Qt::NoFocus);  // no tab stop
    return b;
}

PickUpMenu ConductancePickUpMenu(QWidget* window) {
    PickUpMenu m;
    m.menu = new ui::TPopupMenu(window, QStringLiteral("PopupMenu1"));
    m.menu->setTag(800010008);
    m.search = new ui::TMenuItem(m.menu, QStringLiteral("ConductanceSearch1"));
    m.search->setTag(800010008);
    m.search->setCaption(QStringLiteral("Conductance Search"));
    // The item is still created and returned, so the window can reach it, but it does not show in
    // the menu.
    m.search->setVisible(false);
    m.composition = new ui::TMenuItem(m.menu, QStringLiteral("CompositionofConductance1"));
    m.composition->setTag(800010005);
    m.composition->setCaption(QStringLiteral("Composition of Conductance"));
    return m;
}

}  // namespace vrx::frame::layout
