// The result page of the pipe selection window: the summaries of the
// inputs, the circuit and the chosen models, and the pressure results.
#include "SelectionAirPipForm.h"

#include "UnitControl.h"
#include "Version.h"

namespace vrx::pipesel {

namespace {

// Summary grids size themselves from this height plus one pixel per grid line.
constexpr int kRowHeight = 20;

// Each row fills every column, and a row shorter than the grid gets empty cells. The height covers
// every row: three rows give 3 * 21 + 1 = 64.
void Fill(ui::TStringGrid* g, const std::vector<QStringList>& rows) {
    g->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, c < rows[static_cast<size_t>(r)].size() ? rows[static_cast<size_t>(r)].at(c) : QString());
    g->setHeight(static_cast<int>(rows.size()) * (kRowHeight + 1) + 1);
}

// A step with no chosen row gives an empty name.
QString ModelName(const Row* r) { return r ? r->text(QStringLiteral("M_NAME")) : QString(); }

}  // namespace

// With the large font the last column of each result grid takes the width left over, less 5. With
// the small font all widths are fixed and the grids shrink to fit them: 382 and 392 pixels.
void TSelectionAirPipForm::setResultColumnWidths() {
    const bool large = frame::ReadBigFont() == 1;
    ui::TStringGrid* g1 = Results->StringGridResult;
    ui::TStringGrid* g2 = Results->StringGridResult2;
    const int w1[] = {large ? 190 : 160, 80, large ? 85 : 80, large ? g1->width() - 190 - 80 - 85 - 5 : 70};
    for (int c = 0; c < 4; ++c)
        g1->setColWidths(c, w1[c]);
    const int w2[] = {large ? 200 : 160, large ? 70 : 120, large ? g2->width() - 200 - 70 - 5 : 110};
    for (int c = 0; c < 3; ++c)
        g2->setColWidths(c, w2[c]);
    const int wi[] = {large ? 260 : 200, large ? 80 : 100, large ? 78 : 100};
    for (int c = 0; c < 3; ++c)
        StringGridInput->setColWidths(c, wi[c]);
    // The input summary grid takes input only with the large font.
    StringGridInput->qwidget()->setEnabled(large);
    // The small columns leave no empty grid beside them.
    if (!large) {
        g1->setWidth(160 + 80 + 80 + 70 + 2);
        g2->setWidth(160 + 120 + 110 + 2);
    }
    for (ui::TStringGrid* g : {g1, g2}) {
        // No cell starts selected.
        g->setCurrentCell(-1, -1);
        g->setDefaultRowHeight(kRowHeight);
    }
}

void TSelectionAirPipForm::fillInputSummary() {
    const QString length = PlPart2->caption().trimmed();
    std::vector<QStringList> rows;
    rows.push_back({LblSupply->caption(), EdtSupply->text(), BtnSupply->caption()});
    rows.push_back({LblA->caption() + u' ' + length, EdtA->text(), BtnA->caption()});
    // The middle length is listed only with two or more end pipes, as the wizard offers the middle
    // step only then.
    if (InRec.EndCount >= 2)
        rows.push_back({LblB->caption() + u' ' + length, EdtB->text(), BtnB->caption()});
    rows.push_back({LblC->caption() + u' ' + length, EdtC->text(), BtnC->caption()});
    rows.push_back({PlPart3->caption().trimmed() + u' ' + LblDiameter->caption(), EdtDiameter->text(),
                    BtnDiameter->caption()});
    if (RbNozzle->checked()) {
        rows.push_back({RbNozzle->caption(), EdtNozzle->text(), BtnNozzle->caption()});
    } else {
        rows.push_back({RbImping->caption(), EdtImping->text(), BtnImping->caption()});
        rows.push_back({LblL->caption(), EdtL->text(), BtnL->caption()});
    }
    // A ratio has no unit, so its third cell is empty.
    if (RbCond->checked())
        rows.push_back({RbCond->caption(), EdtCond->text(), QString()});
    else
        rows.push_back({RbPressure->caption(), EdtPressure->text(), BtnPressure->caption()});
    Fill(StringGridInput, rows);
}

void TSelectionAirPipForm::fillCircuitSummary() {
    auto chosen = [](ui::TRadioButton* a, ui::TRadioButton* b) { return a->checked() ? a->caption() : b->caption(); };
    Fill(StringGridInput2, {{LblRegulator->caption()}, {chosen(RbUsed, RbNotUsed)},
                            {LblValue->caption()}, {chosen(RbMainPiping, RbEndPiping)},
                            {LblBranch->caption()}, {chosen(RbSymmetry, RbAsymmertry)},
                            {LblNumberPiping->caption()}, {EdtNumberPiping->text()},
                            {LblNumberEnd->caption()}, {EdtNumberEnd->text()}});
}

// Each step with a chosen row adds two rows: its panel caption, then the model name. Middle and
// regulator steps are looked at only when the record says they apply.
void TSelectionAirPipForm::fillModelSummary() {
    std::vector<QStringList> rows;
    auto add = [&](ui::TPanel* panel, int step) {
        if (const Row* r = wizard_.list(step).chosen()) {
            rows.push_back({panel->caption()});
            rows.push_back({ModelName(r)});
        }
    };
    add(PlValve, kValveStep);
    add(PlMainPiping, kMainStep);
    if (InRec.EndCount > 1)
        add(PlMiddlePiping, kMiddleStep);
    add(PlEndpiping, kEndStep);
    if (InRec.UseRegulator == 1)
        add(PlRegulator, kRegulatorStep);
    Fill(StringGridInput3, rows);
}

// Recomputes every summary grid's height from the row count it has now: five rows give 106 pixels.
void TSelectionAirPipForm::setSummaryHeights() {
    for (ui::TStringGrid* g : {StringGridInput, StringGridInput2, StringGridInput3})
        g->setHeight(g->rowCount() * (kRowHeight + 1) + 1);
}

void TSelectionAirPipForm::fillResults() {
    piping::ResultCaptions c;
    // Captions in the order of the engine's result rows: P1 to P5, P1-P4 minimum, ratio,
    // consumption.
    const char* captions[] = {"LblP1", "LblP2", "LblP3", "LblP4", "LblP5", "LblP1P4Min", "RbCond", "LblConsumption"};
    for (int r = 0; r < piping::kResultRows; ++r)
        c.rows[static_cast<size_t>(r)] = captionOf(captions[r]);
    c.min = captionOf("LblMin");
    c.max = captionOf("LblMax");
    const piping::PressureValues values = piping::FromEngine(CalcParm2);
    Results->showCaptions(c);
    Results->showResults(values, InRec.EndCount);
    Results->drawChart(values);
    // Fixed heights for six and three rows: 6 * 20 + 7 is 127 and 3 * 20 + 4 is 64 pixels.
    Results->StringGridResult->setHeight(6 * kRowHeight + 7);
    Results->StringGridResult2->setHeight(3 * kRowHeight + 4);
}

}  // namespace vrx::pipesel
