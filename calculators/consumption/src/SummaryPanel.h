#pragma once
// The summary of the selected system on the "Result" page: its inputs as
// rows of caption, value and unit, and below them its air consumption and
// cost. The grids show a system of the list; they are never read back.
#include "calc/CalculatorWindow.h"
#include "SystemSummary.h"

namespace vrx::consumption {

class SummaryPanel {
public:
    // With the hidden captions the list, the summary and the report take.
    SummaryPanel(QWidget* page, frame::CalculatorCore& core);

    ui::TRichEdit* EdtAirconsumption;  // hidden: the air in the unit of item 30
    ui::TStringGrid *StringGridInput2, *StringGridResult;

    // The system's rows; the grids grow down to `bottom`, past that they scroll.
    void show(const SystemRecord& sys, const CaptionOf& caption, const ShowValue& values, const QString& currency,
              int bottom);
    void clear();

private:
    frame::CalculatorCore& core_;
    void showResult(const SystemRecord& sys, const CaptionOf& caption, const QString& currency);
};

}  // namespace vrx::consumption
