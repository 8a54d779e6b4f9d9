// The print dialog of the pipe selection window (TfrmPrint2_10) and what
// the window gives its report: the circuit, the lengths, the nozzle, the
// required index and the chosen models, as the input page and the result
// page show them.
#include "SelectionAirPipPrint.h"

#include "SelectionAirPipForm.h"

namespace vrx::pipesel {

namespace {

// The report's input labels under their headings.
piping::ReportLayout Layout() {
    return {{1, {{2, 3}, {4, 5}, {6, 7}, {8, 9, 77}, {10, 11, 76}, {12, 13, 81}}},
            {14, {{15, 16, 82}, {17, 18, 83}, {19, 20, 84}}},
            {21, {{23, 24, 85}, {25, 26, 86}, {27, 28, 87}}},
            {29, {{30, 31, 78}}},
            {32, {{33, 34}, {35, 36}, {37, 38}, {39, 40}, {41, 42}}}};
}

}  // namespace

TfrmPrint2_10::TfrmPrint2_10() : TPipingPrintDialog("frmPrint2_10", Layout(), piping::HtmlPageStyle{false, 300}) {}

piping::PipingReportContent TSelectionAirPipForm::reportContent() const {
    piping::PipingReportContent c;
    c.calculatorName = lblSubTitle->caption();
    auto set = [&c](std::initializer_list<std::pair<int, QString>> texts) {
        for (const auto& [n, text] : texts)
            c.labels[static_cast<size_t>(n)] = text;
    };
    auto chosen = [](ui::TRadioButton* a, ui::TRadioButton* b) { return a->checked() ? a->caption() : b->caption(); };
    set({{1, PlPart1->caption().trimmed()},
         {2, LblRegulator->caption()}, {3, chosen(RbUsed, RbNotUsed)},
         {4, LblValue->caption()}, {5, chosen(RbMainPiping, RbEndPiping)},
         {6, LblBranch->caption()}, {7, chosen(RbAsymmertry, RbSymmetry)},
         {8, LblNumberPiping->caption()}, {9, EdtNumberPiping->text()}, {77, captionOf("BtnNumberPiping")},
         {10, LblNumberEnd->caption()}, {11, EdtNumberEnd->text()}, {76, captionOf("BtnNumberEnd")},
         {12, LblSupply->caption()}, {13, EdtSupply->text()}, {81, BtnSupply->caption()},
         {14, PlPart2->caption().trimmed()},
         {15, LblA->caption()}, {16, EdtA->text()}, {82, BtnA->caption()},
         {17, LblB->caption()}, {18, EdtB->text()}, {83, BtnB->caption()},
         {19, LblC->caption()}, {20, EdtC->text()}, {84, BtnC->caption()},
         {21, PlPart3->caption().trimmed()},
         {23, LblDiameter->caption()}, {24, EdtDiameter->text()}, {85, BtnDiameter->caption()},
         {29, PlPart4->caption().trimmed()},
         {32, captionOf("LblSelect")},
         {piping::kPressureCaption, captionOf("LblPressureDistribution")}});
    if (RbImping->checked())
        set({{25, RbImping->caption()}, {26, EdtImping->text()}, {86, BtnImping->caption()},
             {27, LblL->caption()}, {28, EdtL->text()}, {87, BtnL->caption()}});
    else
        set({{25, RbNozzle->caption()}, {26, EdtNozzle->text()}, {86, BtnNozzle->caption()}});
    if (RbCond->checked())
        set({{30, RbCond->caption()}, {31, captionOf("LblBiLi") + EdtCond->text()}});
    else
        set({{30, RbPressure->caption()}, {31, EdtPressure->text()}, {78, BtnPressure->caption()}});
    for (int r = 0; r < 10; ++r)
        c.labels[static_cast<size_t>(33 + r)] =
            r < StringGridInput3->rowCount() ? StringGridInput3->cells(0, r) : QString();
    c.circuit = {Image4->picture().toImage(), Image5->picture().toImage(), Image6->picture().toImage()};
    c.chart = Results->Chart1->picture().toImage();
    c.results = Results->table();
    return c;
}

void TSelectionAirPipForm::BtnPrintClick() {
    frame::ShowKeptDialog<TfrmPrint2_10>(*this);
}

}  // namespace vrx::pipesel
