/*
 * Builds the piping report page once, at construction, and fills it at each printing. The
 * constructor stacks the detail band's parts from the top down, each build step starting at the y
 * where the previous one ended. It creates numbered labels only for the numbers that the layout
 * and the result tables use, so QRLabel keeps null entries for the rest. fill sets the caption of
 * each created label and the pictures, then fitResultTables reshapes the two result tables to the
 * new texts and narrows the chart to make room.
 */
#include "PipingReportForm.h"

#include "print/ReportPrintDialog.h"
#include "report/Report.h"

#include <algorithm>
#include <cmath>

namespace vrx::piping {

namespace {

using namespace report;

// Report pixels: A4 portrait less 10 mm margins is about 718 wide.
constexpr int kWidth = 718, kLine = 18, kInputsTop = 62, kColumnGap = 360;
// Result tables: row height, column widths as designed, text inset; the
// least width the chart beside them keeps.
constexpr int kCell = 20, kCellInset = 3, kLeastChart = 200;
// Designed widths of caption, Min., Max. and unit: 342 in all, which leaves the chart its full 340
// (see fitResultTables).
constexpr int kTable1[4] = {158, 58, 58, 68};
constexpr int kTable2[3] = {158, 116, 68};

TQRLabel* Text(QWidget* band, const QString& name, int x, int y, int w, int h = 16) {
    auto* l = new TQRLabel(band, name);
    l->setBounds(x, y, w, h);
    l->setAutoSize(false);
    return l;
}

TQRShape* Shape(QWidget* band, TQRShapeType type, int x, int y, int w, int h) {
    return frame::ReportShape(band, QString(), type, x, y, w, h);
}

// A title bar: bold white text on black across the band.
TQRLabel* Bar(QWidget* band, const char* name, int y) {
    TQRLabel* l = Text(band, QString::fromLatin1(name), 0, y, kWidth, 20);
    l->setColor(ui::clBlack);
    l->setFontColor(ui::clWhite);
    l->setFontStyle(true, false, false);
    return l;
}

TQRImage* Picture(QWidget* band, int number, const QRect& r) {
    auto* img = new TQRImage(band, QStringLiteral("QRImage%1").arg(number));
    img->setBounds(r.x(), r.y(), r.width(), r.height());
    img->setStretch(true);
    img->setCenter(true);
    return img;
}

// A group takes its heading line plus one line per input line.
int LinesOf(const ReportGroup& g) { return 1 + static_cast<int>(g.lines.size()); }

}  // namespace

// Creates the label once, on the detail band; a later call with the same number returns it where
// it was first placed. Number 0 or one out of range gives nullptr, which callers use for cells and
// lines without a label.
TQRLabel* TPipingReportForm::label(int number, int x, int y, int width) {
    if (number <= 0 || number >= kReportLabels)
        return nullptr;
    TQRLabel*& l = QRLabel[static_cast<size_t>(number)];
    if (!l)
        l = Text(DetailBand1, QStringLiteral("QRLabel%1").arg(number), x, y, width);
    return l;
}

TPipingReportForm::TPipingReportForm(const ReportLayout& layout, QWidget* parent) : frame::TPrintResForm(parent) {
    setObjectName(QStringLiteral("PrintResForm"));
    QuickRep1->setMarginsMm(10, 10, 10, 10);
    buildPageHeader();
    DetailBand1 = new TQRBand(QuickRep1, TQRBandType::rbDetail, QStringLiteral("DetailBand1"));
    LblModalName = Bar(DetailBand1, "LblModalName", 6);
    LblInputTitle = Bar(DetailBand1, "LblInputTitle", 34);
    const int top = buildCircuit(buildInputs(layout) + 8);
    DetailBand1->setHeight(buildResults(top) + 8);
    buildPageFooter();
    doCreate();
}

void TPipingReportForm::buildPageHeader() {
    // Title, moment of printing, the line of title, registrant and date between two rules.
    PageHeaderBand1 = new TQRBand(QuickRep1, TQRBandType::rbPageHeader, QStringLiteral("PageHeaderBand1"));
    PageHeaderBand1->setHeight(96);
    LblPageTile = Text(PageHeaderBand1, QStringLiteral("LblPageTile"), 0, 8, kWidth, 26);
    LblPageTile->setAlignment(ui::TAlignment::taCenter);
    LblPageTile->setFontSize(15);
    LblPageTile->setFontStyle(true, false, false);
    QRSysData1 = new TQRSysData(PageHeaderBand1, QStringLiteral("QRSysData1"));
    QRSysData1->setData(TQRSysDataType::qrsDateTime);
    QRSysData1->setBounds(kWidth - 200, 38, 200, 16);
    QRSysData1->setAutoSize(false);
    QRSysData1->setAlignment(ui::TAlignment::taRightJustify);
    QRSysData1->setFontSize(8);
    frame::AddReportLogo(PageHeaderBand1, QStringLiteral("QRImageLogo"), 6, 6, 44);
    // The rules at 56 and 88 enclose the line of title, registrant and date at 66.
    Shape(PageHeaderBand1, TQRShapeType::qrsHorLine, 0, 56, kWidth, 2);
    LblTitle = Text(PageHeaderBand1, QStringLiteral("LblTitle"), 6, 66, 270);
    LblRegistrant = Text(PageHeaderBand1, QStringLiteral("LblRegistrant"), 282, 66, 250);
    LblDate = Text(PageHeaderBand1, QStringLiteral("LblDate"), 538, 66, 176);
    Shape(PageHeaderBand1, TQRShapeType::qrsHorLine, 0, 88, kWidth, 2);
}

int TPipingReportForm::buildInputs(const ReportLayout& layout) {
    // The inputs in two columns, split between groups where the longer
    // column is shortest.
    int total = 0;
    for (const ReportGroup& g : layout)
        total += LinesOf(g);
    size_t split = 0;
    // Tries every split k from 0 to layout.size(), the left column taking the groups before k, and
    // keeps the split whose longer column has the fewest lines (the earlier one on a tie). E.g.
    // groups of 4, 3 and 5 lines (12 in all) give longer columns of 12, 8, 7 and 12 for k = 0 to
    // 3, so groups 0 and 1 go left (7 lines) and group 2 right (5).
    for (size_t k = 0, left = 0, best = static_cast<size_t>(total); k <= layout.size(); ++k) {
        const size_t longer = std::max(left, static_cast<size_t>(total) - left);
        if (longer < best)
            best = longer, split = k;
        if (k < layout.size())
            left += static_cast<size_t>(LinesOf(layout[k]));
    }
    int y = kInputsTop, bottom = kInputsTop;
    for (size_t k = 0; k < layout.size(); ++k) {
        const ReportGroup& g = layout[k];
        if (k == split)
            y = kInputsTop;
        // Columns start at 6 and 366; a line's label, value and unit sit at +8, +180 and +274 from
        // there.
        const int x = 6 + (k < split ? 0 : kColumnGap);
        if (TQRLabel* h = label(g.heading, x, y, kColumnGap - 12))
            h->setFontStyle(true, false, false);
        y += kLine;
        for (const ReportLine& l : g.lines) {
            label(l.label, x + 8, y, 170);
            if (TQRLabel* v = label(l.value, x + 180, y, 88))
                v->setAlignment(ui::TAlignment::taRightJustify);
            label(l.unit, x + 274, y, 74);
            y += kLine;
        }
        // bottom is the lower end of the two columns, so the next part clears both.
        bottom = std::max(bottom, y);
    }
    return bottom;
}

int TPipingReportForm::buildCircuit(int top) {
    // Three pictures side by side in a frame.
    Shape(DetailBand1, TQRShapeType::qrsRectangle, 6, top, kWidth - 12, 150);
    const int widths[3] = {69, 69, 132};
    // Centres the 270 pixels of pictures in the frame 706 wide: 6 + (706 - 270) / 2 = 224, so the
    // pictures lie at 224, 293 and 362.
    int px = 6 + (kWidth - 12 - (widths[0] + widths[1] + widths[2])) / 2;
    for (int i = 0; i < 3; ++i) {
        QRImage[static_cast<size_t>(i + 1)] = Picture(DetailBand1, i + 1, {px, top + 6, widths[i], 138});
        px += widths[i];
    }
    return top + 160;
}

int TPipingReportForm::buildResults(int top) {
    // The chart on the left, the two tables on the right (fitResultTables
    // places their columns at every filling).
    LblResultTitle = Bar(DetailBand1, "LblResultTitle", top);
    top += 28;
    label(kPressureCaption, 6, top, 340)->setFontStyle(true, false, false);
    QRImage[4] = Picture(DetailBand1, 4, {6, top + 20, 340, 190});
    label(kResultCaption, 6 + kColumnGap, top, 340)->setFontStyle(true, false, false);
    int ty = top + 20;
    // Six rows of four cells. Row 0 is the header, whose first and last cells get no label (number
    // 0); rows 1 to 5 hold labels 47 to 66, as SetResultLabels numbers them.
    for (int r = 0; r < 6; ++r, ty += kCell) {
        for (int c = 0; c < 4; ++c) {
            const int header = c == 1 ? kMinHeader : c == 2 ? kMaxHeader : 0;
            const int n = r == 0 ? header : kFirstPressureRow + 4 * (r - 1) + c;
            table1_[static_cast<size_t>(r)][static_cast<size_t>(c)] = {
                Shape(DetailBand1, TQRShapeType::qrsRectangle, 0, ty, 1, kCell + 1), label(n, 0, ty + 2, 1)};
            if (TQRLabel* l = table1_[static_cast<size_t>(r)][static_cast<size_t>(c)].text)
                l->setAlignment(r == 0 ? ui::TAlignment::taCenter
                                : c == 1 || c == 2 ? ui::TAlignment::taRightJustify
                                                   : ui::TAlignment::taLeftJustify);
        }
    }
    ty += 8;
    for (int r = 0; r < 3; ++r, ty += kCell) {
        for (int c = 0; c < 3; ++c) {
            TQRLabel* l = label(kFirstSecondRow + 3 * r + c, 0, ty + 2, 1);
            l->setAlignment(c == 1 ? ui::TAlignment::taRightJustify : ui::TAlignment::taLeftJustify);
            table2_[static_cast<size_t>(r)][static_cast<size_t>(c)] = {
                Shape(DetailBand1, TQRShapeType::qrsRectangle, 0, ty, 1, kCell + 1), l};
        }
    }
    fitResultTables();
    // The tables end at top + 20 + 120 + 8 + 60 = top + 208 and the chart at top + 210, which is
    // what is returned.
    return std::max(ty, top + 210);
}

void TPipingReportForm::fitResultTables() {
    // Value and unit columns as wide as their texts (a value in Pa is twice
    // as long as in MPa), no narrower than designed; the captions take the
    // rest of the design's width, or what they need: past the design the
    // tables grow to the left, into the chart's room, so that no text is
    // cut (the chart keeps at least kLeastChart).
    auto widest = [](const auto& table, size_t c) {
        // The widest caption in column c, rounded up, plus the inset on both sides; a column
        // without texts gives 6.
        double w = 0;
        for (const auto& row : table)
            if (const TQRLabel* l = row[c].text)
                w = std::max(w, l->textWidth(l->caption()));
        return static_cast<int>(std::ceil(w)) + 2 * kCellInset;
    };
    std::array<int, 4> w1{};
    std::array<int, 3> w2{};
    int others1 = 0, others2 = 0;
    for (size_t c = 1; c < 4; ++c)
        others1 += (w1[c] = std::max(kTable1[c], widest(table1_, c)));
    for (size_t c = 1; c < 3; ++c)
        others2 += (w2[c] = std::max(kTable2[c], widest(table2_, c)));
    const int design = kTable1[0] + kTable1[1] + kTable1[2] + kTable1[3];
    const int caption = std::max(widest(table1_, 0), widest(table2_, 0));
    // The needed width is capped so the chart keeps 200 plus its margins: at most 718 - 10 - 226 =
    // 482. E.g. Min. and Max. 70 wide, unit 68 and captions 180 give 388 and 364 against the
    // design's 342, so width 388, captions 180 and 204 wide, tables from x 320 and the chart 294
    // wide. With the designed widths the tables start at 366 and the chart stays 340.
    const int width = std::min(std::max({design, others1 + caption, others2 + caption}),
                               kWidth - 10 - (6 + kLeastChart + 20));
    w1[0] = width - others1;
    w2[0] = width - others2;
    const int left = kWidth - 10 - width;
    auto place = [&](auto& table, const auto& widths) {
        for (auto& row : table) {
            int x = left;
            for (size_t c = 0; c < row.size(); ++c) {
                const int w = widths[c];
                // A frame is one wider and one higher than its cell, so it shares its border line
                // with the next cell's frame; the label is inset 3 on both sides.
                row[c].frame->setBounds(x, row[c].frame->top(), w + 1, kCell + 1);
                if (row[c].text)
                    row[c].text->setBounds(x + kCellInset, row[c].text->top(), w - 2 * kCellInset, 16);
                x += w;
            }
        }
    };
    place(table1_, w1);
    place(table2_, w2);
    // Caption 44 moves with the tables' left edge; the chart and caption 43 get what is left, less
    // a gap of 20 and the margin of 6.
    QRLabel[kResultCaption]->setLeft(left);
    const int chart = std::min(340, left - 20 - 6);
    QRImage[4]->setWidth(chart);
    QRLabel[kPressureCaption]->setWidth(chart);
}

void TPipingReportForm::buildPageFooter() {
    // The comment between the band's top and two rules, the version.
    PageFooterBand1 = new TQRBand(QuickRep1, TQRBandType::rbPageFooter, QStringLiteral("PageFooterBand1"));
    PageFooterBand1->setHeight(72);
    // Label 22 is on the footer, not the detail band, so it is made here instead of through
    // label().
    TQRLabel* comment = Text(PageFooterBand1, QStringLiteral("QRLabel%1").arg(kCommentLabel), 6, 4, kWidth - 12, 30);
    comment->setWordWrap(true);
    QRLabel[kCommentLabel] = comment;
    Shape(PageFooterBand1, TQRShapeType::qrsHorLine, 0, 38, kWidth, 2);
    Shape(PageFooterBand1, TQRShapeType::qrsHorLine, 0, 42, kWidth, 2);
    labVersion = Text(PageFooterBand1, QStringLiteral("labVersion"), kWidth - 300, 50, 300);
    labVersion->setAlignment(ui::TAlignment::taRightJustify);
    labVersion->setFontSize(8);
}

void TPipingReportForm::fill(const PipingReportTexts& t, const std::array<QImage, 3>& circuit, const QImage& chart) {
    ClearReportLabels();
    frame::FillReportTitles(*this, t);
    for (int n = 1; n < kReportLabels; ++n)
        if (TQRLabel* l = QRLabel[static_cast<size_t>(n)])
            l->setCaption(t.labels[static_cast<size_t>(n)]);
    // The loop also set label 22 from labels; the comment text replaces it.
    QRLabel[kCommentLabel]->setCaption(t.comment);
    // Runs after the captions, since the column widths come from the texts just set.
    fitResultTables();
    labVersion->setCaption(t.version);
    for (int i = 0; i < 3; ++i)
        QRImage[static_cast<size_t>(i + 1)]->setPicture(circuit[static_cast<size_t>(i)]);
    QRImage[4]->setPicture(chart);
}

}  // namespace vrx::piping
