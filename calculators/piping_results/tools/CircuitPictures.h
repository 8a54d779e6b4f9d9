#pragma once
// The blow circuit as the piping calculators draw it, in three parts that
// stand side by side: the supply with or without a regulator, the main
// pipe with or without a valve, and the header with its end pipes, nozzles
// and jets in every variant. Our own schematic drawings, without words
// (only the marks of pipes and pressures), so that one picture serves
// every language. Header-only, on Qt Gui alone, for the picture tools.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vrx::tools::circuit {

inline const QColor kPipe(40, 90, 160), kDark(50, 55, 65), kValve(225, 230, 238), kCoil(60, 60, 70),
    kWork(150, 150, 150), kJet(90, 160, 230), kRegulator(205, 210, 220), kMark(200, 40, 40);
constexpr int kScale = 2;  // drawn at twice the size shown
constexpr int kPipeY = 60, kHeaderY = 110, kNozzleY = 172, kWorkY = 222;

inline QImage Canvas(int w, int h) {
    QImage img(w * kScale, h * kScale, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

inline void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
}

inline void Pipe(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kPipe, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(a, b);
}

inline void Mark(QPainter& p, QPointF at, const QString& text, QColor colour = kDark) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(at.x() - 15, at.y() - 8, 30, 16), Qt::AlignCenter, text);
}

// A 2-port solenoid valve on a horizontal pipe, centred at `c`.
inline void ValveH(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(kValve);
    const QRectF body(c.x() - 18, c.y() - 12, 36, 24);
    p.drawRect(body);
    p.drawLine(QPointF(c.x(), body.top()), QPointF(c.x(), body.bottom()));
    // Open cell: a flow arrow; closed cell: blocked.
    p.drawLine(QPointF(body.left() + 3, c.y()), QPointF(c.x() - 4, c.y()));
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(c.x() - 3, c.y()), QPointF(c.x() - 8, c.y() - 3), QPointF(c.x() - 8, c.y() + 3)}));
    p.drawLine(QPointF(c.x() + 9, c.y() - 6), QPointF(c.x() + 9, c.y() + 2));
    p.drawLine(QPointF(c.x() + 5, c.y() + 2), QPointF(c.x() + 13, c.y() + 2));
    // Solenoid on top.
    p.setBrush(kCoil);
    p.drawRect(QRectF(c.x() - 8, body.top() - 12, 16, 12));
}

// The same valve on a vertical pipe.
inline void ValveV(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.rotate(90);
    ValveH(p, QPointF(0, 0));
    p.restore();
}

inline void Supply(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 14, 14);
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(c.x() + 9, c.y()), QPointF(c.x() - 5, c.y() - 8), QPointF(c.x() - 5, c.y() + 8)}));
}

inline void Regulator(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(kRegulator);
    const QRectF body(c.x() - 18, c.y() - 18, 36, 36);
    p.drawRect(body);
    // Adjustable: a slanted arrow across the body.
    p.drawLine(QPointF(body.left() + 4, body.bottom() - 4), QPointF(body.right() - 6, body.top() + 6));
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(body.right() - 3, body.top() + 3), QPointF(body.right() - 11, body.top() + 6),
                             QPointF(body.right() - 6, body.top() + 11)}));
    // Spring above.
    p.setBrush(Qt::NoBrush);
    QPainterPath spring(QPointF(c.x(), body.top()));
    for (int i = 0; i < 5; ++i)
        spring.lineTo(c.x() + (i % 2 ? -6 : 6), body.top() - 3 - i * 3.5);
    p.drawPath(spring);
}

inline QImage SupplyPicture(bool regulator) {
    QImage img = Canvas(120, 240);
    QPainter p(&img);
    Begin(p);
    Supply(p, QPointF(22, kPipeY));
    if (regulator) {
        Pipe(p, QPointF(36, kPipeY), QPointF(52, kPipeY));
        Regulator(p, QPointF(70, kPipeY));
        Pipe(p, QPointF(88, kPipeY), QPointF(120, kPipeY));
    } else {
        Pipe(p, QPointF(36, kPipeY), QPointF(120, kPipeY));
    }
    Mark(p, QPointF(104, kPipeY - 16), QStringLiteral("P1"), kMark);
    return img;
}

