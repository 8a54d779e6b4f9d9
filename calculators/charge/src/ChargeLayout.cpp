// The pages of the tank charge window, laid out from the design.
#include "ChargeCaclForm.h"

#include "Buttons.h"
#include "DrawFunc.h"
#include "Layout.h"

#include <QAbstractAxis>
#include <QLegend>
#include <QTabBar>

namespace vrx::charge {

namespace {

using namespace frame::layout;

// Columns of the pages with one column of fields, and of the two columns
// of the charge and discharge page; the search button stands between the
// field and its unit.
const RowColumns kWide{12, 250, 390, 110};
const RowColumns kNarrow{6, 178, 276, 70};
int SearchX(const RowColumns& c) { return c.field + c.fieldWidth + 3; }

// A row whose caption is a radio button: the choice between two inputs.
ui::TRadioButton* RadioRow(QWidget* parent, const RowColumns& cols, int y, Radio radio, int tag,
                           const char* caption, const char* field, int item, const char* unit) {
    auto* r = new ui::TRadioButton(parent, QString::fromLatin1(RadioName(radio)));
    r->setTag(tag);
    r->setCaption(Q(caption));
    r->setBounds(cols.label - 2, y + 1, cols.field - cols.label - 2, kFieldHeight);
    NumberField(parent, field, item, cols.field, y, cols.fieldWidth);
    Label(parent, unit, item, QString(), cols.unit, y + 3);
    return r;
}

}  // namespace

TChargeCaclForm::TChargeCaclForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "ChargeCaclForm", false}, parent) {
    lblSubTitle->setTag(800010006);
    lblSubTitle->setCaption(Q("Tank Charge and Discharge"));
    Notebook1 = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    PageInput = Page(Notebook1, "Input", colour::WorkArea, Q("Input"));
    PageResult = Page(Notebook1, "Result", colour::WorkArea, Q("Result"));
    buildInputPage();
    buildResultPage();

    const PickUpMenu pickUp = ConductancePickUpMenu(this);
    PopupMenu1 = pickUp.menu;
    ConductanceSearch1 = pickUp.search;
    CompositionofConductance1 = pickUp.composition;
    ConductanceSearch1->OnClick = [this](ui::Component*) { ConductanceSearch1Click(); };
    CompositionofConductance1->OnClick = [this](ui::Component*) { CompositionofConductance1Click(); };
    doCreate();
}

void TChargeCaclForm::buildInputPage() {
    QWidget* page = PageInput->qwidget();
    PageControl1 = new ui::TPageControl(page, QStringLiteral("PageControl1"));
    PageControl1->setTag(800150015);
    PageControl1->setBounds(8, 8, 996, 472);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 225px; height: 30px; font-weight: bold; }"));
    const char* tabNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    const char* tabCaptions[] = {"Charge", "Discharge", "Tank to Tank", "Charge and Discharge"};
    for (int m = 0; m < kModeCount; ++m) {
        TabSheets[m] = Page(PageControl1, tabNames[m], colour::WorkArea, Q(tabCaptions[m]));
        TabSheets[m]->setTag(800150001 + m);
    }
    PageControl1->OnChange = [this](ui::Component*) { PageControl1Change(); };
    buildModePages();

    // The picture of the page's mode, over the right of the pages.
    ui::TPanel* frameOfPicture = Panel(page, "PnlPicture", {724, 52, 272, 418}, ui::clWhite);
    DBImage1 = new ui::TImage(frameOfPicture->qwidget(), QStringLiteral("DBImage1"));
    DBImage1->setBounds(2, 2, 268, 414);
    DBImage1->setStretch(true);
    DBImage1->setProportional(true);
    DBImage1->setCenter(true);

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
    BtnReset->OnClick = [this](ui::Component*) { calc().askReset(); };
    BtnCalculation->OnClick = [this](ui::Component*) { BtnCalculationClick(); };
    BtnDispay->OnClick = [this](ui::Component*) { calc().openHistory(); };
    BtnMain->OnClick = [this](ui::Component*) { close(); };

    for (int r = 0; r < kRadioCount; ++r) {
        Radios[r] = findChild<ui::TRadioButton*>(QString::fromLatin1(RadioName(static_cast<Radio>(r))));
        Radios[r]->OnClick = [this, r](ui::Component*) { RadioClick(static_cast<Radio>(r)); };
    }
    for (const SearchButton& s : searchButtons_)
        s.button->OnClick = [this, t = s.target](ui::Component*) { SearchButtonClick(t); };
}

