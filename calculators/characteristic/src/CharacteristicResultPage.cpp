// The result page laid out from the design: the pressure results on the
// left, the summaries of the inputs, the circuit pictures and the list of
// the composed parts on the right.
#include "CharacteristicResultPage.h"

#include "CharacteristicPipeRow.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"

namespace vrx::charact {

namespace {

using namespace frame::layout;

void Widths(ui::TStringGrid* g, const std::vector<int>& widths) {
    int c = 0;
    for (int w : widths)
        g->setColWidths(c++, w);
}

// A row of one text (a title, a separator) is one cell across the grid,
// so no grid line runs through its text.
bool AcrossTheGrid(const QStringList& row) {
    return row.size() <= 1 || row.count(row[0]) == row.size();
}

void Fill(ui::TStringGrid* g, const std::vector<QStringList>& rows) {
    g->clearSpans();
    g->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& row = rows[static_cast<size_t>(r)];
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, row.value(c));
        if (g->colCount() > 1 && AcrossTheGrid(row))
            g->setSpan(r, 0, 1, g->colCount());
    }
}

// A section as a summary grid shows it: a title row, then a row a field.
void AddSection(std::vector<QStringList>& rows, const ShownSection& s) {
    rows.push_back({s.heading, s.heading, s.heading});
    for (const ShownRow& r : s.rows)
        rows.push_back({r.caption, r.value, r.unit.value_or(QString())});
}

}  // namespace

CharacteristicResultPage::CharacteristicResultPage(QWidget* page, CaptionOf captionOf, const Handlers& handlers)
    : captionOf_(std::move(captionOf)) {
    Label(page, "LblPressureDistribution", 800410030, Q("Pressure distribution"), 12, 8)
        ->setFontStyle(true, false, false);
    Label(page, "LblCalculationResult", 800410031, Q("Calculation result"), 12, 298)->setFontStyle(true, false, false);
    piping::ChartStyle style;
    style.roundToThree = false;
    style.leftLabels = false;
    style.markBackground = Qt::yellow;
    // The values as computed carry more places than a mark can show.
    style.markDecimals = 5;
    results_ = std::make_unique<piping::PressureResultPage>(
        page, piping::PressureResultPage::Bounds{{12, 28, 480, 262}, {12, 318, 480, 127}, {12, 452, 480, 64}}, style);
    buildSummaries(page);

    picturePanel_ = Panel(page, "PnlResultPicture", {504, 276, 498, 150}, ui::clWhite)->qwidget();
    pictures_ = {PictureBox(picturePanel_, "Image4", {112, 5, 70, 140}),
                 PictureBox(picturePanel_, "Image5", {182, 5, 70, 140}),
                 PictureBox(picturePanel_, "Image6", {252, 5, 134, 140})};
    buildPartsList(page);

    const ResultPageButtons buttons = AddResultPageButtons(page, {.back = "SkinButton6",
                                                                  .print = "SkinButton3",
                                                                  .save = "SkinButton2",
                                                                  .history = "SkinButton5",
                                                                  .mainMenu = "SkinButton4"});
    save_ = buttons.save, history_ = buttons.history, mainMenu_ = buttons.mainMenu;
    buttons.back->OnClick = [f = handlers.back](ui::Component*) { f(); };
    buttons.print->OnClick = [f = handlers.print](ui::Component*) { f(); };
}

CharacteristicResultPage::~CharacteristicResultPage() = default;

void CharacteristicResultPage::buildSummaries(QWidget* page) {
    circuitSummary_ = DisplayGrid(page, "StringGridInput1", {504, 8, 172, 211}, 1, 10, 0, {172});
    frame::PaintAsCaptionAndChoice(*circuitSummary_, Qt::AlignHCenter);
    pipeSummary_ = DisplayGrid(page, "StringGridInput2", {684, 8, 318, 190}, 3, 9, 0);
    nozzleSummary_ = DisplayGrid(page, "StringGridInput3", {684, 204, 318, 64}, 3, 3, 0);
    for (ui::TStringGrid* g : {pipeSummary_, nozzleSummary_}) {
        const bool pipes = g == pipeSummary_;
        g->OnDrawCell = [g, pipes](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                   ui::TStringGrid::DrawState s) {
            // A title row is one cell across the grid (spanned at filling).
            if (row % 3 == 0 && (pipes || row == 0))
                frame::DrawGridTitleCell(*g, col, row, rect, p, s, Qt::AlignHCenter);
            else
                frame::DrawNameValueUnitCell(*g, col, row, rect, p, s);
        };
    }
}

// The composed parts of all three pipes.
void CharacteristicResultPage::buildPartsList(QWidget* page) {
    ui::TStringGrid* list = parts_ = DisplayGrid(page, "StringGridList", {504, 432, 498, 150}, 3, 1, 1);
    // Ten parts a pipe: the list scrolls.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFrameShape(QFrame::StyledPanel);
    list->OnDrawCell = [this, list](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                    ui::TStringGrid::DrawState s) {
        if (row == 0) {
            DrawPartsHeaderCell(*list, col, row, rect, p);
        } else if (list->cells(0, row).isEmpty()) {
            // The separator row is one cell across the list (spanned at filling).
            p.fillRect(rect, ui::ToQColor(ui::clInfoBk));
            p.setFont(list->font());
            p.setPen(Qt::black);
            p.drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       captionOf_("LblPipingInfo"));
        } else {
            frame::DrawGridCell(*list, col, row, rect, p, s, col == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
    };
    list->OnSelectCell = [list](ui::Component*, int, int row, bool& canSelect) {
        canSelect = row > 0 && !list->cells(0, row).isEmpty();
    };
}

frame::PageButtons CharacteristicResultPage::pageButtons() const {
    return {.save = save_, .open = history_, .close = mainMenu_};
}

void CharacteristicResultPage::attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query,
                                      int firstItem) {
    results_->attach(units, menu, query);
    results_->setUpUnits(firstItem, true);
}

