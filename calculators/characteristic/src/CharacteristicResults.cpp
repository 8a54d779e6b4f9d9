// The result page of the characteristic window: the summaries of the
// inputs, the list of the composed parts, the pressure results and chart.
#include "CharacteristicForm.h"

#include "layout/DrawFunc.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"

namespace vrx::charact {

namespace {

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

}  // namespace

void TCharacteristicForm::FillInputSummary() {
    auto chosen = [](ui::TRadioButton* a, ui::TRadioButton* b) { return a->checked() ? a->caption() : b->caption(); };
    Fill(StringGridInput1, {{LblRegulator->caption()}, {chosen(RbUsed, RbNotUsed)},
                            {LblBrach->caption()}, {chosen(RbSymmetry, RbAsymmetry)},
                            {LblNumberPiping->caption()}, {EdtNumberPiping->text()},
                            {LblNumberEnd->caption()}, {EdtNumberEnd->text()},
                            {LblSupply->caption()}, {EdtSupply->text() + u' ' + BtnSupply->caption()}});

    std::vector<QStringList> pipes;
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        const size_t i = static_cast<size_t>(pipe);
        const ui::TPanel* heading = pipe == kPipeA ? PlPart3 : pipe == kPipeB ? PlPart4 : PlPart5;
        const QString title = heading->caption().trimmed();
        pipes.push_back({title, title, title});
        pipes.push_back({LblSonic[i]->caption(), EdtSonic[i]->text(), BtnSonic[i]->caption()});
        pipes.push_back({LblCrit[i]->caption(), EdtCrit[i]->text(), QString()});
    }
    const QString nozzle = PlPart2->caption().trimmed();
    const std::vector<QStringList> nozzleRows{{nozzle, nozzle, nozzle},
                                              {LbLNozzle->caption(), EdtNozzle->text(), BtnNozzle->caption()},
                                              {LbLDistance->caption(), EdtDistance->text(), BtnDistance->caption()}};
    Fill(StringGridInput2, pipes);
    Fill(StringGridInput3, nozzleRows);
    // The values and units get the room they need, the captions the rest
    // (fixed large-font widths of 235, 120 and 125 pushed values and units
    // out of the 318-pixel grids).
    frame::FitNameValueUnitColumns(*StringGridInput2);
    frame::FitNameValueUnitColumns(*StringGridInput3);
    FitSummaries();
}

// Captions too long for a line break into two, and the summaries grow
// into the room above the picture panel: the first alone, the pipe and
// nozzle summaries one below the other (the nozzle keeps what it needs).
void TCharacteristicForm::FitSummaries() {
    constexpr int kTop = 8, kGap = 6, kInput1Height = 211, kInput2Height = 190, kInput3Height = 64;
    const int bottom = findChild<QWidget*>(QStringLiteral("PnlResultPicture"))->y() - kGap;
    StringGridInput1->setHeight(kInput1Height);
    frame::FitRowsToTexts(*StringGridInput1, bottom - kTop);
    StringGridInput3->setHeight(kInput3Height);
    frame::FitRowsToTexts(*StringGridInput3, bottom - kTop - kInput2Height - kGap);
    StringGridInput2->setHeight(kInput2Height);
    frame::FitRowsToTexts(*StringGridInput2, bottom - kTop - StringGridInput3->height() - kGap);
    StringGridInput3->setTop(StringGridInput2->top() + StringGridInput2->height() + kGap);
}

void TCharacteristicForm::FillCompositionList() {
    std::vector<QStringList> rows{{captionOf("LblNo"), captionOf("LblModelnumber"), captionOf("LblLength")}};
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        if (!composed(pipe))
            continue;
        rows.push_back({});  // the separator row that names the pipe's parts
        int n = 0;
        for (const CompositionRow& part : RowsOf(record(pipe)))
            rows.push_back({QString::number(++n), part.model, part.length});
    }
    Widths(StringGridList, {30, 120, StringGridList->viewport()->width() - 150});
    Fill(StringGridList, rows);
}

void TCharacteristicForm::FillResultsAndChart() {
    piping::ResultCaptions c;
    c.rows = {LblSupply->caption(),      captionOf("LblP2"),         captionOf("LblP3"),
              captionOf("LblP4"),        captionOf("LblP5"),         captionOf("LblP1P4Min"),
              captionOf("LblConductanceratio"), captionOf("LblConsumption")};
    c.min = captionOf("LblMin");
    c.max = captionOf("LblMax");
    const piping::PressureValues values = piping::FromEngine(OutRec);
    // The unit column as wide as the longest unit of the menu needs, the
    // captions the rest (a 200-pixel column cut long captions); values and
    // units wider than these widen their columns.
    constexpr int kValue = 70, kUnit = 90;
    Results->setColumnWidths({0, kValue, kValue, kUnit},
                             {240, 60, Results->StringGridResult2->viewport()->width() - 300 - 5});
    Results->showCaptions(c);
    Results->showResults(values, InRec.EndCount);
    Results->drawChart(values);
}

}  // namespace vrx::charact
