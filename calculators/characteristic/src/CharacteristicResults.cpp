// The result page of the characteristic window: the summaries of the
// inputs, the list of the composed parts, the pressure results and chart.
#include "CharacteristicForm.h"

#include "UnitControl.h"
#include "Version.h"

namespace vrx::charact {

namespace {

void Widths(ui::TStringGrid* g, const std::vector<int>& widths) {
    int c = 0;
    for (int w : widths)
        g->setColWidths(c++, w);
}

void Fill(ui::TStringGrid* g, const std::vector<QStringList>& rows) {
    g->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, rows[static_cast<size_t>(r)].value(c));
}

}  // namespace

void TCharacteristicForm::FillInputSummary() {
    auto chosen = [](ui::TRadioButton* a, ui::TRadioButton* b) { return a->checked() ? a->caption() : b->caption(); };
    Fill(StringGridInput1, {{LblRegulator->caption()}, {chosen(RbUsed, RbNotUsed)},
                            {LblBrach->caption()}, {chosen(RbSymmetry, RbAsymmetry)},
                            {LblNumberPiping->caption()}, {EdtNumberPiping->text()},
                            {LblNumberEnd->caption()}, {EdtNumberEnd->text()},
                            {LblSupply->caption()}, {EdtSupply->text() + u' ' + BtnSupply->caption()}});

    const bool large = frame::ReadBigFont() == 1;
    std::vector<QStringList> pipes;
    for (int pipe = 0; pipe < kPipes; ++pipe) {
        const size_t i = static_cast<size_t>(pipe);
        const ui::TPanel* heading = pipe == kPipeA ? PlPart3 : pipe == kPipeB ? PlPart4 : PlPart5;
        const QString title = heading->caption().trimmed();
        pipes.push_back({title, title, title});
        pipes.push_back({LblSonic[i]->caption(), EdtSonic[i]->text(), BtnSonic[i]->caption()});
        pipes.push_back({LblCrit[i]->caption(), EdtCrit[i]->text(), QString()});
    }
    // Small fonts: the values get room for their places and the captions
    // the rest.
    const std::vector<int> widths = large ? std::vector<int>{235, 120, 125} : std::vector<int>{178, 62, 78};
    Widths(StringGridInput2, widths);
    Fill(StringGridInput2, pipes);

    const QString nozzle = PlPart2->caption().trimmed();
    Widths(StringGridInput3, widths);
    Fill(StringGridInput3, {{nozzle, nozzle, nozzle},
                            {LbLNozzle->caption(), EdtNozzle->text(), BtnNozzle->caption()},
                            {LbLDistance->caption(), EdtDistance->text(), BtnDistance->caption()}});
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
    ui::TStringGrid* g1 = Results->StringGridResult;
    ui::TStringGrid* g2 = Results->StringGridResult2;
    Widths(g1, {200, 70, 70, g1->viewport()->width() - 340 - 5});
    Widths(g2, {240, 60, g2->viewport()->width() - 300 - 5});
    Results->showCaptions(c);
    Results->showResults(values, InRec.EndCount);
    Results->drawChart(values);
}

}  // namespace vrx::charact
