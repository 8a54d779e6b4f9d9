/*
 * Builds the parts grid, its hidden caption labels and one find/clear button pair per part, and
 * routes the grid's events to the window's handlers. Row 0 is the header, filled from the captions
 * by showHeader. Rows 1 to count mirror the table through show and showRow. The Model and Length
 * columns are sized and visible only with modelColumns; otherwise they keep zero widths and are
 * hidden. placeButtonsBeside sets the x positions and height that placeRowButtons later uses to
 * put the current row's pair next to its grid row.
 */
#include "PartsGrid.h"

#include "layout/Buttons.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"

#include <QSignalBlocker>

namespace vrx::composition {

using namespace frame::layout;

PartsGrid::PartsGrid(QWidget* parent, bool modelColumns) : modelColumns_(modelColumns) {
    LblGridN = HiddenCaption(parent, "LblGridN", 800140027, Q("No."));
    LblGridC = HiddenCaption(parent, "LblGridC", 800140025, Q("C"));
    LblGridS = HiddenCaption(parent, "LblGridS", 800140024, Q("S"));
    LblGridb = HiddenCaption(parent, "LblGridb", 800140026, Q("b"));
    LblGridModel = HiddenCaption(parent, "LblGridModel", 800140023, Q("Model"));
    LblGridLength = HiddenCaption(parent, "LblGridLength", 800140004, Q("Length"));
    // Both width sets come to four pixels less than their grid: 497 of 501 with the model columns,
    // and 484 of 488 without.
    if (modelColumns_)
        SgList = Grid(parent, "SgList", {10, 10, 501, 224}, kColumns, 3, 1, {26, 68, 72, 71, 181, 79});
    else
        SgList = Grid(parent, "SgList", {10, 10, 488, 224}, kColumns, 3, 1, {26, 100, 107, 251, 0, 0});
    SgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgList->setEditing(true);
    if (!modelColumns_) {
        // The Model and Length cells exist but are not shown.
        SgList->setColumnHidden(ColModel, true);
        SgList->setColumnHidden(ColLength, true);
    }
    // Every cell, the header included, is painted by drawCell.
    SgList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                ui::TStringGrid::DrawState s) { drawCell(col, row, rect, canvas, s); };
}

void PartsGrid::wire(const Handlers& h) {
    // Each lambda captures a copy of its std::function, so the Handlers passed in need not outlive
    // this call.
    SgList->OnSelectCell = [select = h.select](ui::Component*, int col, int row, bool&) { select(col, row); };
    SgList->OnSetEditText = [edited = h.edited](ui::Component*, int col, int row, const QString& value) {
        edited(col, row, value);
    };
    // The key handler gets the grid's current cell at the time of the key press.
    SgList->OnKeyPress = [key = h.key, grid = SgList](ui::Component*, QChar& k) { key(grid->col(), grid->row(), k); };
    SgList->OnExit = [left = h.left](ui::Component*) { left(); };
}

void PartsGrid::buildRowButtons(const QPixmap& findGlyph, const QPixmap& clearGlyph,
                                const std::function<void(int)>& find, const std::function<void(int)>& clear) {
    QWidget* panel = SgList->parentWidget();
    // The buttons are named F1/C1 onward, stored at index n-1, and pass the 1-based row number n
    // to their handler, matching the grid's row numbering.
    for (int n = 1; n <= kMaxParts; ++n) {
        ui::TSpeedButton* f = GlyphButton(panel, QStringLiteral("F%1").arg(n), findGlyph);
        ui::TSpeedButton* c = GlyphButton(panel, QStringLiteral("C%1").arg(n), clearGlyph);
        f->setVisible(false);
        c->setVisible(false);
        f->OnClick = [find, n](ui::Component*) { find(n); };
        c->OnClick = [clear, n](ui::Component*) { clear(n); };
        RowFind[static_cast<size_t>(n - 1)] = f;
        RowClear[static_cast<size_t>(n - 1)] = c;
    }
}

void PartsGrid::placeButtonsBeside(bool bigFont) {
    // Just right of the grid, at the row's top: 34 by 22, one pixel
    // overlapping (34 by 25 side by side with the large fonts).
    rowButtonX_ = SgList->QWidget::geometry().right() + 5;
    rowClearX_ = rowButtonX_ + (bigFont ? 34 : 33);
    rowButtonH_ = bigFont ? 25 : 22;
}

void PartsGrid::showHeader() {
    for (int c = 0; c < kColumns; ++c)
        SgList->setCells(c, 0, heading(static_cast<Column>(c)));
    fitHeadings();
}

