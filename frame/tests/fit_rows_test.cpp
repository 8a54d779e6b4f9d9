// Grid rows grow for captions that break onto more lines, and a grid
// that cannot grow far enough scrolls.
#include "layout/DrawFunc.h"
#include "testkit/VrxTestApp.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Built before any widget so that a Qt application exists. Grid derives from it so that the base
// is made before the grid member.
struct App {
    App() { vrx::testing::EnsureApplication(); }
};

// fill makes two columns, 120 and 60 wide, and one 20-high row per caption. The grid is sized to
// three such rows, so three captions that fit leave it exactly full.
struct Grid : App {
    vrx::ui::TStringGrid grid{nullptr};
    void fill(const std::vector<QString>& captions) {
        grid.setColCount(2);
        grid.setFixedCols(0);
        grid.setFixedRows(0);
        grid.setDefaultRowHeight(20);
        grid.setColWidths(0, 120);
        grid.setColWidths(1, 60);
        grid.setRowCount(static_cast<int>(captions.size()));
        for (int r = 0; r < grid.rowCount(); ++r) {
            grid.setRowHeights(r, 20);
            grid.setCells(0, r, captions[static_cast<size_t>(r)]);
            grid.setCells(1, r, QStringLiteral("0.5"));
        }
        // Three rows of 20 plus the frame on both sides, for example 62 with a frame width of 1.
        grid.setHeight(3 * 20 + 2 * grid.frameWidth());
    }
};

// Meant to be too wide for the 120 caption column, so that it breaks onto at least two lines.
const QString kLong = QStringLiteral("Critical pressure ratio of the main piping b");

TEST(FitRowsToTexts, OnlyARowWhoseCaptionBreaksGrowsAndTheGridWithIt) {
    Grid g;
    g.fill({QStringLiteral("Sonic C"), kLong, QStringLiteral("Nozzle")});
    const int frame = 2 * g.grid.frameWidth();
    vrx::frame::FitRowsToTexts(g.grid, 400);
    EXPECT_EQ(g.grid.rowHeights(0), 20);
    EXPECT_GT(g.grid.rowHeights(1), 2 * QFontMetrics(g.grid.font()).height() - 1);
    EXPECT_EQ(g.grid.rowHeights(2), 20);
    // The two unbroken rows give 40, so a grown row of 34 and a frame of 2 would give 76.
    EXPECT_EQ(g.grid.height(), 40 + g.grid.rowHeights(1) + frame);
    EXPECT_EQ(g.grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// With room of only 70, the height stops at 70 and the scroll bar may appear. The columns together
// give up the bar's width so that nothing scrolls sideways. Only their sum is checked, not which
// column narrowed.
TEST(FitRowsToTexts, AGridThatWouldPassItsRoomScrollsAndGivesTheBarItsWidth) {
    Grid g;
    g.fill({kLong, kLong, kLong});
    const int widths = g.grid.colWidths(0) + g.grid.colWidths(1);
    vrx::frame::FitRowsToTexts(g.grid, 70);
    EXPECT_EQ(g.grid.height(), 70);
    EXPECT_EQ(g.grid.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const int bar = g.grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g.grid);
    EXPECT_EQ(g.grid.colWidths(0) + g.grid.colWidths(1), widths - bar);
}

// Captions that fit on one line leave every row and the grid's height as designed.
TEST(FitRowsToTexts, ACaptionThatFitsKeepsTheDesignsHeight) {
    Grid g;
    g.fill({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const int before = g.grid.height();
    vrx::frame::FitRowsToTexts(g.grid, 400);
    EXPECT_EQ(g.grid.height(), before);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.grid.rowHeights(r), 20);
}

}  // namespace
