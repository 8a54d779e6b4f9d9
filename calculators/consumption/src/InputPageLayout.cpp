// The "Input" page of the air-consumption window, laid out from the design.
#include "InputPage.h"

#include "layout/Layout.h"
#include "ProductPickers.h"

namespace vrx::consumption {

namespace {

using namespace frame::layout;

// A product list and its clear button, both hidden as the design has
// them; the pickers fill and handle them all the same.
ui::TComboBox* HiddenPicker(QWidget* parent, const char* name, const char* clearButton, int x, int width,
                            ui::TButton*& clear) {
    // The list is made with its last argument false, and its clear button sits 4 px to its right,
    // 20 px wide: for a tube picker at x 240 with width 170 the button spans 414 to 434, inside
    // the 436-px tube panel. Both sit at y 0, and the clear button comes back through the caller's
    // reference.
    ui::TComboBox* c = List(parent, name, x, 0, width, false);
    clear = Button(parent, clearButton, 0, Q("x"), x + width + 4, 0, 20);
    clear->setVisible(false);
    return c;
}

// Volumes A (left) and B (right) of the rotary actuator's or the
// gripper's page ("Nt1", "Nt2").
std::vector<NumberRow> VolumeRows(QWidget* page, int top, int kind, const char* right, int leftItem, int rightItem) {
    // Builds the design's control names from a prefix, the kind index and a field: prefix "Edt",
    // kind 1 and field "LeftVolume" give "EdtNt1_LeftVolume".
    auto name = [kind](const char* prefix, const char* field) {
        return QByteArray(prefix) + "Nt" + QByteArray::number(kind) + '_' + field;
    };
    // The right-hand names take the caller's spelling, so kind 1 with "RigheVolume" yields
    // "EdtNt1_RigheVolume". The array keeps each QByteArray alive while AddNumberRows reads their
    // constData pointers.
    const QByteArray names[] = {name("Lbl", "LeftVolume"), name("Edt", "LeftVolume"), name("Btn", "LeftVolume"),
                                name("Lbl", right),        name("Edt", right),        name("Btn", right)};
    // Both rows start at `top` in the default columns, each field bound to its item; the rows come
    // back left then right, which the caller relies on.
    return AddNumberRows(page, RowColumns{}, top,
                         {{names[0].constData(), 800160013, "Volume A (left)", names[1].constData(), leftItem,
                           names[2].constData()},
                          {names[3].constData(), 800160014, "Volume B (right)", names[4].constData(), rightItem,
                           names[5].constData()}});
}

}  // namespace

// The order matters: buildKinds makes NtPages before buildKindFields puts controls on them, and
// buildKindFields and buildTube fill pickers_ before ProductPickers is made last, so every control
// it can reach through the page already exists.
ConsumptionInputPage::ConsumptionInputPage(QWidget* page, frame::CalculatorCore& core, ConsumptionState& state)
    : core_(core), state_(state) {
    buildKinds(page);
    buildKindFields();
    buildCommon(page);
    buildTube(page, 12, true);
    buildTube(page, 568, false);
    buildButtons(page);
    products_ = std::make_unique<ProductPickers>(*this, core, state);
}

// Defined here, where ProductPickers is a complete type, because destroying the unique_ptr member
// needs that; the header only declares the class.
ConsumptionInputPage::~ConsumptionInputPage() = default;

// The series and model pickers of a kind or a tube, with their captions
// (names: series caption, series, its clear button, the same for the
// model; no series caption: the nozzle's model alone).
PickerControls& ConsumptionInputPage::addPickers(QWidget* parent, Picker p, const char* const names[6], int x,
                                                  int width) {
    // The slot is picked by the Picker value; pickers_ starts value-initialised, so a picker
    // without a series keeps series and seriesClear null.
    PickerControls& c = pickers_[static_cast<size_t>(p)];
    // A null series caption means no series list; only the nozzle passes one, and its names[1] and
    // names[2] are then not read.
    if (names[0]) {
        HiddenCaption(parent, names[0], 800160033, Q("Series"));
        c.series = HiddenPicker(parent, names[1], names[2], x, width, c.seriesClear);
    }
    HiddenCaption(parent, names[3], 800160026, Q("Model"));
    c.model = HiddenPicker(parent, names[4], names[5], x, width, c.modelClear);
    return c;
}

void ConsumptionInputPage::buildKinds(QWidget* page) {
    // Kind buttons: one is always down.
    const char* kindNames[] = {"BtnCylinder", "BtnRotary", "BtnAirgripper", "BtnAirblow"};
    const char* kindCaptions[] = {"Cylinder", "Rotary actuator", "Air gripper", "Air blow"};
    for (int k = 0; k < kKindCount; ++k) {
        auto* b = new ui::TSpeedButton(page, Q(kindNames[k]));
        b->setTag(800160051 + k);
        b->setCaption(Q(kindCaptions[k]));
        b->setGroupIndex(1);
        // Buttons are 160 px wide at a 166-px pitch: kind 3 starts at 12 + 3 * 166 = 510 and ends
        // at 670.
        b->setBounds(12 + k * 166, 10, 160, 34);
        b->setFontStyle(true, false, false);
        KindButtons[k] = b;
    }
    // The first kind's button starts down, so index 0 is the kind shown at start.
    KindButtons[0]->setDown(true);

    // The kind notebook, one page per kind, each but the air blow's with its type list.
    ui::TPanel* kindPanel = Panel(page, "PnlKind", {12, 52, 490, 170});
    NtChangePage = Pages(kindPanel->qwidget(), "NtChangePage", {2, 2, 486, 166});
    for (int k = 0; k < kKindCount; ++k)
        NtPages[k] = Page(NtChangePage, QStringLiteral("Nt%1").arg(k).toLatin1().constData(), colour::Panel);
    const RowColumns cols;
    const char* typeLabels[] = {"LblNt0_Type", "LblNt1_Type", "LblNt2_Type"};
    // Only the first kTypedKinds pages get a type label and a type list, the list named by
    // TypeListName for its kind; the air blow page has neither.
    for (int k = 0; k < kTypedKinds; ++k) {
        QWidget* p = NtPages[k]->qwidget();
        Label(p, typeLabels[k], 800160020, Q("Type"), cols.label, 13);
        TypeLists[k] = List(p, TypeListName(static_cast<Kind>(k)).toLatin1().constData(), cols.field, 10, 240);
    }
}

void ConsumptionInputPage::buildKindFields() {
    const RowColumns cols;
    // Kind fields start below the type list: its row at y 10, plus one row height, plus a 14-px
    // gap.
    const int firstRow = 10 + kRowHeight + 14;
    QWidget* p0 = NtPages[0]->qwidget();
    const char* const cylinderPickers[6] = {"LblNt0_Series", "CmbNt0_Series", "BitBtn2",
                                            "LblNt0_Model",  "CmbNt0_Model",  "BitBtn3"};
    addPickers(p0, Picker::Cylinder, cylinderPickers, cols.field, 240);
    const auto cylinder = AddNumberRows(
        p0, cols, firstRow,
        {{"LblNt0_Cylinder", 800160010, "Cylinder bore", "EdtNt0_Cylinder", item::Bore, "BtnNt0_Cylinder"},
         {"LblNt0_Rod", 800160011, "Rod diameter", "EdtNt0_Rod", item::Rod, "BtnNt0_Rod"},
         {"LblNt0_Stroke", 800160012, "Stroke", "EdtNt0_Stroke", item::Stroke, "BtnNt0_Stroke"}});
    // The rows come back in the order given: 0 is the bore, 1 the rod, 2 the stroke.
    EdtNt0_Cylinder = cylinder[0].field, EdtNt0_Rod = cylinder[1].field, EdtNt0_Stroke = cylinder[2].field;

    // The rotary actuator's and the gripper's volumes, under their pickers.
    struct VolumePage {
        Picker picker;
        const char* pickers[6];
        const char* right;  // the right volume's name as the design spells it
        int leftItem, rightItem;
        // Addresses of the page's own members, so the loop stores each page's two fields where the
        // rest of the class reads them.
        ui::TRichEdit **left, **rightField;
    };
    const VolumePage volumes[] = {
        {Picker::Rotary,
         {"LblNt1_Series", "CmbNt1_Series", "BitBtn4", "LblNt1_Model", "CmbNt1_Model", "btnmodel"},
         "RigheVolume", item::RotaryLeftVolume, item::RotaryRightVolume, &EdtNt1_LeftVolume, &EdtNt1_RigheVolume},
        {Picker::Gripper,
         {"LblNt2_Series", "CmbNt2_Series", "BitBtn1", "LblNt2_Model", "CmbNt2_Model", "BitBtn6"},
         "RightVolume", item::GripperLeftVolume, item::GripperRightVolume, &EdtNt2_LeftVolume, &EdtNt2_RightVolume},
    };
    for (const VolumePage& v : volumes) {
        // The Picker value doubles as the page index and as the kind number in VolumeRows' names,
        // so Rotary and Gripper must equal 1 and 2 for "EdtNt1_..." and "EdtNt2_..." to land on
        // their own pages.
        const int k = static_cast<int>(v.picker);
        addPickers(NtPages[k]->qwidget(), v.picker, v.pickers, cols.field, 240);
        const auto rows = VolumeRows(NtPages[k]->qwidget(), firstRow, k, v.right, v.leftItem, v.rightItem);
        *v.left = rows[0].field, *v.rightField = rows[1].field;
    }

    // The air blow page, index 3, has no type list, so its rows start at y 12 rather than at
    // firstRow.
    QWidget* p3 = NtPages[3]->qwidget();
    // The first three names are null, so addPickers makes only the nozzle's model list, its
    // caption and its clear button.
    const char* const nozzlePicker[6] = {nullptr, nullptr, nullptr, "LblNt3_Model", "CmbNt3_Model", "BitBtn7"};
    addPickers(p3, Picker::Nozzle, nozzlePicker, cols.field, 240);
    // The nozzle count row passes no button name, unlike the three rows above it.
    const auto blow = AddNumberRows(
        p3, cols, 12,
        {{"LblNt3_NozzleDiameter", 800160015, "Nozzle diameter", "EdtNt3_NozzleDiameter", item::NozzleDiameter,
          "BtnNt3_NozzleDiameter"},
         {"LblNt3_Nozzleinletpress", 800160016, "Nozzle inlet pressure", "EdtNt3_Nozzleinletpress",
          item::NozzlePressure, "BtnNt3_Nozzleinletpress"},
         {"LblNt3_BlowTime", 800160017, "Blow time", "EdtNt3_BlowTime", item::BlowTime, "BtnNt3_BlowTime"},
         {"LblNt3_NumberofNozzle", 800160018, "Number of nozzles", "EdtNt3_NumberofNozzle", item::NozzleCount}});
    EdtNt3_NozzleDiameter = blow[0].field, EdtNt3_Nozzleinletpress = blow[1].field;
    EdtNt3_BlowTime = blow[2].field, EdtNt3_NumberofNozzle = blow[3].field;
}

void ConsumptionInputPage::buildCommon(QWidget* page) {
    // Common fields; the cycles row has one caption per kind family.
    const RowColumns cols;
    // The common panel sits under the kind panel: 52 + 170 = 222, plus a 6-px gap, gives its y of
    // 228.
    QWidget* c = Panel(page, "PnlCommon", {12, 228, 490, 104})->qwidget();
    const auto common = AddNumberRows(
        c, cols, 10,
        {{"LblAmbient", 800160001, "Ambient temperature", "EdtAmbient", item::Ambient, "BtnAmbient"},
         {"LblNumber", 800160002, "Number of systems", "EdtNumber", item::Number},
         {"LblActuationg", 800160003, "Number of cycles", "EdtActuationg", item::Actuating}});
    EdtAmbient = common[0].field, EdtNumber = common[1].field, EdtActuationg = common[2].field;
    LblActuationg = common[2].label;
    // Placed on the third row (10 + 2 * kRowHeight + 3), the same spot as LblActuationg, which
    // starts hidden, so at first only this caption shows on the cycles row.
    lblActuationg1 =
        Label(c, "lblActuationg1", 800160057, Q("Number of reciprocations"), cols.label, 10 + 2 * kRowHeight + 3);
    LblActuationg->setVisible(false);

    // The picture of the chosen kind and type.
    ui::TPanel* frameOfPicture = Panel(page, "PnlPicture", {512, 52, 488, 280}, ui::clWhite);
    DBImage1 = new ui::TImage(frameOfPicture->qwidget(), QStringLiteral("DBImage1"));
    // A 2-px inset in the 488 x 280 panel: 484 = 488 - 4 and 276 = 280 - 4.
    DBImage1->setBounds(2, 2, 484, 276);
    // Stretch, proportional and centre together scale the picture to the box, keep its aspect
    // ratio and centre it.
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);
}

