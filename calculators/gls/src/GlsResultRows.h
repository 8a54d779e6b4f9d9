#pragma once
// The result rows of the GLS window: for each of the twelve result items
// its caption, its yellow field and its unit label, all stacked on the
// first two lines of the result panel (the window shows a mode's rows by
// their tags).
#include "ui/Controls.h"

#include <map>
#include <vector>

namespace vrx::frame {
class TUnitControl;
}

namespace vrx::gls {

struct GlsReportLine;

// One row of a result: its label, its yellow field and its unit label.
struct ResultRow {
    ui::TLabel* label = nullptr;
    ui::TRichEdit* field = nullptr;
    ui::TLabel* unit = nullptr;
};

class GlsResultRows {
public:
    // The rows laid out on the panel as designed (C on the second line).
    void build(QWidget* panel);

    const ResultRow& row(int resultItem) const { return rows_.at(resultItem); }
    // Every row on the gas Q row's line, but S on the line where C stood.
    void place();
    // Every field "0" and every result item's value 0 (`units` may be null).
    void clear(frame::TUnitControl* units);
    // The mode's results as the report lists them.
    std::vector<GlsReportLine> lines(int mode) const;

private:
    std::map<int, ResultRow> rows_;  // by result item
};

}  // namespace vrx::gls
