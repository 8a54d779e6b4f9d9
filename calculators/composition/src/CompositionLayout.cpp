// The composition window laid out from the design: the grid of parts and
// the picture in the white area, the current row below it, the pattern,
// the number of parts and the composed part in the right column.
#include "CompositionCaclForm.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"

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

    buildRowPanel(ShellPanel12->qwidget());
    buildEditPanel(pnlEdit->qwidget());
    wireGrid();
    wireControls();
    parts_->buildRowButtons(
        findGlyph_, clearGlyph_, [this](int n) { BtnFindClick(n); }, [this](int n) { BtnClearClick(n); });
}

// The current row below the grid.
void TCompositionCaclForm::buildRowPanel(QWidget* row) {
    LblNo = Label(row, "LblNo", 800140027, Q("No."), 12, 10);
    LblCurNum = Label(row, "LblCurNum", 0, Q("1"), 52, 10);
    LblSonic = Label(row, "LblSonic", 0, QString(), 84, 10);
    for (ui::TLabel* l : {LblNo, LblCurNum, LblSonic})
        l->setFontStyle(true, false, false);
    RbSonicCond = Radio(row, "RbSonicCond", 800140002, Q("Sonic cond."), 12, 38, 194);
    EdtSonicCond = NumberField(row, "EdtSonicCond", item::C, 210, 38, 110);
    BtnSonicCond = Label(row, "BtnSonicCond", item::C, Q("dm3/(s.bar)"), 326, 41);
    RbEffeArea = Radio(row, "RbEffeArea", 800140001, Q("Effective area"), 12, 66, 194);
    EdtEffeArea = NumberField(row, "EdtEffeArea", item::S, 210, 66, 110);
    BtnEffeArea = Label(row, "BtnEffeArea", item::S, Q("mm2"), 326, 69);
    LblCritPress = Label(row, "LblCritPress", 800140003, Q("Critical pressure ratio b"), 30, 97);
    EdtCritPress = NumberField(row, "EdtCritPress", item::B, 210, 94, 110);
    // Long translations break onto a second line left of the field.
    BreakIntoLines(LblCritPress, {30, 90, 176, 28});

    LblModel = Label(row, "LblModel", 800140023, Q("Model"), 420, 41);
    EdtModel = new ui::TEdit(row, QStringLiteral("EdtModel"));
    EdtModel->setBounds(494, 38, 140, kFieldHeight);
    EdtModel->setReadOnly(true);
    LblLength = Label(row, "LblLength", 800140004, Q("Length"), 420, 69);
    EdtLength = NumberField(row, "EdtLength", item::Length, 494, 66, 100);
    EdtLength->setReadOnly(true);
    BtnLength = Label(row, "BtnLength", item::Length, Q("m"), 600, 69);
    BtnFind = GlyphButton(row, QStringLiteral("BtnFind"), findGlyph_);
    BtnFind->setBounds(494, 94, 34, 22);
    BtnClear = GlyphButton(row, QStringLiteral("BtnClear"), clearGlyph_);
    BtnClear->setBounds(532, 94, 34, 22);
    for (ui::Control* c : std::initializer_list<ui::Control*>{LblModel, EdtModel, LblLength, EdtLength, BtnLength,
                                                               BtnFind, BtnClear})
        c->setVisible(modelColumns_);
    labVersion = Label(row, "labVersion", 0, QString(), 12, 176);
    labVersion->setFontColor(ui::clGray);
}

// The right column: pattern, number of parts, the composed part.
void TCompositionCaclForm::buildEditPanel(QWidget* edit) {
    LbLPattern = Label(edit, "LbLPattern", 800140010, Q("Pattern"), 12, 32);
    LbLPattern->setFontStyle(true, false, false);
    QWidget* patterns = Panel(edit, "PnlPattern", {12, 52, 160, 56}, colour::EditPanel, ui::TBevelCut::bvNone)->qwidget();
    RbSeries = Radio(patterns, "RbSeries", 800140011, Q("Series"), 4, 4, 152);
    RbParallel = Radio(patterns, "RbParallel", 800140012, Q("Parallel"), 4, 30, 152);
    LblNumber = Label(edit, "LblNumber", 800140016, Q("Number"), 12, 124);
    LblNumber->setFontStyle(true, false, false);
    SpdNumber = new ui::TSpinEdit(edit, QStringLiteral("SpdNumber"));
    SpdNumber->setBounds(16, 146, 70, 24);
    SpdNumber->setMinValue(1);
    SpdNumber->setMaxValue(kMaxParts);
    SpdNumber->setValue(2);
    SpdNumber->setTypable(false);

    composed_ = std::make_unique<ComposedPart>(edit, 276);
    BtnOK = Button(edit, "BtnOK", 820010018, Q("OK"), 40, 396, 120, 30);
    BtnCancle = Button(edit, "BtnCancle", 820010019, Q("Cancel"), 180, 396, 120, 30);
    BtnOK->setVisible(false);
    BtnCancle->setVisible(false);
}

void TCompositionCaclForm::wireGrid() {
    ui::TStringGrid* grid = parts_->SgList;
    grid->OnSelectCell = [this](ui::Component*, int col, int row, bool&) { SgListSelectCell(col, row); };
    grid->OnSetEditText = [this](ui::Component*, int col, int row, const QString& value) {
        SgListSetEditText(col, row, value);
    };
    grid->OnKeyPress = [this, grid](ui::Component*, QChar& key) { SgListKeyPress(grid->col(), grid->row(), key); };
    grid->OnExit = [this](ui::Component*) { SgListExit(); };
}

void TCompositionCaclForm::wireControls() {
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    calc().wirePageButtons({.reset = sbtnReset, .save = skbtnSave, .close = skbtnMain});
    skbtnDispay->OnClick = [this](ui::Component*) { skbtnDispayClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    RbSeries->OnClick = [this](ui::Component*) { RbPatternClick(); };
    RbParallel->OnClick = [this](ui::Component*) { RbPatternClick(); };
    SpdNumber->OnChange = [this](ui::Component*) { SpdNumberChange(); };
    RbSonicCond->OnClick = [this](ui::Component*) { RbSonicClick(true); };
    RbEffeArea->OnClick = [this](ui::Component*) { RbSonicClick(false); };
    EdtSonicCond->OnChange = [this](ui::Component*) { FieldChange(ColC); };
    EdtEffeArea->OnChange = [this](ui::Component*) { FieldChange(ColS); };
    EdtCritPress->OnChange = [this](ui::Component*) { FieldChange(ColB); };
    for (ui::TRichEdit* e : {EdtSonicCond, EdtEffeArea, EdtCritPress})
        e->OnKeyPress = [this](ui::Component*, QChar&) { gridTyping_ = false; };
    BtnFind->OnClick = [this](ui::Component*) { BtnFindClick(table_.current()); };
    BtnClear->OnClick = [this](ui::Component*) { BtnClearClick(table_.current()); };
    BtnOK->OnClick = [this](ui::Component*) { BtnOKClick(); };
    BtnCancle->OnClick = [this](ui::Component*) {
        setModalResult(ui::mrCancel);
        close();
    };
}

}  // namespace vrx::composition