void ConsumptionInputPage::buildTube(QWidget* page, int x, bool left) {
    const RowColumns tubeCols{12, 240, 356};
    // The right side is spelled "Rigth", as the right tube's member names are, e.g.
    // "EdtRigth_Inner".
    const char* side = left ? "Left" : "Rigth";
    auto name = [side](const char* prefix, const char* field) { return QByteArray(prefix) + side + '_' + field; };
    // The header is 24 px high at y 342 and the body starts right under it at 366; panels are 436
    // wide, so the left one (x 12) ends at 448 and the right one (x 568) at 1004.
    ui::TPanel* header = Heading(page, left ? "PlLeft" : "PlRight", left ? 800160023 : 800160024,
                                 left ? Q("Rod side (Left)") : Q("Head side (Right)"), {x, 342, 436, 24});
    ui::TPanel* body = Panel(page, left ? "NTLeft" : "NTRight", {x, 366, 436, 104});
    QWidget* b = body->qwidget();
    const QByteArray pickerNames[] = {name("Lbl", "Series"), name("Cmb", "Series"), name("Lbl", "Model"),
                                      name("Cmb", "Model")};
    const char* const pickers[6] = {pickerNames[0].constData(), pickerNames[1].constData(),
                                    left ? "BitBtn8" : "BitBtn10", pickerNames[2].constData(),
                                    pickerNames[3].constData(), left ? "BitBtn9" : "BitBtn11"};
    // The tube pickers are 170 wide at x 240, so each list and its clear button (ending at 434)
    // fit in the 436-px body.
    addPickers(b, left ? Picker::LeftTube : Picker::RightTube, pickers, 240, 170);
    const int inner = left ? item::LeftInner : item::RightInner;
    const int length = left ? item::LeftLength : item::RightLength;
    const int supply = left ? item::LeftSupply : item::RightSupply;
    const QByteArray names[] = {name("Lbl", "Inner"),  name("Edt", "Inner"),  name("Btn", "Inner"),
                                name("Lbl", "Length"), name("Edt", "Length"), name("Btn", "Length"),
                                name("Lbl", "Supply"), name("Edt", "Supply"), name("Btn", "Supply")};
    // Each row's caption id is its item number plus 800160000, so the left and right rows differ
    // only through their items.
    const auto rows = AddNumberRows(
        b, tubeCols, 10,
        {{names[0].constData(), 800160000 + inner, left ? "Tube inner diameter (left)" : "Tube inner diameter (right)",
          names[1].constData(), inner, names[2].constData()},
         {names[3].constData(), 800160000 + length, left ? "Tube length (left)" : "Tube length (right)",
          names[4].constData(), length, names[5].constData()},
         {names[6].constData(), 800160000 + supply, left ? "Supply pressure (left)" : "Supply pressure (right)",
          names[7].constData(), supply, names[8].constData()}});
    if (left) {
        PlLeft = header, NTLeft = body;
        EdtLeft_Inner = rows[0].field, EdtLeft_Length = rows[1].field, EdtLeft_Supply = rows[2].field;
    } else {
        PlRight = header, NTRight = body;
        EdtRigth_Inner = rows[0].field, EdtRigth_Length = rows[1].field, EdtRigth_Supply = rows[2].field;
    }
}

void ConsumptionInputPage::buildButtons(QWidget* page) {
    // At x 454 and 108 wide, the copy button fills 454 to 562, in the gap between the left tube
    // panel (ending at 448) and the right one (starting at 568), at y 400 beside the tube bodies.
    BtnCopy = Button(page, "BtnCopy", 800160034, Q("Copy >>"), 454, 400, 108, 30);
    // The reset, calculation, history and main-menu buttons and the version label come from the
    // shared AddInputPageButtons; only their pointers are kept here.
    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
}

}  // namespace vrx::consumption
