// The air-blow nozzle window laid out from the design: inputs in the right
// column, the picture or the four charts in the white area, the result
// grids in the bottom panel.
#include "NewCalcAirBlowNozzle.h"

#include "layout/Layout.h"

namespace vrx::blow {

namespace {

using namespace frame::layout;

// Row height shared by both result grids; each grid's height is rows × 22 + 4, so sgResult1 with
// five rows is 5 × 22 + 4 = 114 px, ending at 30 + 114 = 144, just above sgResult3 at y 156.
constexpr int kGridRowHeight = 22;

// The design's chart colours (VCL colour numbers).
constexpr ui::TColor kPressureColour = 0xFCB7AF;
// Both colours pass through ui::ToQColor in buildCharts: the pressure colour backs ChartP1 and
// ChartPB1, this one ChartV1 and ChartVB1.
constexpr ui::TColor kVelocityColour = 0x80FF00;

// Creates a chart parented to a page of nbMain, under the object name given, and gives it its
// bounds.
ui::TXYChart* Chart(QWidget* page, const char* name, const QRect& bounds) {
    auto* c = new ui::TXYChart(page, Q(name));
    c->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    // Distances in thirds of L: four significant digits are enough to read.
    c->setAxisLabelFormat(ui::TChartAxisSide::Bottom, Q("%.4g"));
    c->setAxisLabelFormat(ui::TChartAxisSide::Left, Q("%.4g"));
    return c;
}

// Two series in a fixed order: index 0 is the red curve along the axis, which the window tests
// read from ChartP1 and expect to hold 400 points, and index 1 is the green marked points of the
// sections.
void AxialSeries(ui::TXYChart& c) {
    c.addSeries({.color = Qt::red});
    c.addSeries({.points = true, .color = QColor(0, 160, 0), .markSize = 5});
}

// Nine series in a fixed order. Indices 0 to 5 are one pair per section in red, yellow and blue;
// the chart tests read 0 and 1 as section 1's upper and lower outlines. Index 6 is green. The
// dotted black 7 and 8 are the upper and lower edges that the window tests read from ChartPB1 and
// ChartVB1.
void ProfileSeries(ui::TXYChart& c) {
    // Each section's two series share one colour, so its upper and lower halves match.
    for (QColor colour : {QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::blue)}) {
        c.addSeries({.color = colour, .penWidth = 2});
        c.addSeries({.color = colour, .penWidth = 2});
    }
    c.addSeries({.color = QColor(0, 128, 0)});
    c.addSeries({.color = Qt::black, .penStyle = Qt::DotLine});
    c.addSeries({.color = Qt::black, .penStyle = Qt::DotLine});
    // The jet lies on its axis; across it only the edges and diameters count.
    c.setAxisVisible(ui::TChartAxisSide::Left, false);
}

}  // namespace

// The build order matters. The inputs and grids exist before valid_, which is given the Print and
// Save buttons and ClearResults. doCreate runs last, once every control and handler is in place.
TfrmNewCalcAirBlowNozzle::TfrmNewCalcAirBlowNozzle(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "frmNewCalcAirBlowNozzle"}, parent) {
    lblSubTitle->setTag(800020009);
    lblSubTitle->setCaption(Q("Characteristics of Air Blow Nozzle"));
    buildInputs();
    buildResults();
    // The tests show Print and Save greyed until a calculation, and the grids emptied and the
    // buttons greyed again once an input changes.
    valid_ = std::make_unique<support::TResultValid>(skbtnPrint, skbtnSave, [this] { ClearResults(); });
    calc().wirePageButtons({.reset = sbtnReset, .save = skbtnSave, .open = skbtnDispay, .close = skbtnMain});
    sbtnCalc->OnClick = [this](ui::Component*) { sbtnCalcClick(); };
    skbtnPrint->OnClick = [this](ui::Component*) { skbtnPrintClick(); };
    doCreate();
}

