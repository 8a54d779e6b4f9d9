#pragma once
// The series of a window's chart as a test reads them (tests of windows
// with charts only: it needs Qt Charts).
#include "testhost/CalcHost.h"

#include <QChartView>
#include <QXYSeries>

namespace vrx::testing {

// The series `index` of the chart control `chart`; null (and a failure of
// the host) when there is no such series.
inline QXYSeries* ChartSeries(const CalcHost& host, const QString& chart, int index) {
    auto* view = host.find<QChartView>(chart);
    QXYSeries* s = view && index < view->chart()->series().size()
                       ? qobject_cast<QXYSeries*>(view->chart()->series().at(index))
                       : nullptr;
    if (!s)
        host.fail(QStringLiteral("%1 has no series %2").arg(chart).arg(index));
    return s;
}

// Its points; none when there is no such series.
inline QList<QPointF> SeriesPoints(const CalcHost& host, const QString& chart, int index) {
    QXYSeries* s = ChartSeries(host, chart, index);
    return s ? s->points() : QList<QPointF>();
}

}  // namespace vrx::testing
