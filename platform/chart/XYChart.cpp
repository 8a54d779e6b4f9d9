/*
 * TXYChart plots scatter or line series against left and bottom value axes. A third value axis is
 * made for the top, but it joins the chart only on the first setAxis(Top); until then the control
 * owns it, and the destructor deletes it. The left title is a LeftAxisTitle item. setMargins sets
 * the left margin from kMargin, leftIndent_ and the title's room, and runs after every change that
 * can move these. pointPosition, plotArea and picture first call layoutNow, so they measure a
 * laid-out chart even before the control is shown. AlignPlotAreas uses the indent to line up the
 * left edges of several charts' plot areas.
 */
#include "XYChart.h"

#include "AxisNumbers.h"
#include "AxisTicks.h"
#include "AxisTitle.h"

#include <QApplication>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

namespace vrx::ui {

namespace {

constexpr int kMargin = 4;

}  // namespace

TXYChart::TXYChart(QWidget* parent, const QString& name)
    : QChartView(new QChart, parent), Control(this), left_(new QValueAxis), bottom_(new QValueAxis),
      top_(new QValueAxis) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QChart* c = chart();
    c->legend()->hide();
    c->setBackgroundRoundness(0);
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setPlotAreaBackgroundVisible(false);
    UseAxisNumberText(*c);
    c->addAxis(left_, Qt::AlignLeft);
    c->addAxis(bottom_, Qt::AlignBottom);
    leftTitle_ = std::make_unique<LeftAxisTitle>(*c, *left_);
    // This runs after leftTitle_ exists, because it reads the title's room and places it.
    setMargins();
    connect(c, &QChart::plotAreaChanged, this, [this] { leftTitle_->place(kMargin + leftIndent_); });
    // The top axis joins the chart when it is first set.
    top_->setVisible(false);
    top_->setGridLineVisible(false);
    // All three axes write numbers as "%.6g" in black, the top one included, though it is still
    // outside the chart.
    for (QValueAxis* a : {left_, bottom_, top_}) {
        a->setLabelFormat(AxisLabelFormat(QStringLiteral("%g")));
        a->setTitleBrush(Qt::black);
        a->setLabelsBrush(Qt::black);
    }
    c->setTitleBrush(Qt::black);
}

TXYChart::~TXYChart() {
    // QChart::addAxis passes ownership to the chart, so the top axis is deleted here only while it
    // was never added.
    if (!topInChart_)
        delete top_;
}

QValueAxis* TXYChart::setAxis(TChartAxisSide side) {
    // Every setter goes through setAxis, so setting anything on the top axis adds it to the chart.
    // Getters use axis(), which does not add it.
    if (side == TChartAxisSide::Top && !topInChart_) {
        chart()->addAxis(top_, Qt::AlignTop);
        topInChart_ = true;
    }
    return axis(side);
}

int TXYChart::addSeries(const TXYSeriesStyle& style) {
    QXYSeries* s = nullptr;
    // A points style gives a scatter series of filled circles in one colour. Otherwise it is a
    // line with the style's pen.
    if (style.points) {
        auto* p = new QScatterSeries;
        p->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        p->setMarkerSize(style.markSize);
        p->setColor(style.color);
        p->setBorderColor(style.color);
        s = p;
    } else {
        s = new QLineSeries;
        QPen pen(style.color);
        pen.setWidth(style.penWidth);
        pen.setStyle(style.penStyle);
        s->setPen(pen);
    }
    chart()->addSeries(s);
    // Series attach only to the left and bottom axes, never to the top one.
    s->attachAxis(left_);
    s->attachAxis(bottom_);
    series_.push_back(s);
    // inLegend_ runs parallel to series_, and a new series starts shown in the legend.
    inLegend_.push_back(true);
    return seriesCount() - 1;
}

QXYSeries* TXYChart::series(int index) const {
    return index >= 0 && index < seriesCount() ? series_[static_cast<size_t>(index)] : nullptr;
}

void TXYChart::setPoints(int index, const QList<QPointF>& points) {
    if (QXYSeries* s = series(index))
        s->replace(points);
}

void TXYChart::addPoint(int index, double x, double y) {
    if (QXYSeries* s = series(index))
        s->append(x, y);
}

QList<QPointF> TXYChart::points(int index) const {
    QXYSeries* s = series(index);
    return s ? s->points() : QList<QPointF>();
}

