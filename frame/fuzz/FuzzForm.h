#pragma once
// A calculator-like window for the frame's fuzz targets: one control of
// each kind that remembered inputs, history files and font layouts touch,
// with unit items behind the tagged inputs, in a QApplication of its own
// (offscreen).
#include "../tests/FormItemsForTests.h"
#include "persist/FormInfo.h"
#include "testing/FuzzSupport.h"
#include "testing/VrxTestApp.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vrx::fuzz {

struct FuzzForm {
    ui::TForm form;
    ui::TStringGrid* grid = nullptr;
    frame::testing::TestItemStore store;
    frame::testing::FormItemsScope scope{&store};

    FuzzForm() {
        form.setObjectName(QStringLiteral("frmFuzz"));
        auto* label = new ui::TLabel(&form, QStringLiteral("lblBore"));
        label->setTag(5);
        auto* bore = new ui::TRichEdit(&form, QStringLiteral("edtBore"));
        bore->setTag(5);
        new ui::TLabel(&form, QStringLiteral("lblWide"));
        new ui::TEdit(&form, QStringLiteral("edtName"));
        new ui::TCheckBox(&form, QStringLiteral("chkDry"));
        new ui::TRadioButton(&form, QStringLiteral("rbA"));
        auto* kind = new ui::TComboBox(&form, QStringLiteral("cmbKind"));
        kind->setStyle(ui::TComboBoxStyle::csDropDownList);
        kind->setItems({QStringLiteral("single"), QStringLiteral("double"), QStringLiteral("rotary")});
        auto* simple = new ui::TComboBox(&form, QStringLiteral("cmbSimple"));
        simple->setStyle(ui::TComboBoxStyle::csSimple);
        simple->setTag(6);
        grid = new ui::TStringGrid(&form, QStringLiteral("grdList"));
        grid->setColCount(2);
        grid->setRowCount(3);
        auto* pages = new ui::TPageControl(&form, QStringLiteral("pcMain"));
        new ui::TTabSheet(pages, QStringLiteral("tsInput"));
        new ui::TTabSheet(pages, QStringLiteral("tsResult"));
        auto* a = new ui::TSpeedButton(&form, QStringLiteral("sbtnA"));
        a->setGroupIndex(1);
        auto* b = new ui::TSpeedButton(&form, QStringLiteral("sbtnB"));
        b->setGroupIndex(1);
        new ui::TPanel(&form, QStringLiteral("pnlBack"));
        store.items[5].values = {1.5, 2, 10, 0.25};
        store.items[6].values = {7, 8, 9, 1};
    }

    // What any restore must leave: grids within their bounds.
    void checkBounds() const {
        READER_CHECK(grid->rowCount() >= 0 && grid->rowCount() <= frame::kMaxGridRows);
        READER_CHECK(grid->colCount() >= 0 && grid->colCount() <= frame::kMaxGridCols);
    }
};

// The application and the program folder, once per process.
inline void StartFrame() {
    vrx::testing::EnsureApplication();
    Folder();
}

}  // namespace vrx::fuzz
