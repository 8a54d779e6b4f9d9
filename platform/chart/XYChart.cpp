#include "XYChart.h"

#include "ChartParts.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace vrx::ui {

namespace {

QValueAxis* NewAxis() {
    auto* a = new QValueAxis;
    a->setGridLineVisible(false);
    a->setMinorGridLineVisible(false);
    a->setLabelFormat(QStringLiteral("%g"));
    return a;
}

bool ByX(const QPointF& a, const QPointF& b) { return a.x() < b.x(); }

}  // namespace

TXYChart::TXYChart(QWidget* parent, const QString& name)
    : QChartView(new QChart, parent), Control(this), left_(NewAxis()), bottom_(NewAxis()), top_(NewAxis()) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setInteractive(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    QChart* c = chart();
    c->setBackgroundRoundness(0);
    c->setBackgroundBrush(Qt::white);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->addAxis(left_, Qt::AlignLeft);
    c->addAxis(bottom_, Qt::AlignBottom);
    // The top axis frames the plot over the bottom one's range.
    c->addAxis(top_, Qt::AlignTop);
    top_->setLabelsVisible(false);
    c->legend()->setAlignment(Qt::AlignBottom);
}

TXYChart::~TXYChart() = default;

QValueAxis* TXYChart::axis(TChartAxis a) const {
    return a == TChartAxis::Left ? left_ : a == TChartAxis::Bottom ? bottom_ : top_;
}

int TXYChart::addSeries(const TXYSeriesStyle& style) {
    QXYSeries* s = nullptr;
    if (style.markSize > 0) {
        auto* marks = new QScatterSeries;
        marks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        marks->setMarkerSize(style.markSize);
        marks->setColor(style.color);
        marks->setBorderColor(style.color);
        s = marks;
    } else {
        s = new QLineSeries;
        QPen pen(style.color);
        pen.setWidth(style.penWidth);
        pen.setStyle(style.penStyle);
        s->setPen(pen);
    }
    chart()->addSeries(s);
    s->attachAxis(left_);
    s->attachAxis(bottom_);
    series_.push_back({s, style});
    showInLegend(series_.back());
    return seriesCount() - 1;
}

void TXYChart::showInLegend(const Entry& e) {
    for (QLegendMarker* m : chart()->legend()->markers(e.series))
        m->setVisible(e.style.inLegend);
}

QXYSeries* TXYChart::series(int index) const {
    return index >= 0 && index < seriesCount() ? series_[static_cast<size_t>(index)].series : nullptr;
}

QList<QPointF> TXYChart::points(int index) const {
    QXYSeries* s = series(index);
    return s ? s->points() : QList<QPointF>();
}

void TXYChart::addPoint(int index, double x, double y) {
    QXYSeries* s = series(index);
    if (!s)
        return;
    const QList<QPointF> pts = s->points();
    const QPointF p(x, y);
    const auto at = std::upper_bound(pts.begin(), pts.end(), p, ByX);
    s->insert(static_cast<int>(at - pts.begin()), p);
}

void TXYChart::setPoints(int index, QList<QPointF> points) {
    QXYSeries* s = series(index);
    if (!s)
        return;
    std::stable_sort(points.begin(), points.end(), ByX);
    s->replace(points);
}

void TXYChart::clearSeries(int index) {
    if (QXYSeries* s = series(index))
        s->clear();
}

void TXYChart::clearAllSeries() {
    for (int i = 0; i < seriesCount(); ++i)
        clearSeries(i);
}

void TXYChart::setSeriesTitle(int index, const QString& title) {
    if (QXYSeries* s = series(index)) {
        s->setName(title);
        showInLegend(series_[static_cast<size_t>(index)]);
    }
}

QString TXYChart::seriesTitle(int index) const {
    QXYSeries* s = series(index);
    return s ? s->name() : QString();
}

void TXYChart::setAxisRange(TChartAxis which, double min, double max, double increment) {
    QValueAxis* a = axis(which);
    a->setRange(min, max);
    const double step = increment > 0 ? increment : RoundAxisStep(max - min);
    if (step == 0)
        return;
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(increment > 0 ? min : 0.0);
    a->setTickInterval(step);
}

double TXYChart::axisMin(TChartAxis a) const { return axis(a)->min(); }
double TXYChart::axisMax(TChartAxis a) const { return axis(a)->max(); }
void TXYChart::setAxisTitle(TChartAxis a, const QString& title) { axis(a)->setTitleText(title); }
QString TXYChart::axisTitle(TChartAxis a) const { return axis(a)->titleText(); }

QPixmap TXYChart::picture(const QSize& size) { return ChartPicture(*this, size); }

QPointF TXYChart::pointPosition(int index, double x, double y) const {
    return SeriesPointPosition(*this, series(index), x, y);
}

}  // namespace vrx::ui
