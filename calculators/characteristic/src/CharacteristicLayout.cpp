// The two pages of the characteristic window, laid out from the design:
// the pipes on the left of the input page, the circuit, the nozzle and the
// circuit pictures on the right; the pressure results on the left of the
// result page, the summaries of the inputs and the compositions on the right.
#include "CharacteristicForm.h"

#include "layout/Buttons.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"

namespace vrx::charact {

namespace {

using namespace frame::layout;

// Column positions of the circuit and nozzle number rows.
const RowColumns kCols{12, 250, 366, 110};
// Narrower columns for the number rows inside a pipe panel. Their label and field positions also
// set the width that BreakIntoLines gives a long caption: the field column minus the label column
// minus 4.
const RowColumns kPipeCols{8, 180, 286, 100};
// Height of a pipe block: a 24 pixel heading over a 164 pixel panel. The part grid inside it
// starts at y 64 and is 164 − 70 = 94 pixels high.
constexpr int kPipeHeight = 188;

// Header cells of the composition grids and the composition list: the
// button face with black lines along the bottom and right edges, the
// caption centred on one line.
void DrawHeaderCell(ui::TStringGrid& g, int col, int row, const QRect& rect, QPainter& p) {
    // The grid's font is set first so the caption uses it rather than whatever font the painter
    // last held.
    p.setFont(g.font());
    p.fillRect(rect, ui::ToQColor(ui::clBtnFace));
    p.setPen(Qt::black);
    // Lines go only along the bottom and right edges, so neighbouring header cells together form
    // one set of dividers without doubled lines.
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomRight());
    // The caption is centred on one line; a caption longer than the cell is cut off rather than
    // wrapped.
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, g.cells(col, row));
}

}  // namespace

// Creates the notebook with its two pages, builds both pages, places the focus park on the result
// page, and only then calls doCreate, once every widget and handler below exists.
TCharacteristicForm::TCharacteristicForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "CharacteristicForm", false, true}, parent) {
    lblSubTitle->setTag(800020011);
    lblSubTitle->setCaption(Q("Characteristics of air blow piping"));
    // The notebook fills the shell panel at 1012 × 644.
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    buildInputPage();
    buildResultPage();
    focusPark_ = FocusPark(PageResult->qwidget());
    doCreate();
}

// Builds one pipe's block from y = top: heading, panel, sonic and critical-ratio rows, Compose and
// Clear buttons, and the part grid. The pipe value indexes arrays of kPipes entries, so it must
// lie in 0 to kPipes − 1.
void TCharacteristicForm::buildPipe(QWidget* page, int pipe, int top) {
    static const char* const suffix[kPipes] = {"_A", "_B", "_C"};
    static const int sonicTags[kPipes] = {800410018, 800410023, 800410025};
    static const char* const headings[kPipes] = {" Main piping (A)", " Middle piping (B)", " End piping (C)"};
    // Each widget name gets the pipe's suffix, so "LblSonic" becomes "LblSonic_B" for pipe B and
    // every name stays distinct across the three blocks.
    auto name = [pipe](const char* base) { return (QByteArray(base) + suffix[pipe]); };
    // The heading is named PlPart3 for pipe A through PlPart5 for pipe C, and its tag counts up by
    // one per pipe.
    ui::TPanel* heading =
        Heading(page, QByteArray("PlPart" + QByteArray::number(3 + pipe)).constData(), 800410003 + pipe,
                Q(headings[pipe]), {12, top, 496, 24});
    (pipe == kPipeA ? PlPart3 : pipe == kPipeB ? PlPart4 : PlPart5) = heading;
    QWidget* p = Panel(page, name("PnlPipe").constData(), {12, top + 24, 496, kPipeHeight - 24})->qwidget();
    const size_t i = static_cast<size_t>(pipe);
    // The sonic row sits at y 6 with a unit button. The critical-ratio row sits at y 34, has no
    // unit, and its tag is the sonic tag + 1.
    const NumberRow c = AddNumberRow(p, kPipeCols, 6,
                                     {name("LblSonic").constData(), sonicTags[pipe], "Sonic cond.",
                                      name("EdtSonic").constData(), kSonicItem[pipe], name("BtnSonic").constData()});
    const NumberRow b = AddNumberRow(p, kPipeCols, 34,
                                     {name("LblCrit").constData(), sonicTags[pipe] + 1, "Crit. press. ratio",
                                      name("EdtCrit").constData(), kCritItem[pipe]});
    // The sonic row's unit widget is kept as BtnSonic.
    LblSonic[i] = c.label, EdtSonic[i] = c.field, BtnSonic[i] = c.unit;
    LblCrit[i] = b.label, EdtCrit[i] = b.field;
    // Long captions break onto a second line within their column.
    for (ui::TLabel* l : {c.label, b.label})
        BreakIntoLines(l, {kPipeCols.label, l->top() - 6, kPipeCols.field - kPipeCols.label - 4, 28});
    // Both buttons sit right of the rows at x 364, with tops 5 and 33 that line up with the two
    // rows at 6 and 34.
    BtnSerch[i] = Button(p, name("BtnSerch").constData(), 800410041, Q("Compose..."), 364, 5, 124);
    BtnClear[i] = Button(p, name("BtnClear").constData(), 800410042, Q("Clear"), 364, 33, 124);
    // The grid is named StringGrid1 to StringGrid3 by pipe, with column widths 50, 150 and 280 for
    // number, model and length.
    ui::TStringGrid* g = Grid(p, QByteArray("StringGrid" + QByteArray::number(pipe + 1)).constData(),
                              {6, 64, 484, kPipeHeight - 24 - 70}, 3, 1, 1, {50, 150, 280});
    // The grid only displays parts, so cells cannot be selected and there is no horizontal scroll
    // bar.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row 0 is drawn as a header. Other rows align the model column left and the number and length
    // columns right.
    g->OnDrawCell = [g](ui::Component*, int col, int row, const QRect& rect, QPainter& painter,
                        ui::TStringGrid::DrawState s) {
        if (row == 0)
            DrawHeaderCell(*g, col, row, rect, painter);
        else
            frame::DrawGridCell(*g, col, row, rect, painter, s, col == 1 ? Qt::AlignLeft : Qt::AlignRight);
    };
    StringGrid[i] = g;
    // The pipe index is captured by value, so each block's buttons act on their own pipe.
    BtnSerch[i]->OnClick = [this, pipe](ui::Component*) { ComposePipe(pipe); };
    BtnClear[i]->OnClick = [this, pipe](ui::Component*) { ClearComposition(pipe); };
}

void TCharacteristicForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();

    // The pipes, each with its composition.
    for (int pipe = 0; pipe < kPipes; ++pipe)
        buildPipe(page, pipe, 8 + pipe * (kPipeHeight + 4));
    buildCircuit(page);
    buildNozzle(page);

    // Captions the grids and the result page take from the window.
    struct Hidden {
        const char* name;
        int tag;
        const char* caption;
    };
    const Hidden hidden[] = {{"LblNo", 800410020, "No."},
                             {"LblModelnumber", 800410021, "Model number"},
                             {"LblLength", 800410022, "Length"},
                             {"LblMin", 800410027, "Min."},
                             {"LblMax", 800410028, "Max."},
                             {"LblP1", 800410032, "Pressure (P1)"},
                             {"LblP2", 800410033, "Pressure (P2)"},
                             {"LblP3", 800410034, "Pressure (P3)"},
                             {"LblP4", 800410035, "Nozzle in. press. (P4)"},
                             {"LblP5", 800410036, "Impinging press. (P5)"},
                             {"LblP1P4Min", 800410037, "P1-P4 min."},
                             {"LblConductanceratio", 800410038, "Conductance ratio"},
                             {"LblConsumption", 800410039, "Consumption"},
                             {"LblPipingInfo", 800410040, "Piping composition information"}};
    for (const Hidden& h : hidden)
        HiddenCaption(page, h.name, h.tag, Q(h.caption));

    // All four radios share RadioClick; the end count field has its own change handler.
    for (ui::TRadioButton* r : {RbUsed, RbNotUsed, RbSymmetry, RbAsymmetry})
        r->OnClick = [this](ui::Component*) { RadioClick(); };
    EdtNumberPiping->OnChange = [this](ui::Component*) { EdtNumberPipingChange(); };

    // The circuit as pictures: regulator, main pipe, branches.
    QWidget* pictures = Panel(page, "PnlCircuitPicture", {520, 288, 482, 190}, ui::clWhite)->qwidget();
    Image1 = PictureBox(pictures, "Image1", {65, 5, 90, 180});
    Image2 = PictureBox(pictures, "Image2", {155, 5, 90, 180});
    Image3 = PictureBox(pictures, "Image3", {245, 5, 172, 180});

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
    // The calculator frame handles Reset and Display History. Calculation and main menu go to this
    // window's own handlers.
    calc().wirePageButtons({.reset = BtnReset, .open = BtnDispay});
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    BtnMain->OnClick = [this](ui::Component*) { BtnMainClick(); };
}

