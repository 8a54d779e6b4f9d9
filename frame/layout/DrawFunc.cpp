#include "DrawFunc.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace vrx::frame {

namespace {

Qt::Alignment horizontal(Qt::Alignment flags) { return flags & Qt::AlignHorizontal_Mask; }

// The cell's text centred vertically in `box`, broken between words where
// one line is too long for the cell (rows fitted by FitRowsToTexts).
void drawText(ui::TStringGrid& grid, int col, int row, const QRect& box, QPainter& canvas, Qt::Alignment flags) {
    canvas.drawText(box, int(horizontal(flags) | Qt::AlignVCenter | Qt::TextWordWrap), grid.cells(col, row));
}

// The text's margins in a cell: the painters' insets and a pixel spare.
constexpr int kTextMargins = 8;
constexpr int kLineSpacing = 4;

// The widest word of a text: what a cell breaking between words needs.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The width the grid shows its columns in, also while it is hidden (its
// viewport's own size lags then): inside its frame, less a vertical
// scroll bar that shows or will show.
int ShownWidth(ui::TStringGrid& grid) {
    int rows = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows += grid.rowHeights(r);
    const int inside = grid.height() - 2 * grid.frameWidth();
    const Qt::ScrollBarPolicy policy = grid.verticalScrollBarPolicy();
    const bool bar = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && rows > inside);
    return grid.width() - 2 * grid.frameWidth() -
           (bar ? grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid) : 0);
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

void FitColumnsToTexts(ui::TStringGrid& grid, std::initializer_list<FittedColumn> fitted, int rest) {
    const QFontMetrics metrics(grid.font());
    int taken = 0;
    for (const FittedColumn& f : fitted) {
        int width = f.least;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.columnSpan(row, f.col) <= 1)
                width = std::max(width, metrics.horizontalAdvance(grid.cells(f.col, row)) + kTextMargins);
        grid.setColWidths(f.col, width);
        taken += width;
    }
    grid.setColWidths(rest, ShownWidth(grid) - taken);
}

void FitNameValueUnitColumns(ui::TStringGrid& grid) {
    FitColumnsToTexts(grid, {{1, 0}, {2, 0}}, 0);
    // A name breaks between its words but never within one: the values
    // give way (breaking between their own words) before a name is cut.
    const QFontMetrics metrics(grid.font());
    int valueWord = 0, nameWord = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.columnSpan(row, 0) > 1)
            continue;
        valueWord = std::max(valueWord, WidestWord(metrics, grid.cells(1, row)) + kTextMargins);
        nameWord = std::max(nameWord, WidestWord(metrics, grid.cells(0, row)) + kTextMargins);
    }
    // What the names are left, reckoned here: a width below zero leaves
    // the column as it was before (from an earlier, shorter value).
    const int room = ShownWidth(grid);
    if (room - grid.colWidths(1) - grid.colWidths(2) >= nameWord)
        return;
    grid.setColWidths(0, nameWord);
    grid.setColWidths(1, std::max(valueWord, room - grid.colWidths(2) - nameWord));
}

void FitColumnsInView(ui::TStringGrid& grid, const std::vector<int>& design, int margins) {
    const QFontMetrics metrics(grid.font());
    const int columns = std::min(grid.colCount(), static_cast<int>(design.size()));
    std::vector<int> need(static_cast<size_t>(columns)), width(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const size_t i = static_cast<size_t>(c);
        int widest = -1;
        for (int r = 0; r < grid.rowCount(); ++r)
            if (const QString text = grid.cells(c, r).trimmed(); !text.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(text));
        // A column without texts (marks, pictures) keeps its design width.
        need[i] = design[i] == 0 ? 0 : widest < 0 ? design[i] : widest + margins;
        width[i] = std::max(design[i], need[i]);
    }
    // Past the room, the columns wider than their texts give their spare
    // width back, each in proportion to its spare.
    int over = std::accumulate(width.begin(), width.end(), 0) - ShownWidth(grid);
    int spare = 0;
    for (int c = 0; c < columns; ++c)
        spare += width[static_cast<size_t>(c)] - need[static_cast<size_t>(c)];
    if (over > 0 && spare > 0) {
        const int given = std::min(over, spare);
        int left = given;
        for (int c = 0; c < columns && left > 0; ++c) {
            const size_t i = static_cast<size_t>(c);
            const int own = width[i] - need[i];
            const int back = std::min({own, left, (given * own + spare - 1) / spare});
            width[i] -= back;
            left -= back;
        }
    }
    for (int c = 0; c < columns; ++c)
        grid.setColWidths(c, width[static_cast<size_t>(c)]);
}

void FitRowsToTexts(ui::TStringGrid& grid, int maxHeight) {
    const QFontMetrics metrics(grid.font());
    int total = 0;
    auto fitRows = [&] {
        total = 0;
        for (int row = 0; row < grid.rowCount(); ++row) {
            int height = grid.defaultRowHeight();
            for (int col = 0; col < grid.colCount(); col += std::max(1, grid.columnSpan(row, col))) {
                int width = 0;
                for (int c = col; c < col + std::max(1, grid.columnSpan(row, col)); ++c)
                    width += grid.colWidths(c);
                const QString text = grid.cells(col, row);
                const QRect box(0, 0, std::max(1, width - kTextMargins), 10000);
                // One line keeps the design's row height.
                if (metrics.horizontalAdvance(text) > box.width())
                    height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, text).height() + kLineSpacing);
            }
            grid.setRowHeights(row, height);
            total += height;
        }
    };
    fitRows();
    // The viewport's own size lags while the grid is hidden.
    const int frame = 2 * grid.frameWidth() + (grid.horizontalHeader()->isHidden() ? 0 : grid.horizontalHeader()->height());
    if (total + frame <= maxHeight) {
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setHeight(std::max(grid.height(), total + frame));
        return;
    }
    // Too tall even for the room below: the grid scrolls, and its widest
    // column gives the scroll bar its width.
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    int widest = 0;
    for (int c = 1; c < grid.colCount(); ++c)
        if (grid.colWidths(c) > grid.colWidths(widest))
            widest = c;
    grid.setColWidths(widest, grid.colWidths(widest) - bar);
    fitRows();
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setHeight(maxHeight);
}

}  // namespace vrx::frame
