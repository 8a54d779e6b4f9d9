#pragma once
// Owner-draw painters of string-grid cells, called from a grid's
// OnDrawCell with the cell's horizontal alignment (Qt::AlignLeft,
// Qt::AlignHCenter or Qt::AlignRight).
#include "FrameExport.h"
#include "ui/Controls.h"

#include <QPainter>
#include <QStyle>
#include <QRect>
#include <initializer_list>
#include <vector>

namespace vrx::frame {

// A raised title cell on the button face, with black rules below and above.
VRX_FRAME_EXPORT void DrawGridTitleCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                       const ui::TStringGrid::DrawState& state, Qt::Alignment flags);
// A plain cell: highlight colours when selected, black on white otherwise.
VRX_FRAME_EXPORT void DrawGridCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                  const ui::TStringGrid::DrawState& state, Qt::Alignment flags);
// Black on yellow, over the cell's own rectangle.
VRX_FRAME_EXPORT void DrawGridYellowCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                        const ui::TStringGrid::DrawState& state, Qt::Alignment flags);

// The painter of a three-column grid of name, value and unit (input
// summaries): the name as a title cell, the value right-aligned one pixel
// wider to the right, the unit left-aligned one pixel wider to the left.
VRX_FRAME_EXPORT
void DrawNameValueUnitCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                           const ui::TStringGrid::DrawState& state);
// Installs it as the grid's cell painter.
VRX_FRAME_EXPORT void PaintAsNameValueUnit(ui::TStringGrid& grid);

// The painter of a one-column summary of captions and choices: even rows
// are title cells (left-aligned), odd rows plain cells with `choice` alignment.
VRX_FRAME_EXPORT void PaintAsCaptionAndChoice(ui::TStringGrid& grid, Qt::Alignment choice);

// A column that takes the width of its widest text, and no less than `least`.
struct FittedColumn {
    int col = 0;
    int least = 0;
};
// Shares a grid's width out: each of `fitted` as wide as its widest text
// (cells that span columns do not count), column `rest` what remains.
VRX_FRAME_EXPORT void FitColumnsToTexts(ui::TStringGrid& grid, std::initializer_list<FittedColumn> fitted, int rest);

// Shares a name-value-unit grid's width out: the value and unit columns
// as wide as their widest texts, the names the rest (they may break onto
// more lines, FitRowsToTexts), but never less than their widest word: a
// value gives way and breaks between its words first. Spanned title rows
// do not count.
VRX_FRAME_EXPORT void FitNameValueUnitColumns(ui::TStringGrid& grid);

// Each column at least as wide as its widest text (trimmed, `margins`
// pixels around it) and otherwise as its `design` width; when they pass
// the width the grid shows, the columns wider than their texts give the
// excess back, so that every column shows without scrolling sideways as
// long as the texts leave room. A column without texts keeps its design
// width; one of design width 0 stays hidden.
VRX_FRAME_EXPORT void FitColumnsInView(ui::TStringGrid& grid, const std::vector<int>& design, int margins);

// Makes every row of the grid as tall as its cells' texts need when they
// break between words (at least the default row height) and the grid as
// tall as its rows, up to `maxHeight`; past it the grid scrolls. Never
// lower than it is: a design's empty rows stay.
VRX_FRAME_EXPORT void FitRowsToTexts(ui::TStringGrid& grid, int maxHeight);

}  // namespace vrx::frame
