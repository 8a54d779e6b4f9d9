// The GLS window, laid out from the design: the three pages (modes on the
// left, inputs on the right) over the flow chart in the working panel; the
// result rows and the medium's picture in the right column.
#include "GlsForm.h"

#include "Buttons.h"
#include "GlsGlyphs.h"
#include "Layout.h"
#include "chart/XYChart.h"

#include <QTabBar>

namespace vrx::gls {

namespace {

using namespace frame::layout;

// Columns of an input row on a page.
constexpr int kLabelX = 190, kLabelW = 176, kFieldX = 370, kFieldW = 90, kUnitX = 466, kSelectX = 590;
// The left column of a page: the mode radios and the medium.
constexpr int kLeftW = 178;
constexpr int kRowTop = 6, kRowStep = 28;

int RowY(int row) { return kRowTop + row * kRowStep; }

ui::TSpeedButton* PageGlyphButton(QWidget* parent, const char* name, const QPixmap& glyph, int x, int y) {
    auto* b = new ui::TSpeedButton(parent, Q(name));
    SetGlyph(*b, glyph);
    b->setBounds(x, y - 1, 24, 24);
    return b;
}

// A caption that may take two lines where a language's words are long.
ui::TLabel* RowLabel(QWidget* page, const char* name, int tag, const char* caption, int row) {
    ui::TLabel* l = Label(page, name, tag, Q(caption), kLabelX, RowY(row));
    l->setAutoSize(false);
    l->setWordWrap(true);
    l->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setBounds(kLabelX, RowY(row), kLabelW, kRowStep - 2);
    return l;
}

// A number field with its unit label (none when `unit` is null).
ui::TRichEdit* InputField(QWidget* page, const char* name, int item, int row, const char* unit, ui::TLabel** unitLabel,
                          const char* unitCaption) {
    ui::TRichEdit* f = NumberField(page, name, item, kFieldX, RowY(row), kFieldW);
    if (unit) {
        *unitLabel = Label(page, unit, item, Q(unitCaption), kUnitX, RowY(row) + 3);
        (*unitLabel)->setAutoSize(false);
        (*unitLabel)->setBounds(kUnitX, RowY(row) + 3, kSelectX - kUnitX - 4, 17);
    }
    return f;
}

}  // namespace

TGLSForm::TGLSForm(QWidget* parent) : TCalculatorWindow({kCalculatorNumber, "GLSForm", false, false}, parent) {
    lblSubTitle->setTag(800040001);
    lblSubTitle->setCaption(Q("Gas/Liquid/Steam Flow"));
    pnlShellCalcTop->setTag(820010013);
    pnlShellCalcTop->setCaption(Q(" Calculation Result"));

    QWidget* work = ShellPanel8->qwidget();
    PageControl1 = new ui::TPageControl(work, Q("PageControl1"));
    PageControl1->setBounds(6, 6, ShellPanel8->width() - 12, 282);
    PageControl1->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    // Button-like tabs, 164 by 35.
    PageControl1->setStyleSheet(
        Q("QTabBar::tab { width: 156px; height: 31px; padding: 2px; margin-right: 2px; "
          "border: 1px solid #8c96a4; border-bottom: none; background: #d8dde4; } "
          "QTabBar::tab:selected { background: #e0e0e0; font-weight: bold; }"));
    TabSheet1 = frame::layout::Page(PageControl1, "TabSheet1", colour::WorkArea, Q("Gas"));
    TabSheet1->setTag(800700020);
    TabSheet2 = frame::layout::Page(PageControl1, "TabSheet2", colour::WorkArea, Q("Liquid"));
    TabSheet2->setTag(800700021);
    TabSheet3 = frame::layout::Page(PageControl1, "TabSheet3", colour::WorkArea, Q("Stream"));
    TabSheet3->setTag(800700022);
    buildGasPage(TabSheet1);
    buildLiquidPage(TabSheet2);
    buildSteamPage(TabSheet3);

    Chart1 = new ui::TXYChart(work, Q("Chart1"));
    Chart1->setBounds(6, 294, ShellPanel8->width() - 12, ShellPanel8->height() - 318);
    Chart1->setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    SetUpChart(*Chart1);
    labVersion = Label(work, "labVersion", 0, Q("Version:"), 10, ShellPanel8->height() - 20);
    labVersion->setAnchors(ui::akLeft | ui::akBottom);
    LblPressureratio = HiddenCaption(work, "LblPressureratio", 800700034, Q("Pressure ratio"));

    buildResults(pnlEdit->qwidget());

    const PickUpMenu pickUp = ConductancePickUpMenu(this);
    PopupMenu1 = pickUp.menu;
    CompositionofConductance1 = pickUp.composition;
    CompositionofConductance1->OnClick = [this](ui::Component*) { CompositionofConductance1Click(); };
    ConductanceSearch1 = pickUp.search;
    ConductanceSearch1->OnClick = [this](ui::Component*) { ConductanceSearch1Click(); };

    lblHintClear_ = HiddenCaption(work, "lblHintClear", 800700024, Q("Clear the choice"));
    lblHintSelect_ = HiddenCaption(work, "lblHintSelect", 800700025, Q("Take the value from another calculator"));
    lblHintAv_ = HiddenCaption(work, "lblHintAv", 800700026, Q("Enter Av as Cv, Kv or Av"));

    PageControl1->OnChange = [this](ui::Component*) { PageControl1Change(); };
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    sbtnReset->OnClick = [this](ui::Component*) { sbtnResetClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    skbtnSave->OnClick = [this](ui::Component*) { skbtnSaveClick(); };
    skbtnDispay->OnClick = [this](ui::Component*) { skbtnDispayClick(); };
    skbtnMain->OnClick = [this](ui::Component*) { close(); };
    for (ui::TRichEdit* f :
         {EdtGas_G, EdtGas_P1, EdtGas_P2, EdtGas_C, EdtGas_S, EdtGas_B, EdtGas_T, EdtGas_Q, EdtLiquid_G, EdtLiquid_dP,
          EdtLiquid_Av, EdtLiquid_Q, EdtStream_P1, EdtStream_P2, EdtStream_Av, EdtStream_Q})
        f->OnChange = [this](ui::Component*) { EdtGas_GChange(); };
    doCreate();
}

std::vector<ui::TRadioButton*> TGLSForm::addModes(QWidget* page, Page which, ui::TLabel*& heading,
                                                  std::initializer_list<ModeRadio> radios) {
    const QByteArray suffix = which == Page::Gas ? "Gas" : which == Page::Liquid ? "Liquid" : "Stream";
    heading = Label(page, ("Lbl" + suffix + "_Rp").constData(), 800700023, Q("Required para."), 8, 8);
    ui::TPanel* panel = Panel(page, ("Pnl" + suffix + "_Mode").constData(),
                              {8, 28, kLeftW, 24 * int(radios.size()) + 4}, colour::WorkArea, ui::TBevelCut::bvNone);
    std::vector<ui::TRadioButton*> made;
    const std::vector<int> modes = ModesOf(which);
    for (const ModeRadio& r : radios) {
        const int mode = modes[made.size()];
        auto* radio = Radio(panel->qwidget(), r.name, r.tag, Q(r.caption), 0, 2 + 24 * int(made.size()), kLeftW);
        radio->OnClick = [this, mode](ui::Component*) { ModeClick(mode); };
        made.push_back(radio);
    }
    return made;
}

void TGLSForm::addMedium(QWidget* page, Page which, ui::TLabel*& label, ui::TComboBox*& list,
                         ui::TSpeedButton*& clear) {
    const bool gas = which == Page::Gas;
    // On a panel of their own, so that the label stays above its list
    // whatever the rows beside it do.
    ui::TPanel* panel = Panel(page, gas ? "PnlGas_Medium" : "PnlLiquid_Medium", {8, 138, kLeftW, 50}, colour::WorkArea,
                              ui::TBevelCut::bvNone);
    QWidget* p = panel->qwidget();
    label = Label(p, gas ? "LblGas_Selection" : "LblLiquid_Selection", gas ? 800700050 : 800700051,
                  Q(gas ? "Gas" : "Liquid"), 0, 2);
    list = List(p, gas ? "CmbGas_Selection" : "CmbLiquid_Selection", 0, 22, kLeftW - 28);
    clear = PageGlyphButton(p, gas ? "BitBtn1" : "BitBtn2", ClearGlyph(), kLeftW - 24, 22);
    list->OnChange = [this, which](ui::Component*) { CmbSelectionChange(which); };
    clear->OnClick = [this, which](ui::Component*) { BitBtnClick(which); };
}

ui::TRichEdit* TGLSForm::addRow(QWidget* page, int row, const RowSpec& spec, ui::TLabel** label, ui::TLabel** unit) {
    if (label)
        *label = RowLabel(page, spec.label, spec.tag, spec.caption, row);
    return InputField(page, spec.field, spec.item, row, spec.unit, unit, spec.unitCaption);
}

void TGLSForm::buildGasPage(QWidget* page) {
    const auto modes = addModes(page, Page::Gas, LblGas_Rp,
                                {{"RbGas_Flow", 800700027, "Flow rate"},
                                 {"RbGas_Conductance", 800700029, "Conductance"},
                                 {"RbGas_P1", 800700001, "P1"},
                                 {"RbGas_P2", 800700002, "P2"}});
    RbGas_Flow = modes[0], RbGas_Conductance = modes[1], RbGas_P1 = modes[2], RbGas_P2 = modes[3];
    addMedium(page, Page::Gas, LblGas_Selection, CmbGas_Selection, BitBtn1);

    EdtGas_G = addRow(page, 0, {"LblGas_G", 800700010, "Specific gravity G", "EdtGas_G", item::GasG}, &LblGas_G);
    EdtGas_P1 = addRow(page, 1, {"LblGas_P1", 800700001, "P1", "EdtGas_P1", item::GasP1, "BtnGas_P1", "Mpa"},
                       &LblGas_P1, &BtnGas_P1);
    EdtGas_P2 = addRow(page, 2, {"LblGas_P2", 800700002, "P2", "EdtGas_P2", item::GasP2, "BtnGas_P2", "Mpa"},
                       &LblGas_P2, &BtnGas_P2);
    // C and S: the radio that chooses which is given is the row's caption.
    RbGas_C = Radio(page, "RbGas_C", 800700004, Q("C"), kLabelX - 2, RowY(3) + 1, kLabelW);
    EdtGas_C = addRow(page, 3, {"", 0, "", "EdtGas_C", item::GasC, "BtnGas_C", "dm3/(s.bar)"}, nullptr, &BtnGas_C);
    BtnGas_Select_C = PageGlyphButton(page, "BtnGas_Select_C", DotsGlyph(), kSelectX, RowY(3));
    RbGas_S = Radio(page, "RbGas_S", 800700005, Q("S"), kLabelX - 2, RowY(4) + 1, kLabelW);
    EdtGas_S = addRow(page, 4, {"", 0, "", "EdtGas_S", item::GasS, "BtnGas_S", "mm2"}, nullptr, &BtnGas_S);
    BtnGas_Select_S = PageGlyphButton(page, "BtnGas_Select_S", DotsGlyph(), kSelectX, RowY(4));
    EdtGas_B = addRow(page, 5, {"LblGas_B", 800700006, "b", "EdtGas_B", item::GasB}, &LblGas_B);
    EdtGas_T =
        addRow(page, 6, {"LblGas_T", 800700007, "T", "EdtGas_T", item::GasT, "BtnGas_T", "degC"}, &LblGas_T, &BtnGas_T);
    EdtGas_Q = addRow(page, 7, {"LblGas_Q", 800700008, "Q", "EdtGas_Q", item::GasQ, "BtnGas_Q", "dm3/min(ANR)"},
                      &LblGas_Q, &BtnGas_Q);

    RbGas_C->OnClick = [this](ui::Component*) { RbGas_CClick(); };
    RbGas_S->OnClick = [this](ui::Component*) { RbGas_SClick(); };
    BtnGas_Select_C->OnClick = [this](ui::Component*) { BtnGas_SelectClick(); };
    BtnGas_Select_S->OnClick = [this](ui::Component*) { BtnGas_SelectClick(); };
}

void TGLSForm::buildLiquidPage(QWidget* page) {
    const auto modes = addModes(page, Page::Liquid, LblLiquid_Rp,
                                {{"RbLiquid_Flowrate", 800700027, "Flow rate"},
                                 {"RbLiquid_Cofficient", 800700028, "Flow coefficient"},
                                 {"RbLiquid_DiffPress", 800700033, "Differential pressure"}});
    RbLiquid_Flowrate = modes[0], RbLiquid_Cofficient = modes[1], RbLiquid_DiffPress = modes[2];
    addMedium(page, Page::Liquid, LblLiquid_Selection, CmbLiquid_Selection, BitBtn2);

    EdtLiquid_G =
        addRow(page, 0, {"LblLiquid_G", 800700045, "Specific gravity G", "EdtLiquid_G", item::LiquidG}, &LblLiquid_G);
    EdtLiquid_dP =
        addRow(page, 1, {"LblLiquid_dP", 800700009, "dP", "EdtLiquid_dP", item::LiquidDP, "BtnLiquid_dP", "Mpa"},
               &LblLiquid_dP, &BtnLiquid_dP);
    EdtLiquid_Av =
        addRow(page, 2, {"LblLiquid_Av", 800700003, "Av", "EdtLiquid_Av", item::LiquidAv, "BtnLiquid_Av", "E-6 m2"},
               &LblLiquid_Av, &BtnLiquid_Av);
    BtnLiquid_Select_AV = PageGlyphButton(page, "BtnLiquid_Select_AV", DotsGlyph(), kSelectX, RowY(2));
    EdtLiquid_Q = addRow(page, 3, {"LblLiquid_Q", 800700035, "Q", "EdtLiquid_Q", item::LiquidQ, "BtnLiquid_Q", "L/min"},
                         &LblLiquid_Q, &BtnLiquid_Q);
    BtnLiquid_Select_AV->OnClick = [this](ui::Component*) { BtnSelect_AVClick(Page::Liquid); };
}

void TGLSForm::buildSteamPage(QWidget* page) {
    const auto modes = addModes(page, Page::Steam, LblStream_Rp,
                                {{"RbStream_Flowrate", 800700027, "Flow rate"},
                                 {"RbStream_Coefficient", 800700028, "Flow coefficient"},
                                 {"RbStream_P1", 800700001, "P1"},
                                 {"RbStream_P2", 800700002, "P2"}});
    RbStream_Flowrate = modes[0], RbStream_Coefficient = modes[1], RbStream_P1 = modes[2], RbStream_P2 = modes[3];

    EdtStream_P1 =
        addRow(page, 0, {"LblStream_P1", 800700046, "P1", "EdtStream_P1", item::SteamP1, "BtnStream_P1", "Mpa"},
               &LblStream_P1, &BtnStream_P1);
    EdtStream_P2 =
        addRow(page, 1, {"LblStream_P2", 800700047, "P2", "EdtStream_P2", item::SteamP2, "BtnStream_P2", "Mpa"},
               &LblStream_P2, &BtnStream_P2);
    // The unit label belongs to the steam Av item, so that a unit change
    // converts the steam value.
    EdtStream_Av =
        addRow(page, 2, {"LblStream_Av", 800700028, "Av", "EdtStream_Av", item::SteamAv, "BtnStream_Av", "E-6 m2"},
               &LblStream_Av, &BtnStream_Av);
    BtnStream_Select_AV = PageGlyphButton(page, "BtnStream_Select_AV", DotsGlyph(), kSelectX, RowY(2));
    EdtStream_Q = addRow(page, 3, {"LblStream_Q", 800700036, "Q", "EdtStream_Q", item::SteamQ, "BtnStream_Q", "kg/h"},
                         &LblStream_Q, &BtnStream_Q);
    BtnStream_Select_AV->OnClick = [this](ui::Component*) { BtnSelect_AVClick(Page::Steam); };
}

void TGLSForm::buildResults(QWidget* panel) {
    struct Spec {
        int item;
        const char *label, *field, *unit, *caption, *unitCaption;
    };
    const Spec specs[] = {
        {item::ResGasQ, "LblRes1_Q", "EdtRes1_Q", "BtnRes1_Q", "Q", "dm3/min(ANR)"},
        {item::ResGasC, "LblRes1_C", "EdtRes1_C", "BtnRes1_C", "C", "dm3/(s.bar)"},
        {item::ResGasS, "LblRes1_S", "EdtRes1_S", "BtnRes1_S", "S", "mm2"},
        {item::ResGasP1, "LblRes1_P1", "EdtRes1_P1", "BtnRes1_P1", "P1", "Mpa"},
        {item::ResGasP2, "LblRes1_P2", "EdtRes1_P2", "BtnRes1_P2", "P2", "Mpa"},
        {item::ResLiquidQ, "LblRes2_Q", "EdtRes2_Q", "BtnRes2_Q", "Q", "L/min"},
        {item::ResLiquidAv, "LblRes2_AV", "EdtRes2_AV", "BtnRes2_AV", "Av", "E-6 m2"},
        {item::ResLiquidDP, "LblRes2_dP", "EdtRes2_dP", "BtnRes2_dP", "dP", "Mpa"},
        {item::ResSteamQ, "LblRes3_Q", "EdtRes3_Q", "BtnRes3_Q", "Q", "kg/h"},
        {item::ResSteamAv, "LblRes3_AV", "EdtRes3_AV", "BtnRes3_AV", "Av", "E-6 m2"},
        {item::ResSteamP1, "LblRes3_P1", "EdtRes3_P1", "BtnRes3_P1", "P1", "Mpa"},
        {item::ResSteamP2, "LblRes3_P2", "EdtRes3_P2", "BtnRes3_P2", "P2", "Mpa"},
    };
    for (const Spec& s : specs) {
        // The gas C row stands on the second line at design time: when C
        // and S both show, S takes that line and C moves up.
        const int y = s.item == item::ResGasC ? 66 : 32;
        ResultRow row;
        row.label = Label(panel, s.label, 800700000 + s.item, Q(s.caption), 10, y - 3);
        row.label->setAutoSize(false);
        row.label->setWordWrap(true);
        row.label->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.label->setBounds(10, y - 3, 156, 30);
        row.field = NumberField(panel, s.field, s.item, 168, y, 98);
        row.field->setReadOnly(true);
        row.field->setColor(ui::clYellow);
        row.field->setFontStyle(true, false, false);
        row.field->setHeight(24);
        row.unit = Label(panel, s.unit, s.item, Q(s.unitCaption), 270, y + 4);
        row.unit->setAutoSize(false);
        row.unit->setBounds(270, y + 4, 68, 17);
        Results[s.item] = row;
    }
    DBImage1 = new ui::TImage(panel, Q("DBImage1"));
    DBImage1->setBounds(8, 110, 324, 260);
    DBImage1->setCenter(true);
    DBImage1->setProportional(true);
}

}  // namespace vrx::gls
