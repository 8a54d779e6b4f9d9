// The three pages of the pipe selection window, laid out from the design.
#include "SelectionAirPipForm.h"

#include "Buttons.h"
#include "DrawFunc.h"
#include "Layout.h"

namespace vrx::pipesel {

namespace {

using namespace frame::layout;

const RowColumns kCols{12, 250, 366, 110};

}  // namespace

TSelectionAirPipForm::TSelectionAirPipForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "SelectionAirPipForm", false, false}, parent) {
    lblSubTitle->setTag(800020010);
    lblSubTitle->setCaption(Q("Selection of air blow piping"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageStep = Page(Notebook1, "Step", colour::WorkArea, Q("Step"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    buildInputPage();
    buildStepPage();
    buildResultPage();
    focusPark_ = FocusPark(PageResult->qwidget());
    doCreate();
}

void TSelectionAirPipForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();

    // Circuit configuration.
    PlPart1 = Heading(page, "PlPart1", 800400001, Q(" Circuit configuration"), {12, 8, 496, 24});
    QWidget* c = Panel(page, "PnlCircuit", {12, 32, 496, 176})->qwidget();
    const int pairX = 190, pairW = 300;
    LblRegulator = Label(c, "LblRegulator", 800400008, Q("Regulator"), 12, 9);
    std::tie(RbUsed, RbNotUsed) = RadioPair(c, "PnlRegulator", {pairX, 6, pairW, 24}, {"RbUsed", 800400009, "Used"},
                                            {"RbNotUsed", 800400010, "Not used"}, false);
    LblValue = Label(c, "LblValue", 800400011, Q("Valve position"), 12, 9 + kRowHeight);
    std::tie(RbMainPiping, RbEndPiping) =
        RadioPair(c, "PnlValvePosition", {pairX, 6 + kRowHeight, pairW, 24}, {"RbMainPiping", 800400012, "Main piping"},
                  {"RbEndPiping", 800400013, "End piping"}, false);
    LblBranch = Label(c, "LblBranch", 800400014, Q("Branch pattern"), 12, 9 + 2 * kRowHeight);
    std::tie(RbAsymmertry, RbSymmetry) =
        RadioPair(c, "PnlBranch", {pairX, 6 + 2 * kRowHeight, pairW, 24}, {"RbAsymmertry", 800400016, "Asymmetry"},
                  {"RbSymmetry", 800400015, "Symmetry"}, false);
    const auto counts = AddNumberRows(
        c, kCols, 6 + 3 * kRowHeight,
        {{"LblNumberPiping", 800400017, "Number of end pipings", "EdtNumberPiping", item::EndCount, "BtnNumberPiping"},
         {"LblNumberEnd", 800400018, "Nozzles per end piping", "EdtNumberEnd", item::NozzlesPerEnd, "BtnNumberEnd"},
         {"LblSupply", 800400019, "Supply pressure", "EdtSupply", item::Supply, "BtnSupply"}});
    LblNumberPiping = counts[0].label, EdtNumberPiping = counts[0].field;
    LblNumberEnd = counts[1].label, EdtNumberEnd = counts[1].field;
    LblSupply = counts[2].label, EdtSupply = counts[2].field, BtnSupply = counts[2].unit;

    // Lengths.
    PlPart2 = Heading(page, "PlPart2", 800400002, Q(" Length"), {12, 212, 496, 24});
    QWidget* l = Panel(page, "PnlLength", {12, 236, 496, 92})->qwidget();
    const auto lengths =
        AddNumberRows(l, kCols, 6,
                      {{"LblA", 800400004, "Main piping (A)", "EdtA", item::LengthA, "BtnA"},
                       {"LblB", 800400005, "Middle piping (B)", "EdtB", item::LengthB, "BtnB"},
                       {"LblC", 800400006, "End piping (C)", "EdtC", item::LengthC, "BtnC"}});
    LblA = lengths[0].label, EdtA = lengths[0].field, BtnA = lengths[0].unit;
    LblB = lengths[1].label, EdtB = lengths[1].field, BtnB = lengths[1].unit;
    LblC = lengths[2].label, EdtC = lengths[2].field, BtnC = lengths[2].unit;

    // Nozzle: the two pressures share a pair of radio buttons.
    PlPart3 = Heading(page, "PlPart3", 800400007, Q(" Nozzle"), {12, 332, 496, 24});
    QWidget* n = Panel(page, "PnlNozzle", {12, 356, 496, 120})->qwidget();
    const NumberRow diameter =
        AddNumberRow(n, kCols, 6, {"LblDiameter", 800400028, "Diameter", "EdtDiameter", item::NozzleDia, "BtnDiameter"});
    LblDiameter = diameter.label, EdtDiameter = diameter.field, BtnDiameter = diameter.unit;
    std::tie(RbNozzle, RbImping) =
        RadioPair(n, "PnlNozzlePressure", {kCols.label, 6 + kRowHeight, 230, 2 * kRowHeight},
                  {"RbNozzle", 800400020, "Nozzle in. press."}, {"RbImping", 800400021, "Impinging press."}, true);
    EdtNozzle = NumberField(n, "EdtNozzle", item::NozzlePress, kCols.field, 6 + kRowHeight, kCols.fieldWidth);
    BtnNozzle = Label(n, "BtnNozzle", item::NozzlePress, QString(), kCols.unit, 9 + kRowHeight);
    EdtImping = NumberField(n, "EdtImping", item::WorkPress, kCols.field, 6 + 2 * kRowHeight, kCols.fieldWidth);
    BtnImping = Label(n, "BtnImping", item::WorkPress, QString(), kCols.unit, 9 + 2 * kRowHeight);
    const NumberRow distance =
        AddNumberRow(n, kCols, 6 + 3 * kRowHeight, {"LblL", 800400022, "Distance (L)", "EdtL", item::Distance, "BtnL"});
    LblL = distance.label, EdtL = distance.field, BtnL = distance.unit;

    // Required index.
    PlPart4 = Heading(page, "PlPart4", 800400003, Q(" Required index"), {12, 480, 496, 24});
    QWidget* r = Panel(page, "PnlRequired", {12, 504, 496, 64})->qwidget();
    std::tie(RbCond, RbPressure) =
        RadioPair(r, "PnlRequiredIndex", {kCols.label, 6, 230, 2 * kRowHeight}, {"RbCond", 800400023, "Cond. ratio"},
                  {"RbPressure", 800400024, "Pressure drop"}, true);
    Label(r, "LblBiLi", 0, Q("1:"), kCols.field - 18, 9);
    EdtCond = NumberField(r, "EdtCond", item::CondRatio, kCols.field, 6, kCols.fieldWidth);
    EdtPressure = NumberField(r, "EdtPressure", item::PressDrop, kCols.field, 6 + kRowHeight, kCols.fieldWidth);
    BtnPressure = Label(r, "BtnPressure", item::PressDrop, QString(), kCols.unit, 9 + kRowHeight);

    for (ui::TRadioButton* b : {RbNozzle, RbImping, RbCond, RbPressure})
        b->OnClick = [this](ui::Component*) { RadioPairClick(); };
    for (ui::TRadioButton* b : {RbUsed, RbNotUsed, RbMainPiping, RbEndPiping, RbSymmetry, RbAsymmertry})
        b->OnClick = [this](ui::Component*) { CircuitRadioClick(); };
    EdtNumberPiping->OnChange = [this](ui::Component*) { EdtNumberPipingChange(); };

    // The circuit as pictures: regulator, valve, branches.
    QWidget* pictures = Panel(page, "PnlCircuitPicture", {520, 8, 482, 262}, ui::clWhite)->qwidget();
    Image1 = PictureBox(pictures, "Image1", {6, 10, 120, 240});
    Image2 = PictureBox(pictures, "Image2", {126, 10, 120, 240});
    Image3 = PictureBox(pictures, "Image3", {246, 10, 230, 240});

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
    BtnReset->OnClick = [this](ui::Component*) { calc().askReset(); };
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    BtnDispay->OnClick = [this](ui::Component*) { BtnDispay2Click(); };
    BtnMain->OnClick = [this](ui::Component*) { close(); };
}

void TSelectionAirPipForm::buildStepPage() {
    QWidget* page = PageStep->qwidget();
    PlTitle = Heading(page, "PlTitle", 0, QString(), {12, 8, 988, 30});
    const char* names[] = {"PlValve", "PlMainPiping", "PlMiddlePiping", "PlEndpiping", "PlRegulator"};
    const char* captions[] = {"Valve", "Main piping", "Middle piping", "End piping", "Regulator"};
    ui::TPanel** panels[] = {&PlValve, &PlMainPiping, &PlMiddlePiping, &PlEndpiping, &PlRegulator};
    for (int i = 0; i < 5; ++i) {
        ui::TPanel* p = Panel(page, names[i], {12 + i * 200, 46, 188, 34}, kStepColour, ui::TBevelCut::bvRaised);
        p->setTag(800400051 + i);
        p->setCaption(Q(captions[i]));
        p->setFontStyle(true, false, false);
        *panels[i] = p;
    }
    // Hidden step titles.
    const char* titles[] = {"Valve model selection", "Main piping model selection", "Middle piping model selection",
                            "End piping model selection", "Regulator model selection"};
    for (int i = 0; i < 5; ++i)
        HiddenCaption(page, QStringLiteral("LblStep%1Title").arg(i + 1).toLatin1().constData(), 800400029 + i,
                      Q(titles[i]));

    Label(page, "Label2", 800400034, Q("Series"), 12, 92)->setFontStyle(true, false, false);
    DbSeries = new TDBGrid(page, QStringLiteral("DbSeries"));
    DbSeries->setBounds(12, 112, 330, 430);
    Label(page, "Label3", 800400035, Q("Model number"), 354, 92)->setFontStyle(true, false, false);
    DbModel = new TDBGrid(page, QStringLiteral("DbModel"));
    DbModel->setBounds(354, 112, 240, 430);
    DbSeries->OnRowChange = [this](int row) { seriesScrolled(row); };
    DbSeries->OnCellClick = [this](int row) { seriesScrolled(row); };
    DbModel->OnRowChange = [this](int row) { modelScrolled(row); };
    DbModel->OnCellClick = [this](int row) {
        if (wizard_.step == kRegulatorStep)
            modelScrolled(row);
    };

    Label(page, "Label1", 820010010, Q("Series information"), 606, 92)->setFontStyle(true, false, false);
    QWidget* info = Panel(page, "PlSeriesInfo", {606, 112, 394, 430}, ui::clWhite)->qwidget();
    ImgSeries = PictureBox(info, "ImgSeries", {2, 2, 390, 146});
    PlNote = Panel(info, "PlNote", {2, 148, 390, 280}, ui::clWhite, ui::TBevelCut::bvNone);
    MemoNote = new ui::TMemo(PlNote->qwidget(), QStringLiteral("MemoNote"));
    MemoNote->setBounds(0, 0, 390, 280);
    MemoNote->setReadOnly(true);
    MemoNote->setFrameShape(QFrame::NoFrame);

    BtnCancle = SkinButton(page, "BtnCancle", 820010019, Q("Cancel"), 540, 560, 150);
    BtnStepReturn = SkinButton(page, "BtnStepReturn", 820010009, Q("Return"), 696, 560, 150);
    BtnStepNext = SkinButton(page, "BtnStepNext", 800400070, Q("Next"), 852, 560, 150);
    BtnStepNext->setFontStyle(true, false, false);
    BtnCancle->OnClick = [this](ui::Component*) { BtnCancleClick(); };
    BtnStepReturn->OnClick = [this](ui::Component*) { BtnStepReturnClick(); };
    BtnStepNext->OnClick = [this](ui::Component*) { BtnStepNextClick(); };
}

void TSelectionAirPipForm::buildResultPage() {
    QWidget* page = PageResult->qwidget();
    // Captions the grids take from the window.
    HiddenCaption(page, "LblMax", 800400057, Q("Max."));
    HiddenCaption(page, "LblMin", 800400056, Q("Min."));
    const char* pressures[] = {"Pressure (P1)", "Pressure (P2)", "Pressure (P3)", "Nozzle in. press. (P4)",
                               "Impinging press. (P5)"};
    for (int i = 0; i < 5; ++i)
        HiddenCaption(page, QStringLiteral("LblP%1").arg(i + 1).toLatin1().constData(), 800400042 + i, Q(pressures[i]));
    HiddenCaption(page, "LblP1P4Min", 800400047, Q("P1-P4 min."));
    HiddenCaption(page, "LblConsumption", 800400049, Q("Consumption"));

    Label(page, "LblPressureDistribution", 800400040, Q("Pressure distribution"), 12, 8)->setFontStyle(true, false, false);
    Label(page, "LblCalculationResult", 800400041, Q("Calculation result"), 12, 326)->setFontStyle(true, false, false);
    Results = std::make_unique<piping::PressureResultPage>(
        page, piping::PressureResultPage::Bounds{{12, 28, 566, 290}, {12, 346, 566, 127}, {12, 480, 566, 64}},
        piping::ChartStyle{});

    Label(page, "LblInputItem", 820010011, Q("Input items"), 590, 8)->setFontStyle(true, false, false);
    StringGridInput = DisplayGrid(page, "StringGridInput", {590, 28, 410, 190}, 3, 9, 0, {200, 100, 100});
    frame::PaintAsNameValueUnit(*StringGridInput);
    StringGridInput2 = DisplayGrid(page, "StringGridInput2", {590, 246, 200, 211}, 1, 10, 0, {200});
    Label(page, "LblSelect", 800400050, Q("Selected models"), 800, 226)->setFontStyle(true, false, false);
    StringGridInput3 = DisplayGrid(page, "StringGridInput3", {800, 246, 200, 211}, 1, 10, 0, {200});
    // One-column summaries: captions on even rows, choices on odd rows.
    frame::PaintAsCaptionAndChoice(*StringGridInput2, Qt::AlignHCenter);
    frame::PaintAsCaptionAndChoice(*StringGridInput3, Qt::AlignLeft);

    QWidget* pictures = Panel(page, "PnlResultPicture", {590, 462, 410, 116}, ui::clWhite)->qwidget();
    Image4 = PictureBox(pictures, "Image4", {4, 4, 100, 108});
    Image5 = PictureBox(pictures, "Image5", {104, 4, 100, 108});
    Image6 = PictureBox(pictures, "Image6", {204, 4, 202, 108});

    const ResultPageButtons buttons = AddResultPageButtons(page);
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    BtnDispay2 = buttons.history, BtnMain2 = buttons.mainMenu;
    BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    BtnPrint->OnClick = [this](ui::Component*) { BtnPrintClick(); };
    BtnSave->OnClick = [this](ui::Component*) { calc().saveHistory(); };
    BtnDispay2->OnClick = [this](ui::Component*) { BtnDispay2Click(); };
    BtnMain2->OnClick = [this](ui::Component*) { close(); };
}

}  // namespace vrx::pipesel