void TChargeCaclForm::buildModePages() {
    // Names of a page's controls: kind + page + "_" + quantity ("LblC_P0").
    auto name = [](const char* kind, const char* page, const QByteArray& what) {
        return QByteArray(kind) + page + '_' + what;
    };
    auto row = [&](QWidget* parent, const RowColumns& cols, int y, const char* page, const char* what, int tag,
                   const char* caption, int item, bool unit = true) {
        const QByteArray l = name("Lbl", page, what), e = name("Edt", page, what), u = name("Btn", page, what);
        AddNumberRow(parent, cols, y, {l.constData(), tag, caption, e.constData(), item, unit ? u.constData() : nullptr});
    };
    auto search = [this](QWidget* parent, const RowColumns& cols, int y, const QByteArray& name, int item, int target) {
        ui::TButton* b = Button(parent, name.constData(), 800150039, Q("..."), SearchX(cols), y, 22, kFieldHeight);
        searchButtons_.push_back({b, item, target});
    };
    // A radio button with its input and unit, and the search button when it has one.
    auto choice = [&](QWidget* parent, const RowColumns& cols, int y, const char* page, const char* what,
                      Radio radio, int tag, const char* caption, int item, int target = 0) {
        RadioRow(parent, cols, y, radio, tag, caption, name("Edt", page, what).constData(), item,
                 name("Btn", page, what).constData());
        if (target)
            search(parent, cols, y, name("Btn", page, QByteArray("Serch_") + what), item, target);
    };
    auto side = [](QWidget* page, const char* heading, const char* name, int tag, const char* caption, int x, int y,
                   int width, int rows) {
        Heading(page, heading, tag, Q(caption), {x, y, width, 24});
        return Panel(page, name, {x, y + 24, width, rows * kRowHeight + 14})->qwidget();
    };
    auto panel = [&](QWidget* page, const char* pageName, int x, int width, int rows) {
        return Panel(page, name("Pnl", pageName, "Tank").constData(), {x, 12, width, rows * kRowHeight + 14})->qwidget();
    };
    // The tank of a page: P0, V0 and T.
    auto tank = [&](QWidget* parent, const RowColumns& cols, const char* page, int p0, int v0, int t) {
        row(parent, cols, 8, page, "P0", 800150005, "Initial pressure P0", p0);
        row(parent, cols, 8 + kRowHeight, page, "V0", 800150006, "Tank volume V0", v0);
        row(parent, cols, 8 + 2 * kRowHeight, page, "T", 800150007, "Ambient temperature T", t);
    };
    // The flow element of a page: C or S, and b.
    auto element = [&](QWidget* parent, int y, const char* page, Radio byC, Element e) {
        choice(parent, kWide, y, page, "C", byC, 800150014, "Sonic conductance C", e.c, 1);
        choice(parent, kWide, y + kRowHeight, page, "S", static_cast<Radio>(static_cast<int>(byC) + 1), 800150015,
               "Effective area S", e.s, 1);
        row(parent, kWide, y + 2 * kRowHeight, page, "b", 800150016, "Critical pressure ratio b", e.b, false);
    };

    // Charge: the tank, then the supply through the flow element.
    QWidget* p = TabSheets[0]->qwidget();
    tank(panel(p, "C", 10, 470, 3), kWide, "C", item::P0, item::V0, item::T);
    QWidget* s = side(p, "PlC_Side", "PnlC_Side", 800150028, "Charge Side", 10, 126, 470, 4);
    row(s, kWide, 8, "C", "P1", 800150013, "Supply pressure P1", item::SupplyP1);
    element(s, 8 + kRowHeight, "C", Radio::C_C, ElementOf(Mode::Charge));

    // Discharge: the tank, then the exhaust through the flow element.
    p = TabSheets[1]->qwidget();
    tank(panel(p, "D", 10, 470, 3), kWide, "D", item::D_P0, item::D_V0, item::D_T);
    s = side(p, "PlD_Side", "PnlD_Side", 800150029, "Discharge Side", 10, 126, 470, 4);
    row(s, kWide, 8, "D", "P2", 800150012, "Exhaust pressure P2", item::ExhaustP2);
    element(s, 8 + kRowHeight, "D", Radio::D_C, ElementOf(Mode::Discharge));

    // Tank to Tank: both tanks, then the flow element between them.
    p = TabSheets[2]->qwidget();
    QWidget* tanks = panel(p, "TT", 10, 470, 5);
    row(tanks, kWide, 8, "TT", "P1", 800150008, "Tank 1 pressure P1", item::TT_P1);
    row(tanks, kWide, 8 + kRowHeight, "TT", "V1", 800150009, "Tank 1 volume V1", item::TT_V1);
    row(tanks, kWide, 8 + 2 * kRowHeight, "TT", "P2", 800150010, "Tank 2 pressure P2", item::TankP2);
    row(tanks, kWide, 8 + 3 * kRowHeight, "TT", "V2", 800150011, "Tank 2 volume V2", item::TankV2);
    row(tanks, kWide, 8 + 4 * kRowHeight, "TT", "T", 800150007, "Ambient temperature T", item::TT_T);
    s = side(p, "PlTT_Side", "PnlTT_Side", 800150030, "Component between 2 Tanks", 10, 182, 470, 3);
    element(s, 8, "TT", Radio::TT_C, ElementOf(Mode::TankToTank));

    // Charge and Discharge: the tank and the supply on the left, the
    // consumption with its phases beside them.
    p = TabSheets[3]->qwidget();
    tank(panel(p, "CD", 6, 350, 3), kNarrow, "CD", item::CD_P0, item::CD_V0, item::CD_T);
    s = side(p, "PlCD_Charge", "PnlCD_Charge", 800150028, "Charge Side", 6, 126, 350, 4);
    choice(s, kNarrow, 8, "CD", "Q1", Radio::CD_Q1, 800150017, "Supply flow Q1", item::Q1);
    choice(s, kNarrow, 8 + kRowHeight, "CD", "C", Radio::CD_C, 800150014, "Sonic conductance C", item::CD_C, 1);
    row(s, kNarrow, 8 + 2 * kRowHeight, "CD", "b", 800150016, "Critical pressure ratio b", item::CD_B, false);
    row(s, kNarrow, 8 + 3 * kRowHeight, "CD", "P1", 800150013, "Supply pressure P1", item::CD_P1);
    s = side(p, "PlCD_Discharge", "PnlCD_Discharge", 800150029, "Discharge Side", 360, 12, 350, 9);
    choice(s, kNarrow, 8, "CD", "Q21", Radio::CD_Q21, 800150018, "Consumption flow Q21", item::Q21);
    choice(s, kNarrow, 8 + kRowHeight, "CD", "C2", Radio::CD_C2, 800150020, "Sonic conductance C2", item::C2, 2);
    const struct {
        const char* what;
        int tag;
        const char* caption;
        int item;
    } rows[] = {{"b2", 800150021, "Critical pressure ratio b2", item::B2},
                {"P2", 800150012, "Exhaust pressure P2", item::CD_P2},
                {"Q22", 800150019, "Consumption flow Q22", item::Q22},
                {"ON1", 800150022, "ON1 time", item::On1},
                {"OFF1", 800150026, "OFF1 time", item::Off1},
                {"ON2", 800150024, "ON2 time", item::On2},
                {"OFF2", 800150027, "OFF2 time", item::Off2}};
    int y = 8 + 2 * kRowHeight;
    for (const auto& r : rows) {
        row(s, kNarrow, y, "CD", r.what, r.tag, r.caption, r.item, r.item != item::B2);
        y += kRowHeight;
    }
}

