// Grid columns and drop-down lists sized to their texts: every column of
// a grid in view while the texts leave room, a caption word never cut in a
// name-value-unit grid, every entry of a list whole once chosen.
#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "testkit/VrxTestApp.h"

#include <QStyleOptionComboBox>
#include <gtest/gtest.h>
#include <numeric>

namespace {

struct App {
    App() { vrx::testing::EnsureApplication(); }
};

int Width(const QString& text, const QWidget& w) { return QFontMetrics(w.font()).horizontalAdvance(text); }

struct Grid : App {
    vrx::ui::TStringGrid grid{nullptr};
    explicit Grid(int cols, int width) {
        grid.setColCount(cols);
        grid.setFixedCols(0);
        grid.setFixedRows(0);
        grid.setRowCount(2);
        grid.setDefaultRowHeight(20);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        grid.resize(width + 2 * grid.frameWidth(), 2 * 20 + 2 * grid.frameWidth());
    }
    int total() const {
        int sum = 0;
        for (int c = 0; c < grid.colCount(); ++c)
            sum += grid.colWidths(c);
        return sum;
    }
};

// The columns pass the grid by their design: those wider than their texts
// give way, each text keeps the width it needs, and nothing scrolls.
TEST(FitColumnsInView, ColumnsWiderThanTheirTextsGiveWayToALongOne) {
    Grid g(4, 300);
    const QString name = QStringLiteral("Vereinigte Staaten (US-Dollar)");
    g.grid.setCells(0, 0, QStringLiteral("No."));
    g.grid.setCells(1, 0, name);
    g.grid.setCells(2, 0, QStringLiteral("$"));
    g.grid.setCells(3, 1, QStringLiteral("1000"));
    vrx::frame::FitColumnsInView(g.grid, {60, 120, 100, 90}, 10);
    EXPECT_EQ(g.total(), 300);
    EXPECT_GE(g.grid.colWidths(1), Width(name, g.grid) + 10);
    EXPECT_GE(g.grid.colWidths(0), Width(QStringLiteral("No."), g.grid) + 10);
    EXPECT_GE(g.grid.colWidths(2), Width(QStringLiteral("$"), g.grid) + 10);
    EXPECT_GE(g.grid.colWidths(3), Width(QStringLiteral("1000"), g.grid) + 10);
}

// Room to spare: the design stands; a hidden column stays hidden and a
// column without texts keeps its width.
TEST(FitColumnsInView, WithRoomToSpareTheDesignStands) {
    Grid g(4, 400);
    g.grid.setCells(1, 0, QStringLiteral("Euro"));
    g.grid.setCells(3, 0, QStringLiteral("17"));
    vrx::frame::FitColumnsInView(g.grid, {33, 120, 100, 0}, 10);
    EXPECT_EQ(g.grid.colWidths(0), 33);
    EXPECT_EQ(g.grid.colWidths(1), 120);
    EXPECT_EQ(g.grid.colWidths(2), 100);
    EXPECT_EQ(g.grid.colWidths(3), 0);
}

// A long value (a type of several words) and a caption of one long word:
// the caption keeps its word whole, the value breaks between its words.
TEST(FitNameValueUnitColumns, ACaptionWordIsNeverCutTheValueBreaksInstead) {
    Grid g(3, 360);
    g.grid.show();
    const QString word = QStringLiteral("Umgebungstemperatur");
    const QString type = QStringLiteral("Einfachwirkend, in Ruhe geschlossen, mit Federruckstellung");
    g.grid.setCells(0, 0, word);
    g.grid.setCells(1, 0, QStringLiteral("20"));
    g.grid.setCells(2, 0, QStringLiteral("°C"));
    g.grid.setCells(0, 1, QStringLiteral("Typ"));
    g.grid.setCells(1, 1, type);
    vrx::frame::FitNameValueUnitColumns(g.grid);
    EXPECT_GE(g.grid.colWidths(0), Width(word, g.grid) + 8);
    EXPECT_EQ(g.total(), g.grid.viewport()->width());
    EXPECT_LT(g.grid.colWidths(1), Width(type, g.grid));
    EXPECT_GE(g.grid.colWidths(1), Width(QStringLiteral("Federruckstellung"), g.grid) + 8);
    EXPECT_EQ(g.grid.colWidths(2), Width(QStringLiteral("°C"), g.grid) + 8);
}

// The same grid shown again with a value longer than the room: the names'
// column, wide from the short values before, gives way too (the values
// still break), and no column passes the grid's edge.
TEST(FitNameValueUnitColumns, ALongValueShownAfterShortOnesStillBreaks) {
    Grid g(3, 360);
    g.grid.show();
    const QString word = QStringLiteral("Umgebungstemperatur");
    g.grid.setCells(0, 0, word);
    g.grid.setCells(1, 0, QStringLiteral("20"));
    g.grid.setCells(2, 0, QStringLiteral("°C"));
    g.grid.setCells(0, 1, QStringLiteral("Typ"));
    g.grid.setCells(1, 1, QStringLiteral("Wirkend"));
    vrx::frame::FitNameValueUnitColumns(g.grid);
    ASSERT_GT(g.grid.colWidths(0), Width(word, g.grid) + 8);
    const QString type = QStringLiteral("Einfachwirkend, in Ruhe geschlossen, mit Federruckstellung");
    g.grid.setCells(1, 1, type);
    vrx::frame::FitNameValueUnitColumns(g.grid);
    EXPECT_EQ(g.total(), g.grid.viewport()->width());
    EXPECT_GE(g.grid.colWidths(0), Width(word, g.grid) + 8);
    EXPECT_LT(g.grid.colWidths(1), Width(type, g.grid));
    EXPECT_GE(g.grid.colWidths(1), Width(QStringLiteral("Federruckstellung"), g.grid) + 8);
}

// The names that fit on one line with the values beside them: as before,
// the values and units as wide as their texts, the names the rest.
TEST(FitNameValueUnitColumns, NamesThatFitTakeTheRest) {
    Grid g(3, 300);
    g.grid.show();
    g.grid.setCells(0, 0, QStringLiteral("Ambient temperature"));
    g.grid.setCells(1, 0, QStringLiteral("20"));
    g.grid.setCells(2, 0, QStringLiteral("°C"));
    vrx::frame::FitNameValueUnitColumns(g.grid);
    EXPECT_EQ(g.grid.colWidths(1), Width(QStringLiteral("20"), g.grid) + 8);
    EXPECT_EQ(g.grid.colWidths(2), Width(QStringLiteral("°C"), g.grid) + 8);
    EXPECT_EQ(g.total(), g.grid.viewport()->width());
}

// A list grows for its longest entry, within the room given, and never
// narrows.
TEST(FitListToEntries, AListGrowsForItsLongestEntryWithinItsRoom) {
    App app;
    QWidget parent;
    parent.resize(600, 100);
    auto* list = vrx::frame::layout::List(&parent, "CmbType", 10, 10, 120);
    list->setItems({QStringLiteral("Doppeltwirkend"), QStringLiteral("Einfachwirkend, in Ruhe geschlossen")});
    vrx::frame::layout::FitListToEntries(list, 590);
    QStyleOptionComboBox o;
    o.initFrom(list);
    o.frame = list->hasFrame();
    const QRect room = list->QComboBox::style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list);
    EXPECT_GE(room.width(), Width(QStringLiteral("Einfachwirkend, in Ruhe geschlossen"), *list));
    EXPECT_LE(list->x() + list->width(), 590);