void PartsGrid::fitHeadings() {
    // A heading wider than its column (the translations of "No." in the
    // Asian languages) widens the column; the widest column gives the room,
    // so that the grid keeps its width and every heading shows whole.
    const QFontMetrics metrics(SgList->font());
    // The width is taken from Model (181) in Drovin2 and from b (251) otherwise. Example: a "No."
    // heading 30 pixels wide needs 30+6-26 = 10 more, so No. becomes 36 and the giver loses 10.
    const int widest = modelColumns_ ? ColModel : ColB;
    for (int c = 0; c < kColumns; ++c) {
        // Hidden columns are skipped so that their zero widths are never grown.
        if (c == widest || SgList->isColumnHidden(c))
            continue;
        // The title cell's text starts 5 pixels in; a pixel of room on the right.
        const int short_ = metrics.horizontalAdvance(heading(static_cast<Column>(c))) + 6 - SgList->colWidths(c);
        if (short_ <= 0)
            continue;
        SgList->setColWidths(c, SgList->colWidths(c) + short_);
        SgList->setColWidths(widest, SgList->colWidths(widest) - short_);
    }
}

QString PartsGrid::heading(Column col) const {
    // The array is indexed by the Column value, so its order must follow the enum's order of
    // columns.
    const ui::TLabel* heads[] = {LblGridN, LblGridC, LblGridS, LblGridb, LblGridModel, LblGridLength};
    return heads[col]->caption();
}

void PartsGrid::show(const CompositionTable& table) {
    // One row is added for the header; table rows beyond count are not shown.
    SgList->setRowCount(table.count() + 1);
    for (int r = 1; r <= table.count(); ++r)
        showRow(table, r);
    SgList->viewport()->update();
}

void PartsGrid::showRow(const CompositionTable& table, int r) {
    // Rows outside 1 to rowCount-1 are ignored, so show must size the grid before rows are
    // written.
    if (r < 1 || r >= SgList->rowCount())
        return;
    const PartRow& row = table.row(r);
    for (int c = 0; c < kColumns; ++c)
        SgList->setCells(c, r, row.cells[static_cast<size_t>(c)]);
}

int PartsGrid::rowCount() const { return SgList->rowCount(); }

QString PartsGrid::cell(int col, int row) const { return SgList->cells(col, row); }

std::vector<QStringList> PartsGrid::shownRows() const {
    std::vector<QStringList> rows;
    // Starts at 1 to leave out the header row.
    for (int r = 1; r < SgList->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kColumns; ++c)
            cells << SgList->cells(c, r);
        rows.push_back(cells);
    }
    return rows;
}

int PartsGrid::currentCol() const { return SgList->col(); }

int PartsGrid::currentRow() const { return SgList->row(); }

// A null focus gives false.
bool PartsGrid::holds(const QWidget* focus) const { return focus && SgList->isAncestorOf(focus); }

void PartsGrid::focus() {
    ui::RevealAndFocus(SgList);
    SgList->viewport()->update();
}

void PartsGrid::selectQuietly(int row, Column col) {
    // The blocker silences the grid only until this function returns.
    const QSignalBlocker block(SgList);
    SgList->setCurrentCell(row, col);
}

void PartsGrid::placeRowButtons(const CompositionTable& table) {
    QWidget* panel = SgList->parentWidget();
    for (int n = 1; n <= kMaxParts; ++n) {
        ui::TSpeedButton* f = RowFind[static_cast<size_t>(n - 1)];
        ui::TSpeedButton* c = RowClear[static_cast<size_t>(n - 1)];
        // Shown only in Drovin2, and only for the current row when that row is one of the parts in
        // use.
        const bool shown = modelColumns_ && n == table.current() && n <= table.count();
        if (shown) {
            // The row's top in the viewport is mapped into the panel, since the buttons are the
            // panel's children; raise keeps them above the grid.
            const QPoint top = SgList->viewport()->mapTo(panel, QPoint(0, SgList->rowViewportPosition(n)));
            f->setBounds(rowButtonX_, top.y(), 34, rowButtonH_);
            c->setBounds(rowClearX_, top.y(), 34, rowButtonH_);
            f->raise();
            c->raise();
        }
        f->setVisible(shown);
        c->setVisible(shown);
    }
}

bool PartsGrid::takesKey(const CompositionTable& table, int col, int row, QChar key) {
    // The No., Model and Length columns never take typed keys.
    if (col != ColC && col != ColS && col != ColB)
        return false;
    // Locked rows and rows past count take nothing.
    if (row < 1 || row > table.count() || table.row(row).locked())
        return false;
    // Backspace, Enter, Escape, Delete, the decimal marks and the digits.
    const ushort k = key.unicode();
    return k == 8 || k == 13 || k == 27 || k == 127 || key == u',' || key == u'.' || (key >= u'0' && key <= u'9');
}

void PartsGrid::drawCell(int col, int row, const QRect& rect, QPainter& canvas,
                         const ui::TStringGrid::DrawState& state) {
    if (row == 0) {
        // The header row is drawn as title cells with centred text.
        frame::DrawGridTitleCell(*SgList, col, row, rect, canvas, state, Qt::AlignHCenter);
        return;
    }
    ui::TStringGrid::DrawState s = state;
    if (col == ColModel)
        s.selected = false;  // the model is not edited: never shown as the focused cell
    // Model text is left-aligned; the numbers are right-aligned.
    frame::DrawGridCell(*SgList, col, row, rect, canvas, s, col == ColModel ? Qt::AlignLeft : Qt::AlignRight);
}

}  // namespace vrx::composition
