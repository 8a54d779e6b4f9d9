/*
 * Builds the glyphs for the speed buttons. SetGlyph keeps the glyph and adds a copy drawn at 30%
 * opacity as the icon's Disabled pixmap, so the button shows it faded while disabled. DotsGlyph
 * paints the three-dot select glyph in a 16-pixel square.
 */
#include "GlsGlyphs.h"

#include "ui/Controls.h"

#include <QIcon>
#include <QPainter>

namespace vrx::gls {

void SetGlyph(ui::TSpeedButton& button, const QPixmap& glyph) {
    button.setGlyph(glyph);
    QPixmap faded(glyph.size());
    faded.fill(Qt::transparent);
    {
        QPainter p(&faded);
        p.setOpacity(0.3);
        p.drawPixmap(0, 0, glyph);
    }
    QIcon icon(glyph);
    icon.addPixmap(faded, QIcon::Disabled);
    button.setIcon(icon);
}

QPixmap DotsGlyph() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 70));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(1.5 + i * 5, 10, 3, 3));
    return pm;
}

}  // namespace vrx::gls
