/*
 * TChart draws line series over a category axis at the bottom and a value axis at the left, both
 * made in the constructor and added to its chart. Each series is kept in series_ with its style,
 * and every method that takes an index goes through series(), so an unknown index does nothing.
 * The left title is a LeftAxisTitle item: setLeftTitle gives it its text, and fitLeftTitle widens
 * the left margin by its room and places it. Each plotAreaChanged places it again. drawForeground
 * writes the value marks above the points of the series whose style asks for them.
 */
#include "Chart.h"

#include "AxisNumbers.h"
#include "AxisStep.h"
#include "AxisTicks.h"
#include "AxisTitle.h"
#include "os/NumberText.h"

#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace vrx::ui {

namespace {

// Around the chart.
constexpr int kMargin = 4;

}  // namespace

TChart::TChart(QWidget* parent, const QString& name)
    : QChartView(new QChart, parent), Control(this), left_(new QValueAxis), bottom_(new QCategoryAxis) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    chart()->addAxis(left_, Qt::AlignLeft);
    chart()->addAxis(bottom_, Qt::AlignBottom);
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setGridLineVisible(false);
    chart()->setBackgroundRoundness(0);
    chart()->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    UseAxisNumberText(*chart());
    // Made only after addAxis, so the font it copies from the axis is the title font the axis has
    // in the chart.
    leftTitle_ = std::make_unique<LeftAxisTitle>(*chart(), *left_);
    connect(chart(), &QChart::plotAreaChanged, this, [this] { leftTitle_->place(kMargin); });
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
    // The new series is last in series_, so its index is the count less one: the first series gets
    // 0.
    return seriesCount() - 1;
}

QLineSeries* TChart::series(int index) const {
    return index >= 0 && index < seriesCount() ? series_[static_cast<size_t>(index)].series : nullptr;
}

void TChart::addPoint(int index, double x, double y) {
    if (QLineSeries* s = series(index))
        s->append(x, y);
    // The viewport repaints even for an unknown index. drawForeground reads the marks from the
    // series' points, so they follow each new point.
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
    // Every old category is removed by its label before the new ones are appended.
    for (const QString& l : bottom_->categoriesLabels())
        bottom_->remove(l);
    // A category ends at its end value; "on value" puts its label there.
    for (int i = 0; i < labels.size(); ++i)
        bottom_->append(labels.at(i), i);
    // Example: labels A, B and C give categories ending at 0, 1 and 2, on a range of -0.5 to 2.5.
    // An empty list still gets a range of -0.5 to 0.5.
    bottom_->setStartValue(-0.5);
    bottom_->setRange(-0.5, labels.isEmpty() ? 0.5 : labels.size() - 0.5);
}

void TChart::setLeftRange(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min))
        return;
    // Ticks at a round step from 0, whatever the range's ends are.
    SetAxisRangeAndStep(*left_, min, max, RoundAxisStep(max - min));
    // The chart localises its numbers, so the format needs an explicit precision: "%g" becomes
    // "%.6g".
    left_->setLabelFormat(AxisLabelFormat(QStringLiteral("%g")));
}
double TChart::leftMin() const { return left_->min(); }
double TChart::leftMax() const { return left_->max(); }
void TChart::setLeftLabelsVisible(bool visible) { left_->setLabelsVisible(visible); }
void TChart::setLeftGridVisible(bool visible) { left_->setGridLineVisible(visible); }
void TChart::setLegendVisible(bool visible) { chart()->legend()->setVisible(visible); }

void TChart::setLeftTitle(const QString& title) {
    leftTitle_->setText(title);
    fitLeftTitle();
}

QString TChart::leftTitle() const { return leftTitle_->text(); }

void TChart::fitLeftTitle() {
    // Room is the font height plus a gap while the title shows, and 0 otherwise. The margins are
    // set only when they change.
    const QMargins m(kMargin + leftTitle_->room(), kMargin, kMargin, kMargin);
    if (chart()->margins() != m)
        chart()->setMargins(m);
    leftTitle_->place(kMargin);
}

QPixmap TChart::picture(const QSize& size) {
    // A size other than the control's resizes the control, and it keeps that size afterwards.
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
            // The box's bottom sits 6 pixels above the point. Example: a font 14 high makes the
            // box 16 high, centred 14 above the point.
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
    // The painter is restored, so the fonts, pens and brushes set for the marks do not reach later
    // painting.
    painter->restore();
}

}  // namespace vrx::ui
