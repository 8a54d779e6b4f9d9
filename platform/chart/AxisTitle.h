#pragma once
// The title of a chart's left axis, written whole. Qt Charts cuts the
// title of a vertical axis to "..." unless the axis writes numbers at
// least as wide as "..." beside it: an axis without numbers, or with
// one-digit ones, loses its title. The axis keeps its title text (hidden)
// and this writes it upwards in the chart's left margin, centred on the
// plot area; the chart leaves room() for it in that margin.
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

namespace vrx::ui {

class LeftAxisTitle {
public:
    LeftAxisTitle(QChart& chart, QValueAxis& axis)
        : chart_(chart), axis_(axis), item_(new QGraphicsSimpleTextItem(&chart)) {
        axis_.setTitleVisible(false);
        // In the font the axis gives its titles (the theme's, as the
        // bottom axis shows its own).
        item_->setFont(axis_.titleFont());
        item_->setRotation(-90);
        item_->setBrush(Qt::black);
        item_->setVisible(false);
    }

    void setText(const QString& text) {
        axis_.setTitleText(text);
        item_->setText(text);
        update();
    }
    QString text() const { return axis_.titleText(); }
    void setFont(const QFont& font) {
        item_->setFont(font);
        update();
    }
    // Shown with its axis.
    void update() { item_->setVisible(!item_->text().isEmpty() && axis_.isVisible()); }
    // The pixels it takes left of the axis, with a gap to it.
    int room() const { return item_->isVisible() ? QFontMetrics(item_->font()).height() + kGap : 0; }
    // Its left edge at `x` of the chart, its middle at the plot area's.
    void place(double x) {
        // Turned to run upwards, the text's width lies along y: its
        // top-left corner, at pos, becomes the bottom-left one.
        const QRectF plot = chart_.plotArea();
        item_->setPos(x, plot.center().y() + item_->boundingRect().width() / 2);
    }
    const QGraphicsSimpleTextItem& item() const { return *item_; }

private:
    static constexpr int kGap = 4;
    QChart& chart_;
    QValueAxis& axis_;
    QGraphicsSimpleTextItem* item_;  // owned by the chart
};

}  // namespace vrx::ui
