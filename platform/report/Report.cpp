/*
 * Lays a banded report out into pages of recorded drawings, then replays those pages on a printer,
 * a preview device or a PDF writer. Each element's snapshot copies its state into a Painting
 * closure, so prepare() fixes what every page shows, and later changes to elements do not reach
 * it. Each page keeps a list of placed bands, and each placed band has an origin and its
 * paintings. renderPage scales report pixels (96 to the inch) to the device's resolution and
 * replays each band's paintings translated to its origin. pageCount, renderPage and paintAll only
 * see pages once prepare() has run; print, preview and exportToPdf call it themselves,
 * printerSetup does not.
 */
#include "Report.h"

#include "os/SafeFile.h"

#include "ui/Dialogs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace vrx::report {

namespace {

// An empty name leaves the object's existing name untouched.
void nameIt(QObject* o, const QString& name) {
    if (!name.isEmpty())
        o->setObjectName(name);
}

constexpr double kMmPerInch = 25.4;

// Example: A4's 210 mm width gives 210 * 96 / 25.4 ≈ 793.7 report pixels.
double mmToPixels(double mm) { return mm * kReportDpi / kMmPerInch; }

// Only horizontal alignment comes from here; the caller adds AlignTop. Any value other than right
// or centre prints from the left.
Qt::Alignment toQt(ui::TAlignment a) {
    switch (a) {
    case ui::TAlignment::taRightJustify: return Qt::AlignRight;
    case ui::TAlignment::taCenter: return Qt::AlignHCenter;
    case ui::TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft;
}

// Only direct children of the matching type are found, in the parent's child order; objects nested
// deeper are skipped.
template <class T>
std::vector<T*> directChildren(const QObject* parent) {
    std::vector<T*> out;
    for (QObject* o : parent->children())
        if (auto* t = qobject_cast<T*>(o))
            out.push_back(t);
    return out;
}

}  // namespace

// ------------------------------------------------------------ TableDataSet

QString TableDataSet::fieldText(int record, const QString& field) const {
    // An unknown field, a record outside 0..recordCount()-1, or a row shorter than the field list
    // all give empty text. Example: fields {"a","b"} with row {"x"}: "b" is column 1, the row has
    // size 1, so the result is empty.
    const int col = fields_.indexOf(field);
    if (record < 0 || record >= recordCount() || col < 0)
        return {};
    const QStringList& row = rows_[static_cast<size_t>(record)];
    return col < row.size() ? row[col] : QString();
}

// ------------------------------------------------------------ TQRPrintable

TQRPrintable::TQRPrintable(QWidget* band, const QString& name) : QWidget(band), ui::Control(this) {
    nameIt(this, name);
    setAttribute(Qt::WA_DontShowOnScreen);
}

void TQRPrintable::setColor(ui::TColor color) {
    ui::Control::setColor(color);
    hasColor_ = true;
}

QFont TQRPrintable::reportFont() const {
    // Point sizes become pixel sizes at 96 dpi. Example: 10 pt gives qRound(13.33) = 13 px, with a
    // floor of 1 px. A font already set in pixels reports no point size and is kept as it is.
    QFont f = font();
    // Report pixels are 1/96 inch; the painter's scale takes them to the device.
    if (f.pointSizeF() > 0)
        f.setPixelSize(std::max(1, qRound(f.pointSizeF() * kReportDpi / 72.0)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor TQRPrintable::fontColor() const { return ui::ToQColor(tfont().color); }

Painting TQRPrintable::snapshot(const PrintContext& context) const {
    // The element's widget geometry within the band, so the painting draws in band coordinates. It
    // is captured here, at prepare time, together with the content.
    const QRectF rect(left(), top(), width(), height());
    Painting inner = content(context, rect);
    // The background is filled only after setColor was called and the element is not transparent.
    const bool fill = hasColor_ && !transparent_;
    const QColor back = ui::ToQColor(color());
    const TQRFrame fr = frame_;
    return [=](QPainter& p) {
        if (fill)
            p.fillRect(rect, back);
        if (inner)
            inner(p);
        if (fr.drawTop || fr.drawBottom || fr.drawLeft || fr.drawRight) {
            p.save();
            QPen pen(ui::ToQColor(fr.color));
            pen.setWidthF(std::max(1, fr.width));
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            // The frame rectangle is inset by half the pen width so that each line lies wholly
            // inside the element. Example: width 3 insets by 1.5 on every side.
            const double h = pen.widthF() / 2;
            const QRectF r = rect.adjusted(h, h, -h, -h);
            if (fr.drawTop)
                p.drawLine(r.topLeft(), r.topRight());
            if (fr.drawBottom)
                p.drawLine(r.bottomLeft(), r.bottomRight());
            if (fr.drawLeft)
                p.drawLine(r.topLeft(), r.bottomLeft());
            if (fr.drawRight)
                p.drawLine(r.topRight(), r.bottomRight());
            p.restore();
        }
    };
}

// ---------------------------------------------------------- text elements

TQRCustomLabel::TQRCustomLabel(QWidget* band, const QString& name) : TQRPrintable(band, name) {}

Painting TQRCustomLabel::content(const PrintContext& context, const QRectF& rect) const {
    const QString text = printText(context);
    // Empty text gives no content; snapshot still draws the background and frame around it.
    if (text.isEmpty())
        return {};
    const QFont f = reportFont();
    const QColor c = fontColor();
    int flags = toQt(alignment_) | Qt::AlignTop;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    // Auto-sized text may run past the rectangle; otherwise drawing is clipped to the rectangle,
    // intersected with any clip already set.
    const bool clip = !autoSize_;
    if (!clip)
        flags |= Qt::TextDontClip;
    return [=](QPainter& p) {
        p.save();
        p.setFont(f);
        p.setPen(c);
        if (clip)
            p.setClipRect(rect, Qt::IntersectClip);
        p.drawText(rect, flags, text);
        p.restore();
    };
}

double TQRCustomLabel::textWidth(const QString& text) const {
    return QFontMetricsF(reportFont()).horizontalAdvance(text);
}

TQRLabel::TQRLabel(QWidget* band, const QString& name) : TQRCustomLabel(band, name) {}

TQRDBText::TQRDBText(QWidget* band, const QString& name) : TQRCustomLabel(band, name) {}

QString TQRDBText::printText(const PrintContext& context) const {
    // The element's own data set wins over the report's. Outside detail bands the record is -1, so
    // the text is empty.
    const ReportDataSet* ds = dataSet_ ? dataSet_.get() : context.dataSet;
    if (!ds || context.record < 0)
        return {};
    return ds->fieldText(context.record, dataField_);
}

TQRMemo::TQRMemo(QWidget* band, const QString& name) : TQRCustomLabel(band, name) {
    setWordWrap(true);
}

TQRSysData::TQRSysData(QWidget* band, const QString& name) : TQRCustomLabel(band, name) {}

// The page number is the page the band is put on, set by startPage in prepare(). Example: text
// "Page " on page 2 gives "Page 2". Any other value of data_ gives the text alone.
QString TQRSysData::printText(const PrintContext& context) const {
    switch (data_) {
    case TQRSysDataType::qrsDate: return text_ + context.printed.toString(QStringLiteral("yyyy-MM-dd"));
    case TQRSysDataType::qrsTime: return text_ + context.printed.toString(QStringLiteral("HH:mm:ss"));
    case TQRSysDataType::qrsDateTime:
        return text_ + context.printed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case TQRSysDataType::qrsPageNumber: return text_ + QString::number(context.pageNumber);
    }
    return text_;
}

// --------------------------------------------------------------- pictures

TQRImage::TQRImage(QWidget* band, const QString& name) : TQRPrintable(band, name) {}

bool TQRImage::loadFromFile(const QString& file) {
    QImage img;
    // A failed load also drops the previous picture.
    if (!img.load(file)) {
        picture_ = QImage();
        return false;
    }
    picture_ = img;
    return true;
}

namespace {

Painting drawPicture(const QImage& img, const QRectF& rect, bool stretch, bool center) {
    // A null image gives an empty Painting, which snapshot skips.
    if (img.isNull())
        return {};
    return [=](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch) {
            p.drawImage(rect, img);
        } else {
            p.setClipRect(rect, Qt::IntersectClip);
            // Unstretched, one picture pixel is one report pixel, placed at the top-left corner or
            // centred, and cut at the rectangle.
            QRectF at(rect.topLeft(), QSizeF(img.size()));
            if (center)
                at.moveCenter(rect.center());
            p.drawImage(at, img);
        }
        p.restore();
    };
}

}  // namespace

Painting TQRImage::content(const PrintContext&, const QRectF& rect) const {
    return drawPicture(picture_, rect, stretch_, center_);
}

TQRChart::TQRChart(QWidget* band, const QString& name) : TQRPrintable(band, name) {}

Painting TQRChart::content(const PrintContext&, const QRectF& rect) const {
    // Gives nothing if the chart was destroyed (the QPointer is then null), the chart has zero
    // size, or the rectangle is empty. The picture is taken now, at prepare time.
    if (!chart_ || chart_->width() <= 0 || chart_->height() <= 0 || rect.isEmpty())
        return {};
    // Three picture pixels to a report pixel: sharp on paper, small in memory.
    constexpr double kOversample = 3.0;
    // Example: a 200×100 rectangle gives a 600×300 image; a 400×200 chart is then scaled by 1.5 on
    // each axis.
    QImage img((rect.size() * kOversample).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Each axis is scaled on its own, so a chart with a different aspect ratio is stretched to
        // fill the picture.
        p.scale(img.width() / double(chart_->width()), img.height() / double(chart_->height()));
        chart_->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    return drawPicture(img, rect, true, false);
}

// ----------------------------------------------------------------- shapes

TQRShape::TQRShape(QWidget* band, const QString& name) : TQRPrintable(band, name) {}

Painting TQRShape::content(const PrintContext&, const QRectF& rect) const {
    const TQRShapeType shape = shape_;
    QPen pen(ui::ToQColor(penColor_));
    pen.setWidthF(std::max(1, penWidth_));
    pen.setCapStyle(Qt::FlatCap);
    const QBrush brush = filled_ ? QBrush(ui::ToQColor(brushColor_)) : QBrush(Qt::NoBrush);
    return [=](QPainter& p) {
        p.save();
        p.setPen(pen);
        p.setBrush(brush);
        const double h = pen.widthF() / 2;
        const QRectF r = rect.adjusted(h, h, -h, -h);
        switch (shape) {
        case TQRShapeType::qrsRectangle: p.drawRect(r); break;
        case TQRShapeType::qrsCircle: p.drawEllipse(r); break;
        // Single lines use the full rectangle through its centre, not the inset one; the flat cap
        // keeps their ends at the rectangle's edges.
        case TQRShapeType::qrsHorLine: {
            const double y = rect.center().y();
            p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
            break;
        }
        case TQRShapeType::qrsVertLine: {
            const double x = rect.center().x();
            p.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
            break;
        }
        case TQRShapeType::qrsTopAndBottom:
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            break;
        case TQRShapeType::qrsRightAndLeft:
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.drawLine(r.topRight(), r.bottomRight());
            break;
        }
        p.restore();
    };
}

// ------------------------------------------------------------------ bands

TQRBand::TQRBand(TQuickRep* report, TQRBandType type, const QString& name)
    : QWidget(report), ui::Control(this), type_(type) {
    nameIt(this, name);
    setAttribute(Qt::WA_DontShowOnScreen);
    // The width is the report's band width at construction, with a height of 40. Margins or paper
    // changed later do not resize existing bands.
    setBounds(0, 0, qRound(report->bandWidth()), 40);
}

std::vector<TQRPrintable*> TQRBand::elements() const { return directChildren<TQRPrintable>(this); }

TQRChildBand::TQRChildBand(TQuickRep* report, TQRBand* parentBand, const QString& name)
    : TQRBand(report, TQRBandType::rbChild, name), parentBand_(parentBand) {}

// ----------------------------------------------------------------- report

TQuickRep::TQuickRep(QWidget* parent, const QString& name)
    : QWidget(parent), ui::Control(this),
      layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
              QPageLayout::Millimeter) {
    nameIt(this, name);
    setAttribute(Qt::WA_DontShowOnScreen);
}

TQuickRep::~TQuickRep() = default;

void TQuickRep::setMarginsMm(double left, double top, double right, double bottom) {
    // Units are set first so that the values are read as millimetres. The minimum margins are
    // cleared because QPageLayout refuses margins below its minimum.
    layout_.setUnits(QPageLayout::Millimeter);
    layout_.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    layout_.setMargins(QMarginsF(left, top, right, bottom));
}

QSizeF TQuickRep::pageSizePixels() const {
    // The whole sheet in its current orientation. Example: A4 portrait is about 793.7 × 1122.5
    // report pixels.
    const QSizeF mm = layout_.fullRect(QPageLayout::Millimeter).size();
    return QSizeF(mmToPixels(mm.width()), mmToPixels(mm.height()));
}

double TQuickRep::bandWidth() const {
    const QMarginsF m = layout_.margins(QPageLayout::Millimeter);
    // Example: A4 with 10 mm side margins gives 793.7 − 75.6 ≈ 718.1 pixels.
    return pageSizePixels().width() - mmToPixels(m.left() + m.right());
}

std::vector<TQRBand*> TQuickRep::bands() const { return directChildren<TQRBand>(this); }

int TQuickRep::pageCount() const { return static_cast<int>(pages_.size()); }

int TQuickRep::prepare() {
    pages_.clear();
    const QMarginsF marginsMm = layout_.margins(QPageLayout::Millimeter);
    const double left = mmToPixels(marginsMm.left());
    const double top = mmToPixels(marginsMm.top());
    const double bottom = pageSizePixels().height() - mmToPixels(marginsMm.bottom());

    const std::vector<TQRBand*> all = bands();
    auto ofType = [&](TQRBandType t) {
        std::vector<TQRBand*> out;
        for (TQRBand* b : all)
            if (b->bandType() == t)
                out.push_back(b);
        return out;
    };
    const auto titles = ofType(TQRBandType::rbTitle), headers = ofType(TQRBandType::rbPageHeader),
               columns = ofType(TQRBandType::rbColumnHeader), details = ofType(TQRBandType::rbDetail),
               summaries = ofType(TQRBandType::rbSummary), footers = ofType(TQRBandType::rbPageFooter);
    double footerHeight = 0;
    // Room for the printed footers is kept at the foot of every page, even when a footer's event
    // later leaves it out.
    for (TQRBand* b : footers)
        if (b->printed())
            footerHeight += b->height();

    // -1 means there is no data set. The detail bands then print once, with record -1.
    const int records = dataSet_ ? dataSet_->recordCount() : -1;
    // Stops with no pages, since pages_ was cleared above.
    if (records == 0 && !printIfEmpty_)
        return 0;

    PrintContext ctx;
    ctx.dataSet = dataSet_.get();
    ctx.printed = QDateTime::currentDateTime();
    double y = top;
    // A new page does not make a band that is still to come force another break.
    bool fresh = true;  // nothing but page-top bands on the current page

    // Fires the band's events and puts it at (left, at) on the current page.
    auto put = [&](TQRBand* band, double at) {
        // Set before the events fire, so that handlers can read currentRecord().
        currentRecord_ = ctx.record;
        Placed placed;
        placed.origin = QPointF(left, at);
        const std::vector<TQRPrintable*> elements = band->elements();
        std::vector<TQRPrintable*> chosen;
        // Every element's event fires before any element is snapshotted, so a handler can change a
        // later element before it is copied.
        for (TQRPrintable* e : elements) {
            if (!e->printed())
                continue;
            bool print = true;
            ui::Fire(e->OnBeforePrint, e, print);
            if (print)
                chosen.push_back(e);
        }
        for (TQRPrintable* e : chosen)
            placed.paintings.push_back(e->snapshot(ctx));
        pages_.back().bands.push_back(std::move(placed));
    };
    auto wants = [&](TQRBand* band) {
        currentRecord_ = ctx.record;
        if (!band->printed())
            return false;
        bool print = true;
        ui::Fire(band->OnBeforePrint, band, print);
        // The band's event fires before its elements' events. A zero-height band is left out even
        // after its event said to print.
        return print && band->height() > 0;
    };
    auto finishPage = [&] {
        // Footers stack downward from the reserved area's top, with no record.
        double at = bottom - footerHeight;
        const int saved = ctx.record;
        ctx.record = -1;
        for (TQRBand* b : footers)
            if (wants(b)) {
                put(b, at);
                at += b->height();
            }
        // The record is restored, so a detail band that caused the page break keeps its record.
        ctx.record = saved;
    };
    auto startPage = [&] {
        // The previous page gets its footers before the new page begins.
        if (!pages_.empty())
            finishPage();
        pages_.emplace_back();
        ctx.pageNumber = static_cast<int>(pages_.size());
        y = top;
        // Page-top bands print without a record, in this order: page headers, then titles (first
        // page only), then column headers.
        const int saved = ctx.record;
        ctx.record = -1;
        for (TQRBand* b : headers)
            if (wants(b)) {
                put(b, y);
                y += b->height();
            }
        if (pages_.size() == 1)
            for (TQRBand* b : titles)
                if (wants(b)) {
                    put(b, y);
                    y += b->height();
                }
        for (TQRBand* b : columns)
            if (wants(b)) {
                put(b, y);
                y += b->height();
            }
        ctx.record = saved;
        fresh = true;
    };
    // Scans every band of the report and keeps the child bands of `parent`, in bands() order.
    auto childrenOf = [&](const TQRBand* parent) {
        std::vector<TQRBand*> out;
        for (TQRBand* b : all)
            if (auto* child = qobject_cast<TQRChildBand*>(b); child && child->parentBand() == parent)
                out.push_back(child);
        return out;
    };
    // A band that does not fit goes to a new page (unless the page is
    // still empty: a band taller than a page is cut rather than looping);
    // its child bands follow it.
    std::function<void(TQRBand*)> flow = [&](TQRBand* band) {
        if (!wants(band))
            return;
        // Example: A4 with 10 mm margins has bottom 1084.7; with 40 px of footers the limit is
        // 1044.7. A 30 px band at y 1020 ends at 1050, so it starts a new page.
        if (!fresh && (band->forceNewPage() || y + band->height() > bottom - footerHeight))
            startPage();
        put(band, y);
        y += band->height();
        fresh = false;
        // Children follow their parent right away, and their own children follow them recursively.
        for (TQRBand* child : childrenOf(band))
            flow(child);
    };

    // Once past the empty check there is always at least one page, with its page-top bands.
    startPage();
    const int detailCount = records < 0 ? 1 : records;
    for (int r = 0; r < detailCount; ++r) {
        ctx.record = records < 0 ? -1 : r;
        for (TQRBand* b : details)
            flow(b);
    }
    ctx.record = -1;
    for (TQRBand* b : summaries)
        flow(b);
    // The last page gets its footers here; every earlier page got them from startPage.
    finishPage();
    currentRecord_ = -1;
    return pageCount();
}

void TQuickRep::renderPage(QPainter& painter, const QPaintDevice& device, int page) const {
    // A page outside the prepared range draws nothing.
    if (page < 0 || page >= pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Example: a 1200 dpi printer gives a scale of 12.5 device pixels to each report pixel.
    const double scale = device.logicalDpiX() / kReportDpi;
    painter.scale(scale, device.logicalDpiY() / kReportDpi);
    for (const Placed& band : pages_[static_cast<size_t>(page)].bands) {
        painter.save();
        painter.translate(band.origin);
        for (const Painting& paint : band.paintings)
            if (paint)
                paint(painter);
        painter.restore();
    }
    painter.restore();
}

bool TQuickRep::paintAll(QPrinter& printer) const {
    // Full-page mode puts the origin at the paper's corner, matching band positions that already
    // include the margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < pageCount(); ++i) {
        // Returns false as soon as the printer cannot begin another page.
        if (i > 0 && !printer.newPage())
            return false;
        renderPage(painter, printer, i);
    }
    return painter.end();
}

QPrinter& TQuickRep::printer() {
    // Made once and kept, so that choices from printer setup last. It has zero margins because the
    // report draws its own.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF()));
        printer_->setFullPage(true);
    }
    // The document name is refreshed on every call, so a title changed later is used.
    printer_->setDocName(reportTitle_);
    return *printer_;
}

ui::PrintRequest TQuickRep::printRequest() {
    ui::PrintRequest request;
    request.title = reportTitle_;
    request.printer = &printer();
    request.pageCount = pageCount();
    // The paint closure holds this report, so the request may only be used while the report lives.
    request.paint = [this](QPrinter& p) { return paintAll(p); };
    return request;
}

bool TQuickRep::print() {
    // Preparing first makes the pages show the current data and layout.
    prepare();
    ui::PrintRequest request = printRequest();
    return ui::Dialogs().print(request);
}

void TQuickRep::preview() {
    prepare();
    ui::PrintRequest request = printRequest();
    ui::Dialogs().preview(request);
}

bool TQuickRep::printerSetup() {
    // Does not prepare, so the request's page count is that of the last prepare().
    ui::PrintRequest request = printRequest();
    if (!ui::Dialogs().printerSetup(request))
        return false;
    // The pages are laid out on the paper chosen, so a turned sheet keeps
    // its footer on the page; the report's own margins stay.
    const QPageLayout chosen = printer().pageLayout();
    layout_.setPageSize(chosen.pageSize());
    layout_.setOrientation(chosen.orientation());
    return true;
}

bool TQuickRep::exportToPdf(const QString& fileName) {
    prepare();
    // Made whole in memory, then written by the checked writer.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setTitle(reportTitle_);
        writer.setCreator(QStringLiteral("vrx"));
        // At 600 dpi each report pixel becomes 6.25 PDF device pixels in renderPage.
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            renderPage(painter, writer, i);
        }
        painter.end();
    }
    return static_cast<bool>(os::WriteFileWhole(fileName, file.data()));
}

}  // namespace vrx::report
