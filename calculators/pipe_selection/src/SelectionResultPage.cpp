/*
 * Lays out the result page at fixed coordinates and fills it with what the window passes in. The
 * shared PressureResultPage draws the chart and two pressure grids, three display grids hold the
 * input, circuit and model summaries, hidden labels supply the result rows' captions, and three
 * pictures copy the circuit. Sizes depend on content: setColumnWidths records the font size in
 * large_, which showResults reapplies after each fill, and fitSummaryColumns resizes the summary
 * grids after their texts change. Texts must be filled before widths are fitted, because the
 * widths are measured from the cells.
 */
#include "SelectionResultPage.h"

#include "layout/DrawFunc.h"
#include "layout/Layout.h"

#include <algorithm>

namespace vrx::pipesel {

namespace {

using namespace frame::layout;

// Grids of n rows are made n * (20 + 1) + 1 pixels high, e.g. 10 rows give 211, the height the
// one-column summaries are built with.
constexpr int kGridRowHeight = 20;
constexpr int kCaptionMargins = 8;
constexpr int kResultWidth = 566;
// kModelsLeft is 590 + 200 + 10 = 800, the x of the models grid and of LblSelect at construction.
constexpr int kSummaryWidth = 200, kSummaryGap = 10, kModelsLeft = 590 + kSummaryWidth + kSummaryGap;

// Sets the row count to the rows given and writes every column, filling missing cells with empty
// text so no earlier contents remain; the height then follows the new row count.
void Fill(ui::TStringGrid* g, const std::vector<QStringList>& rows) {
    g->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, c < rows[static_cast<size_t>(r)].size() ? rows[static_cast<size_t>(r)].at(c) : QString());
    g->setHeight(static_cast<int>(rows.size()) * (kGridRowHeight + 1) + 1);
}

}  // namespace

SelectionResultPage::SelectionResultPage(QWidget* page) {
    buildCaptions(page);
    Label(page, "LblCalculationResult", 800400041, Q("Calculation result"), 12, 326)->setFontStyle(true, false, false);
    // The second and third rectangles are kResultWidth wide, the same cap that setColumnWidths
    // puts on any widening of the two grids.
    Results = std::make_unique<piping::PressureResultPage>(
        page, piping::PressureResultPage::Bounds{{12, 28, 566, 290}, {12, 346, kResultWidth, 127}, {12, 480, kResultWidth, 64}},
        piping::ChartStyle{});
    buildSummaries(page);

    QWidget* pictures = Panel(page, "PnlResultPicture", {590, 462, 410, 116}, ui::clWhite)->qwidget();
    Image4 = PictureBox(pictures, "Image4", {4, 4, 100, 108});
    Image5 = PictureBox(pictures, "Image5", {104, 4, 100, 108});
    Image6 = PictureBox(pictures, "Image6", {204, 4, 202, 108});

    const ResultPageButtons buttons = AddResultPageButtons(page);
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    BtnDispay2 = buttons.history, BtnMain2 = buttons.mainMenu;
}

void SelectionResultPage::buildCaptions(QWidget* page) {
    // Captions the grids take from the window.
    LblMax = HiddenCaption(page, "LblMax", 800400057, Q("Max."));
    LblMin = HiddenCaption(page, "LblMin", 800400056, Q("Min."));
    const char* pressures[] = {"Pressure (P1)", "Pressure (P2)", "Pressure (P3)", "Nozzle in. press. (P4)",
                               "Impinging press. (P5)"};
    // The five pressure rows take result rows 0 to 4 with labels LblP1 to LblP5 and tags 800400042
    // to 800400046; the ratio row keeps a null entry, its caption coming from showResults'
    // argument.
    for (int i = 0; i < 5; ++i)
        rowCaptions_[static_cast<size_t>(i)] = HiddenCaption(
            page, QStringLiteral("LblP%1").arg(i + 1).toLatin1().constData(), 800400042 + i, Q(pressures[i]));
    rowCaptions_[piping::kRowPressLoss] = HiddenCaption(page, "LblP1P4Min", 800400047, Q("P1-P4 min."));
    rowCaptions_[piping::kRowConsumption] = HiddenCaption(page, "LblConsumption", 800400049, Q("Consumption"));
    LblPressureDistribution = Label(page, "LblPressureDistribution", 800400040, Q("Pressure distribution"), 12, 8);
    LblPressureDistribution->setFontStyle(true, false, false);
}

