/*
 * Keeps a grid's fixed rows visible at the top of its viewport once the grid scrolls them away.
 * The overlay is a second table view that shares the grid's model, selection model and delegate,
 * with no scroll bars, focus, editing or selection. Each call to follow copies the grid's sizes,
 * visibility, grid style and horizontal offset into it, or hides it when the fixed rows are in
 * view.
 */
#include "GridFixedRows.h"
#include "Controls.h"
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace vrx::ui {

GridFixedRows::GridFixedRows(TStringGrid* grid) : QTableView(grid), grid_(grid) {
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setItemDelegate(grid->itemDelegate());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets copied row heights and column widths smaller than the header's default
    // minimum be matched exactly.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(grid->horizontalScrollMode());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    // A click on a header is a click on a fixed cell: nothing to select.
    setSelectionMode(NoSelection);
    hide();
}

int GridFixedRows::fixedHeight() const {
    int h = 0;
    for (int r = 0; r < std::min(grid_->fixedRows(), grid_->rowCount()); ++r)
        if (!grid_->isRowHidden(r))
            h += grid_->rowHeight(r);
    return h;
}

void GridFixedRows::follow() {
    // A fixed-row count above the row count is capped, so 2 fixed rows in a 1-row grid count as 1.
    const int fixed = std::min(grid_->fixedRows(), grid_->rowCount());
    // Row 0 above the viewport top means the fixed rows have scrolled out of view.
    const bool scrolled = fixed > 0 && grid_->rowViewportPosition(0) < 0;
    if (!scrolled) {
        hide();
        return;
    }
    setShowGrid(grid_->showGrid());
    setGridStyle(grid_->gridStyle());
    for (int r = 0; r < grid_->rowCount(); ++r) {
        setRowHidden(r, r >= fixed || grid_->isRowHidden(r));
        if (r < fixed)
            setRowHeight(r, grid_->rowHeight(r));
    }
    for (int c = 0; c < grid_->colCount(); ++c) {
        setColumnHidden(c, grid_->isColumnHidden(c));
        setColumnWidth(c, grid_->columnWidth(c));
    }
    const QRect port = grid_->viewport()->geometry();
    // The height is capped at the viewport, so fixed rows totalling 60 pixels in a 40-pixel
    // viewport give 40.
    setGeometry(port.x(), port.y(), port.width(), std::min(fixedHeight(), port.height()));
    // The horizontal offset follows the grid so the overlay's columns line up with the cells
    // below.
    horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
    show();
    raise();
}

}  // namespace vrx::ui