// The nozzle type comes first. Single hole is checked by default; the tests show the pipe length
// field greyed in that state and back after a reset.
void TfrmNewCalcAirBlowNozzle::buildInputs() {
    QWidget* p = pnlEdit->qwidget();
    lblType = Label(p, "lblType", 800390006, Q("Nozzle type"), 12, 36);
    rbtnType1 = new ui::TRadioButton(p, Q("rbtnType1"));
    rbtnType1->setTag(800390007);
    rbtnType1->setCaption(Q("Single hole"));
    rbtnType1->setBounds(24, 60, 140, 22);
    rbtnType1->setChecked(true);
    rbtnType2 = new ui::TRadioButton(p, Q("rbtnType2"));
    rbtnType2->setTag(800390008);
    rbtnType2->setCaption(Q("Pipe"));
    rbtnType2->setBounds(176, 60, 140, 22);
    // The click handlers are attached after setChecked(true), so checking the default runs no
    // handler.
    rbtnType1->OnClick = [this](ui::Component*) { rbtnType1Click(); };
    rbtnType2->OnClick = [this](ui::Component*) { rbtnType2Click(); };

    const RowColumns cols{12, 170, 276, 100};
    // Four rows from y 104, one label, field and unit label each. The item:: values tie each field
    // to an engine input, and rows[] comes back in this order, so ComboBox1 to ComboBox4 are P0,
    // d, pipe length and distance.
    const auto rows = AddNumberRows(
        p, cols, 104,
        {{"lblNozzleInPress", 800390001, "Nozzle inlet pressure", "ComboBox1", item::InletPress, "Label8"},
         {"lblNozzleDiameter", 800390002, "Nozzle diameter", "ComboBox2", item::Diameter, "Label9"},
         {"lblPipeLength", 800390003, "Pipe length", "ComboBox3", item::PipeLength, "Label10"},
         {"lblDistance", 800390005, "Distance", "ComboBox4", item::Distance, "Label12"}});
    lblNozzleInPress = rows[0].label, lblNozzleDiameter = rows[1].label;
    lblPipeLength = rows[2].label, lblDistance = rows[3].label;
    ComboBox1 = rows[0].field, ComboBox2 = rows[1].field, ComboBox3 = rows[2].field, ComboBox4 = rows[3].field;
    Label8 = rows[0].unit, Label9 = rows[1].unit, Label10 = rows[2].unit, Label12 = rows[3].unit;
    // All four fields share one change handler. The tests show a typed distance emptying the
    // results and greying Print.
    for (ui::TRichEdit* e : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        e->OnChange = [this](ui::Component*) { ComboBox1Change(); };

    // Placed from pnlEdit's height as it is at build time, 72 px above its bottom; the tag 0 and
    // empty caption give it no text here.
    labVersion = Label(p, "labVersion", 0, QString(), 12, pnlEdit->height() - 72);
    labVersion->setFontColor(ui::clGray);

    // The texts of grid headings and charts.
    ChartP1Top = HiddenCaption(p, "ChartP1Top", 800390014, Q("Pressure along the jet axis"));
    ChartV1Top = HiddenCaption(p, "ChartV1Top", 800390015, Q("Velocity along the jet axis"));
    ChartP1Left = HiddenCaption(p, "ChartP1Left", 800390012, Q("Pressure"));
    ChartV1Left = HiddenCaption(p, "ChartV1Left", 800390013, Q("Velocity"));
    AllChartBottom = HiddenCaption(p, "AllChartBottom", 800390016, Q("Distance from the nozzle"));
    ChartPB1Top = HiddenCaption(p, "ChartPB1Top", 800390017, Q("Pressure across the jet"));
    ChartVB1Top = HiddenCaption(p, "ChartVB1Top", 800390018, Q("Velocity across the jet"));
    ChartPB1VB1Left = HiddenCaption(p, "ChartPB1VB1Left", 800390022, Q("Distance from the axis"));
    // Shares lblDistance's tag and text, so the first grid column and the input row read alike.
    sgResult1Col1 = HiddenCaption(p, "sgResult1Col1", 800390005, Q("Distance"));
    sgResult1Col2 = HiddenCaption(p, "sgResult1Col2", 800390020, Q("Centre pressure"));
    sgResult1Col3 = HiddenCaption(p, "sgResult1Col3", 800390021, Q("Centre velocity"));
    sgResult1Col4 = HiddenCaption(p, "sgResult1Col4", 800390025, Q("Jet diameter"));
    sgResult3Left = HiddenCaption(p, "sgResult3Left", 800380011, Q("Air consumption"));
    // Unit names for the result cells; the tests find dm3's text, L/min(ANR), in the consumption's
    // unit cell.
    mm = HiddenCaption(p, "mm", 810030002, Q("mm"));
    mpa = HiddenCaption(p, "mpa", 810000000, Q("MPa"));
    ms = HiddenCaption(p, "ms", 810110001, Q("m/s"));
    dm3 = HiddenCaption(p, "dm3", 810220001, Q("L/min(ANR)"));
}

// nbMain gets explicit bounds before alClient, because buildCharts sizes the charts from nbMain's
// width and height straight away, before any layout pass.
void TfrmNewCalcAirBlowNozzle::buildResults() {
    // The white area: the picture of the nozzle type, or the four charts.
    nbMain = new ui::TNotebook(ShellPanel11->qwidget(), Q("nbMain"));
    nbMain->setBounds(0, 0, ShellPanel11->width(), ShellPanel11->height());
    nbMain->setAlign(ui::TAlign::alClient);
    auto* first = new ui::TPage(nbMain, Q("first"));
    auto* result = new ui::TPage(nbMain, Q("result"));
    img1 = new ui::TImage(first, Q("img1"));
    img1->setBounds(0, 0, nbMain->width(), nbMain->height());
    img1->setAlign(ui::TAlign::alClient);
    img1->setStretch(true);
    img1->setProportional(true);
    img1->setCenter(true);
    dbImg1 = new ui::TImage(first, Q("dbImg1"));
    dbImg1->setVisible(false);
    buildCharts(result);

    // The bottom panel: the sections and the consumption.
    QWidget* b = ShellPanel12->qwidget();
    Label13 = Label(b, "Label13", 820010013, Q("Calculation Result"), 12, 8);
    Label13->setFontStyle(true, false, false);
    // The caption column has room for the longest translations
    // ("Consommation d'air"); the values keep theirs.
    sgResult1 = Grid(b, "sgResult1", {12, 30, 604, 5 * kGridRowHeight + 4}, 4, 5, 2, {128, 155, 164, 153});
    // One row of caption, value and unit: the tests read the consumption at column 1 and its unit
    // at column 2. The widths sum to 446 of 450 px.
    sgResult3 = Grid(b, "sgResult3", {12, 156, 450, kGridRowHeight + 4}, 3, 1, 0, {128, 154, 164});
    // Each grid is tall enough for all its rows, so no scroll bars are needed. NoFocus keeps Tab
    // from stopping on the grids.
    for (ui::TStringGrid* g : {sgResult1, sgResult3}) {
        g->setDefaultRowHeight(kGridRowHeight);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFocusPolicy(Qt::NoFocus);
    }
    // The drawing state is dropped; only the cell and its canvas reach the draw methods.
    sgResult1->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                   ui::TStringGrid::DrawState) { drawSectionCell(col, row, rect, canvas); };
    sgResult3->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                   ui::TStringGrid::DrawState) { drawConsumptionCell(col, row, rect, canvas); };
    // Only the left button reaches the handlers, which get the pixel position rather than a cell.
    sgResult1->OnMouseDown = [this](ui::Component*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::LeftButton)
            sgResult1MouseDown(x, y);
    };
    sgResult3->OnMouseDown = [this](ui::Component*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::LeftButton)
            sgResult3MouseDown(x, y);
    };
}