void TChargeCaclForm::buildResultPage() {
    QWidget* page = PageResult->qwidget();

    // Texts the window writes into the grids and the chart.
    const struct {
        const char* name;
        int tag;
        const char* caption;
    } texts[] = {{"LblIsothermalchange", 800150050, "Isothermal change"},
                 {"LblAdiabaticchange", 800150051, "Adiabatic change"},
                 {"LblTnak1Isothermal", 800150052, "Tank 1 isothermal"},
                 {"LblTnak1Adiabatic", 800150053, "Tank 1 adiabatic"},
                 {"LblTnak2Isothermal", 800150054, "Tank 2 isothermal"},
                 {"LblTnak2Adiabatic", 800150055, "Tank 2 adiabatic"},
                 {"LblIsothermal", 800150046, "Isothermal"},
                 {"LblAdiabatic", 800150047, "Adiabatic"},
                 {"LblChargetime", 800150032, "Charge time"},
                 {"LblBalancedpressure", 800150031, "Final pressure"},
                 {"LblDischargetime", 800150033, "Discharge time"},
                 {"LblBalancedtime", 800150034, "Balancing time"},
                 {"LblPressureafterON1", 800150035, "Pressure after ON1"},
                 {"LblPressureafterON2", 800150036, "Pressure after ON2"},
                 {"LblPressureafterOFF1", 800150037, "Pressure after OFF1"},
                 {"LblPressureafterOFF2", 800150038, "Pressure after OFF2"},
                 {"LblTime", 800150048, "Time (s)"},
                 {"LblPressure", 800150049, "Pressure (MPa)"},
                 {"LblInputTtime", 800150056, "Input Time"},
                 {"LblInputPressure", 800150057, "Input Pressure"}};
    for (const auto& t : texts)
        HiddenCaption(page, t.name, t.tag, Q(t.caption));

    // The chart: the curves, and the view point as grey circles.
    Chart1 = new ui::TXYChart(page, QStringLiteral("Chart1"));
    Chart1->setBounds(8, 8, 503, 355);
    Chart1->setBackground(Qt::white, Qt::white);
    Chart1->setLegendVisible(true, Qt::AlignBottom);
    QFont legend = Chart1->chart()->legend()->font();
    legend.setPointSize(8);
    Chart1->chart()->legend()->setFont(legend);
    const QColor colours[] = {Qt::blue, Qt::red, ui::ToQColor(16744448), ui::ToQColor(ui::clFuchsia)};
    for (const QColor& c : colours)
        Chart1->addSeries({.color = c, .penWidth = 2});
    const int marks = Chart1->addSeries({.points = true, .color = Qt::gray, .markSize = 5});
    Chart1->setSeriesInLegend(marks, false);
    for (QAbstractAxis* a : Chart1->chart()->axes())
        a->setGridLineVisible(false);

    // The view-point bar over the time and pressure columns, and its grid.
    PlTime = Panel(page, "PlTime", {8 + 166, 368, 144, 24}, colour::Panel, ui::TBevelCut::bvRaised);
    PlTime->setTag(800150041);
    PlTime->setCaption(Q("Time"));
    BtnTime = Button(page, "BtnTime", 0, Q("..."), 8 + 166 + 144, 368, 22, 24);
    PlPressure = Panel(page, "PlPressure", {8 + 332, 368, 144, 24}, colour::Panel, ui::TBevelCut::bvRaised);
    PlPressure->setTag(800150042);
    PlPressure->setCaption(Q("Pressure"));
    BtnPressure = Button(page, "BtnPressure", 0, Q("..."), 8 + 332 + 144, 368, 22, 24);
    BtnTime->OnClick = [this](ui::Component*) { BtnTimeClick(); };
    BtnPressure->OnClick = [this](ui::Component*) { BtnPressureClick(); };
    SGViewPoint = Grid(page, "SGViewPoint", {8, 394, 500, 2 * 20 + 2}, 3, 2, 0, {166, 166, 166});
    SGViewPoint->setFixedCols(0);
    SGViewPoint->qwidget()->setEnabled(false);
    SGViewPoint->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                 ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        if (col == 0)
            frame::DrawGridTitleCell(grid, col, row, rect, p, st, Qt::AlignHCenter);
        else
            frame::DrawGridCell(grid, col, row, rect, p, st, Qt::AlignRight);
    };

    // Results: the header over the value columns, the rows, then the inputs.
    LblResult = Label(page, "LblResult", 820010013, Q("Calculation Result"), 514, 12);
    LblResult->setFontStyle(true, false, false);
    StringGridResult = Grid(page, "StringGridResult", {514, 58, 496, 2 * 20 + 4}, 4, 2, 0, {180, 123, 123, 68});
    StringGridResult->setFixedCols(0);
    StringGridResult->setSelectionMode(QAbstractItemView::NoSelection);
    SG_HeadResult = Grid(page, "SG_HeadResult", {514 + 181, 36, 249, 22}, 2, 1, 0, {123, 123});
    SG_HeadResult->setFixedCols(0);
    SG_HeadResult->qwidget()->setEnabled(false);
    for (ui::TStringGrid* g : {StringGridResult, SG_HeadResult, SGViewPoint}) {
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    StringGridResult->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                      ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        if (col == 0)
            frame::DrawGridTitleCell(grid, col, row, rect, p, st, Qt::AlignLeft);
        else
            frame::DrawGridYellowCell(grid, col, row, rect, p, st, col == 3 ? Qt::AlignLeft : Qt::AlignRight);
    };
    SG_HeadResult->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                   ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        frame::DrawGridTitleCell(grid, col, row, rect, p, st, Qt::AlignHCenter);
        if (col == 0) {
            p.setPen(Qt::black);
            p.drawLine(rect.topRight(), rect.bottomRight());
        }
    };
    StringGridResult->OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            StringGridResultMouseDown(x, y);
    };
    results_ = new frame::ResultGrid(this);
    connect(results_, &frame::ResultGrid::unitChosen, this, [this](int row) {
        // Quantities follow the rows: the row keeps its unit for later results.
        const frame::ResultQuantity& q = results_->values().at(row);
        if (q.category == kPressureCategory && row < static_cast<int>(rowUnits_.size()))
            rowUnits_[static_cast<size_t>(row)] = {q.unit, q.unitName};
    });

    LblInputItem = Label(page, "LblInputItem", 820010011, Q("Input items"), 514, 160);
    LblInputItem->setFontStyle(true, false, false);
    StringGridInput = Grid(page, "StringGridInput", {514, 182, 482, 18 * 20 + 2}, 3, 18, 0, {165, 150, 150});
    StringGridInput->setFixedCols(0);
    StringGridInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridInput->setFrameShape(QFrame::NoFrame);
    StringGridInput->setColor(colour::WorkArea);
    StringGridInput->qwidget()->setEnabled(false);
    StringGridInput->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                     ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        if (grid.cells(1, row) != TitleRowMarker()) {
            frame::DrawNameValueUnitCell(grid, col, row, rect, p, st);
            return;
        }
        // A section: one title across the whole row.
        if (col != 0)
            return;
        int width = 0;
        for (int c = 0; c < grid.colCount(); ++c)
            width += grid.colWidths(c);
        p.setClipping(false);
        frame::DrawGridTitleCell(grid, col, row, QRect(rect.left(), rect.top(), width, rect.height()), p, st,
                                 Qt::AlignHCenter);
    };

    ResultPageButtonNames names;
    names.history = "SkinButton1";
    names.mainMenu = "SkinButton2";
    const ResultPageButtons buttons = AddResultPageButtons(page, names);
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    SkinButton1 = buttons.history, SkinButton2 = buttons.mainMenu;
    BtnReturn->OnClick = [this](ui::Component*) { BtnReturnClick(); };
    BtnPrint->OnClick = [this](ui::Component*) { BtnPrintClick(); };
    BtnSave->OnClick = [this](ui::Component*) { calc().saveHistory(); };
    SkinButton1->OnClick = [this](ui::Component*) { calc().openHistory(); };
    SkinButton2->OnClick = [this](ui::Component*) { close(); };
}

}  // namespace vrx::charge
