#pragma once
// The parts page of the composition window: the grid of parts (SgList)
// with its header captions (hidden labels the localisation fills), its
// rows shown from the table, painted as designed, the keys its cells take,
// and the current row's find and clear buttons beside it (Drovin2).
#include "CompositionTable.h"
#include "ui/Controls.h"

#include <QPixmap>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace vrx::composition {

class PartsGrid {
public:
    // `modelColumns`: the Model and Length columns are shown (Drovin2).
    PartsGrid(QWidget* parent, bool modelColumns);

    // The handlers of the grid: a cell selected, a cell's text edited, a
    // key typed into the current cell (cleared: not taken), the grid left.
    struct Handlers {
        std::function<void(int col, int row)> select;
        std::function<void(int col, int row, const QString& value)> edited;
        std::function<void(int col, int row, QChar& key)> key;
        std::function<void()> left;
    };
    void wire(const Handlers& h);

    // One pair per row, made after the rest of the window (in front of it);
    // `find` and `clear` get the row's number.
    void buildRowButtons(const QPixmap& findGlyph, const QPixmap& clearGlyph, const std::function<void(int)>& find,
                         const std::function<void(int)>& clear);
    // The buttons' place beside the grid for the font layout.
    void placeButtonsBeside(bool bigFont);

    // The header cells from the captions.
    void showHeader();
    QString heading(Column col) const;
    // The parts in use, each row as the table holds it.
    void show(const CompositionTable& table);
    void showRow(const CompositionTable& table, int r);
    // The rows of the grid, the header row included.
    int rowCount() const;
    QString cell(int col, int row) const;
    // The parts' rows as shown, six cells each.
    std::vector<QStringList> shownRows() const;
    int currentCol() const;
    int currentRow() const;
    // Whether `focus` is the grid or a cell's editor in it.
    bool holds(const QWidget* focus) const;
    // The grid shown and focused, repainted.
    void focus();
    // A cell made the current one without the selection handler (which
    // would fill it in from the kept value).
    void selectQuietly(int row, Column col);
    // Only the current row's pair shows (Drovin2), at the row's top.
    void placeRowButtons(const CompositionTable& table);
    // Whether a cell takes a typed key: columns C, S and b of a part typed
    // by hand, and there only digits, the decimal marks and editing keys.
    static bool takesKey(const CompositionTable& table, int col, int row, QChar key);

private:
    ui::TStringGrid* SgList;
    ui::TLabel *LblGridN, *LblGridC, *LblGridS, *LblGridb, *LblGridModel, *LblGridLength;
    std::array<ui::TSpeedButton*, kMaxParts> RowFind{}, RowClear{};
    bool modelColumns_;
    int rowButtonX_ = 179, rowClearX_ = 212, rowButtonH_ = 22;
    void fitHeadings();
    void drawCell(int col, int row, const QRect& rect, QPainter& canvas, const ui::TStringGrid::DrawState& state);
};

}  // namespace vrx::composition
