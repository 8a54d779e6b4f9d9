// Build step: draws the tank charge calculator's four pictures (ids 150001
// to 150004: charge, discharge, tank to tank, charge and discharge) as a
// JPEG per language into the folder given as the only argument
// (build/app/Img/UsePictLib). Our own drawing: the circuit of the mode
// above a sketch of its pressure over time; the only letters are the
// symbols the fields use in every language.
#include "PictureTool.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

// Canvas size of every picture: 400 by 560 pixels, with the circuit above the rule at y 330 and
// the graph area (y 360 to 520) below it.
constexpr int kW = 400, kH = 560;
// kIso (blue) and kAdia (red) colour the two curves in each graph; kAdia also colours the gauge
// needle.
const QColor kDark(55, 65, 80), kMetal(150, 162, 178), kAir(70, 140, 215), kSupply(60, 150, 90), kExhaust(215, 120, 40),
    kIso(30, 70, 220), kAdia(210, 40, 40);

QLinearGradient Metal(QRectF r, QColor c = kMetal) { return vrx::tools::MetalGradient(r, c); }

// Centres the text in a 120 by 28 box around `at`, so `at` is the label's centre whatever its
// length; it leaves its font and pen set on the painter, so later drawing sets its own pen.
void Symbol(QPainter& p, QPointF at, const QString& text, int size = 17) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(kDark);
    p.drawText(QRectF(at.x() - 60, at.y() - 14, 120, 28), Qt::AlignCenter, text);
}

// A pipe from a to b.
void Pipe(QPainter& p, QPointF a, QPointF b) {
    // A dark 9-pixel line with a lighter 5-pixel line over it gives a 2-pixel outline on each
    // side; flat caps end the pipe exactly at a and b, so it meets the tank or device edge without
    // overshoot.
    p.setPen(QPen(kDark, 9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(kAir.lighter(140), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// The flow direction on a pipe.
void Arrow(QPainter& p, QPointF at, double angleDeg, QColor c) {
    // save/restore keeps the translate, rotate, pen and brush from leaking into later drawing. The
    // tip is at (12, 0), so angle 0 points right and -90 points up, because Qt's y axis runs
    // downward.
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    p.setPen(QPen(c.darker(130), 1.5));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(12, 0), QPointF(-8, -9), QPointF(-8, 9)}));
    p.restore();
}

// A tank standing upright with a gauge on top.
void Tank(QPainter& p, QRectF r, const QString& name) {
    p.setPen(QPen(kDark, 2));
    p.setBrush(Metal(r));
    // Corner radii depend on the width: a 100-pixel tank gets about 45 and 31 pixels, which gives
    // rounded ends.
    p.drawRoundedRect(r, r.width() / 2.2, r.width() / 3.2);
    // The gauge centre sits 16 pixels above the tank; with radius 13 its circle ends 3 pixels
    // above the top, and the stem line bridges that gap.
    const QPointF gauge(r.center().x(), r.top() - 16);
    p.drawLine(QPointF(gauge.x(), r.top()), gauge);
    p.setBrush(Qt::white);
    p.drawEllipse(gauge, 13, 13);
    p.setPen(QPen(kAdia, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(gauge, gauge + QPointF(7, -7));
    // Drawn last, so the name lies over the metal body.
    Symbol(p, r.center(), name);
}

// The flow element (a throttle) on a horizontal or vertical pipe.
void Element(QPainter& p, QPointF c, bool vertical, const QString& name) {
    p.save();
    p.translate(c);
    // Rotating by 90 degrees turns the box so that a vertical pipe runs through it; the label
    // offset then moves 58 pixels right instead of 36 below.
    if (vertical)
        p.rotate(90);
    p.setPen(QPen(kDark, 2));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(-26, -20, 52, 40));
    p.setBrush(kDark);
    // The vertex order makes the outline cross itself, giving two triangles that meet at the
    // centre (a bow tie).
    p.drawPolygon(QPolygonF({QPointF(-20, -14), QPointF(20, 14), QPointF(20, -14), QPointF(-20, 14)}));
    p.restore();
    // Placed after restore, so the offset is in unrotated picture coordinates.
    Symbol(p, c + (vertical ? QPointF(58, 0) : QPointF(0, 36)), name, 15);
}

// The supply: a compressor (circle with a triangle).
void Supply(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 2));
    p.setBrush(kSupply.lighter(150));
    // Radius 28: pipes start 28 pixels right of the centre, for example x 98 for a supply at 70.
    p.drawEllipse(c, 28, 28);
    p.setBrush(kSupply);
    p.drawPolygon(QPolygonF({c + QPointF(0, -20), c + QPointF(17, 12), c + QPointF(-17, 12)}));
}

