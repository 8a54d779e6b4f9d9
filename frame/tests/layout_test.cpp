// The layout vocabulary: controls at the design's places with their names
// and tags.
#include "layout/Layout.h"
#include "testkit/VrxTestApp.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

// Each of the four buttons is checked by name, tag, rectangle and lookup through the form. A
// button that is misnamed or misplaced fails with its name in the message.
TEST(LayoutTest, AnInputPageGetsItsFourButtonsAndVersionLabelAtTheDesignsPlaces) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    const layout::InputPageButtons b = layout::AddInputPageButtons(&form);
    struct Expected {
        vrx::ui::Control* control;
        const char* name;
        int tag;
        QRect bounds;
    };
    // The two columns sit at left 696 and 852, which is 156 apart for 150-wide buttons. The two
    // rows sit at top 488 and 538, and every button is 150 by 34.
    const Expected expected[] = {{b.reset, "BtnReset", 820010002, {696, 488, 150, 34}},
                                 {b.calculation, "BtnCalculation", 820010003, {852, 488, 150, 34}},
                                 {b.history, "BtnDispay", 820010007, {696, 538, 150, 34}},
                                 {b.mainMenu, "BtnMain", 820010008, {852, 538, 150, 34}}};
    for (const Expected& e : expected) {
        EXPECT_EQ(e.control->name(), e.name);
        EXPECT_EQ(e.control->tag(), e.tag);
        EXPECT_EQ(e.control->qwidget()->geometry(), e.bounds) << e.name;
        // findComponent must return this same pointer, which proves the button is registered on
        // the form under that name and not only given it.
        EXPECT_EQ(form.findComponent(e.name), e.control);
    }
    // Only the calculation button is expected bold; the reset button stands for the plain ones.
    EXPECT_TRUE(b.calculation->tfont().bold);
    EXPECT_FALSE(b.reset->tfont().bold);
    EXPECT_EQ(b.version->name(), "labVersion");
    EXPECT_EQ(b.version->left(), 14);
    EXPECT_EQ(b.version->top(), 590);
}

TEST(LayoutTest, AResultPageGetsItsButtonRowUnderTheWindowsNames) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    // Only the history button gets its name from the caller here; the other four keep the names
    // the row below lists.
    layout::ResultPageButtonNames names;
    names.history = "SkinButton1";
    const layout::ResultPageButtons b = layout::AddResultPageButtons(&form, names);
    const std::pair<TSkinButton*, const char*> row[] = {
        {b.back, "BtnReturn"}, {b.print, "BtnPrint"}, {b.save, "BtnSave"}, {b.history, "SkinButton1"}, {b.mainMenu, "BtnMain2"}};
    const int tags[] = {820010009, 820010005, 820010006, 820010007, 820010008};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row[i].first->name(), row[i].second);
        EXPECT_EQ(row[i].first->tag(), tags[i]);
        // Buttons step 140 to the right from 312 and are 128 wide, leaving 12 between them: index
        // 0 sits at 312 and index 4 at 872, all at top 590.
        EXPECT_EQ(row[i].first->qwidget()->geometry(), QRect(312 + 140 * i, 590, 128, 34));
    }
}

TEST(LayoutTest, PicturesDisplayGridsAndTheFocusPark) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    vrx::ui::TImage* img = layout::PictureBox(&form, "Image1", {1, 2, 30, 40});
    EXPECT_EQ(img->geometry(), QRect(1, 2, 30, 40));
    EXPECT_EQ(img->name(), "Image1");

    // After the rectangle come the column count, row count, fixed rows and the leading column
    // widths, as the checks below read them back.
    vrx::ui::TStringGrid* g = layout::DisplayGrid(&form, "Grid", {0, 0, 300, 100}, 3, 4, 1, {50, 60});
    EXPECT_EQ(std::make_tuple(g->colCount(), g->rowCount(), g->fixedRows()), std::make_tuple(3, 4, 1));
    EXPECT_EQ(std::make_tuple(g->colWidths(0), g->colWidths(1)), std::make_tuple(50, 60));
    // A display grid allows no selection, takes no focus and has no vertical scroll bar and no
    // frame.
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(g->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(g->frameShape(), QFrame::NoFrame);

    QWidget* park = layout::FocusPark(&form);
    EXPECT_EQ(park->objectName(), "FocusPark");
    EXPECT_EQ(park->focusPolicy(), Qt::StrongFocus);
    // The park takes strong focus, yet its rectangle does not meet the form's area from 0,0, so it
    // sits outside what the window shows.
    EXPECT_FALSE(QRect(0, 0, form.width(), form.height()).intersects(park->geometry()));
}

}  // namespace
