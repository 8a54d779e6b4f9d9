// Build step: draws the series pictures of the product catalogue as JPEG
// files "<series id>.jpg" into the folder given as the only argument
// (build/app/Img/SeriesMstVrx): valves, tubes and pipes, regulators. Our
// own drawings of generic products.
#include "PictureTool.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

namespace {

// Every series picture is 390 × 146 pixels.
constexpr int kW = 390, kH = 146;
const QColor kDark(50, 55, 65);

// Three stops give a lit look: 45 % lighter at the start, the colour itself at 0.45, and darker at
// the end. The gradient runs top to bottom when vertical, else left to right.
QLinearGradient Shade(QRectF r, QColor c, bool vertical = true) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, c.lighter(145));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(150));
    return g;
}

// A white picture of the series' size.
QImage Canvas() {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Every block gets the same dark 1.5 px outline and a shade spanning its own rectangle, so blocks
// of any size look lit the same way.
void Block(QPainter& p, QRectF r, QColor c, qreal radius = 4) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Shade(r, c));
    p.drawRoundedRect(r, radius, radius);
}

// A 2-port valve body with its two ports and, on top, a solenoid coil or
// (pneumatic) an actuator cylinder.
QImage Valve(QColor body, bool pneumatic, double size) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // base is the y of the body's bottom. size scales the body and the part on top, while the
    // ports stay 34 × 24 beside the body; for example, size 0.8 gives a 72 × 35.2 body.
    const double cx = kW / 2.0, base = 120;
    const double bw = 90 * size, bh = 44 * size;
    Block(p, QRectF(cx - bw / 2 - 34, base - bh / 2 - 6, 34, 24), QColor(190, 160, 90));
    Block(p, QRectF(cx + bw / 2, base - bh / 2 - 6, 34, 24), QColor(190, 160, 90));
    Block(p, QRectF(cx - bw / 2, base - bh, bw, bh), body);
    // The top part sits directly on the body, its top at base - bh minus its own height. The
    // pneumatic cylinder also gets a 12 × 10 cap above it.
    if (pneumatic) {
        Block(p, QRectF(cx - 36 * size, base - bh - 60 * size, 72 * size, 60 * size), QColor(170, 180, 195), 8);
        Block(p, QRectF(cx - 6, base - bh - 60 * size - 10, 12, 10), QColor(120, 125, 135), 2);
    } else {
        Block(p, QRectF(cx - 24 * size, base - bh - 52 * size, 48 * size, 52 * size), QColor(45, 45, 50), 3);
        // The side box starts at the coil's right edge, cx + 24 × size, and keeps a fixed 18 × 14
        // size.
        Block(p, QRectF(cx + 24 * size, base - bh - 36 * size, 18, 14), QColor(80, 80, 85), 2);
    }
    return img;
}

// A coil of tube seen from the side, or a few lengths of pipe.
QImage Tube(QColor c, bool coil) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (coil) {
        // Six rings, each 7 px further right and darker by 6 more per cent (110 % to 140 %), read
        // as turns of a coil. The curve drawn after them is the loose end.
        for (int i = 0; i < 6; ++i) {
            p.setPen(QPen(c.darker(110 + i * 6), 9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(150 + i * 7, 73), 58, 52);
        }
        QPainterPath end(QPointF(200, 100));
        end.cubicTo(QPointF(240, 120), QPointF(300, 110), QPointF(350, 120));
        p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(end);
    } else {
        // Three 300 × 22 lengths, each 14 px right of and 32 px below the one before. The white
        // ellipse at the right end shows the open bore.
        for (int i = 0; i < 3; ++i) {
            const QRectF r(40 + i * 14, 30 + i * 32, 300, 22);
            p.setPen(QPen(kDark, 1.2));
            p.setBrush(Shade(r, c));
            p.drawRect(r);
            p.setBrush(QColor(255, 255, 255));
            p.drawEllipse(QPointF(r.right(), r.center().y()), 5, 11);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(r.right(), r.center().y()), 7, 11);
        }
    }
    return img;
}

// A regulator: body with ports, bonnet and knob, and a gauge.
QImage Regulator(double size, bool precision) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = kW / 2.0, base = 128;
    Block(p, QRectF(cx - 70 * size, base - 26, 140 * size, 26), QColor(150, 155, 165));
    Block(p, QRectF(cx - 30 * size, base - 26 - 50 * size, 60 * size, 50 * size), QColor(60, 90, 150), 6);
    Block(p, QRectF(cx - 18 * size, base - 26 - 50 * size - 20, 36 * size, 20), precision ? QColor(200, 60, 50) : QColor(40, 40, 45), 4);
    // The gauge centre is at y 88, so its stem runs from the gauge bottom at 106 down 10 px to
    // 116, beside the body's span of 102 to 128.
    const QPointF gauge(cx + 70 * size + 22, base - 40);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(gauge, 18, 18);
    p.drawLine(gauge, gauge + QPointF(10, -8));
    Block(p, QRectF(gauge.x() - 4, gauge.y() + 18, 8, base - gauge.y() - 30), QColor(180, 150, 80), 1);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    vrx::tools::PictureFolder out(argc, argv, "pipe_selection_series");
    // When the folder argument is not usable, the tool returns PictureFolder's exit code before
    // drawing anything.
    if (!out.ready())
        return out.exitCode();
    // Each id is paired with a drawing function, so each picture is drawn only when its turn to be
    // saved comes. The id plus ".jpg" becomes the file name.
    const std::vector<std::pair<const char*, std::function<QImage()>>> series = {
        {"V01", [] { return Valve(QColor(200, 165, 80), false, 0.8); }},
        {"V02", [] { return Valve(QColor(175, 180, 190), false, 1.0); }},
        {"V03", [] { return Valve(QColor(160, 165, 175), true, 1.2); }},
        {"V04", [] { return Valve(QColor(210, 215, 222), false, 1.0); }},
        {"T01", [] { return Tube(QColor(240, 240, 235), true); }},
        {"T02", [] { return Tube(QColor(80, 150, 220), true); }},
        {"T03", [] { return Tube(QColor(170, 175, 180), false); }},
        {"T04", [] { return Tube(QColor(215, 220, 228), false); }},
        {"T05", [] { return Tube(QColor(200, 120, 70), false); }},
        {"R01", [] { return Regulator(0.8, false); }},
        {"R02", [] { return Regulator(1.1, false); }},
        {"R03", [] { return Regulator(0.7, true); }},
    };
    // Each picture is saved as JPEG at quality 92.
    for (const auto& [id, draw] : series)
        out.save(QString::fromLatin1(id) + QStringLiteral(".jpg"), draw(), "JPG", 92);
    return out.exitCode();
}
