// Build step: draws the pictures of the air-consumption window (one per
// actuator kind and type: seven cylinders, the rotary actuator, three air
// grippers, the blow nozzle) as JPEG files into the folder given as the
// only argument (build/app/Img/UsePictLib). Our own schematic drawings:
// the rod-side (left) supply in blue, the head-side (right) supply in
// orange, both from one valve.
#include "PictureTool.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr int kW = 484, kH = 276;
const QColor kLeft(40, 110, 200), kRight(235, 135, 30), kMetal(150, 160, 175), kDark(60, 70, 85);

QLinearGradient Metal(QRectF r, QColor c = kMetal) { return vrx::tools::MetalGradient(r, c); }

// Box leaves its pen and brush set on the painter, so any drawing that follows with another style
// sets its own first; Tube, for example, sets Qt::NoBrush before stroking.
void Box(QPainter& p, QRectF r, QColor c = kMetal, qreal radius = 4) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(r, c));
    p.drawRoundedRect(r, radius, radius);
}

// The valve at the bottom with its supply, and a tube from its left or
// right outlet to a port.
void Valve(QPainter& p) {
    // The valve spans x 192–292 and y 216–250; Tube starts its outlets on the top edge (y 216) at
    // x 212 and 272, so moving this rectangle means moving those outlets too.
    const QRectF v(192, 216, 100, 34);
    Box(p, v, QColor(200, 205, 215), 3);
    p.setPen(QPen(kDark, 1.2));
    p.drawLine(QPointF(242, 216), QPointF(242, 250));
    p.drawLine(QPointF(205, 242), QPointF(232, 224));
    p.drawLine(QPointF(252, 224), QPointF(279, 242));
    p.setPen(QPen(kDark, 3));
    // A thick supply line runs from the valve's bottom (250) down to 270, with an arrowhead at y
    // 254–262 pointing up into the valve.
    p.drawLine(QPointF(242, 250), QPointF(242, 270));
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(236, 262), QPointF(248, 262), QPointF(242, 254)}));
}

