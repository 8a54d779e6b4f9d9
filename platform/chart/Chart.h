#pragma once
// Charts over Qt Charts: a chart control of the form layer (TChart) with
// line series in the styles the designs use (pen width, colour, the value
// of each point written above it, optionally on a coloured background), a
// bottom axis with one label per whole x value, and a left axis with its
// range, labels and grid lines switched as the design asks and its title.
// The chart paints as a picture for reports, files and tests.
#include "chart/ChartExport.h"
#include "ui/Component.h"

#include <QChartView>
#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLineSeries;
class QValueAxis;
class QCategoryAxis;

namespace vrx::ui {

class LeftAxisTitle;

struct TLineSeriesStyle {
    int penWidth = 1;
    QColor color = Qt::blue;
    // The value of each point written above it.
    bool marks = false;
    // The marks' background; an invalid colour draws the text alone.
    QColor markBackground;
    // The text of a mark; plain float text when not set.
    std::function<QString(double)> markText;
};

class VRX_CHART_EXPORT TChart : public QChartView, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TChart(QWidget* parent, const QString& name = {});
    ~TChart() override;

    // A new series, attached to both axes; its index.
    int addLineSeries(const TLineSeriesStyle& style);
    int seriesCount() const { return static_cast<int>(series_.size()); }
    QLineSeries* series(int index) const;
    void addPoint(int series, double x, double y);
    void clearSeries(int series);
    void clearAllSeries();

    // Label i of the list stands at x = i; the axis spans the labels with
    // half a step to spare on either side.
    void setBottomLabels(const QStringList& labels);
    // The range, with ticks at a round step from 0 (an empty or not finite
    // range is refused: the axis keeps the one it had).
    void setLeftRange(double min, double max);
    double leftMin() const;
    double leftMax() const;
    void setLeftLabelsVisible(bool visible);
    // The left axis's title, written bottom to top left of the axis, whole
    // (the chart keeps the room for it whether the axis shows numbers or
    // not); empty: none.
    void setLeftTitle(const QString& title);
    QString leftTitle() const;
    void setLeftGridVisible(bool visible);
    void setLegendVisible(bool visible);

    // The chart painted at the given size (the control's own size when empty).
    QPixmap picture(const QSize& size = {});
    // Where a point of a series lies in the control (tests, marks).
    QPointF pointPosition(int series, double x, double y) const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    struct Entry {
        QLineSeries* series;
        TLineSeriesStyle style;
    };
    std::vector<Entry> series_;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    std::unique_ptr<LeftAxisTitle> leftTitle_;
    // The title's room in the chart's margin, and the title placed beside
    // the plot area.
    void fitLeftTitle();
};

}  // namespace vrx::ui
