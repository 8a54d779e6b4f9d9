// The pages of the air-consumption window, laid out from the design.
#include "AirConsumptionForm.h"

#include "DrawFunc.h"
#include "Layout.h"

#include <functional>

namespace vrx::consumption {

namespace {

using namespace frame::layout;

// A product picker and its clear button, both hidden as the design has
// them; the window fills and handles them all the same.
ui::TComboBox* HiddenPicker(QWidget* parent, const char* name, const char* clearButton, int x, int width,
                            std::function<void()> change, std::function<void()> clear) {
    ui::TComboBox* c = List(parent, name, x, 0, width, false);
    c->OnChange = [change = std::move(change)](ui::Component*) { change(); };
    ui::TButton* b = Button(parent, clearButton, 0, Q("x"), x + width + 4, 0, 20);
    b->setVisible(false);
    b->OnClick = [clear = std::move(clear)](ui::Component*) { clear(); };
    return c;
}

// The series and model pickers of a kind or a tube, with their labels.
struct PickerNames {
    const char *seriesLabel, *series, *seriesClear, *modelLabel, *model, *modelClear;
};
void AddPickers(TAirConsumptionForm* form, QWidget* parent, Picker p, const PickerNames& n, int x, int width,
                ui::TComboBox*& series, ui::TComboBox*& model) {
    HiddenCaption(parent, n.seriesLabel, 800160033, Q("Series"));
    series = HiddenPicker(
        parent, n.series, n.seriesClear, x, width, [form, p] { form->SeriesChange(p); },
        [form, p] { form->ClearSeries(p); });
    HiddenCaption(parent, n.modelLabel, 800160026, Q("Model"));
    model = HiddenPicker(
        parent, n.model, n.modelClear, x, width, [form, p] { form->ModelChange(p); },
        [form, p] { form->ClearModel(p); });
}

}  // namespace

TAirConsumptionForm::TAirConsumptionForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "AirConsumptionForm", true}, parent) {
    lblSubTitle->setTag(800010007);
    lblSubTitle->setCaption(Q("Air Consumption"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    buildInputPage();
    buildResultPage();
    doCreate();
}

void TAirConsumptionForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();

    // Kind buttons: one is always down.
    const char* kindNames[] = {"BtnCylinder", "BtnRotary", "BtnAirgripper", "BtnAirblow"};
    const char* kindCaptions[] = {"Cylinder", "Rotary actuator", "Air gripper", "Air blow"};
    for (int k = 0; k < kKindCount; ++k) {
        auto* b = new ui::TSpeedButton(page, Q(kindNames[k]));
        b->setTag(800160051 + k);
        b->setCaption(Q(kindCaptions[k]));
        b->setGroupIndex(1);
        b->setBounds(12 + k * 166, 10, 160, 34);
        b->setFontStyle(true, false, false);
        b->OnClick = [this, k](ui::Component*) { BtnKindClick(static_cast<Kind>(k)); };
        KindButtons[k] = b;
    }
    KindButtons[0]->setDown(true);

    // The kind notebook, one page per kind.
    ui::TPanel* kindPanel = Panel(page, "PnlKind", {12, 52, 490, 170});
    NtChangePage = Pages(kindPanel->qwidget(), "NtChangePage", {2, 2, 486, 166});
    for (int k = 0; k < kKindCount; ++k)
        NtPages[k] = Page(NtChangePage, QStringLiteral("Nt%1").arg(k).toLatin1().constData(), colour::Panel);
    const RowColumns cols;
    const int firstRow = 10 + kRowHeight + 14;
    const char* typeNames[] = {"CmbNt0_Type", "CmbNt1_Type", "CmbNt2_Type"};
    const char* typeLabels[] = {"LblNt0_Type", "LblNt1_Type", "LblNt2_Type"};
    for (int k = 0; k < 3; ++k) {
        QWidget* p = NtPages[k]->qwidget();
        Label(p, typeLabels[k], 800160020, Q("Type"), cols.label, 13);
        TypeLists[k] = List(p, typeNames[k], cols.field, 10, 240);
        TypeLists[k]->OnChange = [this, k](ui::Component*) { TypeChange(static_cast<Kind>(k)); };
    }

    // Cylinder.
    QWidget* p0 = NtPages[0]->qwidget();
    AddPickers(this, p0, Picker::Cylinder,
               {"LblNt0_Series", "CmbNt0_Series", "BitBtn2", "LblNt0_Model", "CmbNt0_Model", "BitBtn3"}, cols.field,
               240, CmbNt0_Series, CmbNt0_Model);
    const auto cylinder = AddNumberRows(
        p0, cols, firstRow,
        {{"LblNt0_Cylinder", 800160010, "Cylinder bore", "EdtNt0_Cylinder", item::Bore, "BtnNt0_Cylinder"},
         {"LblNt0_Rod", 800160011, "Rod diameter", "EdtNt0_Rod", item::Rod, "BtnNt0_Rod"},
         {"LblNt0_Stroke", 800160012, "Stroke", "EdtNt0_Stroke", item::Stroke, "BtnNt0_Stroke"}});
    EdtNt0_Cylinder = cylinder[0].field, EdtNt0_Rod = cylinder[1].field, EdtNt0_Stroke = cylinder[2].field;

    // Rotary actuator.
    QWidget* p1 = NtPages[1]->qwidget();
    AddPickers(this, p1, Picker::Rotary,
               {"LblNt1_Series", "CmbNt1_Series", "BitBtn4", "LblNt1_Model", "CmbNt1_Model", "btnmodel"}, cols.field,
               240, CmbNt1_Series, CmbNt1_Model);
    const auto rotary = AddNumberRows(
        p1, cols, firstRow,
        {{"LblNt1_LeftVolume", 800160013, "Volume A (left)", "EdtNt1_LeftVolume", item::RotaryLeftVolume,
          "BtnNt1_LeftVolume"},
         {"LblNt1_RigheVolume", 800160014, "Volume B (right)", "EdtNt1_RigheVolume", item::RotaryRightVolume,
          "BtnNt1_RigheVolume"}});
    EdtNt1_LeftVolume = rotary[0].field, EdtNt1_RigheVolume = rotary[1].field;

    // Air gripper.
    QWidget* p2 = NtPages[2]->qwidget();
    AddPickers(this, p2, Picker::Gripper,
               {"LblNt2_Series", "CmbNt2_Series", "BitBtn1", "LblNt2_Model", "CmbNt2_Model", "BitBtn6"}, cols.field,
               240, CmbNt2_Series, CmbNt2_Model);
    const auto gripper = AddNumberRows(
        p2, cols, firstRow,
        {{"LblNt2_LeftVolume", 800160013, "Volume A (left)", "EdtNt2_LeftVolume", item::GripperLeftVolume,
          "BtnNt2_LeftVolume"},
         {"LblNt2_RightVolume", 800160014, "Volume B (right)", "EdtNt2_RightVolume", item::GripperRightVolume,
          "BtnNt2_RightVolume"}});
    EdtNt2_LeftVolume = gripper[0].field, EdtNt2_RightVolume = gripper[1].field;

    // Air blow.
    QWidget* p3 = NtPages[3]->qwidget();
    HiddenCaption(p3, "LblNt3_Model", 800160026, Q("Model"));
    CmbNt3_Model = HiddenPicker(
        p3, "CmbNt3_Model", "BitBtn7", cols.field, 240, [this] { ModelChange(Picker::Nozzle); },
        [this] { ClearModel(Picker::Nozzle); });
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

    // Common fields; the cycles row has one caption per kind family.
    QWidget* c = Panel(page, "PnlCommon", {12, 228, 490, 104})->qwidget();
    const auto common = AddNumberRows(
        c, cols, 10,
        {{"LblAmbient", 800160001, "Ambient temperature", "EdtAmbient", item::Ambient, "BtnAmbient"},
         {"LblNumber", 800160002, "Number of systems", "EdtNumber", item::Number},
         {"LblActuationg", 800160003, "Number of cycles", "EdtActuationg", item::Actuating}});
    EdtAmbient = common[0].field, EdtNumber = common[1].field, EdtActuationg = common[2].field;
    LblActuationg = common[2].label;
    lblActuationg1 =
        Label(c, "lblActuationg1", 800160057, Q("Number of reciprocations"), cols.label, 10 + 2 * kRowHeight + 3);
    LblActuationg->setVisible(false);

    // The picture of the chosen kind and type.
    ui::TPanel* frameOfPicture = Panel(page, "PnlPicture", {512, 52, 488, 280}, ui::clWhite);
    DBImage1 = new ui::TImage(frameOfPicture->qwidget(), QStringLiteral("DBImage1"));
    DBImage1->setBounds(2, 2, 484, 276);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    // The two supply tubes.
    const RowColumns tubeCols{12, 240, 356};
    auto tube = [&](int x, bool left) {
        const char* side = left ? "Left" : "Rigth";
        auto name = [side](const char* prefix, const char* field) {
            return QByteArray(prefix) + side + '_' + field;
        };
        ui::TPanel* header = Heading(page, left ? "PlLeft" : "PlRight", left ? 800160023 : 800160024,
                                     left ? Q("Rod side (Left)") : Q("Head side (Right)"), {x, 342, 436, 24});
        ui::TPanel* body = Panel(page, left ? "NTLeft" : "NTRight", {x, 366, 436, 104});
        QWidget* b = body->qwidget();
        const QByteArray pickerNames[] = {name("Lbl", "Series"), name("Cmb", "Series"), name("Lbl", "Model"),
                                          name("Cmb", "Model")};
        ui::TComboBox *series = nullptr, *model = nullptr;
        AddPickers(this, b, left ? Picker::LeftTube : Picker::RightTube,
                   {pickerNames[0].constData(), pickerNames[1].constData(), left ? "BitBtn8" : "BitBtn10",
                    pickerNames[2].constData(), pickerNames[3].constData(), left ? "BitBtn9" : "BitBtn11"},
                   240, 170, series, model);
        const int inner = left ? item::LeftInner : item::RightInner;
        const int length = left ? item::LeftLength : item::RightLength;
        const int supply = left ? item::LeftSupply : item::RightSupply;
        const QByteArray names[] = {name("Lbl", "Inner"),  name("Edt", "Inner"),  name("Btn", "Inner"),
                                    name("Lbl", "Length"), name("Edt", "Length"), name("Btn", "Length"),
                                    name("Lbl", "Supply"), name("Edt", "Supply"), name("Btn", "Supply")};
        const auto rows = AddNumberRows(
            b, tubeCols, 10,
            {{names[0].constData(), 800160000 + inner,
              left ? "Tube inner diameter (left)" : "Tube inner diameter (right)", names[1].constData(), inner,
              names[2].constData()},
             {names[3].constData(), 800160000 + length, left ? "Tube length (left)" : "Tube length (right)",
              names[4].constData(), length, names[5].constData()},
             {names[6].constData(), 800160000 + supply, left ? "Supply pressure (left)" : "Supply pressure (right)",
              names[7].constData(), supply, names[8].constData()}});
        if (left) {
            PlLeft = header, NTLeft = body, CmbLeft_Series = series, CmbLeft_Model = model;
            EdtLeft_Inner = rows[0].field, EdtLeft_Length = rows[1].field, EdtLeft_Supply = rows[2].field;
        } else {
            PlRight = header, NTRight = body, CmbRigth_Series = series, CmbRigth_Model = model;
            EdtRigth_Inner = rows[0].field, EdtRigth_Length = rows[1].field, EdtRigth_Supply = rows[2].field;
        }
    };
    tube(12, true);
    tube(568, false);
    BtnCopy = Button(page, "BtnCopy", 800160034, Q("Copy >>"), 454, 400, 108, 30);
    BtnCopy->OnClick = [this](ui::Component*) { BtnCopyClick(); };

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
    BtnReset->OnClick = [this](ui::Component*) { calc().askReset(); };
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    BtnDispay->OnClick = [this](ui::Component*) { calc().openHistory(); };
    BtnMain->OnClick = [this](ui::Component*) { close(); };
}

void TAirConsumptionForm::buildResultPage() {
    QWidget* page = PageResult->qwidget();

    // Captions the grids and the summary take from the window.
    HiddenCaption(page, "LblNo", 800160055, Q("No."));
    HiddenCaption(page, "LblComponents", 800160040, Q("Components"));
    HiddenCaption(page, "LblSystemName", 800160041, Q("System name"));
    HiddenCaption(page, "LblAirconsumption", 800160030, Q("Air consumption"));
    HiddenCaption(page, "LblCost", 800160029, Q("Cost"));
    EdtAirconsumption = NumberField(page, "EdtAirconsumption", item::Air, 0, 0);
    EdtAirconsumption->setVisible(false);
    HiddenCaption(page, "BtnAirconsumption", item::Air, QString());

    // Summary of the selected system; below its rows the grid is the page.
    StringGridInput2 = Grid(page, "StringGridInput2", {12, 10, 372, 487}, 3, 1, 0, {197, 115, 58});
    StringGridInput2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput2->setFrameShape(QFrame::NoFrame);
    StringGridInput2->setColor(colour::WorkArea);
    StringGridInput2->qwidget()->setEnabled(false);
    StringGridResult = Grid(page, "StringGridResult", {12, 0, 372, 44}, 3, 2, 0, {150, 130, 70});
    StringGridResult->setVisible(false);
    frame::PaintAsNameValueUnit(*StringGridInput2);
    frame::PaintAsNameValueUnit(*StringGridResult);

    // The list of systems.
    StringGridList = Grid(page, "StringGridList", {396, 10, 604, 300}, 6, 2, 1, {33, 36, 132, 136, 128, 120});
    StringGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGridList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                        ui::TStringGrid::DrawState s) { drawListCell(col, row, rect, p, s.selected); };
    StringGridList->OnClick = [this](ui::Component*) { StringGridListClick(); };
    StringGridList->OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            StringGridListMouseDown(x, y);
    };

    Label(page, "LbLSysName", 800160041, Q("System name"), 398, 323);
    EdtSysName = new ui::TEdit(page, QStringLiteral("EdtSysName"));
    EdtSysName->setMaxLength(20);
    EdtSysName->setBounds(540, 320, 220, kFieldHeight);
    EdtSysName->OnKeyPress = [this](ui::Component*, QChar&) {
        BtnOk->setEnabled(true);
        BtnCancle->setEnabled(true);
    };
    BtnOk = Button(page, "BtnOk", 830020004, Q("OK"), 770, 318, 100);
    BtnCancle = Button(page, "BtnCancle", 830020005, Q("Cancel"), 878, 318, 100);
    BtnOk->OnClick = [this](ui::Component*) { BtnOkClick(); };
    BtnCancle->OnClick = [this](ui::Component*) { BtnCancleClick(); };

    cbAll = new ui::TCheckBox(page, QStringLiteral("cbAll"));
    cbAll->setTag(800160056);
    cbAll->setCaption(Q("Select All"));
    cbAll->setBounds(398, 356, 200, kFieldHeight);
    cbAll->OnClick = [this](ui::Component*) { cbAllClick(); };
    BtnDelete = Button(page, "BtnDelete", 800160048, Q("Delete"), 770, 354, 100);
    BtnEdit = Button(page, "BtnEdit", 800160049, Q("Edit"), 878, 354, 100);
    BtnDelete->OnClick = [this](ui::Component*) { BtnDeleteClick(); };
    BtnEdit->OnClick = [this](ui::Component*) { BtnEditClick(); };

    QWidget* t = Panel(page, "PnlTotal", {396, 394, 604, 104})->qwidget();
    Label(t, "LblTotal", 800160043, Q("Total"), 12, 15)->setFontStyle(true, false, false);
    EdtAirconsumptionTotal = new ui::TEdit(t, QStringLiteral("EdtAirconsumptionTotal"));
    EdtCostTotal = new ui::TEdit(t, QStringLiteral("EdtCostTotal"));
    for (ui::TEdit* e : {EdtAirconsumptionTotal, EdtCostTotal}) {
        e->setReadOnly(true);
        e->setColor(ui::clYellow);
        e->setAlignment(ui::TAlignment::taRightJustify);
    }
    EdtAirconsumptionTotal->setBounds(144, 12, 150, kFieldHeight);
    lblNew1 = Label(t, "lblNew1", 0, Q("dm3(ANR)"), 300, 15);
    EdtCostTotal->setBounds(400, 12, 130, kFieldHeight);
    lblNew2 = Label(t, "lblNew2", 0, Q("$"), 536, 15);
    lblNew1->OnMouseDown = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        lblNew1MouseDown();
    };
    LblCompressedcost = Label(t, "LblCompressedcost", 800160019, Q("Compressed-air cost"), 12, 62);
    // A long caption breaks onto a second line left of its field.
    BreakIntoLines(LblCompressedcost, {12, 50, 128, 38});
    EdtCompressedcost = NumberField(t, "EdtCompressedcost", item::Cost, 144, 59, 150);
    Label(t, "BtnCompressedcost", item::Cost, Q("$/m3(ANR)"), 300, 62);
    // Room for the longest translations of "Default..." ("Predeterminado...").
    BtnModifyCost = Button(t, "BtnModifyCost", 800160059, Q("Apply"), 392, 57, 88);
    btn1 = Button(t, "btn1", 800160060, Q("Default..."), 484, 57, 114);
    BtnModifyCost->setDefault(true);
    BtnModifyCost->OnClick = [this](ui::Component*) { BtnModifyCostClick(); };
    btn1->OnClick = [this](ui::Component*) { btn1Click(); };

    ResultPageButtonNames names;
    names.history = "SkinButton1";
    const ResultPageButtons buttons = AddResultPageButtons(page, names);
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    SkinButton1 = buttons.history, BtnMain2 = buttons.mainMenu;
    BtnPrint->OnClick = [this](ui::Component*) { BtnPrintClick(); };
    BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    SkinButton1->OnClick = [this](ui::Component*) { calc().openHistory(); };
    BtnSave->OnClick = [this](ui::Component*) { calc().saveHistory(); };
    BtnMain2->OnClick = [this](ui::Component*) { BtnMain2Click(); };
}

}  // namespace vrx::consumption