// The path runs up from the outlet to the bend height, across to the port's x, then straight to
// the port; left tubes bend at 190 and right at 195, so two horizontal runs never lie on one line.
// Example: left to (172, 134) gives (212, 216) → (212, 190) → (172, 190) → (172, 134).
void Tube(QPainter& p, QPointF port, bool left) {
    const QPointF outlet(left ? 212 : 272, 216);
    QPainterPath path(outlet);
    const qreal bend = left ? 190 : 195;
    path.lineTo(outlet.x(), bend);
    path.lineTo(port.x(), bend);
    path.lineTo(port);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(left ? kLeft : kRight, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Drawn after Tube so its 14×8 rectangle, centred on the port, covers the tube's rounded end.
void Port(QPainter& p, QPointF at, bool left) {
    p.setPen(QPen(kDark, 1.2));
    p.setBrush(left ? kLeft : kRight);
    p.drawRect(QRectF(at.x() - 7, at.y() - 4, 14, 8));
}

// Marks a side with no supply, where a spring returns the piston instead.
void Vent(QPainter& p, QPointF at) {
    p.setPen(QPen(kDark, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 5, 5);
}

// Each of the 7 turns puts a peak at 1/4 and a trough at 3/4 of its span; for x0 = 0 and x1 = 70
// the first peak is at x 2.5 and the first trough at 7.5, and h is the peak-to-trough height.
void Spring(QPainter& p, qreal x0, qreal x1, qreal yc, qreal h) {
    QPainterPath s(QPointF(x0, yc));
    const int turns = 7;
    for (int i = 0; i < turns; ++i) {
        const qreal a = x0 + (x1 - x0) * (i + 0.25) / turns, b = x0 + (x1 - x0) * (i + 0.75) / turns;
        s.lineTo(a, yc - h / 2);
        s.lineTo(b, yc + h / 2);
    }
    s.lineTo(x1, yc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawPath(s);
}

// One cylinder: body, piston, rod(s) and its ports.
struct CylinderLook {
    // The default look is one rod out of the left end and no springs.
    bool rodLeft = true, rodRight = false, springLeft = false, springRight = false;
};

// Draw order matters: outer rods first so the body hides their inner ends, then the body, the
// translucent chamber fills, the inner rods and the springs, and the piston last so it covers them
// all.
void Cylinder(QPainter& p, QRectF body, CylinderLook look) {
    const qreal yc = body.center().y();
    // The piston sits at 42% of the body's width; for the plain body (x 150, width 240) that is x
    // 250.8.
    const qreal px = body.left() + body.width() * 0.42;
    if (look.rodLeft)
        Box(p, QRectF(body.left() - 70, yc - 7, px - body.left() + 70, 14), QColor(205, 210, 220), 2);
    if (look.rodRight)
        Box(p, QRectF(px, yc - 7, body.right() - px + 70, 14), QColor(205, 210, 220), 2);
    Box(p, body, kMetal, 6);
    // Chambers: the air that fills them.
    const QRectF inner = body.adjusted(8, 7, -8, -7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kLeft.red(), kLeft.green(), kLeft.blue(), 70));
    p.drawRect(QRectF(inner.left(), inner.top(), px - inner.left(), inner.height()));
    p.setBrush(QColor(kRight.red(), kRight.green(), kRight.blue(), 70));
    p.drawRect(QRectF(px, inner.top(), inner.right() - px, inner.height()));
    if (look.rodLeft)
        Box(p, QRectF(inner.left(), yc - 5, px - inner.left(), 10), QColor(205, 210, 220), 1);
    if (look.rodRight)
        Box(p, QRectF(px, yc - 5, inner.right() - px, 10), QColor(205, 210, 220), 1);
    if (look.springLeft)
        Spring(p, inner.left() + 2, px - 2, yc, inner.height() - 10);
    if (look.springRight)
        Spring(p, px + 14, inner.right() - 2, yc, inner.height() - 10);
    Box(p, QRectF(px - 7, inner.top() - 1, 14, inner.height() + 2), QColor(120, 130, 145), 2);
}

QImage Canvas() {
    QImage img(kW, kH, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient bg(0, 0, 0, kH);
    bg.setColorAt(0, QColor(250, 252, 255));
    bg.setColorAt(1, QColor(226, 232, 242));
    p.fillRect(img.rect(), bg);
    return img;
}

QImage DrawCylinder(int type) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Valve(p);
    // Type 2 has no left supply and type 3 no right one; both get a vent on that side instead of a
    // tube.
    const bool left = type != 2, right = type != 3;
    CylinderLook look;
    look.rodRight = type == 1 || type == 5;
    look.springLeft = type == 2;
    look.springRight = type == 3;
    // Both twin types have supply on both sides, so they always draw both tubes and return early.
    if (type == 4 || type == 5) {
        // Twin: two cylinders side by side in one block, rods joined.
        const QRectF a(150, 52, 230, 46), b(150, 104, 230, 46);
        Cylinder(p, a, look);
        Cylinder(p, b, look);
        // The end plate at x 70–86 covers the ends of both left rods, which start at 150 − 70 =
        // 80; the right plate at 444–460 covers right rods ending at 380 + 70 = 450.
        Box(p, QRectF(70, 44, 16, 114), QColor(180, 185, 195), 2);
        if (look.rodRight)
            Box(p, QRectF(444, 44, 16, 114), QColor(180, 185, 195), 2);
        Tube(p, QPointF(170, 150), true);
        Tube(p, QPointF(360, 150), false);
        Port(p, QPointF(170, 150), true);
        Port(p, QPointF(360, 150), false);
        return img;
    }
    // Drawn without Cylinder, so the look is ignored: the piston at x 230–244 separates the two
    // fills, and the carriage sits on top of the body.
    if (type == 6) {
        // Rodless: the carriage rides on the body.
        const QRectF body(70, 96, 344, 50);
        Box(p, body, kMetal, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kLeft.red(), kLeft.green(), kLeft.blue(), 70));
        p.drawRect(QRectF(80, 104, 150, 34));
        p.setBrush(QColor(kRight.red(), kRight.green(), kRight.blue(), 70));
        p.drawRect(QRectF(244, 104, 160, 34));
        Box(p, QRectF(230, 102, 14, 38), QColor(120, 130, 145), 2);
        Box(p, QRectF(186, 58, 102, 38), QColor(190, 200, 215), 5);
        Tube(p, QPointF(90, 146), true);
        Tube(p, QPointF(394, 146), false);
        Port(p, QPointF(90, 146), true);
        Port(p, QPointF(394, 146), false);
        return img;
    }
    const QRectF body(150, 70, 240, 64);
    Cylinder(p, body, look);
    // Both ports lie on the body's bottom edge (70 + 64 = 134).
    const QPointF lp(172, 134), rp(368, 134);
    if (left) {
        Tube(p, lp, true);
        Port(p, lp, true);
    } else {
        Vent(p, QPointF(172, 142));
    }
    if (right) {
        Tube(p, rp, false);
        Port(p, rp, false);
    } else {
        Vent(p, QPointF(368, 142));
    }
    return img;
}

QImage DrawRotary() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Valve(p);
    const QPointF c(242, 98);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(QRectF(c.x() - 70, c.y() - 70, 140, 140)));
    p.drawEllipse(c, 70, 70);
    p.setBrush(QColor(kLeft.red(), kLeft.green(), kLeft.blue(), 80));
    p.setPen(Qt::NoPen);
    // Qt angles are in sixteenths of a degree, counter-clockwise from 3 o'clock: the left chamber
    // covers 100°–220° and the right −40°–80°, leaving a gap at the top and one at the bottom.
    p.drawPie(QRectF(c.x() - 58, c.y() - 58, 116, 116), 100 * 16, 120 * 16);
    p.setBrush(QColor(kRight.red(), kRight.green(), kRight.blue(), 80));
    p.drawPie(QRectF(c.x() - 58, c.y() - 58, 116, 116), -40 * 16, 120 * 16);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(QColor(120, 130, 145));
    // save/restore confine the translate and rotate to the vane, so the hub and arc below are
    // drawn in canvas coordinates.
    p.save();
    p.translate(c);
    p.rotate(-10);
    p.drawRect(QRectF(-6, -58, 12, 58));
    p.restore();
    p.setBrush(QColor(205, 210, 220));
    p.drawEllipse(c, 16, 16);
    // The swing.
    p.setPen(QPen(kDark, 2));
    p.setBrush(Qt::NoBrush);
    // The swing arc covers 60°–120° at radius 92; the two filled triangles near its ends are its
    // arrowheads.
    p.drawArc(QRectF(c.x() - 92, c.y() - 92, 184, 184), 60 * 16, 60 * 16);
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(282, 18), QPointF(292, 30), QPointF(279, 31)}));
    p.drawPolygon(QPolygonF({QPointF(202, 18), QPointF(192, 30), QPointF(205, 31)}));
    const QPointF lp(196, 152), rp(288, 152);
    Tube(p, lp, true);
    Tube(p, rp, false);
    Port(p, lp, true);
    Port(p, rp, false);
    return img;
}