// Circuit configuration: regulator, branch pattern, end pipings, supply.
void TCharacteristicForm::buildCircuit(QWidget* page) {
    PlPart1 = Heading(page, "PlPart1", 800410001, Q(" Circuit configuration"), {520, 8, 482, 24});
    QWidget* c = Panel(page, "PnlCircuit", {520, 32, 482, 152})->qwidget();
    LblRegulator = Label(c, "LblRegulator", 800410006, Q("Regulator"), 12, 9);
    // The radios start left of the number fields: their captions are the
    // longest texts of the panel, the captions beside them short.
    constexpr int kRadioLeft = 150, kRadioWidth = 330;
    // Radio pairs start at x 150 and are 330 wide, so the long radio captions fit while the labels
    // at x 12 stay short.
    std::tie(RbUsed, RbNotUsed) = RadioPair(c, "PnlRegulator", {kRadioLeft, 6, kRadioWidth, 24},
                                            {"RbUsed", 800410007, "Used"}, {"RbNotUsed", 800410008, "Not used"});
    LblBrach = Label(c, "LblBrach", 800410009, Q("Branch pattern"), 12, 9 + kRowHeight);
    std::tie(RbSymmetry, RbAsymmetry) =
        RadioPair(c, "PnlBranch", {kRadioLeft, 6 + kRowHeight, kRadioWidth, 24}, {"RbSymmetry", 800410010, "Symmetry"},
                  {"RbAsymmetry", 800410011, "Asymmetry"});
    const auto rows = AddNumberRows(
        c, kCols, 6 + 2 * kRowHeight,
        {{"LblNumberPiping", 800400017, "Number of end pipings", "EdtNumberPiping", item::EndCount},
         {"LblNumberEnd", 800400018, "Nozzles per end piping", "EdtNumberEnd", item::NozzlesPerEnd},
         {"LblSupply", 0, "Supply pressure", "EdtSupply", item::Supply, "BtnSupply"}});
    // The end count and nozzles-per-end rows store no unit widget; only the supply row keeps one,
    // as BtnSupply.
    LblNumberPiping = rows[0].label, EdtNumberPiping = rows[0].field;
    LblNumberEnd = rows[1].label, EdtNumberEnd = rows[1].field;
    LblSupply = rows[2].label, EdtSupply = rows[2].field, BtnSupply = rows[2].unit;
    // The supply label reads one of these.
    LblRegdownPress = HiddenCaption(c, "LblRegdownPress", 800410015, Q("Reg. down. press."));
    LblSupplypressure = HiddenCaption(c, "LblSupplypressure", 800410014, Q("Supply pressure"));
}

void TCharacteristicForm::buildNozzle(QWidget* page) {
    // The nozzle heading starts at y 188, just below the circuit panel, which ends at 184.
    PlPart2 = Heading(page, "PlPart2", 800410002, Q(" Nozzle"), {520, 188, 482, 24});
    QWidget* n = Panel(page, "PnlNozzle", {520, 212, 482, 68})->qwidget();
    const auto nozzle = AddNumberRows(
        n, kCols, 6,
        {{"LbLNozzle", 800410050, "Nozzle diameter", "EdtNozzle", item::NozzleDia, "BtnNozzle"},
         {"LbLDistance", 800410017, "Distance (L)", "EdtDistance", item::Distance, "BtnDistance"}});
    LbLNozzle = nozzle[0].label, EdtNozzle = nozzle[0].field, BtnNozzle = nozzle[0].unit;
    LbLDistance = nozzle[1].label, EdtDistance = nozzle[1].field, BtnDistance = nozzle[1].unit;
}

