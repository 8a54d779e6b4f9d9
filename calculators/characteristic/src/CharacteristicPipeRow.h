#pragma once
// One pipe of the characteristic window's input page (main pipe A, middle
// pipe B or end pipe C): its heading, its sonic conductance C with its
// unit and its critical pressure ratio b, the buttons that compose it in
// the composition window and clear that, and the grid of its composed
// parts. It shows what it is given; the window keeps the compositions.
#include "ShownInputs.h"
#include "ui/Controls.h"

#include <QPainter>
#include <functional>
#include <vector>

namespace vrx::charact {

// The captions of a grid of composed parts: number, model, length.
struct PartsCaptions {
    QString number, model, length;
};

// A header cell of a grid of composed parts (a pipe's grid, the result
// page's list): the button face with black lines along the bottom and
// right edges, the caption centred on one line.
void DrawPartsHeaderCell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p);

class PipeRow {
public:
    // Built on `page` from `top`; `compose` and `clear` run on its buttons.
    PipeRow(QWidget* page, int pipe, int top, std::function<void()> compose, std::function<void()> clear);

    // What is typed into C and b.
    QString sonicText() const;
    QString critText() const;
    // The heading, C (caption, value, unit) and b (caption, value).
    ShownSection shown() const;

    // The grid's header, its columns for the font size (`large`).
    void setGridHeader(const PartsCaptions& captions, bool large);
    // The composed parts below the header, numbered from 1.
    void showParts(const std::vector<CompositionRow>& rows);
    // No parts: C and b are typed.
    void clearParts();
    // The parts a restored case left in the grid (none where its first
    // row is not numbered: the pipe's C and b were typed).
    std::vector<CompositionRow> restoredParts() const;

    void setClearEnabled(bool enabled);
    // The middle pipe with one end piping: no composing, the grid greyed.
    void setAvailable(bool available);

private:
    ui::TPanel* heading_ = nullptr;
    ui::TLabel *sonicLabel_ = nullptr, *sonicUnit_ = nullptr, *critLabel_ = nullptr;
    ui::TRichEdit *sonic_ = nullptr, *crit_ = nullptr;
    ui::TButton *compose_ = nullptr, *clear_ = nullptr;
    ui::TStringGrid* grid_ = nullptr;
};

}  // namespace vrx::charact