void TXYChart::clearSeries(int index) {
    if (QXYSeries* s = series(index))
        s->clear();
}

void TXYChart::clearAllSeries() {
    for (QXYSeries* s : series_)
        s->clear();
}

void TXYChart::setTitle(const QString& title) { chart()->setTitle(title); }
QString TXYChart::title() const { return chart()->title(); }

void TXYChart::setAxisTitle(TChartAxisSide side, const QString& title) {
    if (side != TChartAxisSide::Left) {
        setAxis(side)->setTitleText(title);
        return;
    }
    // The left title goes through the drawn item, whose room changes the margin. The other sides
    // set their axis title directly, which adds the top axis when that side is named.
    leftTitle_->setText(title);
    setMargins();
}

void TXYChart::setMargins() {
    // Example: an indent of 10 and a title 15 high give a left margin of 4 + 10 + 19 = 33, with
    // the title placed at x = 14.
    const QMargins m(kMargin + leftIndent_ + leftTitle_->room(), kMargin, kMargin, kMargin);
    if (chart()->margins() != m)
        chart()->setMargins(m);
    leftTitle_->place(kMargin + leftIndent_);
}
QString TXYChart::axisTitle(TChartAxisSide side) const { return axis(side)->titleText(); }

bool TXYChart::setAxisRange(TChartAxisSide side, double min, double max, double step) {
    // An empty or not finite range returns false and leaves the axis as it was.
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min))
        return false;
    SetAxisRangeAndStep(*setAxis(side), min, max, step);
    return true;
}

double TXYChart::axisMin(TChartAxisSide side) const { return axis(side)->min(); }
double TXYChart::axisMax(TChartAxisSide side) const { return axis(side)->max(); }
double TXYChart::axisStep(TChartAxisSide side) const {
    const QValueAxis* a = axis(side);
    // The step is 0 while the axis has fixed ticks, which is what SetAxisRangeAndStep leaves when
    // the step it is given is 0.
    return a->tickType() == QValueAxis::TicksDynamic ? a->tickInterval() : 0.0;
}

void TXYChart::setAxisVisible(TChartAxisSide side, bool visible) {
    setAxis(side)->setVisible(visible);
    // The title shows only with its axis, and its room, and so the margin, changes with it.
    leftTitle_->update();
    setMargins();
}
bool TXYChart::axisVisible(TChartAxisSide side) const { return axis(side)->isVisible(); }

void TXYChart::setAxisLabelFormat(TChartAxisSide side, const QString& format) {
    setAxis(side)->setLabelFormat(AxisLabelFormat(format));
}

void TXYChart::setAxisLineVisible(TChartAxisSide side, bool visible) {
    setAxis(side)->setLineVisible(visible);
    // The top axis never draws grid lines, whatever is asked.
    axis(side)->setGridLineVisible(visible && side != TChartAxisSide::Top);
}
void TXYChart::setAxisGridVisible(TChartAxisSide side, bool visible) {
    setAxis(side)->setGridLineVisible(visible && side != TChartAxisSide::Top);
}
bool TXYChart::axisGridVisible(TChartAxisSide side) const { return axis(side)->isGridLineVisible(); }
void TXYChart::setAxisLabelsVisible(TChartAxisSide side, bool visible) { setAxis(side)->setLabelsVisible(visible); }
bool TXYChart::axisLabelsVisible(TChartAxisSide side) const { return axis(side)->labelsVisible(); }

void TXYChart::setTextFont(const QFont& font) {
    chart()->setTitleFont(font);
    for (QValueAxis* a : {left_, bottom_, top_})
        a->setTitleFont(font);
    leftTitle_->setFont(font);
    // The title's room follows the font height, so the margins are set again.
    setMargins();
}

void TXYChart::setBackground(const QColor& top, const QColor& bottom) {
    // Equal colours give a plain brush. Otherwise a vertical gradient spans the chart's bounding
    // box, with the top colour at the top.
    if (top == bottom) {
        chart()->setBackgroundBrush(top);
        return;
    }
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    chart()->setBackgroundBrush(g);
}

void TXYChart::setLegendVisible(bool visible, Qt::Alignment side) {
    QLegend* l = chart()->legend();
    l->setAlignment(side);
    l->setVisible(visible);
    legendVisible_ = visible;
}

