#pragma once
// A banded report in the manner of the report forms the calculators were
// laid out with: a report (TQuickRep) holds bands (page header, title,
// column header, detail, summary, page footer), each band holds printed
// elements at positions in report pixels (96 to the inch) from the band's
// top-left corner. The report is prepared into pages and then printed
// through the system's print dialog, shown in a preview window or written
// to PDF. Elements are controls of the platform layer (tag, name, class
// name, font), so that a report form is localised like any other form;
// they are never shown as widgets, only painted onto pages.
//
// Enabled means printed: a disabled band or element leaves no trace.
#include "report/ReportExport.h"
#include "ui/Component.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QPaintDevice;

namespace vrx::report {

// Positions and sizes of a layout are report pixels.
constexpr double kReportDpi = 96.0;

class TQuickRep;

// The records of the detail band.
class ReportDataSet {
public:
    virtual ~ReportDataSet() = default;
    virtual int recordCount() const = 0;
    // The text of a field of a record; empty for an unknown field.
    virtual QString fieldText(int record, const QString& field) const = 0;
};

// Records kept as rows of texts under field names.
class VRX_REPORT_EXPORT TableDataSet : public ReportDataSet {
public:
    explicit TableDataSet(QStringList fields) : fields_(std::move(fields)) {}
    void append(const QStringList& values) { rows_.push_back(values); }
    void clear() { rows_.clear(); }
    int recordCount() const override { return static_cast<int>(rows_.size()); }
    QString fieldText(int record, const QString& field) const override;

private:
    QStringList fields_;
    std::vector<QStringList> rows_;
};

// What an element knows while it is put on a page.
struct PrintContext {
    const ReportDataSet* dataSet = nullptr;
    int record = -1;     // current record of the detail band, -1 elsewhere
    int pageNumber = 1;  // 1-based
    QDateTime printed;   // the moment the report was prepared
};

// One drawing of an element, in report pixels with the band's top-left
// corner as origin.
using Painting = std::function<void(QPainter&)>;

struct TQRFrame {
    bool drawTop = false, drawBottom = false, drawLeft = false, drawRight = false;
    int width = 1;
    ui::TColor color = ui::clBlack;
};

// ----------------------------------------------------------- TQRPrintable
class VRX_REPORT_EXPORT TQRPrintable : public QWidget, public ui::Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    // The element is placed on `band` (a TQRBand) at the given bounds.
    TQRPrintable(QWidget* band, const QString& name);

    bool printed() const { return isEnabled(); }
    void setEnabled(bool e) { QWidget::setEnabled(e); }

    // A set colour fills the element's rectangle behind its content.
    void setColor(ui::TColor color) override;
    bool hasColor() const { return hasColor_; }
    void setTransparent(bool t) { transparent_ = t; }
    TQRFrame& frame() { return frame_; }
    const TQRFrame& frame() const { return frame_; }

    // Fires before the element goes onto a page; print false leaves it out there.
    std::function<void(ui::Component* sender, bool& print)> OnBeforePrint;

    // What the element prints now (content copied, so later changes do
    // not reach pages already prepared).
    Painting snapshot(const PrintContext& context) const;

protected:
    // Content only; background and frame are drawn around it.
    virtual Painting content(const PrintContext& context, const QRectF& rect) const = 0;
    // The element's font as pixels of the report (points at 96 to the inch).
    QFont reportFont() const;
    QColor fontColor() const;

private:
    bool hasColor_ = false;
    bool transparent_ = false;
    TQRFrame frame_;
};

