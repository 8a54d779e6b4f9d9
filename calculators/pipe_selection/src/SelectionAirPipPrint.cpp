// The print dialog of the pipe selection window (TfrmPrint2_10) and what
// the window gives its report.
#include "SelectionAirPipPrint.h"

#include "SelectionAirPipForm.h"

namespace vrx::pipesel {

namespace {

// The report's input labels under their headings.
piping::ReportLayout Layout() {
    // Each heading label number carries rows of label numbers, filled by SelectionReportContent.
    // For example {8, 9, 77} is the end-count label, its text and its button caption. A row with
    // two numbers has no button caption, and 22 is never filled.
    return {{1, {{2, 3}, {4, 5}, {6, 7}, {8, 9, 77}, {10, 11, 76}, {12, 13, 81}}},
            {14, {{15, 16, 82}, {17, 18, 83}, {19, 20, 84}}},
            {21, {{23, 24, 85}, {25, 26, 86}, {27, 28, 87}}},
            {29, {{30, 31, 78}}},
            {32, {{33, 34}, {35, 36}, {37, 38}, {39, 40}, {41, 42}}}};
}

}  // namespace

// Kept as one dialog per window by ShowKeptDialog, built with this layout.
TfrmPrint2_10::TfrmPrint2_10() : TPipingPrintDialog("frmPrint2_10", Layout(), piping::HtmlPageStyle{false, 300}) {}

piping::PipingReportContent SelectionReportContent(const QString& calculatorName, const SelectionInputPage& in,
                                                   const SelectionResultPage& result) {
    piping::PipingReportContent c;
    c.calculatorName = calculatorName;
    // Writes each text into labels at its number; a later call writes over an earlier one at the
    // same number.
    auto set = [&c](std::initializer_list<std::pair<int, QString>> texts) {
        for (const auto& [n, text] : texts)
            c.labels[static_cast<size_t>(n)] = text;
    };
    auto chosen = [](ui::TRadioButton* a, ui::TRadioButton* b) { return a->checked() ? a->caption() : b->caption(); };
    set({{1, in.PlPart1->caption().trimmed()},
         {2, in.LblRegulator->caption()}, {3, chosen(in.RbUsed, in.RbNotUsed)},
         {4, in.LblValue->caption()}, {5, chosen(in.RbMainPiping, in.RbEndPiping)},
         {6, in.LblBranch->caption()}, {7, chosen(in.RbAsymmertry, in.RbSymmetry)},
         {8, in.LblNumberPiping->caption()}, {9, in.EdtNumberPiping->text()}, {77, in.BtnNumberPiping->caption()},
         {10, in.LblNumberEnd->caption()}, {11, in.EdtNumberEnd->text()}, {76, in.BtnNumberEnd->caption()},
         {12, in.LblSupply->caption()}, {13, in.EdtSupply->text()}, {81, in.BtnSupply->caption()},
         {14, in.PlPart2->caption().trimmed()},
         {15, in.LblA->caption()}, {16, in.EdtA->text()}, {82, in.BtnA->caption()},
         {17, in.LblB->caption()}, {18, in.EdtB->text()}, {83, in.BtnB->caption()},
         {19, in.LblC->caption()}, {20, in.EdtC->text()}, {84, in.BtnC->caption()},
         {21, in.PlPart3->caption().trimmed()},
         {23, in.LblDiameter->caption()}, {24, in.EdtDiameter->text()}, {85, in.BtnDiameter->caption()},
         {29, in.PlPart4->caption().trimmed()},
         {32, result.LblSelect->caption()},
         {piping::kPressureCaption, result.LblPressureDistribution->caption()}});
    // Impinging fills 25 to 28 with 86 and 87. A nozzle choice leaves 27, 28 and 87 unset, so the
    // report's second nozzle row stays empty.
    if (in.RbImping->checked())
        set({{25, in.RbImping->caption()}, {26, in.EdtImping->text()}, {86, in.BtnImping->caption()},
             {27, in.LblL->caption()}, {28, in.EdtL->text()}, {87, in.BtnL->caption()}});
    else
        set({{25, in.RbNozzle->caption()}, {26, in.EdtNozzle->text()}, {86, in.BtnNozzle->caption()}});
    // A ratio has no button caption, so 78 is set only for a pressure drop; the ratio's label is
    // joined to its value in 31.
    if (in.RbCond->checked())
        set({{30, in.RbCond->caption()}, {31, in.LblBiLi->caption() + in.EdtCond->text()}});
    else
        set({{30, in.RbPressure->caption()}, {31, in.EdtPressure->text()}, {78, in.BtnPressure->caption()}});
    // Model rows 0 to 9 go to labels 33 to 42, the five pairs under heading 32.
    for (int r = 0; r < 10; ++r)
        c.labels[static_cast<size_t>(33 + r)] = result.modelRow(r);
    c.circuit = {result.Image4->picture().toImage(), result.Image5->picture().toImage(),
                 result.Image6->picture().toImage()};
    c.chart = result.Results->Chart1->picture().toImage();
    c.results = result.Results->table();
    return c;
}

piping::PipingReportContent TSelectionAirPipForm::reportContent() const {
    return SelectionReportContent(lblSubTitle->caption(), *input_, *result_);
}

void TSelectionAirPipForm::BtnPrintClick() {
    frame::ShowKeptDialog<TfrmPrint2_10>(*this);
}

}  // namespace vrx::pipesel
