// The compressed-air cost window, laid out from the design: the inputs in
// the edit panel, the picture in the white area, the result below it; the
// two pop-up panels wait hidden until their dialog shows them.
#include "CompressedAirCost.h"

#include "CostPrint.h"
#include "layout/Layout.h"
#include "NewGetValue.h"

#include <QPainter>

namespace vrx::air_cost {

namespace {

using namespace frame::layout;

// The glyph of the two pop-up buttons: a small calculator.
QPixmap CalculatorGlyph() {
    // Draws a 16 by 16 glyph on a transparent pixmap: a rounded grey body, a green display near
    // the top and a grid of dark keys below it.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(60, 70, 85), 1));
    p.setBrush(QColor(225, 230, 238));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setBrush(QColor(170, 215, 160));
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 85));
    // Three rows of three keys, each 1.5 pixels square at a 2.5-pixel pitch from (4.5, 7.5). The
    // last key, row 2 column 2, starts at (9.5, 12.5) and ends at 11, inside the body, which spans
    // 2.5 to 13.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(4.5 + c * 2.5, 7.5 + r * 2.5, 1.5, 1.5));
    return pm;
}

// A caption above its field, the unit label beside the field.
struct Block {
    ui::TLabel* label;
    ui::TRichEdit* field;
    ui::TLabel* unit;
};
// Lays out one block from its top-left corner: the caption at (x, y), the field 19 pixels lower,
// and the unit 8 pixels right of the field and 3 pixels below its top. With x 14, y 32 and width
// 150 this gives the caption at (14, 32), the field at (14, 51) and the unit at (172, 54). The
// unit label takes the item where the caption takes labelTag.
Block AddBlock(QWidget* parent, int x, int y, int fieldWidth, const char* label, int labelTag, const char* caption,
               const char* field, int item, const char* unit) {
    Block b;
    b.label = Label(parent, label, labelTag, Q(caption), x, y);
    b.field = NumberField(parent, field, item, x, y + 19, fieldWidth);
    b.unit = Label(parent, unit, item, Q(unit), x + fieldWidth + 8, y + 22);
    return b;
}

// Vertical pitch of the blocks: a caption at y has its field at y + 19, and the next block's
// caption starts at y + 52.
constexpr int kBlockHeight = 52;

}  // namespace

