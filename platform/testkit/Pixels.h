#pragma once
// Looking at painted pictures in tests: how many pixels around a point
// have a colour the test is looking for.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QHash>
#include <QWidget>
#include <functional>

namespace vrx::testing {

// Pixels in the square of `radius` around the point whose colour `match` accepts.
inline int CountPixelsNear(const QImage& img, QPointF at, int radius, const std::function<bool(const QColor&)>& match) {
    int n = 0;
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y)
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x)
            if (img.rect().contains(x, y) && match(img.pixelColor(x, y)))
                ++n;
    return n;
}

// A strong red, as the charts draw their red series.
inline bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// The colour most pixels of the image have (a field's background under
// its text and frame).
inline QColor MostCommonColour(const QImage& img) {
    QHash<QRgb, int> counts;
    QRgb best = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) | 0xFF000000u;
            if (++counts[c] > counts.value(best))
                best = c;
        }
    return QColor::fromRgb(best);
}

// The colour a widget is drawn in, as the user sees it.
inline QColor DrawnColour(QWidget* w) { return MostCommonColour(w->grab().toImage()); }

}  // namespace vrx::testing
