#pragma once
// Looking at painted pictures in tests: how many pixels around a point
// have a colour the test is looking for.
#include <QColor>
#include <QImage>
#include <QPointF>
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

}  // namespace vrx::testing