inline QImage MainPicture(bool valve) {
    QImage img = Canvas(120, 240);
    QPainter p(&img);
    Begin(p);
    if (valve) {
        Pipe(p, QPointF(0, kPipeY), QPointF(42, kPipeY));
        ValveH(p, QPointF(60, kPipeY));
        Pipe(p, QPointF(78, kPipeY), QPointF(120, kPipeY));
        Mark(p, QPointF(100, kPipeY + 18), QStringLiteral("A"));
    } else {
        Pipe(p, QPointF(0, kPipeY), QPointF(120, kPipeY));
        Mark(p, QPointF(60, kPipeY + 18), QStringLiteral("A"));
    }
    return img;
}

// One end pipe from the header down to its nozzle, the jet and, when the
// valves sit at the end pipes, its valve.
inline void EndPipe(QPainter& p, double x, bool valve) {
    if (valve) {
        Pipe(p, QPointF(x, kHeaderY), QPointF(x, 124));
        ValveV(p, QPointF(x, 142));
        Pipe(p, QPointF(x, 160), QPointF(x, kNozzleY));
    } else {
        Pipe(p, QPointF(x, kHeaderY), QPointF(x, kNozzleY));
    }
    p.setPen(QPen(kDark, 1.2));
    p.setBrush(QColor(190, 195, 205));
    p.drawPolygon(QPolygonF({QPointF(x - 6, kNozzleY), QPointF(x + 6, kNozzleY), QPointF(x + 2, kNozzleY + 16),
                             QPointF(x - 2, kNozzleY + 16)}));
    for (int i = -2; i <= 2; ++i) {
        p.setPen(QPen(kJet, 1.2, Qt::DashLine));
        p.drawLine(QPointF(x, kNozzleY + 18), QPointF(x + i * 4, kWorkY - 2));
    }
}

inline void Dots(QPainter& p, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(x + i * 6, kNozzleY - 16), 1.6, 1.6);
}

// The header with `drawn` end pipes at xs; `feed` is where the main pipe
// comes down to the header; dots stand for end pipes left out.
inline QImage BranchPicture(const std::vector<double>& xs, double feed, bool valves, const std::vector<double>& dots) {
    QImage img = Canvas(230, 240);
    QPainter p(&img);
    Begin(p);
    p.fillRect(QRectF(4, kWorkY, 222, 8), kWork);
    if (xs.size() == 1) {
        Pipe(p, QPointF(0, kPipeY), QPointF(xs[0], kPipeY));
        Pipe(p, QPointF(xs[0], kPipeY - 2), QPointF(xs[0], kHeaderY));
    } else {
        Pipe(p, QPointF(0, kPipeY), QPointF(feed, kPipeY));
        Pipe(p, QPointF(feed, kPipeY - 2), QPointF(feed, kHeaderY));
        // The header reaches the feed wherever it comes down, also beyond
        // the outer end pipes (a feed at one end).
        Pipe(p, QPointF(std::min(xs.front(), feed) - 2, kHeaderY), QPointF(std::max(xs.back(), feed) + 2, kHeaderY));
        // The header's mark between the last two end pipes, beside the feed
        // where the feed comes down there.
        double b = (xs[xs.size() - 2] + xs.back()) / 2;
        if (std::abs(b - feed) < 16)
            b = (feed + xs.back()) / 2 + 8;
        Mark(p, QPointF(b, kHeaderY - 10), QStringLiteral("B"));
        Mark(p, QPointF(feed + 14, kHeaderY - 10), QStringLiteral("P2"), kMark);
    }
    for (double x : xs)
        EndPipe(p, x, valves);
    for (double x : dots)
        Dots(p, x);
    const double first = xs.front();
    Mark(p, QPointF(first + 12, 136), QStringLiteral("C"));
    Mark(p, QPointF(first + 14, kHeaderY + 10), QStringLiteral("P3"), kMark);
    Mark(p, QPointF(first + 16, kNozzleY + 4), QStringLiteral("P4"), kMark);
    Mark(p, QPointF(first + 16, kWorkY - 8), QStringLiteral("P5"), kMark);
    return img;
}

}  // namespace vrx::tools::circuit
