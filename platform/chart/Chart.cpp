#include "Chart.h"

#include "os/NumberText.h"

#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace vrx::ui {

namespace {

// Ticks at a round step from 0 (1, 2 or 5 times a power of ten), about
// five to ten of them, whatever the range's ends are; with `maxIntervals`,
// the smallest such step that makes no more than that many.
void setRoundTicks(QValueAxis* axis, double min, double max, int maxIntervals = 0) {
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span))
        return;
    const double raw = span / (maxIntervals > 0 ? maxIntervals : 5.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    if (maxIntervals > 0) {
        for (double m : {10.0, 5.0, 2.0, 1.0})
            if (m * power >= raw * 0.9999999)
                step = m * power;
    } else {
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (m * power <= raw * 1.0000001)
                step = m * power;
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%g"));
}

}  // namespace

TChart::TChart(QWidget* parent, const QString& name, TBottomAxis bottom)
    : QChartView(new QChart, parent),
      Control(this),
      left_(new QValueAxis),
      bottom_(bottom == TBottomAxis::Labels ? new QCategoryAxis : new QValueAxis) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    chart()->addAxis(left_, Qt::AlignLeft);
    chart()->addAxis(bottom_, Qt::AlignBottom);
    if (auto* labels = qobject_cast<QCategoryAxis*>(bottom_)) {
        labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        labels->setGridLineVisible(false);
    }
    chart()->setBackgroundRoundness(0);
    chart()->setMargins(QMargins(4, 4, 4, 4));
}

TChart::~TChart() = default;

int TChart::addLineSeries(const TLineSeriesStyle& style) {
    auto* s = new QLineSeries;
    QPen pen(style.color);
    pen.setWidth(style.penWidth);
    s->setPen(pen);
    s->setPointsVisible(true);
    chart()->addSeries(s);
    s->attachAxis(left_);
    s->attachAxis(bottom_);
    series_.push_back({s, style});
    return seriesCount() - 1;
}

QLineSeries* TChart::series(int index) const {
    return index >= 0 && index < seriesCount() ? series_[static_cast<size_t>(index)].series : nullptr;
}

void TChart::addPoint(int index, double x, double y) {
    if (QLineSeries* s = series(index))
        s->append(x, y);
    viewport()->update();
}

void TChart::clearSeries(int index) {
    if (QLineSeries* s = series(index))
        s->clear();
    viewport()->update();
}

void TChart::clearAllSeries() {
    for (int i = 0; i < seriesCount(); ++i)
        clearSeries(i);
}

void TChart::setBottomLabels(const QStringList& labels) {
    auto* axis = qobject_cast<QCategoryAxis*>(bottom_);
    if (!axis)
        return;  // a bottom axis of numbers has no labels of its own
    for (const QString& l : axis->categoriesLabels())
        axis->remove(l);
    // A category ends at its end value; "on value" puts its label there.
    for (int i = 0; i < labels.size(); ++i)
        axis->append(labels.at(i), i);
    axis->setStartValue(-0.5);
    axis->setRange(-0.5, labels.isEmpty() ? 0.5 : labels.size() - 0.5);
}

void TChart::setLeftRange(double min, double max) {
    left_->setRange(min, max);
    setRoundTicks(left_, min, max);
}
void TChart::setLeftRange(double min, double max, int maxIntervals) {
    left_->setRange(min, max);
    setRoundTicks(left_, min, max, maxIntervals);
}
double TChart::leftMin() const { return left_->min(); }
double TChart::leftMax() const { return left_->max(); }

void TChart::setBottomRange(double min, double max) {
    if (qobject_cast<QCategoryAxis*>(bottom_))
        return;  // labels keep the range they span
    bottom_->setRange(min, max);
    setRoundTicks(bottom_, min, max);
}
double TChart::bottomMin() const { return bottom_->min(); }
double TChart::bottomMax() const { return bottom_->max(); }

void TChart::setAxisTitles(const QString& left, const QString& bottom) {
    left_->setTitleText(left);
    bottom_->setTitleText(bottom);
}
QString TChart::leftTitle() const { return left_->titleText(); }
QString TChart::bottomTitle() const { return bottom_->titleText(); }
void TChart::setLeftLabelsVisible(bool visible) { left_->setLabelsVisible(visible); }
void TChart::setLeftGridVisible(bool visible) { left_->setGridLineVisible(visible); }
void TChart::setLegendVisible(bool visible) { chart()->legend()->setVisible(visible); }

QPixmap TChart::picture(const QSize& size) {
    const QSize s = size.isEmpty() ? QChartView::size() : size;
    if (s != QChartView::size())
        resize(s);
    QPixmap pm(s);
    pm.fill(Qt::white);
    QPainter p(&pm);
    render(&p);
    return pm;
}

QPointF TChart::pointPosition(int index, double x, double y) const {
    QLineSeries* s = series(index);
    if (!s)
        return {};
    return mapFromScene(chart()->mapToPosition(QPointF(x, y), s));
}

void TChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setFont(font());
    const QFontMetrics fm(font());
    for (const Entry& e : series_) {
        if (!e.style.marks)
            continue;
        for (const QPointF& pt : e.series->points()) {
            const QPointF at = chart()->mapToPosition(pt, e.series);
            const QString text = e.style.markText ? e.style.markText(pt.y()) : os::FloatToStr(pt.y());
            QRectF box(0, 0, fm.horizontalAdvance(text) + 6, fm.height() + 2);
            box.moveCenter(QPointF(at.x(), at.y() - 6 - box.height() / 2));
            if (e.style.markBackground.isValid()) {
                painter->setPen(QPen(Qt::black, 1));
                painter->setBrush(e.style.markBackground);
                painter->drawRect(box);
            }
            painter->setPen(Qt::black);
            painter->drawText(box, Qt::AlignCenter, text);
        }
    }
    painter->restore();
}

}  // namespace vrx::ui
