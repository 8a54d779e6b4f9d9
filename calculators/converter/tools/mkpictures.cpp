// Build step: draws the unit converter's picture (id 090001) as a JPEG per
// language into the folder given as the only argument
// (build/app/Img/UsePictLib). Our own drawing, without text: a pressure
// gauge, a thermometer, a ruler and a weight around two arrows that turn
// one into the other.
#include "PictureTool.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The picture is 218 by 376 pixels, and every position and size in Draw is laid out by hand inside
// that area.
constexpr int kW = 218, kH = 376;
const QColor kDark(60, 70, 85), kMetal(150, 160, 175), kBlue(40, 110, 200), kOrange(235, 135, 30);

// The face is shaded from white at the centre to the metal colour at the rim. Eleven ticks run
// from 225° down to 225 - 10 × 27 = -45°, which is a 270° sweep. The ticks at i = 0, 5 and 10
// reach in to r - 14, and the others only to r - 9. The needle is fixed at 60°.
void Gauge(QPainter& p, QPointF c, qreal r) {
    QRadialGradient g(c, r);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.85, QColor(235, 238, 242));
    g.setColorAt(1, kMetal);
    p.setPen(QPen(kDark, 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kDark, 1.5));
    for (int i = 0; i <= 10; ++i) {
        const qreal a = (225.0 - i * 27.0) * M_PI / 180.0;
        // The sine is negated because image y grows downward, so that angles turn counterclockwise
        // as they do on a dial.
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(c + dir * (r - 4), c + dir * (r - (i % 5 == 0 ? 14 : 9)));
    }
    const qreal a = 60.0 * M_PI / 180.0;
    p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * (r - 12));
    p.setBrush(kDark);
    p.drawEllipse(c, 3.5, 3.5);
}

// The tube is 12 wide and centred on top.x. The bulb has radius 11 and is centred 6 below the
// tube's end, so the two overlap.
void Thermometer(QPainter& p, QPointF top, qreal h) {
    const QRectF tube(top.x() - 6, top.y(), 12, h);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, 6, 6);
    p.setBrush(QColor(210, 45, 45));
    p.drawEllipse(QPointF(top.x(), top.y() + h + 6), 11, 11);
    // The column keeps the bulb's red brush and has no outline. It starts 35% of the way down the
    // tube and runs 4 past its end into the bulb.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(top.x() - 3, top.y() + h * 0.35, 6, h * 0.65 + 4));
    p.setPen(QPen(kDark, 1));
    // Seven ticks at each eighth of the tube's height sit just right of the tube.
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(top.x() + 7, top.y() + i * h / 8), QPointF(top.x() + 12, top.y() + i * h / 8));
}

void Ruler(QPainter& p, QRectF r) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(QColor(245, 215, 120));
    p.drawRect(r);
    p.setPen(QPen(kDark, 1));
    // There is a tick every 6 pixels while it stays inside the width, and every fifth tick is 12
    // tall. For a width of 100 that gives i = 1..16, since 96 < 100.
    for (int i = 1; i * 6 < r.width(); ++i) {
        const qreal x = r.left() + i * 6;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.top() + (i % 5 == 0 ? 12 : 6)));
    }
}

// The body is a trapezoid: its base is w wide, its top is 2w/3 wide, and it is 0.75w tall. It is
// shaded lighter at the left and darker at the right, with an outlined ring above it.
void Weight(QPainter& p, QPointF base, qreal w) {
    QPainterPath body;
    body.moveTo(base.x() - w / 2, base.y());
    body.lineTo(base.x() - w / 3, base.y() - w * 0.75);
    body.lineTo(base.x() + w / 3, base.y() - w * 0.75);
    body.lineTo(base.x() + w / 2, base.y());
    body.closeSubpath();
    QLinearGradient g(base - QPointF(w / 2, 0), base + QPointF(w / 2, 0));
    g.setColorAt(0, kMetal.lighter(140));
    g.setColorAt(1, kMetal.darker(130));
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(base.x(), base.y() - w * 0.75 - 7), 8, 7);
}

// Two arrows on a circle, one each way.
void TurnArrows(QPainter& p, QPointF c, qreal r) {
    // Two 140° arcs start at 20° and 200°, which leaves two 40° gaps. Each arc ends in its own
    // arrowhead.
    for (int k = 0; k < 2; ++k) {
        const QColor col = k == 0 ? kBlue : kOrange;
        const qreal start = k == 0 ? 20 : 200;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, 140);
        p.setPen(QPen(col, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const qreal end = (start + 140) * M_PI / 180.0;
        const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
        // This is the derivative of (cos, -sin) with respect to the angle, that is, the tangent
        // for counterclockwise travel, the way arcTo draws.
        const QPointF along(-std::sin(end), -std::cos(end));   // direction of travel
        const QPointF across(std::cos(end), -std::sin(end));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        // The head's point lies 12 pixels ahead of the arc's end, and its base is 20 wide across
        // the line.
        p.drawPolygon(QPolygonF({tip + along * 12, tip - across * 10, tip + across * 10}));
    }
}

QImage Draw() {
    // An RGB32 image starts with undefined pixels, so the background fill that covers the whole
    // rect comes first.
    QImage img(kW, kH, QImage::Format_RGB32);
    QLinearGradient back(0, 0, 0, kH);
    back.setColorAt(0, QColor(250, 251, 253));
    back.setColorAt(1, QColor(226, 232, 240));
    QPainter p(&img);
    p.fillRect(img.rect(), back);
    p.setRenderHint(QPainter::Antialiasing);
    // The gauge goes top left and the thermometer top right. The arrows are centred at y 190, the
    // ruler sits bottom left, and the weight's base is at y 340, bottom right.
    Gauge(p, QPointF(62, 70), 44);
    Thermometer(p, QPointF(164, 30), 90);
    TurnArrows(p, QPointF(kW / 2.0, 190), 46);
    Ruler(p, QRectF(14, 278, 100, 26));
    Weight(p, QPointF(166, 340), 66);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // The picture has no text: every language has the same one.
    return vrx::tools::WritePictures(argc, argv, "converter_pictures",
                                     [] { return vrx::tools::InEveryLanguage(QStringLiteral("090001"), Draw()); });
}
