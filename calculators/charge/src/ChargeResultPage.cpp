/*
 * Builds and fills the result page of the charge window: the pressure chart, the result grid with
 * a unit per pressure row, the input summary, the view point and the page's buttons. The
 * constructor lays the widgets out in a fixed order, and caption() reads every text from the
 * window's components by name. drawCalculation stores the mode and choices of the calculation, and
 * fillCalculation, the summary and sheet all read them, so drawCalculation comes first. rowUnits_
 * keeps each pressure row's unit across calculations. attach renames it in the window's language,
 * unitChosen updates it, and savedUnitLines and takeSavedUnits write it out and read it back.
 * sheet copies the grids' texts as shown for the report.
 */
#include "ChargeResultPage.h"

#include "layout/Buttons.h"
#include "calc/CalculatorWindow.h"
#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "TankCase.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"

#include <QAbstractAxis>
#include <algorithm>
#include <QLegend>

namespace vrx::charge {

namespace {

using namespace frame::layout;
using ui::TChartAxisSide;

// Rows of the input summary: the most a mode writes, and more.
constexpr int kInputRows = 18;
// The result grid's design columns: caption, isothermal, adiabatic, unit.
constexpr int kCaptionW = 180, kValueW = 123, kUnitW = 68, kHeadEdges = 3;
// A unit cell's text margins.
constexpr int kUnitMargins = 8;

// Gives a rich edit's text and any other control's caption. A null component, such as a name the
// window does not hold, gives an empty string, so that summary cell stays blank.
QString InputText(ui::Component* c) {
    if (!c)
        return {};
    if (auto* e = qobject_cast<ui::TRichEdit*>(c->object()))
        return e->text();
    return c->caption();
}

// Each grid here is sized to its rows, so neither scroll bar is shown.
void NoScrollBars(ui::TStringGrid* g) {
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

// The order matters: the hidden captions come first so that caption() finds them, and the chart is
// built before the view point, which takes *Chart1. results_ is created inside buildResultGrid,
// and fillInputSummary later reads BtnReturn's position, so buildButtons must have run before any
// fill.
ChargeResultPage::ChargeResultPage(QWidget* page, ui::TForm& window, frame::CalculatorCore& core, TankCase& tank)
    : window_(window), tank_(tank) {
    buildHiddenCaptions(page);
    buildChart(page);
    view_ = std::make_unique<ChargeViewPoint>(page, core, tank, *Chart1,
                                              [this](const char* name) { return caption(name); });
    NoScrollBars(view_->SGViewPoint);
    buildResultGrid(page);
    buildInputGrid(page);
    buildButtons(page);
}

ChargeResultPage::~ChargeResultPage() = default;

// The name is taken as Latin-1. When the window has no component of that name, the result is an
// empty string rather than a failure.
QString ChargeResultPage::caption(const char* name) const {
    const ui::Component* c = window_.findComponent(QString::fromLatin1(name));
    return c ? c->caption() : QString();
}

// results_ receives the three pointers before the null check, so it also learns when they are
// null. Without a controller or a query, the rows keep the names they already have.
void ChargeResultPage::attach(frame::TUnitControl* units, ui::TPopupMenu* menu, db::Query* query) {
    units_ = units;
    results_->attach(units, menu, query);
    if (!units || !query)
        return;
    // A row names its unit as the unit menu does ("MPa(G)"), in this
    // language: never two names for one unit in the grid.
    QStringList names;
    // The names list is indexed by unit number. A row whose unit falls outside the list keeps its
    // current name.
    if (units->GetUnitNames(names, 0, kPressureCategory, *query, false))
        for (RowUnit& u : rowUnits_)
            if (u.unit >= 0 && u.unit < names.size())
                u.name = names.at(u.unit);
    // The time category's entry at kSecondUnit becomes the name shown on every time row and in the
    // view point.
    if (units->GetUnitNames(names, 0, kTimeCategory, *query, false) && kSecondUnit < names.size())
        secondName_ = names.at(kSecondUnit);
    // The view point shows pressures in row 0's unit name.
    view_->setUnitNames(rowUnits_[0].name, secondName_);
}

// Writes one line for each of the four rowUnits_ entries, time rows included, keyed by the unit
// cell in column 3. For example, row 1 holding unit 2 gives "<key of column 3, row 1>=2".
QStringList ChargeResultPage::savedUnitLines() const {
    QStringList lines;
    for (int r = 0; r < static_cast<int>(rowUnits_.size()); ++r)
        lines << frame::ResultGrid::unitKey({StringGridResult, 3, r}) + u'=' +
                     QString::number(rowUnits_[static_cast<size_t>(r)].unit);
    return lines;
}

// Needs attach to have supplied the unit controller, since names come from it; without it nothing
// changes.
void ChargeResultPage::takeSavedUnits(const frame::SavedSection& saved) {
    if (!units_)
        return;
    for (int r = 0; r < static_cast<int>(rowUnits_.size()); ++r) {
        RowUnit& u = rowUnits_[static_cast<size_t>(r)];
        // Named in this language; a unit as it is keeps its name.
        const int unit = results_->savedUnit(saved, {StringGridResult, 3, r}, kPressureCategory, false);
        // Only a unit that differs from the row's current unit is looked up. If the lookup gives
        // an empty name, the row is left as it was.
        const QString name = unit >= 0 && unit != u.unit ? units_->UnitName(kPressureCategory, unit, false) : QString();
        if (!name.isEmpty())
            u = {unit, name};
    }
}

// ================================================================= layout

// Texts the window writes into the grids and the chart.
void ChargeResultPage::buildHiddenCaptions(QWidget* page) {
    // Each entry gives a component name, its tag and its default text. caption() later reads these
    // texts back by name for the chart, the grids and the dialogs.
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
}

// The chart: the curves, and the view point as grey circles.
void ChargeResultPage::buildChart(QWidget* page) {
    // Series 0 to 3 hold the curves, and drawCalculation addresses them by these indices in this
    // order.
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
    // Added fifth, after the four curves, this series holds the view point's grey marks. It is
    // kept out of the legend.
    const int marks = Chart1->addSeries({.points = true, .color = Qt::gray, .markSize = 5});
    Chart1->setSeriesInLegend(marks, false);
    // Grid lines are turned off on the axes the chart holds at this point.
    for (QAbstractAxis* a : Chart1->chart()->axes())
        a->setGridLineVisible(false);
}

// The results: the header over the value columns and the rows.
void ChargeResultPage::buildResultGrid(QWidget* page) {
    // The result grid starts with 2 rows; fillResultGrid sets its real row count and height.
    LblResult = Label(page, "LblResult", 820010013, Q("Calculation Result"), 514, 12);
    LblResult->setFontStyle(true, false, false);
    StringGridResult = Grid(page, "StringGridResult", {514, 58, 496, 2 * 20 + 4}, 4, 2, 0,
                            {kCaptionW, kValueW, kValueW, kUnitW});
    StringGridResult->setFixedCols(0);
    StringGridResult->setSelectionMode(QAbstractItemView::NoSelection);
    // The heading starts at 514 + 181, the 180-pixel caption column plus one pixel of rule, so its
    // two cells sit over the value columns. Its width is both value columns plus kHeadEdges.
    SG_HeadResult = Grid(page, "SG_HeadResult", {514 + 181, 36, 2 * kValueW + kHeadEdges, 22}, 2, 1, 0, {kValueW, kValueW});
    SG_HeadResult->setFixedCols(0);
    // Disabled so that the heading takes no clicks.
    SG_HeadResult->qwidget()->setEnabled(false);
    NoScrollBars(StringGridResult);
    NoScrollBars(SG_HeadResult);
    // Column 0 holds captions and is drawn left-aligned. Columns 1 and 2 hold numbers,
    // right-aligned on yellow. Column 3 holds the unit names, left-aligned.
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
        // A black rule on the right edge of the first heading cell divides the two headings.
        if (col == 0) {
            p.setPen(Qt::black);
            p.drawLine(rect.topRight(), rect.bottomRight());
        }
    };
    // The lambda runs only on a click, by which time results_ has been created a few lines below.
    StringGridResult->OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            results_->press(StringGridResult, x, y);
    };
    results_ = new frame::ResultGrid(this);
    // Only pressure rows within the four rowUnits_ entries remember the choice. Time rows offer no
    // unit choice. The unit column is refitted after every choice.
    connect(results_, &frame::ResultGrid::unitChosen, this, [this](int row) {
        // Quantities follow the rows: the row keeps its unit for later results.
        const frame::ResultQuantity& q = results_->values().at(row);
        if (q.category == kPressureCategory && row < static_cast<int>(rowUnits_.size()))
            rowUnits_[static_cast<size_t>(row)] = {q.unit, q.unitName};
        fitUnitColumn();
    });
}

// A unit name wider than its column takes the room from the two value
// columns (their numbers are short); the heading above them follows.
void ChargeResultPage::fitUnitColumn() {
    // The unit column widens to its widest text plus margins, but never below kUnitW, so lack is
    // at least 0. The value columns share the loss, with the odd pixel taken from the isothermal
    // column. For example, lack 21 gives iso = 123 − 11 = 112 and adia = 123 − 10 = 113.
    const QFontMetrics metrics(StringGridResult->font());
    int unit = kUnitW;
    for (int r = 0; r < StringGridResult->rowCount(); ++r)
        unit = std::max(unit, metrics.horizontalAdvance(StringGridResult->cells(3, r)) + kUnitMargins);
    const int lack = unit - kUnitW;
    const int iso = kValueW - (lack + 1) / 2, adia = kValueW - lack / 2;
    StringGridResult->setColWidths(1, iso);
    StringGridResult->setColWidths(2, adia);
    StringGridResult->setColWidths(3, unit);
    SG_HeadResult->setColWidths(0, iso);
    SG_HeadResult->setColWidths(1, adia);
    SG_HeadResult->setWidth(iso + adia + kHeadEdges);
}

// The inputs of the calculation, by section.
void ChargeResultPage::buildInputGrid(QWidget* page) {
    // The grid has kInputRows rows of 20 pixels. It is disabled, frameless and on the work-area
    // colour, so it reads as text rather than as an editable grid.
    LblInputItem = Label(page, "LblInputItem", 820010011, Q("Input items"), 514, 160);
    LblInputItem->setFontStyle(true, false, false);
    StringGridInput = Grid(page, "StringGridInput", {514, 182, 482, kInputRows * 20 + 2}, 3, kInputRows, 0, {165, 150, 150});
    StringGridInput->setFixedCols(0);
    NoScrollBars(StringGridInput);
    StringGridInput->setFrameShape(QFrame::NoFrame);
    StringGridInput->setColor(colour::WorkArea);
    StringGridInput->qwidget()->setEnabled(false);
    StringGridInput->OnDrawCell = [](ui::Component* g, int col, int row, const QRect& rect, QPainter& p,
                                     ui::TStringGrid::DrawState st) {
        auto& grid = *static_cast<ui::TStringGrid*>(ui::AsControl(g->object()));
        // A row is a section title when column 1 holds TitleRowMarker, which fillInputSummary
        // writes there.
        if (grid.cells(1, row) != TitleRowMarker()) {
            frame::DrawNameValueUnitCell(grid, col, row, rect, p, st);
            return;
        }
        // A section: one title across the whole row, its cells spanned
        // into one (no rule between them).
        frame::DrawGridTitleCell(grid, col, row, rect, p, st, Qt::AlignHCenter);
    };
}

// The history and main-menu buttons take the design names SkinButton1 and SkinButton2.
void ChargeResultPage::buildButtons(QWidget* page) {
    ResultPageButtonNames names;
    names.history = "SkinButton1";
    names.mainMenu = "SkinButton2";
    const ResultPageButtons buttons = AddResultPageButtons(page, names);
    BtnReturn = buttons.back, BtnPrint = buttons.print, BtnSave = buttons.save;
    SkinButton1 = buttons.history, SkinButton2 = buttons.mainMenu;
}

// ================================================================ results

void ChargeResultPage::drawCalculation(Mode mode, const Choices& choices) {
    // The mode and choices stored here are what fillCalculation and sheet use.
    mode_ = mode;
    choices_ = choices;
    const Curves c = tank_.curves();
    const bool twoTanks = mode_ == Mode::TankToTank;
    // The axis titles are set before the empty check, so they show even without data. With no
    // points, no series is touched and the chart keeps its previous curves.
    Chart1->setAxisTitle(TChartAxisSide::Left, caption("LblPressure"));
    Chart1->setAxisTitle(TChartAxisSide::Bottom, caption("LblTime"));
    if (c.count < 1)
        return;
    // The range is seeded from the first isothermal point and widened over every drawn curve: two
    // curves, or four for two tanks, where isoB and adiaB belong to the second tank.
    double least = c.iso[0], greatest = c.iso[0];
    const double* curves[4] = {c.iso, c.adia, c.isoB, c.adiaB};
    const int drawn = twoTanks ? 4 : 2;
    for (int s = 0; s < drawn; ++s) {
        QList<QPointF> points;
        points.reserve(c.count);
        for (int i = 0; i < c.count; ++i) {
            points.append(QPointF(c.time[i], curves[s][i]));
            least = std::min(least, curves[s][i]);
            greatest = std::max(greatest, curves[s][i]);
        }
        Chart1->setPoints(s, points);
    }
    // Only as many series as LegendCaptions names are renamed. Series beyond the drawn ones are
    // hidden from the legend.
    const std::vector<const char*> names = LegendCaptions(mode_);
    for (int s = 0; s < 4; ++s) {
        if (s < static_cast<int>(names.size()))
            Chart1->setSeriesName(s, caption(names[static_cast<size_t>(s)]));
        Chart1->setSeriesInLegend(s, s < drawn);
    }
    const AxisRange p = PressureAxisRange(least, greatest);
    Chart1->setAxisRange(TChartAxisSide::Left, p.min, p.max, TickStep(p));
    // The time axis ends at the last sample's time.
    const AxisRange t = TimeAxisRange(c.time[c.count - 1]);
    Chart1->setAxisRange(TChartAxisSide::Bottom, t.min, t.max, TickStep(t));
}

// The result grid is filled before restart, because fillResultGrid prepares the view point's rows
// for the current mode.
void ChargeResultPage::fillCalculation() {
    fillInputSummary();
    fillResultGrid();
    view_->restart();
}

QImage ChargeResultPage::chartPicture(const QSize& size, qreal scale) {
    return Chart1->picture(size, scale).toImage();
}

// ReadBigFont() returning 1 selects widths of 205/100/160 instead of 165/150/150.
void ChargeResultPage::fillInputSummary() {
    const bool big = frame::ReadBigFont() == 1;
    const int widths[3] = {big ? 205 : 165, big ? 100 : 150, big ? 160 : 150};
    for (int c = 0; c < 3; ++c)
        StringGridInput->setColWidths(c, widths[c]);
    // Spans and cells are cleared so that a shorter summary leaves nothing of the previous one.
    // Summary rows beyond the grid's row count are dropped.
    StringGridInput->clearSpans();
    for (int r = 0; r < StringGridInput->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput->setCells(c, r, QString());
    int row = 0;
    for (const SummaryRow& s : SummaryRows(mode_, choices_)) {
        if (row >= StringGridInput->rowCount())
            break;
        StringGridInput->setCells(0, row, InputText(window_.findComponent(s.caption)));
        // A section row carries the marker in columns 1 and 2, and is spanned across all three
        // columns so its title draws as one cell.
        if (s.section) {
            StringGridInput->setCells(1, row, TitleRowMarker());
            StringGridInput->setCells(2, row, TitleRowMarker());
            StringGridInput->setSpan(row, 0, 1, 3);
        } else {
            StringGridInput->setCells(1, row, InputText(window_.findComponent(s.edit)));
            // When a row names no unit control, the unit cell stays empty from the clearing above.
            if (!s.unit.isEmpty())
                StringGridInput->setCells(2, row, InputText(window_.findComponent(s.unit)));
        }
        ++row;
    }
    // A caption too long for one line takes two; the grid grows down to
    // the buttons, past them it scrolls.
    StringGridInput->setHeight(kInputRows * StringGridInput->defaultRowHeight() + 2);
    frame::FitRowsToTexts(*StringGridInput, BtnReturn->top() - 8 - StringGridInput->top());
}

void ChargeResultPage::fillResultGrid() {
    for (int r = 0; r < StringGridResult->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            StringGridResult->setCells(c, r, QString());
    SG_HeadResult->setCells(0, 0, caption("LblIsothermal"));
    SG_HeadResult->setCells(1, 0, caption("LblAdiabatic"));
    view_->prepareRows(mode_);

    const std::vector<ResultRow> rows = ResultRows(mode_, choices_.exhaustByC);
    // The height adds one pixel per row for its rule, plus 2.
    StringGridResult->setRowCount(static_cast<int>(rows.size()));
    StringGridResult->setHeight(StringGridResult->defaultRowHeight() * StringGridResult->rowCount() +
                                StringGridResult->rowCount() + 2);
    // One quantity per row, in row order: a pressure row shows the unit
    // chosen for it, a time row seconds without a choice.
    results_->removeAll();
    const TTankInOutInRec& rec = tank_.record();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ResultRow& row = rows[static_cast<size_t>(r)];
        frame::ResultQuantity q;
        q.decimals = kResultDecimals;
        if (row.pressure) {
            // The rowUnits_ index is r, so a pressure row must lie among the first four rows.
            const RowUnit& u = rowUnits_[static_cast<size_t>(r)];
            q.category = kPressureCategory;
            q.baseUnit = kPressureUnit;
            q.unit = u.unit;
            q.unitName = u.name;
        } else {
            q.category = frame::kNoUnitChoiceCategory;
            q.unitName = secondName_;
        }
        // The values are taken from the tank record in MPa and seconds. results_ converts them to
        // the row's unit when it shows them.
        q.values = {row.iso(rec), row.adia(rec)};
        // The value cells are columns 1 and 2, and the unit cell is column 3.
        results_->add(q, {{StringGridResult, 1, r}, {StringGridResult, 2, r}}, {StringGridResult, 3, r});
        StringGridResult->setCells(0, r, caption(row.caption));
    }
    results_->show();
    // The grid is refitted after show, because only then does column 3 hold the unit names.
    fitUnitColumn();
}

ResultSheet ChargeResultPage::sheet(const QString& subTitle) const {
    ResultSheet s;
    s.mode = mode_;
    s.supplyByC = choices_.supplyByC;
    s.subTitle = subTitle;
    // Each output row is sized to its array's width: 3 columns for the input and view grids, 4 for
    // the result grid. The texts are taken exactly as shown, units included.
    auto rows = [](const ui::TStringGrid* g, auto& out) {
        out.resize(static_cast<size_t>(g->rowCount()));
        for (int r = 0; r < g->rowCount(); ++r)
            for (size_t c = 0; c < out[static_cast<size_t>(r)].size(); ++c)
                out[static_cast<size_t>(r)][c] = g->cells(static_cast<int>(c), r);
    };
    rows(StringGridInput, s.inputRows);
    rows(StringGridResult, s.resultRows);
    rows(view_->SGViewPoint, s.viewRows);
    s.resultHead = {SG_HeadResult->cells(0, 0), SG_HeadResult->cells(1, 0)};
    // The view table's titles name the units its numbers are in.
    s.timeCaption = caption("LblTime");
    s.pressureCaption = caption("LblPressure");
    return s;
}

}  // namespace vrx::charge
