#pragma once
// A chart of x-y series on two value axes, over Qt Charts, as a control of
// the form layer (class name TXYChart): line series (colour, width, dotted)
// and point series (circle marks), a title, axis titles, each axis with its
// range and a tick step counted from 0, axis lines, grid lines and labels
// that can be hidden, a top axis that can frame the plot, a plain or
// gradient background, and a sunken frame. It paints as a
// picture of any size for reports and files; charts shown one above the
// other can have their plot areas put in line.
#include "chart/ChartExport.h"
#include "ui/Component.h"

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QStringList>
#include <memory>
#include <vector>

class QValueAxis;
class QXYSeries;

namespace vrx::ui {

class LeftAxisTitle;

// Series lie on the left and bottom axes. The top axis carries no series:
// it is hidden until shown and frames the plot over a range of its own
// (set it like the bottom one's); it has no grid lines, and a chart whose
// top axis is never set has only the other two.
enum class TChartAxisSide { Left, Bottom, Top };

struct TXYSeriesStyle {
    bool points = false;  // circle marks only, no line
    QColor color = Qt::red;
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    double markSize = 6;  // diameter of a point mark, pixels
};

class VRX_CHART_EXPORT TXYChart : public QChartView, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TXYChart(QWidget* parent, const QString& name = {});
    ~TXYChart() override;

    // A new series on both axes; its index.
    int addSeries(const TXYSeriesStyle& style);
    int seriesCount() const { return static_cast<int>(series_.size()); }
    QXYSeries* series(int index) const;
    // The points as given, in their order.
    void setPoints(int series, const QList<QPointF>& points);
    void addPoint(int series, double x, double y);
    QList<QPointF> points(int series) const;
    void clearSeries(int series);
    void clearAllSeries();

    void setTitle(const QString& title);
    QString title() const;
    void setAxisTitle(TChartAxisSide side, const QString& title);
    QString axisTitle(TChartAxisSide side) const;
    // The range and, when `step` > 0, ticks every `step` from 0 (a step
    // that would crowd the axis grows to a round one, ReadableAxisStep;
    // else the axis picks its ticks). A range that is empty or not finite
    // is refused (false; the axis keeps the one it had).
    bool setAxisRange(TChartAxisSide side, double min, double max, double step = 0);
    double axisMin(TChartAxisSide side) const;
    double axisMax(TChartAxisSide side) const;
    double axisStep(TChartAxisSide side) const;
    // The whole axis: line, labels and title.
    void setAxisVisible(TChartAxisSide side, bool visible);
    bool axisVisible(TChartAxisSide side) const;
    // The axis line with its grid lines.
    void setAxisLineVisible(TChartAxisSide side, bool visible);
    // The grid lines alone (the axis line stays).
    void setAxisGridVisible(TChartAxisSide side, bool visible);
    bool axisGridVisible(TChartAxisSide side) const;
    // A printf format of the labels ("%g" unless set), written in the
    // decimal separator of the fields.
    void setAxisLabelFormat(TChartAxisSide side, const QString& format);
    void setAxisLabelsVisible(TChartAxisSide side, bool visible);
    bool axisLabelsVisible(TChartAxisSide side) const;
    // The font of the title and the axis titles.
    void setTextFont(const QFont& font);
    // A gradient from `top` to `bottom`; the same colour twice: plain.
    void setBackground(const QColor& top, const QColor& bottom);

    // The legend (hidden unless asked for) at the given side, listing the
    // series by name; a series left out of it keeps its place in the chart.
    void setLegendVisible(bool visible, Qt::Alignment side = Qt::AlignBottom);
    bool legendVisible() const;
    void setSeriesName(int series, const QString& name);
    void setSeriesInLegend(int series, bool shown);
    // The names the legend lists, in series order.
    QStringList legendNames() const;

    // The chart laid out at `size` (its own size when empty) and painted
    // without frame, with `scale` pixels to a point of the size (for print).
    QPixmap picture(const QSize& size = {}, qreal scale = 1);
    // Where a point of a series lies in the control.
    QPointF pointPosition(int series, double x, double y) const;
    // The plot area in the control's coordinates, laid out as it stands.
    QRectF plotArea() const;
    // Extra room left of the axis labels, pixels (AlignPlotAreas sets it).
    void setLeftIndent(int pixels);

private:
    std::vector<QXYSeries*> series_;
    QValueAxis* left_;
    QValueAxis* bottom_;
    QValueAxis* top_;
    bool topInChart_ = false;
    int leftIndent_ = 0;
    bool legendVisible_ = false;
    std::vector<bool> inLegend_;
    // The left axis's title, written whole beside the axis.
    std::unique_ptr<LeftAxisTitle> leftTitle_;
    // The chart's margins: the left indent and the room of the left title.
    void setMargins();
    QValueAxis* axis(TChartAxisSide side) const {
        return side == TChartAxisSide::Left ? left_ : side == TChartAxisSide::Bottom ? bottom_ : top_;
    }
    // The axis to be set (the top one put into the chart first).
    QValueAxis* setAxis(TChartAxisSide side);
    void layoutNow() const;
    void activateLayout() const;
};

// The charts' plot areas get one left edge, the rightmost that their own
// axis labels and titles need, so that charts of one width standing one
// above the other show equal x at equal positions.
VRX_CHART_EXPORT void AlignPlotAreas(const std::vector<TXYChart*>& charts);

}  // namespace vrx::ui