void SelectionResultPage::buildSummaries(QWidget* page) {
    Label(page, "LblInputItem", 820010011, Q("Input items"), 590, 8)->setFontStyle(true, false, false);
    StringGridInput = DisplayGrid(page, "StringGridInput", {590, 28, 410, 190}, 3, 9, 0, {200, 100, 100});
    frame::PaintAsNameValueUnit(*StringGridInput);
    StringGridInput2 = DisplayGrid(page, "StringGridInput2", {590, 246, kSummaryWidth, 211}, 1, 10, 0, {200});
    LblSelect = Label(page, "LblSelect", 800400050, Q("Selected models"), 800, 226);
    LblSelect->setFontStyle(true, false, false);
    StringGridInput3 = DisplayGrid(page, "StringGridInput3", {kModelsLeft, 246, kSummaryWidth, 211}, 1, 10, 0, {200});
    // One-column summaries: captions on even rows, choices on odd rows.
    frame::PaintAsCaptionAndChoice(*StringGridInput2, Qt::AlignHCenter);
    frame::PaintAsCaptionAndChoice(*StringGridInput3, Qt::AlignLeft);
}

namespace {

// The widest caption of a grid's first column, with its cell's margins.
int WidestCaption(ui::TStringGrid* g) {
    // An empty grid gives 0; otherwise each first-column text is measured in the grid's font and 8
    // pixels of cell margin are added.
    const QFontMetrics metrics(g->font());
    int widest = 0;
    for (int r = 0; r < g->rowCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(g->cells(0, r)) + kCaptionMargins);
    return widest;
}

}  // namespace

// Small mode example: with a widest first-grid caption of 300 the grid becomes 80 + 80 + 70 + 2 +
// 300 = 532 wide; at 400 it would be 632, capped to 566; below 160 the caption column stays 160.
void SelectionResultPage::setColumnWidths(bool large) {
    large_ = large;
    ui::TStringGrid* g1 = Results->StringGridResult;
    ui::TStringGrid* g2 = Results->StringGridResult2;
    // The small columns leave no empty grid beside them; a caption longer
    // than its column widens the grid, up to the width of the large ones.
    if (!large) {
        g1->setWidth(std::min(kResultWidth, 80 + 80 + 70 + 2 + std::max(160, WidestCaption(g1))));
        g2->setWidth(std::min(kResultWidth, 120 + 110 + 2 + std::max(160, WidestCaption(g2))));
    }
    // Values and units wider than these widen their columns; the captions
    // take the rest.
    const std::array<int, 4> first{large ? 190 : 160, 80, large ? 85 : 80,
                                   large ? g1->width() - 190 - 80 - 85 - 5 : 70};
    const std::array<int, 3> second{large ? 200 : 160, large ? 70 : 120, large ? g2->width() - 200 - 70 - 5 : 110};
    Results->setColumnWidths(first, second);
    // Values wider than their design leave the captions short: the grid
    // gives them what they lack.
    if (!large) {
        // A second pass: after the first layout the caption column may be narrower than its widest
        // caption, so the grid grows by the shortfall (still capped at 566) and the same widths
        // are applied again.
        for (ui::TStringGrid* g : {g1, g2})
            if (const int lack = WidestCaption(g) - g->colWidths(0); lack > 0)
                g->setWidth(std::min(kResultWidth, g->width() + lack));
        Results->setColumnWidths(first, second);
    }
    // Starting widths of the input summary; fitSummaryColumns then adjusts them to their texts.
    const int wi[] = {large ? 260 : 200, large ? 80 : 100, large ? 78 : 100};
    for (int c = 0; c < 3; ++c)
        StringGridInput->setColWidths(c, wi[c]);
    fitSummaryColumns();
    // The input summary grid is enabled only in large mode.
    StringGridInput->qwidget()->setEnabled(large);
    for (ui::TStringGrid* g : {g1, g2}) {
        // A current cell of (-1, -1) leaves no cell selected in either result grid.
        g->setCurrentCell(-1, -1);
        g->setDefaultRowHeight(kGridRowHeight);
    }
}