// Builds the whole window in code: inputs, picture, result and the hidden pop-ups, then the
// handlers. doCreate is called only once every control and handler exists.
TfrmCompressedAirCost::TfrmCompressedAirCost(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "frmCompressedAirCost"}, parent) {
    lblSubTitle->setTag(800020001);
    lblSubTitle->setCaption(Q("Compressed Air Cost"));
    pnlShellCalcTop->setTag(820010001);
    pnlShellCalcTop->setCaption(Q(" Input"));
    buildInputs(pnlEdit->qwidget());

    // The picture of the calculation.
    QWidget* white = ShellPanel11->qwidget();
    img1 = new ui::TImage(white, QStringLiteral("img1"));
    // Eight pixels in from every side of the white area and anchored on all four sides, so the
    // picture grows with the panel and stays centred and in proportion.
    img1->setBounds(8, 8, ShellPanel11->width() - 16, ShellPanel11->height() - 16);
    img1->setAnchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    img1->setCenter(true);
    img1->setProportional(true);
    dbimg1 = new ui::TImage(white, QStringLiteral("dbimg1"));
    dbimg1->setVisible(false);

    // The result and the button that makes it the suite-wide default.
    QWidget* bottom = ShellPanel12->qwidget();
    ui::TPanel* heading = Heading(bottom, "pnlResult", 820010013, Q(" Calculation Result"), {12, 14, 616, 22});
    heading->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    lblNameAC1 = Label(bottom, "lblNameAC1", 800310010, Q("Compressed-air cost"), 24, 58);
    lblNameAC1->setFontStyle(true, false, false);
    edtValueM3 = NumberField(bottom, "edtValueM3", item::AirCost, 24, 80, 170);
    // Read-only, so the cost cannot be typed. The field and its unit label both carry item
    // AirCost.
    edtValueM3->setReadOnly(true);
    edtValueM3->setColor(ui::clYellow);
    edtValueM3->setFontStyle(true, false, false);
    edtValueM3->setHeight(26);
    lblUnitM3 = Label(bottom, "lblUnitM3", item::AirCost, Q("$/m³(ANR)"), 202, 85);
    btn1 = Button(bottom, "btn1", 800310011, Q("Set as Default..."), 24, 118, 300, 28);
    btn1->OnClick = [this](ui::Component*) { btn1Click(); };
    labVersion = Label(bottom, "labVersion", 0, Q("Version:"), 470, 172);
    labVersion->setAnchors(ui::akRight | ui::akBottom);

    // The pop-ups must be built before the handlers below are set, because buildPopup is what
    // assigns sbtnOk_E, sbtnCancel_E, sbtnOk_Q and sbtnCancel_Q.
    pnlGetValueE = buildPopup("pnlGetValueE", "sbtnOk_E", "sbtnCancel_E", kPopupE);
    pnlGetValueQ = buildPopup("pnlGetValueQ", "sbtnOk_Q", "sbtnCancel_Q", kPopupQ);
    sbtnOk_E->OnClick = [this](ui::Component*) { sbtnOk_EClick(); };
    sbtnCancel_E->OnClick = [this](ui::Component*) { sbtnCancel_EClick(); };
    sbtnOk_Q->OnClick = [this](ui::Component*) { sbtnOk_QClick(); };
    sbtnCancel_Q->OnClick = [this](ui::Component*) { sbtnCancel_QClick(); };

    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    skbtnSave->OnClick = [this](ui::Component*) { skbtnSaveClick(); };
    skbtnDispay->OnClick = [this](ui::Component*) { skbtnDispayClick(); };
    // The reset and close buttons go through the calculator frame's page wiring, not through
    // handlers of this window.
    calc().wirePageButtons({.reset = sbtnReset, .close = skbtnMain});
    doCreate();
}

// Stacks the five input blocks from y 32 at kBlockHeight: captions at 32, 84, 136, 188 and 240,
// and fields at 51, 103, 155, 207 and 259, all 150 wide at x 14.
void TfrmCompressedAirCost::buildInputs(QWidget* panel) {
    const int x = 14, field = 150;
    int y = 32;
    // Captures y by reference and advances it after each block, so the order of the calls below is
    // the order on screen. Every field's change goes to ComboBox1Change, which tells the items
    // apart by the sender's tag.
    auto add = [&](const char* label, int tag, const char* caption, const char* name, int item, const char* unit) {
        const Block b = AddBlock(panel, x, y, field, label, tag, caption, name, item, unit);
        y += kBlockHeight;
        b.field->OnChange = [this](ui::Component* sender) { ComboBox1Change(sender); };
        return b;
    };
    const Block power = add("lblNameEPC", 800310001, "Electricity cost per year", "ComboBox1", item::PowerCost,
                            "lblUnitAk1");
    const Block operating = add("lblNameOC", 800310002, "Operating cost per year", "ComboBox2",
                                item::OperatingCost, "lblUnitAk2");
    const Block maintenance = add("lblNameMC", 800310003, "Maintenance cost per year", "ComboBox3",
                                  item::MaintenanceCost, "lblUnitAk3");
    const Block depreciation = add("lblNameD", 800310004, "Depreciation per year", "ComboBox4",
                                   item::Depreciation, "lblUnitAk4");
    const Block air = add("lblNameAC", 800310007, "Air consumption per year", "ComboBox5", item::AirVolume,
                          "lblUnitAm3");
    // Copies the blocks into the named members that the rest of the window uses.
    ComboBox1 = power.field, ComboBox2 = operating.field, ComboBox3 = maintenance.field;
    ComboBox4 = depreciation.field, ComboBox5 = air.field;
    lblNameEPC = power.label, lblNameOC = operating.label, lblNameMC = maintenance.label;
    lblNameD = depreciation.label, lblNameAC = air.label;
    lblUnitAk1 = power.unit, lblUnitAk2 = operating.unit, lblUnitAk3 = maintenance.unit;
    lblUnitAk4 = depreciation.unit, lblUnitAm3 = air.unit;

    // The pop-up buttons at the right end of their fields' rows.
    auto popupButton = [&](const char* name, ui::TRichEdit* beside) {
        auto* b = new ui::TSpeedButton(panel, Q(name));
        b->setGlyph(CalculatorGlyph());
        b->setBounds(300, beside->top() - 1, 26, 24);
        return b;
    };
    // SpeedButton1 sits on the electricity-cost row and SpeedButton2 on the air-consumption row,
    // the two values the pop-ups work out.
    SpeedButton1 = popupButton("SpeedButton1", ComboBox1);
    SpeedButton2 = popupButton("SpeedButton2", ComboBox5);
    SpeedButton1->OnClick = [this](ui::Component*) { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this](ui::Component*) { SpeedButton2Click(); };
    lblHintE_ = HiddenCaption(panel, "lblHintE", 800310012, Q("Work out from the power consumption and the rate"));
    lblHintQ_ = HiddenCaption(panel, "lblHintQ", 800310013, Q("Work out from the flow and the operating time"));
}

