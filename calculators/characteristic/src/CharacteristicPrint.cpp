// The print dialog of the characteristic window (TfrmPrint2_11) and what
// the window gives its report: the circuit, the three pipes and the nozzle
// as the input page shows them (the composition list stays on the page).
#include "CharacteristicPrint.h"

#include "CharacteristicForm.h"

namespace vrx::charact {

namespace {

// The report's input labels under their headings.
piping::ReportLayout Layout() {
    return {{1, {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11, 12}}},
            {14, {{15, 16, 17}, {18, 19, 20}}},
            {21, {{23, 24, 25}, {26, 27, 28}}},
            {29, {{30, 31, 32}, {33, 34, 35}}},
            {36, {{37, 38, 39}, {40, 41, 42}}}};
}

}  // namespace

TfrmPrint2_11::TfrmPrint2_11() : TPipingPrintDialog("frmPrint2_11", Layout(), piping::HtmlPageStyle{true, 400}) {}

piping::PipingReportContent TCharacteristicForm::reportContent() const {
    piping::PipingReportContent c;
    c.calculatorName = lblSubTitle->caption();
    auto set = [&c](int n, const QString& text) { c.labels[static_cast<size_t>(n)] = text; };
    set(1, PlPart1->caption().trimmed());
    set(2, LblRegulator->caption());
    set(3, RbUsed->checked() ? RbUsed->caption() : RbNotUsed->caption());
    set(4, LblBrach->caption());
    set(5, RbSymmetry->checked() ? RbSymmetry->caption() : RbAsymmetry->caption());
    set(6, LblNumberPiping->caption());
    set(7, EdtNumberPiping->text());
    set(8, LblNumberEnd->caption());
    set(9, EdtNumberEnd->text());
    set(10, LblSupply->caption());
    set(11, EdtSupply->text());
    set(12, BtnSupply->caption());
    // Pipes A, B and C: heading, then C and b.
    const int headings[kPipes] = {14, 21, 29};
    const int first[kPipes] = {15, 23, 30};
    const ui::TPanel* panels[kPipes] = {PlPart3, PlPart4, PlPart5};
    for (size_t i = 0; i < kPipes; ++i) {
        set(headings[i], panels[i]->caption().trimmed());
        set(first[i], LblSonic[i]->caption());
        set(first[i] + 1, EdtSonic[i]->text());
        set(first[i] + 2, BtnSonic[i]->caption());
        set(first[i] + 3, LblCrit[i]->caption());
        set(first[i] + 4, EdtCrit[i]->text());
    }
    set(36, PlPart2->caption().trimmed());
    set(37, LbLNozzle->caption());
    set(38, EdtNozzle->text());
    set(39, BtnNozzle->caption());
    set(40, LbLDistance->caption());
    set(41, EdtDistance->text());
    set(42, BtnDistance->caption());
    set(piping::kPressureCaption, captionOf("LblPressureDistribution"));
    set(piping::kResultCaption, captionOf("LblCalculationResult"));
    c.circuit = {Image4->picture().toImage(), Image5->picture().toImage(), Image6->picture().toImage()};
    c.chart = Results->Chart1->picture().toImage();
    c.results = Results->table();
    return c;
}

void TCharacteristicForm::SkinButton3Click() {
    frame::ShowKeptDialog<TfrmPrint2_11>(*this);
}

}  // namespace vrx::charact