// The exhaust into the atmosphere: a silencer.
void Exhaust(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 2));
    p.setBrush(kExhaust.lighter(150));
    p.drawRect(QRectF(c.x() - 14, c.y() - 22, 28, 44));
    p.setPen(QPen(kExhaust, 2, Qt::DotLine));
    // Three dotted lines fan out from the silencer's right side: for i = -1 the line runs from
    // (18, -12) to (42, -18), so the spread widens with distance.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(18, 12 * i), c + QPointF(42, 18 * i));
}

// The sketch of the pressure over time in the lower part.
void Graph(QPainter& p, const std::vector<std::pair<QColor, std::function<double(double)>>>& curves,
           const std::function<void(QPainter&, QRectF)>& extra = {}) {
    // Plot area x 56 to 366, y 360 to 520; the axes run 12 pixels past it, with their arrow tips
    // at 14.
    const QRectF area(56, 360, 310, 160);
    p.setPen(QPen(kDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(area.bottomLeft(), area.topLeft() + QPointF(0, -12));
    p.drawLine(area.bottomLeft(), area.bottomRight() + QPointF(12, 0));
    Arrow(p, area.topLeft() + QPointF(0, -14), -90, kDark);
    Arrow(p, area.bottomRight() + QPointF(14, 0), 0, kDark);
    Symbol(p, area.topLeft() + QPointF(-26, 4), QStringLiteral("P"), 15);
    Symbol(p, area.bottomRight() + QPointF(6, 20), QStringLiteral("t"), 15);
    // Drawn before the curves, so the curves lie on top of anything it adds.
    if (extra)
        extra(p, area);
    // Each f maps x in 0..1 to a fraction of the area's height (0 at the bottom, 1 at the top),
    // sampled at 101 points; values outside 0..1 fall outside the area.
    for (const auto& [colour, f] : curves) {
        QPainterPath path;
        for (int i = 0; i <= 100; ++i) {
            const double x = i / 100.0;
            const QPointF pt(area.left() + x * area.width(), area.bottom() - f(x) * area.height());
            // The first sample starts the path; the others extend it.
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(colour, 3));
        p.drawPath(path);
    }
}

// A picture: the circuit drawn above a rule, the sketch below it.
QImage Picture(const std::function<void(QPainter&)>& draw) {
    // RGB32 has no alpha, so the white fill is the final background.
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 205, 212), 1));
    // The grey rule at y 330 separates the circuit from the graph and is drawn before the
    // picture's own content.
    p.drawLine(QPointF(20, 330), QPointF(kW - 20, 330));
    draw(p);
    return image;
}

// Normalised exponential rise, 0 at x = 0; for example, Rise(1, 4) is about 0.982.
double Rise(double x, double k) { return 1 - std::exp(-k * x); }

QImage Charge() {
    return Picture([](QPainter& p) {
        Supply(p, {70, 160});
        Pipe(p, {98, 160}, {250, 160});
        Element(p, {170, 160}, false, QStringLiteral("C, b"));
        Arrow(p, {225, 160}, 0, kSupply);
        Tank(p, {260, 60, 100, 220}, QStringLiteral("P0, V0"));
        Symbol(p, {70, 215}, QStringLiteral("P1"));
        // Both curves rise from 0.15 towards 0.85; the red one (k 6.5) gets there faster than the
        // blue one (k 4.5). At x = 1 the red curve is 0.15 + 0.7 × (1 − e^−6.5) ≈ 0.849.
        Graph(p, {{kAdia, [](double x) { return 0.15 + 0.7 * Rise(x, 6.5); }},
                  {kIso, [](double x) { return 0.15 + 0.7 * Rise(x, 4.5); }}});
    });
}