// Builds one pop-up panel, hidden under the shell's main panel, with two blocks at y 10 and 62
// (fields 200 wide) and OK and Cancel at y 126. Items equal to kPopupE give the power-use and rate
// fields; any other pair gives the flow and hours fields.
ui::TPanel* TfrmCompressedAirCost::buildPopup(const char* name, const char* okName, const char* cancelName,
                                              const std::array<int, 2>& items) {
    // Wider than the design's 230 pixels: the dialog's title is the caption
    // of the value it works out, which is long in some languages.
    ui::TPanel* panel = Panel(pnlShellMain->qwidget(), name, {0, 0, 340, 170}, colour::WorkArea, ui::TBevelCut::bvNone);
    panel->setVisible(false);
    QWidget* p = panel->qwidget();
    const bool e = items == kPopupE;
    const Block first = e ? AddBlock(p, 14, 10, 200, "lblNameW", 800310008, "Power consumption per year",
                                     "ComboBox8", item::PowerUse, "lblUnitW")
                          : AddBlock(p, 14, 10, 200, "lblNameBigQ", 800310005, "Flow", "ComboBox6", item::Flow,
                                     "lblUnitBigQ");
    const Block second = e ? AddBlock(p, 14, 10 + kBlockHeight, 200, "lblNameC", 800310009, "Electricity rate",
                                      "ComboBox9", item::PowerRate, "lblUnitC")
                           : AddBlock(p, 14, 10 + kBlockHeight, 200, "lblNameT", 800310006,
                                      "Operating time per year", "ComboBox7", item::Hours, "lblUnitT");
    auto button = [&](const char* n, int tag, const char* caption, int x) {
        auto* b = new ui::TSpeedButton(p, Q(n));
        b->setTag(tag);
        b->setCaption(Q(caption));
        b->setBounds(x, 126, 120, 30);
        return b;
    };
    ui::TSpeedButton* ok = button(okName, 820010018, " Ok", 40);
    ui::TSpeedButton* cancel = button(cancelName, 820010019, " Cancel", 180);
    // Stores the controls in the members of the pop-up that was built, so each call fills only its
    // own set.
    if (e) {
        lblNameW = first.label, ComboBox8 = first.field, lblUnitW = first.unit;
        lblNameC = second.label, ComboBox9 = second.field, lblUnitC = second.unit;
        sbtnOk_E = ok, sbtnCancel_E = cancel;
    } else {
        lblNameBigQ = first.label, ComboBox6 = first.field, lblUnitBigQ = first.unit;
        lblNameT = second.label, ComboBox7 = second.field, lblUnitT = second.unit;
        sbtnOk_Q = ok, sbtnCancel_Q = cancel;
    }
    return panel;
}

}  // namespace vrx::air_cost
