// The composition window laid out from the design: the grid of parts and
// the picture in the white area, the current row below it, the pattern,
// the number of parts and the composed part in the right column.
#include "CompositionCaclForm.h"

#include "DrawFunc.h"
#include "Buttons.h"
#include "Layout.h"
#include "UnitControl.h"

#include <QPainter>
#include <QPainterPath>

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
    buildGrid(white);
    DBImage1 = new ui::TImage(white, QStringLiteral("DBImage1"));
    DBImage1->setBounds(10, 246, 500, 170);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    // The current row.
    QWidget* row = ShellPanel12->qwidget();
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
    BtnFind->OnClick = [this](ui::Component*) { BtnFindClick(table_.current()); };
    BtnClear->OnClick = [this](ui::Component*) { BtnClearClick(table_.current()); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{LblModel, EdtModel, LblLength, EdtLength, BtnLength,
                                                               BtnFind, BtnClear})
        c->setVisible(modelColumns_);
    labVersion = Label(row, "labVersion", 0, QString(), 12, 176);
    labVersion->setFontColor(ui::clGray);

    // The right column: pattern, number of parts, the composed part.
    QWidget* edit = pnlEdit->qwidget();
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

    ui::TPanel* composed = Heading(edit, "PnlComposed", 0, QString(), {1, 276, 338, 4});
    composed->setCaption(QString());
    const RowColumns cols{12, 130, 246, 110};
    const auto rows = AddNumberRows(edit, cols, 292,
                                    {{"LblC", 800140005, "Composed C", "EdtC", item::ResC, "BtnC"},
                                     {"LblS", 800140006, "Composed S", "EdtS", item::ResS, "BtnS"},
                                     {"LblB", 800140007, "Composed b", "EdtB", item::ResB}});
    LblC = rows[0].label, EdtC = rows[0].field, BtnC = rows[0].unit;
    LblS = rows[1].label, EdtS = rows[1].field, BtnS = rows[1].unit;
    LblB = rows[2].label, EdtB = rows[2].field;
    for (ui::TLabel* l : {LblC, LblS, LblB})
        BreakIntoLines(l, {cols.label, l->top() - 6, cols.field - cols.label - 4, 28});
    for (ui::TRichEdit* e : {EdtC, EdtS, EdtB}) {
        e->setReadOnly(true);
        e->setColor(ui::clYellow);
    }
    BtnOK = Button(edit, "BtnOK", 820010018, Q("OK"), 40, 396, 120, 30);
    BtnCancle = Button(edit, "BtnCancle", 820010019, Q("Cancel"), 180, 396, 120, 30);
    BtnOK->setVisible(false);
    BtnCancle->setVisible(false);

    // Wiring.
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    sbtnReset->OnClick = [this](ui::Component*) { calc().askReset(); };
    skbtnSave->OnClick = [this](ui::Component*) { calc().saveHistory(); };
    skbtnDispay->OnClick = [this](ui::Component*) { skbtnDispayClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    skbtnMain->OnClick = [this](ui::Component*) { close(); };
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
    BtnOK->OnClick = [this](ui::Component*) { BtnOKClick(); };
    BtnCancle->OnClick = [this](ui::Component*) {
        setModalResult(ui::mrCancel);
        close();
    };
    buildRowButtons();
}

void TCompositionCaclForm::buildGrid(QWidget* parent) {
    LblGridN = HiddenCaption(parent, "LblGridN", 800140027, Q("No."));
    LblGridC = HiddenCaption(parent, "LblGridC", 800140025, Q("C"));
    LblGridS = HiddenCaption(parent, "LblGridS", 800140024, Q("S"));
    LblGridb = HiddenCaption(parent, "LblGridb", 800140026, Q("b"));
    LblGridModel = HiddenCaption(parent, "LblGridModel", 800140023, Q("Model"));
    LblGridLength = HiddenCaption(parent, "LblGridLength", 800140004, Q("Length"));
    if (modelColumns_)
        SgList = Grid(parent, "SgList", {10, 10, 501, 224}, kColumns, 3, 1, {26, 68, 72, 71, 181, 79});
    else
        SgList = Grid(parent, "SgList", {10, 10, 488, 224}, kColumns, 3, 1, {26, 100, 107, 251, 0, 0});
    SgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgList->setEditing(true);
    if (!modelColumns_) {
        // The Model and Length cells exist but are not shown.
        SgList->setColumnHidden(ColModel, true);
        SgList->setColumnHidden(ColLength, true);
    }
    SgList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                ui::TStringGrid::DrawState s) { drawCell(col, row, rect, canvas, s); };
    SgList->OnSelectCell = [this](ui::Component*, int col, int row, bool&) { SgListSelectCell(col, row); };
    SgList->OnSetEditText = [this](ui::Component*, int col, int row, const QString& value) {
        SgListSetEditText(col, row, value);
    };
    SgList->OnKeyPress = [this](ui::Component*, QChar& key) { SgListKeyPress(SgList->col(), SgList->row(), key); };
    SgList->OnExit = [this](ui::Component*) { SgListExit(); };
}

void TCompositionCaclForm::buildRowButtons() {
    // One pair per row, created at run time beside the grid; only the
    // current row's shows (Drovin2).
    QWidget* edit = SgList->parentWidget();
    for (int n = 1; n <= kMaxParts; ++n) {
        ui::TSpeedButton* f = GlyphButton(edit, QStringLiteral("F%1").arg(n), findGlyph_);
        ui::TSpeedButton* c = GlyphButton(edit, QStringLiteral("C%1").arg(n), clearGlyph_);
        f->setVisible(false);
        c->setVisible(false);
        f->OnClick = [this, n](ui::Component*) { BtnFindClick(n); };
        c->OnClick = [this, n](ui::Component*) { BtnClearClick(n); };
        RowFind[static_cast<size_t>(n - 1)] = f;
        RowClear[static_cast<size_t>(n - 1)] = c;
    }
}

void TCompositionCaclForm::drawCell(int col, int row, const QRect& rect, QPainter& canvas,
                                    const ui::TStringGrid::DrawState& state) {
    if (row == 0) {
        frame::DrawGridTitleCell(*SgList, col, row, rect, canvas, state, Qt::AlignHCenter);
        return;
    }
    ui::TStringGrid::DrawState s = state;
    if (col == ColModel)
        s.selected = false;  // the model is not edited: never shown as the focused cell
    frame::DrawGridCell(*SgList, col, row, rect, canvas, s, col == ColModel ? Qt::AlignLeft : Qt::AlignRight);
}

}  // namespace vrx::composition
