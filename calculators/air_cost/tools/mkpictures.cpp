// Build step: draws the compressed-air cost calculator's picture (id
// 310001) as a JPEG per language into the folder given as the only
// argument (build/app/Img/UsePictLib). Our own drawing, without text: the
// four yearly costs (electricity, operation, maintenance, depreciation)
// over the yearly air from a compressor and its tank, equal to the cost of
// one cube of air.
#include "PictureTool.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr int kW = 627, kH = 437;
const QColor kDark(60, 70, 85), kMetal(150, 160, 175), kBlue(40, 110, 200), kOrange(235, 135, 30),
    kGold(225, 180, 40), kGreen(70, 150, 80);

QLinearGradient Metal(QRectF r, QColor c = kMetal) { return vrx::tools::MetalGradient(r, c); }

// A rounded tile that holds one symbol.
void Tile(QPainter& p, QRectF r, QColor c) {
    p.setPen(QPen(c.darker(130), 2));
    p.setBrush(c.lighter(185));
    p.drawRoundedRect(r, 12, 12);
}

void Bolt(QPainter& p, QPointF c) {
    QPolygonF bolt({c + QPointF(6, -34), c + QPointF(-16, 4), c + QPointF(-2, 4), c + QPointF(-8, 34),
                    c + QPointF(16, -6), c + QPointF(2, -6), c + QPointF(10, -34)});
    p.setPen(QPen(kDark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kGold);
    p.drawPolygon(bolt);
}

// Operation: a person at work.
void Person(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 2));
    p.setBrush(kBlue.lighter(130));
    p.drawEllipse(c + QPointF(0, -20), 11, 11);
    QPainterPath body;
    body.moveTo(c + QPointF(-22, 32));
    body.cubicTo(c + QPointF(-22, -2), c + QPointF(22, -2), c + QPointF(22, 32));
    body.closeSubpath();
    p.drawPath(body);
}

void Wrench(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.rotate(-45);
    p.setPen(QPen(kDark, 2));
    p.setBrush(Metal(QRectF(-6, -30, 12, 60)));
    p.drawRoundedRect(QRectF(-6, -18, 12, 46), 4, 4);
    QPainterPath head;
    head.addEllipse(QPointF(0, -24), 15, 15);
    QPainterPath jaw;
    jaw.addRect(QRectF(-6, -44, 12, 20));
    p.drawPath(head.subtracted(jaw));
    p.restore();
}

// Depreciation: a falling bar chart.
void Falling(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 2));
    p.drawLine(c + QPointF(-28, 30), c + QPointF(30, 30));
    p.drawLine(c + QPointF(-28, 30), c + QPointF(-28, -32));
    const qreal heights[] = {52, 38, 26, 14};
    for (int i = 0; i < 4; ++i) {
        const QRectF bar(c.x() - 22 + i * 13, c.y() + 30 - heights[i], 10, heights[i]);
        p.setBrush(kOrange);
        p.drawRect(bar);
    }
}

void Coin(QPainter& p, QPointF c, qreal r) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, kGold.lighter(150));
    g.setColorAt(1, kGold.darker(120));
    p.setPen(QPen(kGold.darker(160), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kGold.darker(170), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.7, r * 0.7);
}

// A cube of air: three faces in light blue.
void Cube(QPainter& p, QPointF c, qreal s) {
    const QPointF d(s * 0.45, -s * 0.35);
    const QRectF front(c.x() - s / 2, c.y() - s / 2, s, s);
    p.setPen(QPen(kBlue.darker(140), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(190, 220, 250));
    p.drawRect(front);
    p.setBrush(QColor(160, 200, 240));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    p.setBrush(QColor(130, 180, 230));
    p.drawPolygon(QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
}

// The compressor with its motor and the air tank beside it.
void Compressor(QPainter& p, QPointF origin) {
    const QRectF motor(origin.x(), origin.y() + 20, 70, 46);
    const QRectF block(origin.x() + 74, origin.y(), 60, 66);
    p.setPen(QPen(kDark, 2));
    p.setBrush(Metal(motor, kBlue));
    p.drawRoundedRect(motor, 6, 6);
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(motor.left() + i * 14, motor.top() + 6), QPointF(motor.left() + i * 14, motor.bottom() - 6));
    p.setBrush(Metal(block));
    p.drawRoundedRect(block, 5, 5);
    p.drawRect(QRectF(origin.x() - 6, origin.y() + 66, 146, 10));
    const QRectF tank(origin.x() + 170, origin.y() - 10, 62, 86);
    p.setBrush(Metal(tank, QColor(200, 205, 215)));
    p.drawRoundedRect(tank, 28, 28);
    p.setPen(QPen(kBlue, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(block.right(), block.top() + 16), QPointF(tank.left(), block.top() + 16));
    // Air leaves the tank.
    p.setPen(QPen(kBlue, 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(tank.right(), tank.center().y()), QPointF(tank.right() + 40, tank.center().y()));
}

QImage Draw() {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The four yearly costs, added.
    const qreal top = 96, tile = 84, gap = 16, left = 28;
    const QColor tiles[] = {kGold, kBlue, kMetal, kOrange};
    for (int i = 0; i < 4; ++i) {
        const QRectF r(left + i * (tile + gap), top, tile, tile);
        Tile(p, r, tiles[i]);
        const QPointF c = r.center();
        switch (i) {
        case 0: Bolt(p, c); break;
        case 1: Person(p, c); break;
        case 2: Wrench(p, c); break;
        case 3: Falling(p, c); break;
        }
        if (i < 3) {  // plus signs between the tiles
            const QPointF m(r.right() + gap / 2, r.center().y());
            p.setPen(QPen(kDark, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(m - QPointF(6, 0), m + QPointF(6, 0));
            p.drawLine(m - QPointF(0, 6), m + QPointF(0, 6));
        }
    }
    const qreal numeratorRight = left + 4 * tile + 3 * gap;
    // The fraction bar and the yearly air below it.
    const qreal barY = top + tile + 34;
    p.setPen(QPen(kDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, barY), QPointF(numeratorRight, barY));
    Compressor(p, QPointF(left + 34, barY + 50));
    Cube(p, QPointF(left + 340, barY + 88), 48);

    // Equals one coin per cube.
    const qreal eqX = numeratorRight + 22;
    p.setPen(QPen(kDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(eqX, barY - 9), QPointF(eqX + 26, barY - 9));
    p.drawLine(QPointF(eqX, barY + 9), QPointF(eqX + 26, barY + 9));
    const QPointF result(eqX + 100, barY);
    Coin(p, result + QPointF(0, -46), 30);
    p.setPen(QPen(kDark, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(result + QPointF(-36, 0), result + QPointF(36, 0));
    Cube(p, result + QPointF(0, 52), 46);

    // A frame of the green of savings around the result.
    p.setPen(QPen(kGreen, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(result.x() - 60, result.y() - 100, 120, 200), 16, 16);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // The picture has no text: every language has the same one.
    return vrx::tools::WritePictures(argc, argv, "air_cost_pictures",
                                     [] { return vrx::tools::InEveryLanguage(QStringLiteral("310001"), Draw()); });
}