// ---------------------------------------------------------- text elements
class VRX_REPORT_EXPORT TQRCustomLabel : public TQRPrintable {
    Q_OBJECT
public:
    TQRCustomLabel(QWidget* band, const QString& name);
    ui::TAlignment alignment() const { return alignment_; }
    void setAlignment(ui::TAlignment a) { alignment_ = a; }
    // An auto-sized label prints its whole text from its anchor edge;
    // otherwise the text is cut at the rectangle.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool a) { autoSize_ = a; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w) { wordWrap_ = w; }
    // How wide `text` prints in the element's font, report pixels.
    double textWidth(const QString& text) const;

protected:
    virtual QString printText(const PrintContext& context) const = 0;
    Painting content(const PrintContext& context, const QRectF& rect) const override;

private:
    ui::TAlignment alignment_ = ui::TAlignment::taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

class VRX_REPORT_EXPORT TQRLabel : public TQRCustomLabel {
    Q_OBJECT
public:
    TQRLabel(QWidget* band, const QString& name = {});
    QString caption() const override { return caption_; }
    void setCaption(const QString& c) override { caption_ = c; }

protected:
    QString printText(const PrintContext&) const override { return caption_; }

private:
    QString caption_;
};

// A field of the current record (of its own data set, or the report's).
class VRX_REPORT_EXPORT TQRDBText : public TQRCustomLabel {
    Q_OBJECT
public:
    TQRDBText(QWidget* band, const QString& name = {});
    QString dataField() const { return dataField_; }
    void setDataField(const QString& f) { dataField_ = f; }
    void setDataSet(std::shared_ptr<const ReportDataSet> ds) { dataSet_ = std::move(ds); }

protected:
    QString printText(const PrintContext& context) const override;

private:
    QString dataField_;
    std::shared_ptr<const ReportDataSet> dataSet_;
};

// Several lines, wrapped at the element's width.
class TQRMemo : public TQRCustomLabel {
    Q_OBJECT
public:
    TQRMemo(QWidget* band, const QString& name = {});
    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines) { lines_ = lines; }
    QString caption() const override { return lines_.join(u'\n'); }
    void setCaption(const QString& c) override { lines_ = c.split(u'\n'); }

protected:
    QString printText(const PrintContext&) const override { return lines_.join(u'\n'); }

private:
    QStringList lines_;
};

enum class TQRSysDataType { qrsDate, qrsTime, qrsDateTime, qrsPageNumber };

// The moment of printing or the page number, after an optional text.
class VRX_REPORT_EXPORT TQRSysData : public TQRCustomLabel {
    Q_OBJECT
public:
    TQRSysData(QWidget* band, const QString& name = {});
    TQRSysDataType data() const { return data_; }
    void setData(TQRSysDataType d) { data_ = d; }
    QString text() const { return text_; }
    void setText(const QString& t) { text_ = t; }

protected:
    QString printText(const PrintContext& context) const override;

private:
    TQRSysDataType data_ = TQRSysDataType::qrsDateTime;
    QString text_;
};

// --------------------------------------------------------------- pictures
class VRX_REPORT_EXPORT TQRImage : public TQRPrintable {
    Q_OBJECT
public:
    TQRImage(QWidget* band, const QString& name = {});
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& p) { picture_ = p; }
    // False (and no picture) when the file cannot be read.
    bool loadFromFile(const QString& file);
    void clearPicture() { picture_ = QImage(); }
    // Stretched to the rectangle, or at its own size (one picture pixel to
    // one report pixel), centred or from the top-left corner, cut at the rectangle.
    void setStretch(bool s) { stretch_ = s; }
    void setCenter(bool c) { center_ = c; }

protected:
    Painting content(const PrintContext& context, const QRectF& rect) const override;

private:
    QImage picture_;
    bool stretch_ = false, center_ = false;
};

// A chart (or any widget) printed as a picture of itself, taken when the
// report is prepared, scaled to the element's rectangle.
class TQRChart : public TQRPrintable {
    Q_OBJECT
public:
    TQRChart(QWidget* band, const QString& name = {});
    void setChart(QWidget* chart) { chart_ = chart; }
    QWidget* chart() const { return chart_; }

protected:
    Painting content(const PrintContext& context, const QRectF& rect) const override;

private:
    QPointer<QWidget> chart_;
};

// ----------------------------------------------------------------- shapes
enum class TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine, qrsTopAndBottom, qrsRightAndLeft, qrsCircle };

class VRX_REPORT_EXPORT TQRShape : public TQRPrintable {
    Q_OBJECT
public:
    TQRShape(QWidget* band, const QString& name = {});
    TQRShapeType shape() const { return shape_; }
    void setShape(TQRShapeType s) { shape_ = s; }
    void setPen(ui::TColor color, int width) { penColor_ = color, penWidth_ = width; }
    // Without a brush colour the inside is not filled.
    void setBrushColor(ui::TColor color) { brushColor_ = color, filled_ = true; }
    void setBrushClear() { filled_ = false; }

protected:
    Painting content(const PrintContext& context, const QRectF& rect) const override;

private:
    TQRShapeType shape_ = TQRShapeType::qrsRectangle;
    ui::TColor penColor_ = ui::clBlack, brushColor_ = ui::clWhite;
    int penWidth_ = 1;
    bool filled_ = false;
};

