#pragma once
// The "Result" page of the pipe selection window: the pressure results
// shared with the characteristic calculator (chart and two grids), the
// summaries of the inputs, the circuit and the chosen models, the circuit
// pictures as calculated, the hidden captions the grids take, and the
// page's buttons. It shows what it is given; the window wires its buttons.
#include "skin/ComponentUnit.h"
#include "PipeRules.h"
#include "ResultPage.h"
#include "ui/Controls.h"

#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace vrx::pipesel {

class SelectionResultPage {
public:
    explicit SelectionResultPage(QWidget* page);

    std::unique_ptr<piping::PressureResultPage> Results;
    ui::TStringGrid *StringGridInput, *StringGridInput2, *StringGridInput3;
    ui::TImage *Image4, *Image5, *Image6;
    ui::TLabel *LblMin, *LblMax, *LblSelect, *LblPressureDistribution;
    frame::TSkinButton *BtnReturn, *BtnPrint, *BtnSave, *BtnDispay2, *BtnMain2;

    // Column widths for the font size (large or small), no cell selected.
    void setColumnWidths(bool large);
    // The empty page's header (Min., Max.).
    void showHeader();
    // The three summaries, each grid as high as its rows.
    void showSummaries(const std::vector<QStringList>& inputs, const std::vector<QStringList>& circuit,
                       const std::vector<QStringList>& models);
    // The summaries as a restored case left them, each as high as its rows.
    void fitSummaries();
    // The results of the engine's record, the conductance ratio's row
    // captioned `ratioCaption`.
    void showResults(const TUpperPipeOutRec& out, int endCount, const QString& ratioCaption);
    // The circuit pictures of the input page, as they were calculated.
    void copyCircuitPictures(const ui::TImage* regulator, const ui::TImage* valve, const ui::TImage* branches);
    // The chosen models' rows 0 to 9 (empty beyond the summary).
    QString modelRow(int row) const;

private:
    bool large_ = false;
    // The input summary's values and units as wide as their texts; the
    // circuit's captions whole on their line.
    void fitSummaryColumns();
    // The rows' hidden captions by result row (none for the ratio).
    std::array<ui::TLabel*, piping::kResultRows> rowCaptions_{};

    void buildCaptions(QWidget* page);
    void buildSummaries(QWidget* page);
};

}  // namespace vrx::pipesel
