/*
 * One pipe's block on the input page: a heading, the sonic conductance and critical-pressure-ratio
 * rows, Compose and Clear buttons, and a three-column grid of composed parts. The constructor lays
 * the block out at a given top and binds the buttons to the callbacks the caller passes in. After
 * that, showParts fills the grid, clearParts empties it back to its header and restoredParts reads
 * its parts out again. setGridHeader supplies the header captions and column widths, and
 * setAvailable enables or greys the compose button and the grid together.
 */
#include "CharacteristicPipeRow.h"

#include "layout/DrawFunc.h"
#include "layout/Layout.h"

namespace vrx::charact {

namespace {

using namespace frame::layout;

// Columns of the two number rows inside a pipe panel; BreakIntoLines also takes its caption width
// from them.
const RowColumns kPipeCols{8, 180, 286, 100};
// Height of a pipe block: a 24 pixel heading over a 164 pixel panel.
constexpr int kPipeHeight = 188;

}  // namespace

// Fills a header cell with the button face, draws black lines on its bottom and right edges only,
// and centres the caption on one line, cutting off text that does not fit.
void DrawPartsHeaderCell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p) {
    p.setFont(g.font());
    p.fillRect(rect, ui::ToQColor(ui::clBtnFace));
    p.setPen(Qt::black);
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, g.cells(col, row));
}

// pipe indexes the three-entry tables below, so it must be 0, 1 or 2. The name lambda appends
// "_A", "_B" or "_C" so each block's widget names are distinct.
PipeRow::PipeRow(QWidget* page, int pipe, int top, std::function<void()> compose, std::function<void()> clear) {
    static const char* const suffix[kPipes] = {"_A", "_B", "_C"};
    static const int sonicTags[kPipes] = {800410018, 800410023, 800410025};
    static const char* const headings[kPipes] = {" Main piping (A)", " Middle piping (B)", " End piping (C)"};
    auto name = [pipe](const char* base) { return (QByteArray(base) + suffix[pipe]); };
    heading_ = Heading(page, QByteArray("PlPart" + QByteArray::number(3 + pipe)).constData(), 800410003 + pipe,
                       Q(headings[pipe]), {12, top, 496, 24});
    QWidget* p = Panel(page, name("PnlPipe").constData(), {12, top + 24, 496, kPipeHeight - 24})->qwidget();
    const NumberRow c = AddNumberRow(p, kPipeCols, 6,
                                     {name("LblSonic").constData(), sonicTags[pipe], "Sonic cond.",
                                      name("EdtSonic").constData(), kSonicItem[pipe], name("BtnSonic").constData()});
    // Tagged with the sonic tag + 1. The row has no unit widget, which is why shown() gives it no
    // unit.
    const NumberRow b = AddNumberRow(p, kPipeCols, 34,
                                     {name("LblCrit").constData(), sonicTags[pipe] + 1, "Crit. press. ratio",
                                      name("EdtCrit").constData(), kCritItem[pipe]});
    sonicLabel_ = c.label, sonic_ = c.field, sonicUnit_ = c.unit;
    critLabel_ = b.label, crit_ = b.field;
    // Long captions break onto a second line within their column.
    for (ui::TLabel* l : {c.label, b.label})
        BreakIntoLines(l, {kPipeCols.label, l->top() - 6, kPipeCols.field - kPipeCols.label - 4, 28});
    // The buttons sit right of the rows at x 364, with tops aligned to the two rows.
    compose_ = Button(p, name("BtnSerch").constData(), 800410041, Q("Compose..."), 364, 5, 124);
    clear_ = Button(p, name("BtnClear").constData(), 800410042, Q("Clear"), 364, 33, 124);
    ui::TStringGrid* g = Grid(p, QByteArray("StringGrid" + QByteArray::number(pipe + 1)).constData(),
                              {6, 64, 484, kPipeHeight - 24 - 70}, 3, 1, 1, {50, 150, 280});
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->OnDrawCell = [g](ui::Component*, int col, int row, const QRect& rect, QPainter& painter,
                        ui::TStringGrid::DrawState s) {
        if (row == 0)
            DrawPartsHeaderCell(*g, col, row, rect, painter);
        else
            frame::DrawGridCell(*g, col, row, rect, painter, s, col == 1 ? Qt::AlignLeft : Qt::AlignRight);
    };
    grid_ = g;
    // The callbacks are moved into the click handlers; the block keeps no other copy of them.
    compose_->OnClick = [compose = std::move(compose)](ui::Component*) { compose(); };
    clear_->OnClick = [clear = std::move(clear)](ui::Component*) { clear(); };
}

QString PipeRow::sonicText() const { return sonic_->text(); }
QString PipeRow::critText() const { return crit_->text(); }

// The pipe's section for reports: its trimmed heading, the sonic row with its unit caption, and
// the critical-ratio row without a unit.
ShownSection PipeRow::shown() const {
    return {heading_->caption().trimmed(),
            {{sonicLabel_->caption(), sonic_->text(), sonicUnit_->caption()}, {critLabel_->caption(), crit_->text(), std::nullopt}}};
}

void PipeRow::setGridHeader(const PartsCaptions& captions, bool large) {
    grid_->setColWidths(0, 50);
    grid_->setColWidths(1, large ? 220 : 150);
    // A large header fixes the columns at 50, 220 and 110. Otherwise the length column takes what
    // the viewport leaves after 50 + 150; for example, a 480 pixel viewport gives it 280.
    grid_->setColWidths(2, large ? 110 : grid_->viewport()->width() - 50 - 150);
    grid_->setCells(0, 0, captions.number);
    grid_->setCells(1, 0, captions.model);
    // "(m)" is appended with no space, so a "Length" caption becomes "Length(m)".
    grid_->setCells(2, 0, captions.length + QStringLiteral("(m)"));
}

void PipeRow::showParts(const std::vector<CompositionRow>& rows) {
    // One row per part plus the header; an empty vector leaves only the header.
    grid_->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        // Parts are numbered from 1, which matches the grid rows after the header.
        grid_->setCells(0, r, QString::number(r));
        grid_->setCells(1, r, rows[static_cast<size_t>(r - 1)].model);
        grid_->setCells(2, r, rows[static_cast<size_t>(r - 1)].length);
    }
}

// Keeps only the header row, so restoredParts then returns no parts.
void PipeRow::clearParts() { grid_->setRowCount(1); }

std::vector<CompositionRow> PipeRow::restoredParts() const {
    std::vector<CompositionRow> rows;
    // A grid of composed parts numbers its first row.
    if (grid_->rowCount() > 1 && !grid_->cells(0, 1).isEmpty())
        for (int r = 1; r < grid_->rowCount(); ++r)
            rows.push_back({grid_->cells(1, r), grid_->cells(2, r)});
    return rows;
}

void PipeRow::setClearEnabled(bool enabled) { clear_->setEnabled(enabled); }

void PipeRow::setAvailable(bool available) {
    // The compose button and the grid are enabled together; an unavailable grid turns silver
    // instead of white.
    compose_->setEnabled(available);
    grid_->setEnabled(available);
    grid_->setColor(available ? ui::clWhite : ui::clSilver);
}

}  // namespace vrx::charact