bool TXYChart::legendVisible() const { return legendVisible_; }

void TXYChart::setSeriesName(int index, const QString& name) {
    if (QXYSeries* s = series(index))
        s->setName(name);
}

void TXYChart::setSeriesInLegend(int index, bool shown) {
    QXYSeries* s = series(index);
    if (!s)
        return;
    inLegend_[static_cast<size_t>(index)] = shown;
    // Only the series' legend markers are hidden; the series stays in the chart.
    for (QLegendMarker* m : chart()->legend()->markers(s))
        m->setVisible(shown);
}

QStringList TXYChart::legendNames() const {
    QStringList names;
    // legendNames is empty while the legend is hidden. Otherwise it holds the names of the series
    // marked in the legend, in series order.
    if (!legendVisible_)
        return names;
    for (size_t i = 0; i < series_.size(); ++i)
        if (inLegend_[i])
            names << series_[i]->name();
    return names;
}

void TXYChart::layoutNow() const {
    // A control not shown yet has its size but not its chart's: the view
    // sizes the chart only when it is shown or resized while shown.
    const QSize inside = contentsRect().size();
    // The chart is resized only when the contents are not empty and the sizes differ. The scene
    // rect is set to match, so the chart sits at the scene's origin.
    if (!inside.isEmpty() && chart()->size().toSize() != inside) {
        chart()->resize(inside);
        scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(inside)));
    }
    activateLayout();
}

void TXYChart::activateLayout() const {
    // Pending layout requests for the chart are delivered now, so the layout includes recent
    // changes before it is activated.
    QApplication::sendPostedEvents(chart(), QEvent::LayoutRequest);
    if (QGraphicsLayout* l = chart()->layout())
        l->activate();
}

QPixmap TXYChart::picture(const QSize& size, qreal scale) {
    layoutNow();
    const QSizeF own = chart()->size();
    const QSize s = size.isEmpty() ? own.toSize() : size;
    // An empty size, or a scale that is not positive, gives a null pixmap.
    if (s.isEmpty() || !(scale > 0))
        return {};
    // Laid out at the picture's size for the picture, then back.
    if (QSizeF(s) != own) {
        chart()->resize(s);
        activateLayout();
    }
    // Example: 400 by 300 at scale 2 makes an 800 by 600 pixmap. The device pixel ratio lets the
    // painting stay in 400 by 300 logical units.
    QPixmap pm(s * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::white);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The scene's region of size s at the chart's position is drawn onto the whole picture.
        scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(s)), QRectF(chart()->pos(), QSizeF(s)));
    }
    if (QSizeF(s) != own) {
        // The chart returns to its own size, so the control on screen is unchanged.
        chart()->resize(own);
        activateLayout();
    }
    return pm;
}

QPointF TXYChart::pointPosition(int index, double x, double y) const {
    QXYSeries* s = series(index);
    if (!s)
        return {};
    layoutNow();
    // mapToPosition gives chart item coordinates, and mapToScene turns them into scene ones.
    // mapFromScene then gives viewport coordinates, which mapTo shifts past the frame into the
    // control.
    const QPointF scene = chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), s));
    return viewport()->mapTo(this, mapFromScene(scene));
}

QRectF TXYChart::plotArea() const {
    layoutNow();
    const QRect inView = mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect();
    return QRectF(inView.translated(viewport()->mapTo(this, QPoint(0, 0))));
}

void TXYChart::setLeftIndent(int pixels) {
    // Negative indents are clamped to 0.
    leftIndent_ = std::max(0, pixels);
    setMargins();
}

void AlignPlotAreas(const std::vector<TXYChart*>& charts) {
    std::vector<double> lefts;
    double rightmost = 0;
    for (TXYChart* c : charts) {
        // Indents are reset first so each left edge is measured without an earlier alignment.
        c->setLeftIndent(0);
        lefts.push_back(c->plotArea().left());
        rightmost = std::max(rightmost, lefts.back());
    }
    // Each indent widens a chart's margin by its gap to the rightmost edge. Example: edges at 40,
    // 52 and 47 give indents of 12, 0 and 5.
    for (size_t i = 0; i < charts.size(); ++i)
        charts[i]->setLeftIndent(static_cast<int>(std::lround(rightmost - lefts[i])));
}

}  // namespace vrx::ui