    auto* narrow = vrx::frame::layout::List(&parent, "CmbShort", 10, 40, 200);
    narrow->setItems({QStringLiteral("A"), QStringLiteral("B")});
    vrx::frame::layout::FitListToEntries(narrow, 590);
    EXPECT_EQ(narrow->width(), 200);
    vrx::frame::layout::FitListToEntries(list, 100);  // less room than it has: it keeps its width
    EXPECT_GE(list->width(), 120);
}

// Too little room to its right: the list moves left as far as it must,
// never past the left bound; room to spare leaves it where it was.
TEST(FitListToEntries, AListShortOfRoomMovesLeftWithinItsBound) {
    App app;
    QWidget parent;
    parent.resize(600, 100);
    const QString entry = QStringLiteral("Einfachwirkend, in Ruhe geschlossen");
    auto* list = vrx::frame::layout::List(&parent, "CmbType", 300, 10, 120);
    list->setItems({entry});
    const int frame = list->width() - [&] {
        QStyleOptionComboBox o;
        o.initFrom(list);
        o.frame = list->hasFrame();
        return list->QComboBox::style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list).width();
    }();
    const int needed = Width(entry, *list) + frame;
    const int right = 300 + needed - 20;
    vrx::frame::layout::FitListToEntries(list, right, 250);
    EXPECT_LE(list->x(), 280);
    EXPECT_GT(list->x(), 250);
    EXPECT_EQ(list->x() + list->width(), right);

    auto* far = vrx::frame::layout::List(&parent, "CmbFar", 300, 40, 120);
    far->setItems({entry});
    vrx::frame::layout::FitListToEntries(far, right, 290);
    EXPECT_EQ(far->x(), 290);
    EXPECT_EQ(far->x() + far->width(), right);

    auto* roomy = vrx::frame::layout::List(&parent, "CmbRoomy", 300, 70, 120);
    roomy->setItems({entry});
    vrx::frame::layout::FitListToEntries(roomy, 590, 10);
    EXPECT_EQ(roomy->x(), 300);
}

}  // namespace