void CharacteristicResultPage::detach() { results_->attach(nullptr, nullptr, nullptr); }

void CharacteristicResultPage::takeRestoredGrids(const frame::SavedSection& saved) {
    results_->takeRestoredGrids(saved, false);
}

QStringList CharacteristicResultPage::savedLines(bool values) { return results_->results().savedLines(values); }

void CharacteristicResultPage::showInputs(const ShownInputs& inputs) {
    std::vector<QStringList> circuit;
    for (const ShownRow& r : inputs.circuit.rows) {
        circuit.push_back({r.caption});
        circuit.push_back({r.unit ? r.value + u' ' + *r.unit : r.value});
    }
    Fill(circuitSummary_, circuit);
    std::vector<QStringList> pipes, nozzle;
    for (const ShownSection& s : inputs.pipes)
        AddSection(pipes, s);
    AddSection(nozzle, inputs.nozzle);
    Fill(pipeSummary_, pipes);
    Fill(nozzleSummary_, nozzle);
    // The values and units get the room they need, the captions the rest
    // (fixed large-font widths of 235, 120 and 125 pushed values and units
    // out of the 318-pixel grids).
    frame::FitNameValueUnitColumns(*pipeSummary_);
    frame::FitNameValueUnitColumns(*nozzleSummary_);
    fitSummaries();
}

// Captions too long for a line break into two, and the summaries grow
// into the room above the picture panel: the first alone, the pipe and
// nozzle summaries one below the other (the nozzle keeps what it needs).
void CharacteristicResultPage::fitSummaries() {
    constexpr int kTop = 8, kGap = 6, kInput1Height = 211, kInput2Height = 190, kInput3Height = 64;
    const int bottom = picturePanel_->y() - kGap;
    circuitSummary_->setHeight(kInput1Height);
    frame::FitRowsToTexts(*circuitSummary_, bottom - kTop);
    nozzleSummary_->setHeight(kInput3Height);
    frame::FitRowsToTexts(*nozzleSummary_, bottom - kTop - kInput2Height - kGap);
    pipeSummary_->setHeight(kInput2Height);
    frame::FitRowsToTexts(*pipeSummary_, bottom - kTop - nozzleSummary_->height() - kGap);
    nozzleSummary_->setTop(pipeSummary_->top() + pipeSummary_->height() + kGap);
}

void CharacteristicResultPage::showCompositions(const std::vector<std::vector<CompositionRow>>& composedPipes) {
    std::vector<QStringList> rows{{captionOf_("LblNo"), captionOf_("LblModelnumber"), captionOf_("LblLength")}};
    for (const std::vector<CompositionRow>& pipe : composedPipes) {
        rows.push_back({});  // the separator row that names the pipe's parts
        int n = 0;
        for (const CompositionRow& part : pipe)
            rows.push_back({QString::number(++n), part.model, part.length});
    }
    Widths(parts_, {30, 120, parts_->viewport()->width() - 150});
    Fill(parts_, rows);
}

void CharacteristicResultPage::showResults(const TUpperPipeOutRec& out, int endCount, const QString& supplyCaption) {
    piping::ResultCaptions c;
    c.rows = {supplyCaption,           captionOf_("LblP2"),         captionOf_("LblP3"),
              captionOf_("LblP4"),     captionOf_("LblP5"),         captionOf_("LblP1P4Min"),
              captionOf_("LblConductanceratio"), captionOf_("LblConsumption")};
    c.min = captionOf_("LblMin");
    c.max = captionOf_("LblMax");
    const piping::PressureValues values = piping::FromEngine(out);
    // The unit column as wide as the longest unit of the menu needs, the
    // captions the rest (a 200-pixel column cut long captions); values and
    // units wider than these widen their columns.
    constexpr int kValue = 70, kUnit = 90;
    results_->setColumnWidths({0, kValue, kValue, kUnit},
                              {240, 60, results_->StringGridResult2->viewport()->width() - 300 - 5});
    results_->showCaptions(c);
    results_->showResults(values, endCount);
    results_->drawChart(values);
}

void CharacteristicResultPage::showCircuitPictures(const std::array<QPixmap, 3>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i)
        pictures_[i]->setPicture(pictures[i]);
}

std::array<QImage, 3> CharacteristicResultPage::circuitImages() const {
    return {pictures_[0]->picture().toImage(), pictures_[1]->picture().toImage(), pictures_[2]->picture().toImage()};
}

QImage CharacteristicResultPage::chartImage() const { return results_->Chart1->picture().toImage(); }

piping::ResultTable CharacteristicResultPage::table() const { return results_->table(); }

}  // namespace vrx::charact
