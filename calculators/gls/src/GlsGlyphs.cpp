#include "GlsGlyphs.h"

#include "ui/Controls.h"

#include <QIcon>
#include <QPainter>
#include <functional>

namespace vrx::gls {

namespace {

QPixmap Glyph(const std::function<void(QPainter&)>& draw) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

const QColor kInk(40, 50, 70);

}  // namespace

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
    return Glyph([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(1.5 + i * 5, 10, 3, 3));
    });
}

QPixmap CrossGlyph() {
    return Glyph([](QPainter& p) {
        p.setPen(QPen(QColor(200, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QPixmap SearchGlyph() {
    return Glyph([](QPainter& p) {
        p.setPen(QPen(kInk, 2));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
}

}  // namespace vrx::gls