// The left side holds two bold labels at y 8 and 298 above the chart and the result panels. The
// right side holds the input summaries, the pictures, the composition list and the buttons.
void TCharacteristicForm::buildResultPage() {
    QWidget* page = PageResult->qwidget();
    Label(page, "LblPressureDistribution", 800410030, Q("Pressure distribution"), 12, 8)
        ->setFontStyle(true, false, false);
    Label(page, "LblCalculationResult", 800410031, Q("Calculation result"), 12, 298)->setFontStyle(true, false, false);
    piping::ChartStyle style;
    // The chart's value marks are not rounded to three places and have no left labels; they are
    // drawn on yellow.
    style.roundToThree = false;
    style.leftLabels = false;
    style.markBackground = Qt::yellow;
    // The values as computed carry more places than a mark can show.
    style.markDecimals = 5;
    // Three stacked areas: the chart from y 28 to 290 (ending above the label at 298), the results
    // from 318 to 445, and a last block from 452 to 516.
    Results = std::make_unique<piping::PressureResultPage>(
        page, piping::PressureResultPage::Bounds{{12, 28, 480, 262}, {12, 318, 480, 127}, {12, 452, 480, 64}}, style);

    // Summaries of the inputs.
    StringGridInput1 = DisplayGrid(page, "StringGridInput1", {504, 8, 172, 211}, 1, 10, 0, {172});
    frame::PaintAsCaptionAndChoice(*StringGridInput1, Qt::AlignHCenter);
    StringGridInput2 = DisplayGrid(page, "StringGridInput2", {684, 8, 318, 190}, 3, 9, 0);
    StringGridInput3 = DisplayGrid(page, "StringGridInput3", {684, 204, 318, 64}, 3, 3, 0);
    for (ui::TStringGrid* g : {StringGridInput2, StringGridInput3}) {
        // Tells the shared draw handler which grid it is painting.
        const bool second = g == StringGridInput2;
        g->OnDrawCell = [g, second](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                    ui::TStringGrid::DrawState s) {
            // A title row is one cell across the grid (spanned at filling).
            if (row % 3 == 0 && (second || row == 0))
                frame::DrawGridTitleCell(*g, col, row, rect, p, s, Qt::AlignHCenter);
            else
                frame::DrawNameValueUnitCell(*g, col, row, rect, p, s);
        };
    }

    // The result pictures are smaller copies of the input page's layout: 70 pixels wide at x 112
    // and 182, and 134 wide for the branches at 252.
    QWidget* pictures = Panel(page, "PnlResultPicture", {504, 276, 498, 150}, ui::clWhite)->qwidget();
    Image4 = PictureBox(pictures, "Image4", {112, 5, 70, 140});
    Image5 = PictureBox(pictures, "Image5", {182, 5, 70, 140});
    Image6 = PictureBox(pictures, "Image6", {252, 5, 134, 140});

    // The composed parts of all three pipes.
    StringGridList = DisplayGrid(page, "StringGridList", {504, 432, 498, 150}, 3, 1, 1);
    ui::TStringGrid* list = StringGridList;
    // Ten parts a pipe: the list scrolls.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFrameShape(QFrame::StyledPanel);
    list->OnDrawCell = [this, list](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                    ui::TStringGrid::DrawState s) {
        // Row 0 is the header. A row whose first cell is empty is a separator painted on the info
        // colour with the LblPipingInfo caption. Every other row is a part row.
        if (row == 0) {
            DrawHeaderCell(*list, col, row, rect, p);
        } else if (list->cells(0, row).isEmpty()) {
            // The separator row is one cell across the list (spanned at filling).
            p.fillRect(rect, ui::ToQColor(ui::clInfoBk));
            p.setFont(list->font());
            p.setPen(Qt::black);
            // The caption is read by name at paint time, so it follows whatever text that hidden
            // label holds then.
            p.drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       captionOf("LblPipingInfo"));
        } else {
            frame::DrawGridCell(*list, col, row, rect, p, s, col == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
    };
    // Only part rows can be selected; the header and the separator rows (first cell empty) refuse
    // selection.
    list->OnSelectCell = [list](ui::Component*, int, int row, bool& canSelect) {
        canSelect = row > 0 && !list->cells(0, row).isEmpty();
    };

    ResultPageButtonNames names;
    names.back = "SkinButton6";
    names.print = "SkinButton3";
    names.save = "SkinButton2";
    names.history = "SkinButton5";
    names.mainMenu = "SkinButton4";
    const ResultPageButtons buttons = AddResultPageButtons(page, names);
    SkinButton6 = buttons.back, SkinButton3 = buttons.print, SkinButton2 = buttons.save;
    SkinButton5 = buttons.history, SkinButton4 = buttons.mainMenu;
    // The frame handles Save, Display History and Main Menu. Back and Print are handled by this
    // window.
    calc().wirePageButtons({.save = SkinButton2, .open = SkinButton5, .close = SkinButton4});
    // Back switches straight to the input page without recalculating.
    SkinButton6->OnClick = [this](ui::Component*) { Notebook1->setActivePage(PageInput); };
    SkinButton3->OnClick = [this](ui::Component*) { SkinButton3Click(); };
}

}  // namespace vrx::charact
