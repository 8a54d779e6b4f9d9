// The layout vocabulary: controls at the design's places with their names
// and tags.
#include "Layout.h"
#include "testing/VrxTestApp.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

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
    const Expected expected[] = {{b.reset, "BtnReset", 820010002, {696, 488, 150, 34}},
                                 {b.calculation, "BtnCalculation", 820010003, {852, 488, 150, 34}},
                                 {b.history, "BtnDispay", 820010007, {696, 538, 150, 34}},
                                 {b.mainMenu, "BtnMain", 820010008, {852, 538, 150, 34}}};
    for (const Expected& e : expected) {
        EXPECT_EQ(e.control->name(), e.name);
        EXPECT_EQ(e.control->tag(), e.tag);
        EXPECT_EQ(e.control->qwidget()->geometry(), e.bounds) << e.name;
        EXPECT_EQ(form.findComponent(e.name), e.control);
    }
    EXPECT_TRUE(b.calculation->tfont().bold);
    EXPECT_FALSE(b.reset->tfont().bold);
    EXPECT_EQ(b.version->name(), "labVersion");
    EXPECT_EQ(b.version->left(), 14);
    EXPECT_EQ(b.version->top(), 590);
}

}  // namespace
