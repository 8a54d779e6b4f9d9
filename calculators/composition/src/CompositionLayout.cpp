// The composition window laid out from the design: the grid of parts and
// the picture in the white area, the current row below it, the pattern,
// the number of parts and the composed part in the right column; the
// panels wired to the window's steps.
#include "CompositionCaclForm.h"

#include "CompositionPrint.h"

#include "calc/QuietScope.h"
#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "locale/SystemSettings.h"

namespace vrx::composition {

namespace {

using namespace frame::layout;

}  // namespace

TCompositionCaclForm::TCompositionCaclForm(bool modelColumns, QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "CompositionCaclForm", false}, parent), modelColumns_(modelColumns) {
    findGlyph_ = SearchGlyph();
    clearGlyph_ = ClearGlyph();
    buildLayout();
    doCreate();
}

void TCompositionCaclForm::buildLayout() {
    lblSubTitle->setTag(800010005);
    lblSubTitle->setCaption(Q("Composition of Conductance"));

    // The white area: the parts and the picture of the pattern.
    QWidget* white = ShellPanel11->qwidget();
    parts_ = std::make_unique<PartsGrid>(white, modelColumns_);
    DBImage1 = new ui::TImage(white, QStringLiteral("DBImage1"));
    DBImage1->setBounds(10, 246, 500, 170);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    // The current row below the grid, the version under it.
    QWidget* row = ShellPanel12->qwidget();
    row_ = std::make_unique<RowPanel>(row, modelColumns_, findGlyph_, clearGlyph_);
    labVersion = Label(row, "labVersion", 0, QString(), 12, 176);
    labVersion->setFontColor(ui::clGray);

    buildEditPanel(pnlEdit->qwidget());
    wireControls();
    parts_->buildRowButtons(
        findGlyph_, clearGlyph_, [this](int n) { BtnFindClick(n); }, [this](int n) { BtnClearClick(n); });
}

// The right column: pattern, number of parts, the composed part and the
// buttons that hand the composition back.
void TCompositionCaclForm::buildEditPanel(QWidget* edit) {
    pattern_ = std::make_unique<PatternPanel>(edit);
    composed_ = std::make_unique<ComposedPart>(edit, 276);
    BtnOK = Button(edit, "BtnOK", 820010018, Q("OK"), 40, 396, 120, 30);
    BtnCancle = Button(edit, "BtnCancle", 820010019, Q("Cancel"), 180, 396, 120, 30);
    BtnOK->setVisible(false);
    BtnCancle->setVisible(false);
}

void TCompositionCaclForm::wireControls() {
    parts_->wire({.select = [this](int col, int row) { SgListSelectCell(col, row); },
                  .edited = [this](int col, int row, const QString& value) { SgListSetEditText(col, row, value); },
                  .key = [this](int col, int row, QChar& key) { SgListKeyPress(col, row, key); },
                  .left = [this] { SgListExit(); }});
    row_->wire({.choose = [this](bool sonic) { RbSonicClick(sonic); },
                .edited = [this](Column col) { FieldChange(col); },
                .keyTyped = [this] { gridTyping_ = false; },
                .find = [this] { BtnFindClick(table_.current()); },
                .clear = [this] { BtnClearClick(table_.current()); }});
    pattern_->wire([this] { RbPatternClick(); }, [this] { SpdNumberChange(); });

    sbtnCalc->OnClick = [this](ui::Component*) { calculate(); };
    calc().wirePageButtons({.reset = sbtnReset, .save = skbtnSave, .close = skbtnMain});
    skbtnDispay->OnClick = [this](ui::Component*) {
        frame::QuietScope quiet(quiet_);
        calc().openHistory();
    };
    skbtnPrint->OnClick = [this](ui::Component*) { ShowPrintDialog(*this); };
    BtnOK->OnClick = [this](ui::Component*) { BtnOKClick(); };
    BtnCancle->OnClick = [this](ui::Component*) {
        setModalResult(ui::mrCancel);
        close();
    };
}

CompositionReportData TCompositionCaclForm::shownReport() const {
    CompositionReportData d;
    d.calculatorName = lblSubTitle->caption();
    d.patternLine = pattern_->patternLine();
    d.numberLine = pattern_->numberLine();
    d.header = row_->reportHeader();
    d.rows = parts_->shownRows();
    d.results = composed_->reportLines();
    d.version = QStringLiteral("Version: ") + frame::Settings().versionText;
    return d;
}

QImage TCompositionCaclForm::patternPicture() const { return DBImage1->picture().toImage(); }

}  // namespace vrx::composition
