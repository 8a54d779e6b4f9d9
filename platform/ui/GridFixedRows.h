#pragma once
// The fixed rows of a string grid drawn over the top of its cells while the
// grid is scrolled down, so that its headers stay in place as the platform's
// grid keeps them. The rows themselves stay in the grid's model: cells keep
// their (column, row) addresses and their owner drawing.
#include <QTableView>

namespace vrx::ui {

class TStringGrid;

class GridFixedRows : public QTableView {
public:
    explicit GridFixedRows(TStringGrid* grid);
    // Height of the fixed rows, in the grid's viewport.
    int fixedHeight() const;
    // Follows the grid's rows, sizes and scrolling; shown only while rows
    // have scrolled under the fixed ones.
    void follow();

private:
    TStringGrid* grid_;
};

}  // namespace vrx::ui
