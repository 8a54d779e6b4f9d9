#pragma once
// What the chart controls share: the tick step of a value axis whose
// design gives none, the chart painted as a picture, and where a point of
// a series lies in the control.
#include <QAbstractSeries>
#include <QChartView>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace vrx::ui {

// 1, 2 or 5 times a power of ten, about five to ten ticks over the span;
// 0 when the span is not a positive finite number.
inline double RoundAxisStep(double span) {
    if (!(span > 0) || !std::isfinite(span))
        return 0;
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power <= raw * 1.0000001)
            step = m * power;
    return step;
}

// The view painted on white at the given size (its own size when empty;
// another size resizes the view first).
inline QPixmap ChartPicture(QChartView& view, const QSize& size) {
    const QSize s = size.isEmpty() ? view.size() : size;
    if (s != view.size())
        view.resize(s);
    QPixmap pm(s);
    pm.fill(Qt::white);
    QPainter p(&pm);
    view.render(&p);
    return pm;
}

// Where the point (x, y) of the series lies in the view; none without a series.
inline QPointF SeriesPointPosition(const QChartView& view, QAbstractSeries* series, double x, double y) {
    if (!series)
        return {};
    return view.mapFromScene(view.chart()->mapToPosition(QPointF(x, y), series));
}

}  // namespace vrx::ui
