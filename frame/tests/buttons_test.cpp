// Radio and glyph buttons: at their places, named and tagged, the glyphs
// drawn and the glyph buttons out of the tab order; the pick-up menu.
#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "testkit/VrxTestApp.h"
#include "ui/Form.h"

#include <QImage>
#include <tuple>
#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

// Pixels that are not transparent.
int Painted(const QPixmap& pm) {
    // The pixmap is turned into an image and every pixel whose alpha is above zero counts once, so
    // a transparent ground adds nothing; a 16 by 16 glyph gives 0 to 256.
    const QImage img = pm.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

TEST(ButtonsTest, ARadioButtonStandsOneFieldHighAtItsPlace) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    vrx::ui::TRadioButton* r = layout::Radio(&form, "RbC", 800130022, "Sonic conductance C", 12, 38, 130);
    EXPECT_EQ(r->name(), "RbC");
    EXPECT_EQ(r->tag(), 800130022);
    EXPECT_EQ(r->caption(), "Sonic conductance C");
    // The arguments 12, 38 and 130 give left, top and width; the height always comes from
    // kFieldHeight.
    EXPECT_EQ(r->qwidget()->geometry(), QRect(12, 38, 130, layout::kFieldHeight));
    EXPECT_EQ(form.findComponent("RbC"), r);
}

// A pair of radio buttons on a panel of its own is exclusive by itself.
TEST(ButtonsTest, ARadioPairStandsOnItsOwnPanelSideBySideOrOneAboveTheOther) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    // Geometries are checked relative to the pair's panel: in the 200 wide panel the first button
    // takes 96 from x 0, the second 100 from x 100, both 2 down.
    const auto [a, b] = layout::RadioPair(&form, "PnlA", {10, 10, 200, 24}, {"RbA", 11, "A"}, {"RbB", 12, "B"});
    const auto [c, d] = layout::RadioPair(&form, "PnlC", {10, 40, 200, 60}, {"RbC", 13, "C"}, {"RbD", 14, "D"}, true);
    EXPECT_EQ(a->qwidget()->geometry(), QRect(0, 2, 96, layout::kFieldHeight));
    EXPECT_EQ(b->qwidget()->geometry(), QRect(100, 2, 100, layout::kFieldHeight));
    // With the trailing true the second button goes one row lower, at 2 plus kRowHeight, and takes
    // the panel's whole width of 200.
    EXPECT_EQ(d->qwidget()->geometry(), QRect(0, 2 + layout::kRowHeight, 200, layout::kFieldHeight));
    EXPECT_EQ(std::make_tuple(a->tag(), b->caption(), d->name()), std::make_tuple(11, QString("B"), QString("RbD")));
    EXPECT_EQ(a->qwidget()->parentWidget()->objectName(), "PnlA");
    a->setChecked(true);
    c->setChecked(true);
    // Checking b unchecks a, since both sit on PnlA; c, on PnlC, stays checked, so the two pairs
    // never interfere.
    b->setChecked(true);
    EXPECT_FALSE(a->checked());
    EXPECT_TRUE(c->checked());
}

TEST(ButtonsTest, GlyphButtonsShowTheirPictureAndTakeNoTabStop) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    const QPixmap search = layout::SearchGlyph(), clear = layout::ClearGlyph();
    for (const QPixmap& glyph : {search, clear}) {
        EXPECT_EQ(glyph.size(), QSize(16, 16));
        // A picture, on a ground that stays transparent.
        EXPECT_GT(Painted(glyph), 20);
        // Fewer than half of the 256 pixels painted: at least half of the ground stays
        // transparent.
        EXPECT_LT(Painted(glyph), 16 * 16 / 2);
    }
    EXPECT_NE(search.toImage(), clear.toImage());
    // The cross at another size: the same picture, scaled.
    const QPixmap big = layout::ClearGlyph(20);
    EXPECT_EQ(big.size(), QSize(20, 20));
    EXPECT_GT(Painted(big), Painted(clear));
    // Pixel (10,10) is the middle of the 20 by 20 cross, where its strokes meet; (10,2) lies
    // between the arms near the top edge.
    EXPECT_GT(qAlpha(big.toImage().pixel(10, 10)), 0);  // where the strokes cross
    EXPECT_EQ(qAlpha(big.toImage().pixel(10, 2)), 0);
    vrx::ui::TSpeedButton* b = layout::GlyphButton(&form, "BtnSerch_C", search);
    EXPECT_EQ(b->name(), "BtnSerch_C");
    // NoFocus is what keeps the button out of the tab order.
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(b->icon().isNull());
}

TEST(ButtonsTest, ThePickUpMenuOffersTheCompositionAlone) {
    vrx::testing::EnsureApplication();
    vrx::ui::TForm form;
    const layout::PickUpMenu m = layout::ConductancePickUpMenu(&form);
    EXPECT_EQ(m.menu->name(), "PopupMenu1");
    EXPECT_EQ(m.menu->tag(), 800010008);
    EXPECT_EQ(m.search->name(), "ConductanceSearch1");
    // The menu and its search item share tag 800010008; the composition item has its own.
    EXPECT_EQ(m.search->tag(), 800010008);
    EXPECT_EQ(m.composition->name(), "CompositionofConductance1");
    EXPECT_EQ(m.composition->tag(), 800010005);
    EXPECT_EQ(m.composition->caption(), "Composition of Conductance");
    // Only the composition item is offered: the search item exists but stays hidden.
    EXPECT_FALSE(m.search->isVisible());
    EXPECT_TRUE(m.composition->isVisible());
}

}  // namespace