QImage Discharge() {
    return Picture([](QPainter& p) {
        Tank(p, {40, 60, 100, 220}, QStringLiteral("P0, V0"));
        Pipe(p, {140, 160}, {310, 160});
        Element(p, {215, 160}, false, QStringLiteral("C, b"));
        Arrow(p, {270, 160}, 0, kExhaust);
        Exhaust(p, {322, 160});
        Symbol(p, {330, 215}, QStringLiteral("P2"));
        // Mirror of the charge: both curves fall from 0.85 towards 0.1, the red one faster.
        Graph(p, {{kAdia, [](double x) { return 0.1 + 0.75 * std::exp(-6.0 * x); }},
                  {kIso, [](double x) { return 0.1 + 0.75 * std::exp(-4.0 * x); }}});
    });
}

QImage TankToTank() {
    return Picture([](QPainter& p) {
        Tank(p, {30, 70, 100, 210}, QStringLiteral("P1, V1"));
        Tank(p, {270, 70, 100, 210}, QStringLiteral("P2, V2"));
        Pipe(p, {130, 175}, {270, 175});
        Element(p, {200, 175}, false, QStringLiteral("C, b"));
        Arrow(p, {250, 175}, 0, kAir);
        // The blue curve falls from 0.85 and the red one rises from 0.10; both approach 0.45,
        // where the two tanks meet.
        Graph(p, {{kIso, [](double x) { return 0.45 + 0.4 * std::exp(-5.0 * x); }},
                  {kAdia, [](double x) { return 0.45 - 0.35 * std::exp(-5.0 * x); }}});
    });
}

QImage ChargeAndDischarge() {
    return Picture([](QPainter& p) {
        Supply(p, {50, 110});
        Pipe(p, {78, 110}, {150, 110});
        Element(p, {112, 110}, false, QStringLiteral("Q1 / C, b"));
        Tank(p, {150, 50, 100, 200}, QStringLiteral("P0, V0"));
        Pipe(p, {250, 200}, {330, 200});
        Element(p, {286, 200}, false, QStringLiteral("Q2 / C2, b2"));
        // The exhaust line turns upward; the silencer centred at y 108 ends at y 130, where this
        // pipe stops.
        Pipe(p, {330, 200}, {330, 130});
        Exhaust(p, {330, 108});
        Arrow(p, {140, 110}, 0, kSupply);
        Arrow(p, {318, 200}, 0, kExhaust);
        // On- and off-phases: the pressure falls while air is taken and rises between.
        auto cycle = [](double x, double depth) {
            // Doubling x gives two cycles across the graph; for example, x = 0.3 gives phase 0.6.
            const double phase = std::fmod(x * 2, 1.0);
            const double on = 0.45;
            // During the on-phase the curve falls linearly from 0.8 to 0.8 − depth (0.45 for depth
            // 0.35); the recovery is divided by Rise(1, 4), so at phase 1 it is exactly 0.8 again
            // and the next cycle starts without a jump.
            return phase < on ? 0.8 - depth * phase / on
                              : 0.8 - depth + depth * Rise((phase - on) / (1 - on), 4) / Rise(1, 4);
        };
        // The curve lambdas capture `cycle` by reference and are called only while Graph runs
        // inside this lambda.
        Graph(p, {{kIso, [&](double x) { return cycle(x, 0.35); }}, {kAdia, [&](double x) { return cycle(x, 0.45); }}},
              [](QPainter& q, QRectF a) {
                  q.setPen(Qt::NoPen);
                  q.setBrush(QColor(255, 210, 160));
                  for (int k = 0; k < 2; ++k)
                      q.drawRect(QRectF(a.left() + k * a.width() / 2, a.bottom() - 14, a.width() * 0.225, 12));
              });
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Hands WritePictures a generator: each picture function runs once per id, and InEveryLanguage
    // turns that one image into the per-language pictures collected in `out`.
    return vrx::tools::WritePictures(argc, argv, "charge_pictures", [] {
        vrx::tools::Pictures out;
        const std::pair<const char*, QImage (*)()> pictures[] = {
            {"150001", Charge}, {"150002", Discharge}, {"150003", TankToTank}, {"150004", ChargeAndDischarge}};
        for (const auto& [id, draw] : pictures)
            for (auto& picture : vrx::tools::InEveryLanguage(QString::fromLatin1(id), draw()))
                out.push_back(std::move(picture));
        return out;
    });
}
