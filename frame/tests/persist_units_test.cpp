// The remembered inputs read and write the unit controller's items: the
// value, default and limits in the current unit, and the current unit.
#include "persist/FormInfo.h"
#include "FrameTestSupport.h"
#include "units/UnitControl.h"
#include "testhost/UnitItemsAccess.h"
#include "os/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

class PersistUnitsTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        vrx::os::SetDecimalSeparator(u'.');
        UnitItemsAccess::items(units).assign(7, TMyItem{});
        TMyItem& i = UnitItemsAccess::items(units)[5];
        i.ItemNo = 5;
        i.CurValue = 2.5;
        i.CurDef = 3;
        i.CurMax = 40;
        i.CurMin = 0.5;
        i.CurUnit = 2;
    }
    // The window's controller, as a calculator window binds it.
    TUnitControl units{nullptr, nullptr};
    UnitItemsStore store{units};
    TMyItem& item(int i) { return UnitItemsAccess::items(units)[static_cast<size_t>(i)]; }
};

TEST_F(PersistUnitsTest, InputsAreTheItemsInTheirCurrentUnit) {
    TForm form;
    form.setObjectName("frmUnits");
    SetFormItems(form, &store);
    auto* label = new TLabel(&form, "lblFlow");
    label->setTag(5);
    label->setCaption("L/min");
    auto* edit = new TRichEdit(&form, "reFlow");
    edit->setTag(5);
    edit->setText("2.5");
    auto* plain = new TRichEdit(&form, "reNote");
    plain->setTag(6);  // an empty entry of the array: saved by its text
    plain->setText("7");
    SaveFormInfo(form, "");
    const QString text = QString::fromUtf8(read("FormInfo.ini"));
    EXPECT_TRUE(text.contains("lblFlow.UnitItem=2\r\n"));
    EXPECT_TRUE(text.contains("reFlow.Text=2.5\r\nreFlow.defnum=3\r\nreFlow.InputMax=40\r\nreFlow.InputMin=0.5\r\n"));
    EXPECT_TRUE(text.contains("reNote.Text=7\r\n"));

    item(5).CurValue = 0;
    item(5).CurUnit = 0;
    item(5).CurMax = 30;
    ASSERT_TRUE(LoadFormInfo(form));
    EXPECT_DOUBLE_EQ(item(5).CurValue, 2.5);
    EXPECT_DOUBLE_EQ(item(5).CurMax, 30);  // the item's own limit, never the file's
    EXPECT_EQ(item(5).CurUnit, 2);
    EXPECT_EQ(item(5).UnitName, "L/min");
    EXPECT_EQ(edit->text(), "2.5");

    // A text left as no number is saved and restored as it stands; the
    // item keeps its value.
    edit->setText("2.5x");
    SaveFormInfo(form, "");
    EXPECT_TRUE(QString::fromUtf8(read("FormInfo.ini")).contains("reFlow.Text=2.5x\r\n"));
    edit->setText("");
    ASSERT_TRUE(LoadFormInfo(form));
    EXPECT_EQ(edit->text(), "2.5x");
    EXPECT_DOUBLE_EQ(item(5).CurValue, 2.5);

    DisableInputControl(edit);
    EXPECT_FALSE(item(5).Active);
    EnableInputControl(edit);
    EXPECT_TRUE(item(5).Active);
}

}  // namespace
