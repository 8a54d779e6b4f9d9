// The print dialog of the characteristic window (TfrmPrint2_11) and what
// the window gives its report: the circuit, the three pipes and the nozzle
// as the input page shows them (the composition list stays on the page).
#include "CharacteristicPrint.h"

#include "CharacteristicForm.h"

namespace vrx::charact {

namespace {

// The report's input labels under their headings: the circuit, pipes A,
// B and C, the nozzle.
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
    // Each section under its group of the report's layout: the heading,
    // then each row's caption, value and (where it has one) unit.
    const ShownInputs shown = input_->shown();
    const ShownSection* sections[] = {&shown.circuit, &shown.pipes[kPipeA], &shown.pipes[kPipeB],
                                      &shown.pipes[kPipeC], &shown.nozzle};
    const piping::ReportLayout layout = Layout();
    for (size_t g = 0; g < layout.size() && g < std::size(sections); ++g) {
        const ShownSection& s = *sections[g];
        c.labels[static_cast<size_t>(layout[g].heading)] = s.heading;
        for (size_t i = 0; i < layout[g].lines.size() && i < s.rows.size(); ++i) {
            const piping::ReportLine& line = layout[g].lines[i];
            c.labels[static_cast<size_t>(line.label)] = s.rows[i].caption;
            c.labels[static_cast<size_t>(line.value)] = s.rows[i].value;
            if (s.rows[i].unit)
                c.labels[static_cast<size_t>(line.unit)] = *s.rows[i].unit;
        }
    }
    c.labels[piping::kPressureCaption] = captionOf("LblPressureDistribution");
    c.labels[piping::kResultCaption] = captionOf("LblCalculationResult");
    c.circuit = result_->circuitImages();
    c.chart = result_->chartImage();
    c.results = result_->table();
    return c;
}

void TCharacteristicForm::PrintClick() {
    frame::ShowKeptDialog<TfrmPrint2_11>(*this);
}

}  // namespace vrx::charact
