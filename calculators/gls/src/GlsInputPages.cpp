// The GLS input pages laid out from the design: the mode radios and the
// medium on the left of a page, the input rows on the right.
#include "GlsInputPages.h"

#include "layout/Buttons.h"
#include "GlsForm.h"
#include "GlsGlyphs.h"
#include "layout/Layout.h"

namespace vrx::gls {

namespace {

using namespace frame::layout;

// Columns of an input row on a page.
constexpr int kLabelX = 206, kLabelW = 192, kFieldX = 402, kFieldW = 86, kUnitX = 494, kSelectX = 604;
// The left column of a page: the mode radios and the medium.
constexpr int kLeftW = 196;
// Rows start 6 px down and are 28 px apart. For example, row 3 is at y 6 + 3·28 = 90, and the last
// gas row (7) is at y 202.
constexpr int kRowTop = 6, kRowStep = 28;

int RowY(int row) { return kRowTop + row * kRowStep; }

ui::TSpeedButton* PageGlyphButton(QWidget* parent, const char* name, const QPixmap& glyph, int x, int y) {
    auto* b = new ui::TSpeedButton(parent, Q(name));
    SetGlyph(*b, glyph);
    // A 24-px square placed one pixel above the row's top, so that it spans the 28-px row around
    // the field.
    b->setBounds(x, y - 1, 24, 24);
    return b;
}

// A caption that may take two lines where a language's words are long.
ui::TLabel* RowLabel(QWidget* page, const char* name, int tag, const char* caption, int row) {
    // The frame's Label sizes itself to its text. Turning auto-size off and fixing the box at 192
    // by 26 px keeps a wrapped caption inside its row. The box ends at x 398, 4 px before the
    // field at 402.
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
    // The field spans x 402 to 488, which leaves 6 px before the unit at 494.
    ui::TRichEdit* f = NumberField(page, name, item, kFieldX, RowY(row), kFieldW);
    // The unit label starts 3 px lower, to line up with the field's text. It is kSelectX − kUnitX
    // − 4 = 106 px wide, so it stops 4 px before the select button at 604. When unit is null,
    // *unitLabel is neither read nor written, so the caller may pass null.
    if (unit) {
        *unitLabel = Label(page, unit, item, Q(unitCaption), kUnitX, RowY(row) + 3);
        (*unitLabel)->setAutoSize(false);
        (*unitLabel)->setBounds(kUnitX, RowY(row) + 3, kSelectX - kUnitX - 4, 17);
    }
    return f;
}

}  // namespace

// The radios are in the order of ModesOf(page), which checkedMode and addModes pair by index. Any
// page other than gas or liquid gets the steam radios.
std::vector<ui::TRadioButton*> GlsInputPages::radiosOf(Page page) const {
    switch (page) {
        case Page::Gas:
            return {w_.RbGas_Flow, w_.RbGas_Conductance, w_.RbGas_P1, w_.RbGas_P2};
        case Page::Liquid:
            return {w_.RbLiquid_Flowrate, w_.RbLiquid_Cofficient, w_.RbLiquid_DiffPress};
        case Page::Steam:
            break;
    }
    return {w_.RbStream_Flowrate, w_.RbStream_Coefficient, w_.RbStream_P1, w_.RbStream_P2};
}

// Gas, then liquid, then steam: 4 + 3 + 4 = 11 radios.
std::vector<ui::TRadioButton*> GlsInputPages::modeRadios() const {
    std::vector<ui::TRadioButton*> all;
    for (Page p : {Page::Gas, Page::Liquid, Page::Steam})
        for (ui::TRadioButton* r : radiosOf(p))
            all.push_back(r);
    return all;
}

// Radio i stands for modes[i], so ModesOf(page) needs at least as many entries as the page has
// radios. For example, with liquid's third radio (differential pressure) checked, the result is
// modes[2]. With none checked it is modes.front().
int GlsInputPages::checkedMode(Page page) const {
    const std::vector<ui::TRadioButton*> radios = radiosOf(page);
    const std::vector<int> modes = ModesOf(page);
    for (size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->checked())
            return modes[i];
    return modes.front();
}

// Only gas and liquid have a medium list. Steam, like any page that is not liquid, gets the gas
// list.
ui::TComboBox* GlsInputPages::mediumList(Page page) const {
    return page == Page::Liquid ? w_.CmbLiquid_Selection : w_.CmbGas_Selection;
}

// As with the medium list, steam gets the gas G field.
ui::TRichEdit* GlsInputPages::gField(Page page) const { return page == Page::Liquid ? w_.EdtLiquid_G : w_.EdtGas_G; }

// Only liquid and steam have an Av field. Gas, like any page that is not steam, gets the liquid
// one.
ui::TRichEdit* GlsInputPages::avField(Page page) const {
    return page == Page::Steam ? w_.EdtStream_Av : w_.EdtLiquid_Av;
}

std::vector<ui::TRadioButton*> GlsInputPages::addModes(QWidget* page, Page which, ui::TLabel*& heading,
                                                  std::initializer_list<ModeRadio> radios) {
    // Steam controls carry "Stream" in their names, which matches the window's members.
    const QByteArray suffix = which == Page::Gas ? "Gas" : which == Page::Liquid ? "Liquid" : "Stream";
    heading = Label(page, ("Lbl" + suffix + "_Rp").constData(), 800700023, Q("Required para."), 8, 8);
    // The panel is 24 px per radio plus 4. Gas's 4 radios give 100 px, from y 28 to 128, which
    // leaves 10 px above the medium panel at 138.
    ui::TPanel* panel = Panel(page, ("Pnl" + suffix + "_Mode").constData(),
                              {8, 28, kLeftW, 24 * int(radios.size()) + 4}, colour::WorkArea, ui::TBevelCut::bvNone);
    std::vector<ui::TRadioButton*> made;
    const std::vector<int> modes = ModesOf(which);
    for (const ModeRadio& r : radios) {
        // A radio's mode is taken by its position: the count made so far is its index into modes.
        // The initializer list must therefore follow the order of ModesOf(which).
        const int mode = modes[made.size()];
        auto* radio = Radio(panel->qwidget(), r.name, r.tag, Q(r.caption), 0, 2 + 24 * int(made.size()), kLeftW);
        // The mode is captured by value, so each radio calls ModeClick with its own mode and not
        // with the loop's last one.
        radio->OnClick = [w = &w_, mode](ui::Component*) { w->ModeClick(mode); };
        made.push_back(radio);
    }
    return made;
}

// The panel is 196 by 50. The label is at its top, the list at y 22 is 168 px wide, and the clear
// button sits at x 172, ending at the panel's edge (196).
void GlsInputPages::addMedium(QWidget* page, Page which, ui::TLabel*& label, ui::TComboBox*& list,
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
    // Passing the page lets one window handler serve both the gas list and the liquid list, and
    // both clear buttons.
    list->OnChange = [w = &w_, which](ui::Component*) { w->CmbSelectionChange(which); };
    clear->OnClick = [w = &w_, which](ui::Component*) { w->BitBtnClick(which); };
}

// 171 is kLeftW − 25, one pixel short of the clear button at x 172.
void GlsInputPages::fitMediumLists() {
    for (ui::TComboBox* list : {w_.CmbGas_Selection, w_.CmbLiquid_Selection})
        FitListToEntries(list, kLeftW - 25);
}

// A null label pointer makes a row without a caption. The C and S rows use this, because their
// captions are radios.
ui::TRichEdit* GlsInputPages::addRow(QWidget* page, int row, const RowSpec& spec, ui::TLabel** label,
                                     ui::TLabel** unit) {
    if (label)
        *label = RowLabel(page, spec.label, spec.tag, spec.caption, row);
    return InputField(page, spec.field, spec.item, row, spec.unit, unit, spec.unitCaption);
}

void GlsInputPages::buildGas(QWidget* page) {
    const auto modes = addModes(page, Page::Gas, w_.LblGas_Rp,
                                {{"RbGas_Flow", 800700027, "Flow rate"},
                                 {"RbGas_Conductance", 800700029, "Conductance"},
                                 {"RbGas_P1", 800700001, "P1"},
                                 {"RbGas_P2", 800700002, "P2"}});
    // The indices follow the initializer order above, which is also the order of
    // radiosOf(Page::Gas).
    w_.RbGas_Flow = modes[0], w_.RbGas_Conductance = modes[1], w_.RbGas_P1 = modes[2], w_.RbGas_P2 = modes[3];
    addMedium(page, Page::Gas, w_.LblGas_Selection, w_.CmbGas_Selection, w_.BitBtn1);

    // G has no unit, so the spec's unit stays null and no unit label pointer is needed.
    w_.EdtGas_G = addRow(page, 0, {"LblGas_G", 800700010, "Specific gravity G", "EdtGas_G", item::GasG}, &w_.LblGas_G);
    w_.EdtGas_P1 = addRow(page, 1, {"LblGas_P1", 800700001, "P1", "EdtGas_P1", item::GasP1, "BtnGas_P1", "Mpa"},
                          &w_.LblGas_P1, &w_.BtnGas_P1);
    w_.EdtGas_P2 = addRow(page, 2, {"LblGas_P2", 800700002, "P2", "EdtGas_P2", item::GasP2, "BtnGas_P2", "Mpa"},
                          &w_.LblGas_P2, &w_.BtnGas_P2);
    // C and S: the radio that chooses which is given is the row's caption.
    w_.RbGas_C = Radio(page, "RbGas_C", 800700004, Q("C"), kLabelX - 2, RowY(3) + 1, kLabelW);
    w_.EdtGas_C =
        addRow(page, 3, {"", 0, "", "EdtGas_C", item::GasC, "BtnGas_C", "dm3/(s.bar)"}, nullptr, &w_.BtnGas_C);
    // The select buttons sit at x 604, after the unit label.
    w_.BtnGas_Select_C = PageGlyphButton(page, "BtnGas_Select_C", DotsGlyph(), kSelectX, RowY(3));
    w_.RbGas_S = Radio(page, "RbGas_S", 800700005, Q("S"), kLabelX - 2, RowY(4) + 1, kLabelW);
    w_.EdtGas_S = addRow(page, 4, {"", 0, "", "EdtGas_S", item::GasS, "BtnGas_S", "mm2"}, nullptr, &w_.BtnGas_S);
    w_.BtnGas_Select_S = PageGlyphButton(page, "BtnGas_Select_S", DotsGlyph(), kSelectX, RowY(4));
    w_.EdtGas_B = addRow(page, 5, {"LblGas_B", 800700006, "b", "EdtGas_B", item::GasB}, &w_.LblGas_B);
    w_.EdtGas_T =
        addRow(page, 6, {"LblGas_T", 800700007, "T", "EdtGas_T", item::GasT, "BtnGas_T", "degC"}, &w_.LblGas_T,
               &w_.BtnGas_T);
    w_.EdtGas_Q = addRow(page, 7, {"LblGas_Q", 800700008, "Q", "EdtGas_Q", item::GasQ, "BtnGas_Q", "dm3/min(ANR)"},
                         &w_.LblGas_Q, &w_.BtnGas_Q);

    w_.RbGas_C->OnClick = [w = &w_](ui::Component*) { w->RbGas_CClick(); };
    w_.RbGas_S->OnClick = [w = &w_](ui::Component*) { w->RbGas_SClick(); };
    // Both gas select buttons call the same handler, and it is not told which one was clicked.
    w_.BtnGas_Select_C->OnClick = [w = &w_](ui::Component*) { w->BtnGas_SelectClick(); };
    w_.BtnGas_Select_S->OnClick = [w = &w_](ui::Component*) { w->BtnGas_SelectClick(); };
}

void GlsInputPages::buildLiquid(QWidget* page) {
    const auto modes = addModes(page, Page::Liquid, w_.LblLiquid_Rp,
                                {{"RbLiquid_Flowrate", 800700027, "Flow rate"},
                                 {"RbLiquid_Cofficient", 800700028, "Flow coefficient"},
                                 {"RbLiquid_DiffPress", 800700033, "Differential pressure"}});
    w_.RbLiquid_Flowrate = modes[0], w_.RbLiquid_Cofficient = modes[1], w_.RbLiquid_DiffPress = modes[2];
    addMedium(page, Page::Liquid, w_.LblLiquid_Selection, w_.CmbLiquid_Selection, w_.BitBtn2);

    w_.EdtLiquid_G =
        addRow(page, 0, {"LblLiquid_G", 800700045, "Specific gravity G", "EdtLiquid_G", item::LiquidG},
               &w_.LblLiquid_G);
    w_.EdtLiquid_dP =
        addRow(page, 1, {"LblLiquid_dP", 800700009, "dP", "EdtLiquid_dP", item::LiquidDP, "BtnLiquid_dP", "Mpa"},
               &w_.LblLiquid_dP, &w_.BtnLiquid_dP);
    // The liquid Av row is row 2, so its select button below goes on RowY(2).
    w_.EdtLiquid_Av =
        addRow(page, 2, {"LblLiquid_Av", 800700003, "Av", "EdtLiquid_Av", item::LiquidAv, "BtnLiquid_Av", "E-6 m2"},
               &w_.LblLiquid_Av, &w_.BtnLiquid_Av);
    w_.BtnLiquid_Select_AV = PageGlyphButton(page, "BtnLiquid_Select_AV", DotsGlyph(), kSelectX, RowY(2));
    w_.EdtLiquid_Q =
        addRow(page, 3, {"LblLiquid_Q", 800700035, "Q", "EdtLiquid_Q", item::LiquidQ, "BtnLiquid_Q", "L/min"},
                         &w_.LblLiquid_Q, &w_.BtnLiquid_Q);
    w_.BtnLiquid_Select_AV->OnClick = [w = &w_](ui::Component*) { w->BtnSelect_AVClick(Page::Liquid); };
}

// Steam has no medium, so its rows start at row 0 with P1 and the left column holds only the mode
// radios.
void GlsInputPages::buildSteam(QWidget* page) {
    const auto modes = addModes(page, Page::Steam, w_.LblStream_Rp,
                                {{"RbStream_Flowrate", 800700027, "Flow rate"},
                                 {"RbStream_Coefficient", 800700028, "Flow coefficient"},
                                 {"RbStream_P1", 800700001, "P1"},
                                 {"RbStream_P2", 800700002, "P2"}});
    w_.RbStream_Flowrate = modes[0], w_.RbStream_Coefficient = modes[1];
    w_.RbStream_P1 = modes[2], w_.RbStream_P2 = modes[3];

    w_.EdtStream_P1 =
        addRow(page, 0, {"LblStream_P1", 800700046, "P1", "EdtStream_P1", item::SteamP1, "BtnStream_P1", "Mpa"},
               &w_.LblStream_P1, &w_.BtnStream_P1);
    w_.EdtStream_P2 =
        addRow(page, 1, {"LblStream_P2", 800700047, "P2", "EdtStream_P2", item::SteamP2, "BtnStream_P2", "Mpa"},
               &w_.LblStream_P2, &w_.BtnStream_P2);
    // The unit label belongs to the steam Av item, so that a unit change
    // converts the steam value.
    w_.EdtStream_Av =
        addRow(page, 2, {"LblStream_Av", 800700028, "Av", "EdtStream_Av", item::SteamAv, "BtnStream_Av", "E-6 m2"},
               &w_.LblStream_Av, &w_.BtnStream_Av);
    // This is the select button on the steam Av row, at the same place as the liquid one.
    w_.BtnStream_Select_AV = PageGlyphButton(page, "BtnStream_Select_AV", DotsGlyph(), kSelectX, RowY(2));
    w_.EdtStream_Q =
        addRow(page, 3, {"LblStream_Q", 800700036, "Q", "EdtStream_Q", item::SteamQ, "BtnStream_Q", "kg/h"},
                         &w_.LblStream_Q, &w_.BtnStream_Q);
    // Page::Steam tells the shared handler that the steam Av field is the target.
    w_.BtnStream_Select_AV->OnClick = [w = &w_](ui::Component*) { w->BtnSelect_AVClick(Page::Steam); };
}

}  // namespace vrx::gls
