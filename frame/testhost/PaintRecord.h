#pragma once
// What a widget paints, recorded instead of drawn: every run of text with
// the rectangle its ink covers and the clip it was drawn under, and the
// area everything it paints covers. A text is cut where its ink leaves the
// clip, the control or, in an item view, the cell being painted, whatever
// routine painted it (styles, skin buttons, grid painters). Free of the
// test framework, like the test host.
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextItem>
#include <QWidget>
#include <optional>
#include <vector>

namespace vrx::testing {

struct PaintedText {
    QString text;
    QRectF ink;                  // where the glyphs are, in the widget's coordinates
    QRectF clip;                 // where the painter let them show (huge without a clip)
    std::optional<QRectF> cell;  // the item view's cell being painted, spans included
};

struct PaintRecord {
    std::vector<PaintedText> texts;
    QRectF covered;  // around everything painted, within the widget
};

namespace detail {

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    PaintRecord record;
    QRectF bounds;                 // the widget
    std::optional<QRectF> cell;    // set while an item view paints a cell

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(text).translated(at);
        const QRectF shown = mapped(ink);
        record.texts.push_back({text, shown, clip(), cell});
        cover(shown);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { cover(mapped(r)); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { cover(mapped(r)); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        cover(mapped(r));
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i)
            cover(mapped(rects[i]));
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i)
            cover(mapped(QRectF(rects[i])));
    }
    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i)
            cover(mapped(QRectF(lines[i].p1(), lines[i].p2()).normalized().adjusted(0, 0, 1, 1)));
    }
    void drawLines(const QLine* lines, int n) override {
        for (int i = 0; i < n; ++i)
            cover(mapped(QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized().adjusted(0, 0, 1, 1)));
    }
    void drawEllipse(const QRectF& r) override { cover(mapped(r)); }
    void drawPath(const QPainterPath& path) override { cover(mapped(path.boundingRect())); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << points[i];
        cover(mapped(p.boundingRect()));
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode) override {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << QPointF(points[i]);
        cover(mapped(p.boundingRect()));
    }
    void drawPoints(const QPointF* points, int n) override {
        for (int i = 0; i < n; ++i)
            cover(mapped(QRectF(points[i], QSizeF(1, 1))));
    }

private:
    QRectF mapped(const QRectF& r) const { return painter() ? painter()->transform().mapRect(r) : r; }
    // The painter's clip; without one, everywhere (the widget's own edges
    // are the checker's business: a viewport may scroll past them).
    QRectF clip() const {
        QPainter* p = painter();
        if (!p || !p->hasClipping())
            return QRectF(-1e6, -1e6, 2e6, 2e6);
        return p->transform().mapRect(p->clipBoundingRect());
    }
    void cover(const QRectF& r) {
        const QRectF seen = r & clip() & bounds;
        if (!seen.isEmpty())
            record.covered |= seen;
    }
};

class RecordingDevice : public QPaintDevice {
public:
    mutable RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return int(engine.bounds.width());
        case PdmHeight: return int(engine.bounds.height());
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// Tells the engine which cell the view's own delegate is painting.
class CellMarker : public QAbstractItemDelegate {
public:
    CellMarker(QAbstractItemDelegate* inner, std::optional<QRectF>& cell) : inner_(inner), cell_(cell) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        cell_ = QRectF(option.rect);
        inner_->paint(p, option, index);
        cell_.reset();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return inner_->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate* inner_;
    std::optional<QRectF>& cell_;
};

}  // namespace detail

// Paints `w` alone (its children are recorded on their own) and records it.
inline PaintRecord RecordPaint(QWidget* w) {
    detail::RecordingDevice device;
    device.engine.bounds = QRectF(w->rect());
    // The cells of an item view are painted by its viewport through the
    // view's delegate, which is told of each cell for the time it paints.
    auto* view = w->objectName() == QLatin1String("qt_scrollarea_viewport")
                     ? qobject_cast<QAbstractItemView*>(w->parentWidget())
                     : nullptr;
    QPointer<QAbstractItemDelegate> own = view ? view->itemDelegate() : nullptr;
    std::optional<detail::CellMarker> marker;
    if (own) {
        marker.emplace(own, device.engine.cell);
        view->setItemDelegate(&*marker);
    }
    w->render(&device, QPoint(), QRegion(w->rect()), QWidget::RenderFlags());
    if (own)
        view->setItemDelegate(own);
    return device.engine.record;
}

}  // namespace vrx::testing