QImage DrawGripper(int type) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Valve(p);
    const QRectF body(172, 86, 140, 78);
    // Jaws: open for the normally-open gripper, closed for normally closed.
    const qreal gap = type == 2 ? 8 : type == 1 ? 56 : 34;
    Box(p, QRectF(242 - gap / 2 - 26, 24, 26, 62), QColor(190, 198, 210), 3);
    Box(p, QRectF(242 + gap / 2, 24, 26, 62), QColor(190, 198, 210), 3);
    Box(p, body, kMetal, 6);
    const QRectF inner = body.adjusted(10, 12, -10, -12);
    p.setPen(Qt::NoPen);
    // An alpha of 0 hides the fill of the chamber that has no supply (the left for type 2, the
    // right for type 1) while keeping the same geometry.
    p.setBrush(QColor(kLeft.red(), kLeft.green(), kLeft.blue(), type == 2 ? 0 : 80));
    p.drawRect(QRectF(inner.left(), inner.top(), inner.width() / 2 - 6, inner.height()));
    p.setBrush(QColor(kRight.red(), kRight.green(), kRight.blue(), type == 1 ? 0 : 80));
    p.drawRect(QRectF(inner.center().x() + 6, inner.top(), inner.width() / 2 - 6, inner.height()));
    Box(p, QRectF(inner.center().x() - 6, inner.top(), 12, inner.height()), QColor(120, 130, 145), 2);
    if (type == 1)
        Spring(p, inner.center().x() + 8, inner.right() - 2, inner.center().y(), inner.height() - 14);
    if (type == 2)
        Spring(p, inner.left() + 2, inner.center().x() - 8, inner.center().y(), inner.height() - 14);
    const QPointF lp(192, 164), rp(292, 164);
    if (type != 2) {
        Tube(p, lp, true);
        Port(p, lp, true);
    } else {
        Vent(p, QPointF(192, 170));
    }
    if (type != 1) {
        Tube(p, rp, false);
        Port(p, rp, false);
    } else {
        Vent(p, QPointF(292, 170));
    }
    return img;
}