void SelectionResultPage::showHeader() {
    piping::ResultCaptions header;
    header.min = LblMin->caption();
    header.max = LblMax->caption();
    Results->showCaptions(header);
}

void SelectionResultPage::showSummaries(const std::vector<QStringList>& inputs,
                                        const std::vector<QStringList>& circuit,
                                        const std::vector<QStringList>& models) {
    // Fill also sets each grid's height to its rows, so the columns are fitted last.
    Fill(StringGridInput, inputs);
    Fill(StringGridInput2, circuit);
    Fill(StringGridInput3, models);
    fitSummaryColumns();
}

void SelectionResultPage::fitSummaryColumns() {
    frame::FitNameValueUnitColumns(*StringGridInput);
    // The circuit's captions take what they need of the gap and of the
    // models' grid beside them, whose texts are short.
    const int extra = std::clamp(WidestCaption(StringGridInput2) + 2 * StringGridInput2->frameWidth() - kSummaryWidth,
                                 0, kSummaryGap + 20);
    StringGridInput2->setWidth(kSummaryWidth + extra);
    StringGridInput2->setColWidths(0, kSummaryWidth + extra - 2 * StringGridInput2->frameWidth());
    // The models grid keeps its right edge and starts at least 4 pixels past the circuit grid,
    // never left of 800. Continuing the example: 590 + 216 + 4 = 810, so it spans 810 to 1000, 190
    // wide, and LblSelect moves with it.
    const int right = StringGridInput3->left() + StringGridInput3->width();
    const int left = std::max(kModelsLeft, StringGridInput2->left() + StringGridInput2->width() + 4);
    StringGridInput3->setBounds(left, StringGridInput3->top(), right - left, StringGridInput3->height());
    StringGridInput3->setColWidths(0, right - left - 2 * StringGridInput3->frameWidth());
    LblSelect->setLeft(left);
}

// Heights come from the grids' current row counts without refilling them, for summaries already
// holding a restored case's rows.
void SelectionResultPage::fitSummaries() {
    for (ui::TStringGrid* g : {StringGridInput, StringGridInput2, StringGridInput3})
        g->setHeight(g->rowCount() * (kGridRowHeight + 1) + 1);
    fitSummaryColumns();
}

void SelectionResultPage::showResults(const TUpperPipeOutRec& out, int endCount, const QString& ratioCaption) {
    piping::ResultCaptions c;
    for (int r = 0; r < piping::kResultRows; ++r) {
        const ui::TLabel* caption = rowCaptions_[static_cast<size_t>(r)];
        // The ratio row's hidden-caption entry is null, so it is only read for the other rows.
        c.rows[static_cast<size_t>(r)] = r == piping::kRowRatio ? ratioCaption : caption->caption();
    }
    c.min = LblMin->caption();
    c.max = LblMax->caption();
    const piping::PressureValues values = piping::FromEngine(out);
    Results->showCaptions(c);
    Results->showResults(values, endCount);
    Results->drawChart(values);
    // Reapplies the widths of the last font size, since new captions and values can change what
    // they need.
    setColumnWidths(large_);
    // 6 * 20 + 7 = 127 and 3 * 20 + 4 = 64, the heights the two grids' rectangles are built with.
    Results->StringGridResult->setHeight(6 * kGridRowHeight + 7);
    Results->StringGridResult2->setHeight(3 * kGridRowHeight + 4);
}

void SelectionResultPage::copyCircuitPictures(const ui::TImage* regulator, const ui::TImage* valve,
                                              const ui::TImage* branches) {
    Image4->setPicture(regulator->picture());
    Image5->setPicture(valve->picture());
    Image6->setPicture(branches->picture());
}

QString SelectionResultPage::modelRow(int row) const {
    // Rows at or past the grid's row count give an empty string.
    return row < StringGridInput3->rowCount() ? StringGridInput3->cells(0, row) : QString();
}

}  // namespace vrx::pipesel