// A 2 px margin on each side and between the charts. For example, with nbMain 806 px wide, w =
// (806 − 6) / 2 = 400, so the columns start at x 2 and 404 and end at 804.
void TfrmNewCalcAirBlowNozzle::buildCharts(QWidget* page) {
    // Two columns, pressure and velocity; along the jet above, across it below.
    const int w = (nbMain->width() - 6) / 2, h = (nbMain->height() - 6) / 2;
    ChartP1 = Chart(page, "ChartP1", {2, 2, w, h});
    ChartV1 = Chart(page, "ChartV1", {4 + w, 2, w, h});
    ChartPB1 = Chart(page, "ChartPB1", {2, 4 + h, w, h});
    ChartVB1 = Chart(page, "ChartVB1", {4 + w, 4 + h, w, h});
    AxialSeries(*ChartP1);
    AxialSeries(*ChartV1);
    ProfileSeries(*ChartPB1);
    ProfileSeries(*ChartVB1);
    const QColor pressure = ui::ToQColor(kPressureColour), velocity = ui::ToQColor(kVelocityColour);
    // The axial charts pair their colour with white; the profile charts below use the same colour
    // twice.
    ChartP1->setBackground(pressure, Qt::white);
    ChartV1->setBackground(velocity, Qt::white);
    ChartPB1->setBackground(pressure, pressure);
    ChartVB1->setBackground(velocity, velocity);
}

}  // namespace vrx::blow
