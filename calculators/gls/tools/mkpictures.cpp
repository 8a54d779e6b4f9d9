// Build step: draws the pictures of the GLS window as JPEG files into the
// folder given as the only argument (build/app/Img/UsePictLib): a valve in
// a pipe with the pressure before and after it and the flow through it,
// for a gas (270001), a liquid (270011) and steam (270021). Our own
// schematic drawings; the medium flows from left to right.
#include "PictureTool.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr int kW = 320, kH = 240;
const QColor kDark(50, 60, 75), kMetal(170, 178, 190), kRed(200, 50, 40);

struct Medium {
    QColor fill;    // the pipe's content
    QColor accent;  // arrows and marks
    int kind;       // 0 gas, 1 liquid, 2 steam
};

// A pressure gauge on a short stem above the pipe, labelled below its dial.
void Gauge(QPainter& p, QPointF foot, const QString& label) {
    p.setPen(QPen(kDark, 2));
    p.setBrush(kMetal);
    p.drawRect(QRectF(foot.x() - 4, foot.y() - 26, 8, 26));
    const QPointF c(foot.x(), foot.y() - 46);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 22, 22);
    p.setPen(QPen(kDark, 1));
    for (int i = 0; i <= 8; ++i) {
        const qreal a = (225 - i * 33.75) * M_PI / 180;
        p.drawLine(c + QPointF(std::cos(a) * 17, -std::sin(a) * 17), c + QPointF(std::cos(a) * 21, -std::sin(a) * 21));
    }
    p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(12, -10));
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDark);
    p.drawText(QRectF(c.x() - 30, c.y() - 48, 60, 20), Qt::AlignCenter, label);
}

// What flows: dots for a gas, waves for a liquid, puffs for steam.
void Content(QPainter& p, const QRectF& r, const Medium& m) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, m.fill);
    QRandomGenerator rng(7 + m.kind);
    if (m.kind == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(m.accent);
        for (int i = 0; i < 60; ++i)
            p.drawEllipse(QPointF(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height())), 2, 2);
    } else if (m.kind == 1) {
        p.setPen(QPen(m.accent, 2));
        for (qreal y = r.top() + 8; y < r.bottom(); y += 12) {
            QPainterPath wave(QPointF(r.left(), y));
            for (qreal x = r.left(); x < r.right(); x += 16)
                wave.quadTo(QPointF(x + 4, y - 4), QPointF(x + 8, y)),
                    wave.quadTo(QPointF(x + 12, y + 4), QPointF(x + 16, y));
            p.drawPath(wave);
        }
    } else {
        p.setPen(QPen(m.accent, 1.5));
        p.setBrush(QColor(255, 255, 255, 150));
        for (int i = 0; i < 14; ++i) {
            const QPointF c(r.left() + rng.bounded(r.width()), r.top() + 6 + rng.bounded(r.height() - 12));
            p.drawEllipse(c, 7, 5);
            p.drawEllipse(c + QPointF(6, -2), 5, 4);
        }
    }
    p.restore();
}

QImage Draw(const Medium& m) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal axis = 150, half = 18;
    // The pipe on both sides of the valve.
    for (const QRectF r : {QRectF(10, axis - half, 110, 2 * half), QRectF(200, axis - half, 110, 2 * half)}) {
        Content(p, r, m);
        p.setPen(QPen(kDark, 3));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    // The valve: a body with its hand wheel.
    const QRectF body(120, axis - 34, 80, 68);
    p.setPen(QPen(kDark, 2));
    p.setBrush(vrx::tools::MetalGradient(body, kMetal));
    p.drawRoundedRect(body, 10, 10);
    p.setBrush(vrx::tools::MetalGradient(QRectF(152, axis - 70, 16, 36), kMetal));
    p.drawRect(QRectF(152, axis - 70, 16, 36));
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(128, axis - 82, 64, 12), 6, 6);
    // The flow through it.
    p.setPen(QPen(m.accent.darker(130), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, axis + 58), QPointF(266, axis + 58));
    p.setPen(Qt::NoPen);
    p.setBrush(m.accent.darker(130));
    p.drawPolygon(QPolygonF({QPointF(284, axis + 58), QPointF(264, axis + 48), QPointF(264, axis + 68)}));
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDark);
    p.drawText(QRectF(140, axis + 64, 40, 20), Qt::AlignCenter, QStringLiteral("Q"));
    Gauge(p, QPointF(65, axis - half), QStringLiteral("P1"));
    Gauge(p, QPointF(255, axis - half), QStringLiteral("P2"));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    return vrx::tools::WritePictures(argc, argv, "gls_pictures", [] {
        return vrx::tools::Pictures{
            {QStringLiteral("PICT_DATA_270001.jpg"), Draw({QColor(222, 238, 252), QColor(90, 140, 200), 0})},
            {QStringLiteral("PICT_DATA_270011.jpg"), Draw({QColor(170, 205, 240), QColor(30, 90, 170), 1})},
            {QStringLiteral("PICT_DATA_270021.jpg"), Draw({QColor(215, 218, 224), QColor(120, 125, 135), 2})},
        };
    });
}
