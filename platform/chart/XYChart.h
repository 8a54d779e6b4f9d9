#pragma once
// A chart of y against x on value axes, as the flow-type charts of the
// calculators draw them: a left axis, a bottom axis and a top axis that
// frames the plot, each with its range, increment and title; series drawn
// as lines (colour, width, pen style) or as round point marks, whose
// points the series keeps in ascending x; a legend at the bottom that
// lists only the series meant for it. The chart takes no mouse input and
// paints as a picture for reports, files and tests.
#include "ui/Component.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <vector>

class QValueAxis;
class QXYSeries;

namespace vrx::ui {

struct TXYSeriesStyle {
    QColor color = Qt::red;
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    // Above 0: each point is a round mark of this diameter (pixels) and no
    // line joins them.
    int markSize = 0;
    bool inLegend = false;
};

enum class TChartAxis { Left, Bottom, Top };

class TXYChart : public QChartView, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TXYChart(QWidget* parent, const QString& name = {});
    ~TXYChart() override;

    // A new series on the left and bottom axes; its index.
    int addSeries(const TXYSeriesStyle& style);
    int seriesCount() const { return static_cast<int>(series_.size()); }
    QXYSeries* series(int index) const;
    QList<QPointF> points(int index) const;
    // The point goes to its place in ascending x, after the points of the
    // same x that are already there.
    void addPoint(int index, double x, double y);
    // The points in ascending x, points of equal x in the order given.
    void setPoints(int index, QList<QPointF> points);
    void clearSeries(int index);
    void clearAllSeries();
    void setSeriesTitle(int index, const QString& title);
    QString seriesTitle(int index) const;

    // The axis from min to max, with a tick every `increment` from min
    // (0: ticks at a round step from 0 chosen for the span).
    void setAxisRange(TChartAxis axis, double min, double max, double increment = 0);
    double axisMin(TChartAxis axis) const;
    double axisMax(TChartAxis axis) const;
    void setAxisTitle(TChartAxis axis, const QString& title);
    QString axisTitle(TChartAxis axis) const;

    // The chart painted on white at the given size (the control's own size
    // when empty).
    QPixmap picture(const QSize& size = {});
    // Where a point of a series lies in the control.
    QPointF pointPosition(int index, double x, double y) const;

private:
    struct Entry {
        QXYSeries* series;
        TXYSeriesStyle style;
    };
    std::vector<Entry> series_;
    QValueAxis *left_, *bottom_, *top_;
    QValueAxis* axis(TChartAxis a) const;
    void showInLegend(const Entry& e);
};

}  // namespace vrx::ui
