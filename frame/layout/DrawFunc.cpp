#include "DrawFunc.h"

namespace vrx::frame {

namespace {

Qt::Alignment horizontal(Qt::Alignment flags) { return flags & Qt::AlignHorizontal_Mask; }

// The cell's text on one line, centred vertically in `box`.
void drawText(ui::TStringGrid& grid, int col, int row, const QRect& box, QPainter& canvas, Qt::Alignment flags) {
    canvas.drawText(box, int(horizontal(flags) | Qt::AlignVCenter | Qt::TextSingleLine), grid.cells(col, row));
}

}  // namespace

void DrawGridTitleCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                       const ui::TStringGrid::DrawState&, Qt::Alignment flags) {
    canvas.setFont(grid.font());
    canvas.fillRect(rect, Qt::white);
    const QRect inner = rect.adjusted(1, 1, 0, 0);
    canvas.fillRect(inner, ui::ToQColor(ui::clBtnFace));
    canvas.setPen(Qt::black);
    canvas.drawLine(inner.left(), rect.bottom(), rect.right(), rect.bottom());
    canvas.drawLine(inner.left(), inner.top() - 2, rect.right(), inner.top() - 2);
    drawText(grid, col, row, inner.adjusted(4, 0, 0, 0), canvas, flags);
}

void DrawGridCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                  const ui::TStringGrid::DrawState& state, Qt::Alignment flags) {
    canvas.setFont(grid.font());
    const QColor back = state.selected ? ui::ToQColor(ui::clHighlight) : QColor(Qt::white);
    const QColor text = state.selected ? ui::ToQColor(ui::clHighlightText) : QColor(Qt::black);
    canvas.fillRect(rect, back);
    canvas.setPen(text);
    drawText(grid, col, row, rect.adjusted(4, 0, -2, 0), canvas, flags);
}

void DrawGridYellowCell(ui::TStringGrid& grid, int col, int row, const QRect&, QPainter& canvas,
                        const ui::TStringGrid::DrawState&, Qt::Alignment flags) {
    canvas.setFont(grid.font());
    const QRect own = grid.visualRect(grid.model()->index(row, col));
    canvas.fillRect(own, Qt::yellow);
    canvas.setPen(Qt::black);
    drawText(grid, col, row, own.adjusted(4, 0, -2, 0), canvas, flags);
}

void DrawNameValueUnitCell(ui::TStringGrid& grid, int col, int row, const QRect& rect, QPainter& canvas,
                           const ui::TStringGrid::DrawState& state) {
    if (col == 0)
        DrawGridTitleCell(grid, col, row, rect, canvas, state, Qt::AlignLeft);
    else if (col == 1)
        DrawGridCell(grid, col, row, rect.adjusted(0, 0, 1, 0), canvas, state, Qt::AlignRight);
    else
        DrawGridCell(grid, col, row, rect.adjusted(-1, 0, 0, 0), canvas, state, Qt::AlignLeft);
}

void PaintAsNameValueUnit(ui::TStringGrid& grid) {
    ui::TStringGrid* g = &grid;
    grid.OnDrawCell = [g](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                          ui::TStringGrid::DrawState state) { DrawNameValueUnitCell(*g, col, row, rect, canvas, state); };
}

void PaintAsCaptionAndChoice(ui::TStringGrid& grid, Qt::Alignment choice) {
    ui::TStringGrid* g = &grid;
    grid.OnDrawCell = [g, choice](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                  ui::TStringGrid::DrawState state) {
        if (row % 2 == 0)
            DrawGridTitleCell(*g, col, row, rect, canvas, state, Qt::AlignLeft);
        else
            DrawGridCell(*g, col, row, rect, canvas, state, choice);
    };
}

}  // namespace vrx::frame
