#include "Pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSemaphore>
#include <QThreadPool>
#include <cmath>

namespace vrx::mainprog {

namespace {

// A pressure gauge: dial, scale and needle.
void DrawGauge(QPainter& p, QPointF c, double r) {
    QRadialGradient face(c, r);
    face.setColorAt(0, QColor(250, 252, 255));
    face.setColorAt(1, QColor(200, 212, 228));
    p.setBrush(face);
    p.setPen(QPen(QColor(60, 70, 90), r * 0.08));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(40, 50, 70), r * 0.025));
    for (int i = 0; i <= 10; ++i) {
        const double a = (225.0 - 27.0 * i) * M_PI / 180.0;
        const double inner = i % 5 == 0 ? 0.70 : 0.78;
        p.drawLine(QPointF(c.x() + r * inner * std::cos(a), c.y() - r * inner * std::sin(a)),
                   QPointF(c.x() + r * 0.86 * std::cos(a), c.y() - r * 0.86 * std::sin(a)));
    }
    const double a = 120.0 * M_PI / 180.0 - 1.3;
    p.setPen(QPen(QColor(200, 40, 30), r * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + r * 0.72 * std::cos(a), c.y() - r * 0.72 * std::sin(a)));
    p.setBrush(QColor(40, 50, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.08, r * 0.08);
}

// A pneumatic cylinder with its rod.
void DrawCylinder(QPainter& p, QRectF body) {
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(230, 236, 244));
    g.setColorAt(0.5, QColor(160, 176, 198));
    g.setColorAt(1, QColor(110, 126, 150));
    p.setPen(QPen(QColor(50, 60, 80), 2));
    p.setBrush(g);
    p.drawRoundedRect(body, 4, 4);
    const double h = body.height();
    p.drawRect(QRectF(body.left() - h * 0.25, body.top() - h * 0.08, h * 0.25, h * 1.16));
    p.drawRect(QRectF(body.right(), body.top() - h * 0.08, h * 0.25, h * 1.16));
    p.setBrush(QColor(215, 220, 228));
    p.drawRect(QRectF(body.right() + h * 0.25, body.center().y() - h * 0.1, body.width() * 0.6, h * 0.2));
}

// Background and piping shared by the cover and the splash.
void DrawScene(QPainter& p, QSize size) {
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, w * 0.3, h);
    sky.setColorAt(0, QColor(18, 52, 96));
    sky.setColorAt(1, QColor(12, 110, 140));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setRenderHint(QPainter::Antialiasing);

    // Faint engineering grid.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    const double step = std::max(16.0, w / 24.0);
    for (double x = 0; x < w; x += step)
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += step)
        p.drawLine(QPointF(0, y), QPointF(w, y));

    // Main air line with branches.
    QPen pipe(QColor(190, 205, 222), std::max(4.0, h * 0.018), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pipe);
    p.setBrush(Qt::NoBrush);
    const double y0 = h * 0.62;
    QPainterPath line;
    line.moveTo(w * 0.04, y0);
    line.lineTo(w * 0.96, y0);
    for (double x : {0.30, 0.55, 0.80}) {
        line.moveTo(w * x, y0);
        line.lineTo(w * x, y0 + h * 0.14);
    }
    p.drawPath(line);
    DrawGauge(p, QPointF(w * 0.30, y0 - h * 0.16), std::min(w, h) * 0.12);
    DrawCylinder(p, QRectF(w * 0.45, y0 + h * 0.14, w * 0.2, h * 0.08));
    // Air leaving a nozzle.
    p.setPen(QPen(QColor(150, 230, 255, 170), std::max(1.5, h * 0.006), Qt::DashLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(w * 0.80, y0 + h * 0.16), QPointF(w * 0.80 + i * w * 0.025, y0 + h * 0.30));
}

// Painted on an image by a thread of Qt's global pool. Qt hands every fill
// taller than about a hundred rows to that pool in parts, unless it paints
// on one of the pool's own threads; for a picture of a few dozen strokes
// the hand-offs cost several times the painting, and the start waits for
// the splash picture.
QPixmap PaintedInOnePiece(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QSemaphore done;
    QThreadPool::globalInstance()->start([&image, &done] {
        QPainter p(&image);
        DrawScene(p, image.size());
        p.end();
        done.release();
    });
    done.acquire();
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap CoverPicture(QSize size) { return PaintedInOnePiece(size); }

QPixmap SplashPicture(QSize size) { return CoverPicture(size); }

QPixmap ArrowGlyph(int index) {
    QPixmap pm(9, 9);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 255));
    const QPointF open[] = {{0, 2}, {9, 2}, {4.5, 7.5}};
    const QPointF closed[] = {{2, 0}, {7.5, 4.5}, {2, 9}};
    p.drawPolygon(index == 0 ? open : closed, 3);
    return pm;
}

}  // namespace vrx::mainprog