// ------------------------------------------------------------------ bands
enum class TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbSummary, rbPageFooter, rbChild };

// A band spans the page's width between the margins; its height is the
// control's height. Its elements print in creation order.
class VRX_REPORT_EXPORT TQRBand : public QWidget, public ui::Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    TQRBand(TQuickRep* report, TQRBandType type, const QString& name = {});
    TQRBandType bandType() const { return type_; }
    void setBandType(TQRBandType t) { type_ = t; }
    bool printed() const { return isEnabled(); }
    void setEnabled(bool e) { QWidget::setEnabled(e); }
    // The band begins a new page unless the current page holds nothing but
    // the bands at the top of every page (detail, summary and child bands).
    bool forceNewPage() const { return forceNewPage_; }
    void setForceNewPage(bool f) { forceNewPage_ = f; }
    // Fires before each printing of the band; print false leaves it out there.
    std::function<void(ui::Component* sender, bool& print)> OnBeforePrint;
    std::vector<TQRPrintable*> elements() const;

private:
    TQRBandType type_;
    bool forceNewPage_ = false;
};

// A band printed right after each printing of its parent detail, summary
// or child band (and never without it), in creation order with the
// parent's other children.
class VRX_REPORT_EXPORT TQRChildBand : public TQRBand {
    Q_OBJECT
public:
    TQRChildBand(TQuickRep* report, TQRBand* parentBand, const QString& name = {});
    TQRBand* parentBand() const { return parentBand_; }

private:
    QPointer<TQRBand> parentBand_;
};

// ----------------------------------------------------------------- report
class VRX_REPORT_EXPORT TQuickRep : public QWidget, public ui::Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TQuickRep(QWidget* parent, const QString& name = {});
    ~TQuickRep() override;

    // Document name in the print queue and the preview's title.
    QString reportTitle() const { return reportTitle_; }
    void setReportTitle(const QString& t) { reportTitle_ = t; }
    // Paper, orientation and margins (A4 portrait, 10 mm margins unless set).
    QPageLayout pageLayout() const { return layout_; }
    void setPageLayout(const QPageLayout& layout) { layout_ = layout; }
    void setMarginsMm(double left, double top, double right, double bottom);
    // Page and printable width in report pixels.
    QSizeF pageSizePixels() const;
    double bandWidth() const;

    // Records of the detail band; without a data set it prints once.
    void setDataSet(std::shared_ptr<const ReportDataSet> ds) { dataSet_ = std::move(ds); }
    const ReportDataSet* dataSet() const { return dataSet_.get(); }
    // Print the other bands when the data set has no record (default true).
    void setPrintIfEmpty(bool p) { printIfEmpty_ = p; }

    std::vector<TQRBand*> bands() const;

    // Lays the bands out onto pages, firing the before-print events in
    // page order. Printing, preview and export prepare anew each time.
    int prepare();
    int pageCount() const;
    // Draws a prepared page; `device` gives the resolution.
    void renderPage(QPainter& painter, const QPaintDevice& device, int page) const;
    // Draws every prepared page on the printer; false when it cannot be drawn on.
    bool paintAll(QPrinter& printer) const;
    // While the report is prepared: the record (0-based) whose detail band
    // is being put on a page, -1 outside the detail bands.
    int currentRecord() const { return currentRecord_; }

    // Prepare, then the system's print dialog (through the dialog
    // provider) and printing; true when printed.
    bool print();
    // Prepare, then the preview window (through the dialog provider).
    void preview();
    // The printer set-up dialog for this report; the choices are kept
    // with the report for its later printing.
    bool printerSetup();
    // Prepare, then write the pages to a PDF file (written whole or not at all).
    bool exportToPdf(const QString& fileName);

private:
    struct Placed {
        QPointF origin;
        std::vector<Painting> paintings;
    };
    struct Page {
        std::vector<Placed> bands;
    };
    QString reportTitle_;
    QPageLayout layout_;
    std::shared_ptr<const ReportDataSet> dataSet_;
    bool printIfEmpty_ = true;
    int currentRecord_ = -1;
    std::vector<Page> pages_;
    std::unique_ptr<QPrinter> printer_;

    QPrinter& printer();
    ui::PrintRequest printRequest();
};

}  // namespace vrx::report