QImage DrawBlow() {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Supply pipe, nozzle, jet, work piece.
    p.setPen(QPen(kRight, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 200), QPointF(110, 200));
    p.drawLine(QPointF(110, 200), QPointF(110, 138));
    Box(p, QRectF(96, 118, 70, 40), kMetal, 4);
    QPainterPath tip(QPointF(166, 124));
    tip.lineTo(210, 132);
    tip.lineTo(210, 144);
    tip.lineTo(166, 152);
    tip.closeSubpath();
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(QRectF(166, 124, 44, 28), QColor(180, 185, 195)));
    p.drawPath(tip);
    // Nine dashed jet lines fan out from the nozzle tip at (214, 138) to x 380, 14 px apart at
    // their ends; alpha falls by 25 per step, from 150 on the centre line to 50 on the outer ones.
    for (int i = -4; i <= 4; ++i) {
        QColor c(80, 150, 230, 150 - std::abs(i) * 25);
        p.setPen(QPen(c, 2, Qt::DashLine));
        p.drawLine(QPointF(214, 138), QPointF(380, 138 + i * 14));
    }
    Box(p, QRectF(384, 60, 40, 156), QColor(170, 175, 160), 3);
    p.setPen(QPen(kDark, 1));
    // Hatching along the work piece's right edge, one short slanted stroke every 14 px from y 70
    // to 210.
    for (int y = 70; y < 216; y += 14)
        p.drawLine(QPointF(424, y), QPointF(434, y - 8));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // WritePictures is handed argc and argv and calls the lambda for the list of named images; the
    // ids run on without a gap: cylinder types 0–6 take 160001–160007, the rotary 160008, gripper
    // types 0–2 take 160009–160011, and the blow nozzle 160012.
    return vrx::tools::WritePictures(argc, argv, "ambrel_pictures", [] {
        std::vector<std::pair<int, QImage>> pictures;
        for (int t = 0; t < 7; ++t)
            pictures.emplace_back(160001 + t, DrawCylinder(t));
        pictures.emplace_back(160008, DrawRotary());
        for (int t = 0; t < 3; ++t)
            pictures.emplace_back(160009 + t, DrawGripper(t));
        pictures.emplace_back(160012, DrawBlow());
        vrx::tools::Pictures files;
        for (const auto& [id, img] : pictures)
            files.emplace_back(QStringLiteral("PICT_DATA_%1.jpg").arg(id), img);
        return files;
    });
}
