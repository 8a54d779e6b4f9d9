/*
 * Builds the input page's controls into the given page widget in five fixed blocks and exposes
 * them as public members for the window to wire. It then reads them back: circuit() packs the
 * radio pairs into a Circuit, and applyRadioPairs and enableMiddlePipe switch fields through a
 * TUnitControl by item id. showCircuitPictures loads the three circuit pictures through a data
 * module. inputSummary and circuitSummary turn captions and field texts into rows for the result
 * page. All members are set only by the builders the constructor calls, so no other method may run
 * before construction ends.
 */
#include "SelectionInputPage.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"

namespace vrx::pipesel {

namespace {

using namespace frame::layout;

// Shared column layout for every label, field and unit row on the page; the nozzle and
// required-index blocks also place single controls by its label, field, fieldWidth and unit
// members.
const RowColumns kCols{12, 250, 366, 110};

// Returns b's caption whenever a is unchecked, so with neither radio checked the second caption is
// reported.
QString Chosen(const ui::TRadioButton* a, const ui::TRadioButton* b) {
    return a->checked() ? a->caption() : b->caption();
}

}  // namespace

// Each builder places its block at a fixed y below the previous one (circuit panel 32 to 208,
// lengths 236 to 328, nozzle 356 to 476, required index 504 to 568), so the order only matters for
// the members they set.
SelectionInputPage::SelectionInputPage(QWidget* page) {
    buildCircuit(page);
    buildLengths(page);
    buildNozzle(page);
    buildRequiredIndex(page);
    buildPicturesAndButtons(page);
}

void SelectionInputPage::buildCircuit(QWidget* page) {
    // The heading sits at y 8 with height 24, so the panel starts at 32, directly beneath it; the
    // other blocks repeat this heading-then-panel pattern.
    PlPart1 = Heading(page, "PlPart1", 800400001, Q(" Circuit configuration"), {12, 8, 496, 24});
    QWidget* c = Panel(page, "PnlCircuit", {12, 32, 496, 176})->qwidget();
    const int pairX = 190, pairW = 300;
    LblRegulator = Label(c, "LblRegulator", 800400008, Q("Regulator"), 12, 9);
    // The three circuit pairs take one row each at y 6, 6 + kRowHeight and 6 + 2 * kRowHeight,
    // which is why the count rows below start at 6 + 3 * kRowHeight.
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
    // AddNumberRows returns its rows in the order given, so indices 0, 1 and 2 below are end
    // pipes, nozzles per end and supply.
    const auto counts = AddNumberRows(
        c, kCols, 6 + 3 * kRowHeight,
        {{"LblNumberPiping", 800400017, "Number of end pipings", "EdtNumberPiping", item::EndCount, "BtnNumberPiping"},
         {"LblNumberEnd", 800400018, "Nozzles per end piping", "EdtNumberEnd", item::NozzlesPerEnd, "BtnNumberEnd"},
         {"LblSupply", 800400019, "Supply pressure", "EdtSupply", item::Supply, "BtnSupply"}});
    // Each line uses the comma operator to assign the label, field and unit label of one row.
    LblNumberPiping = counts[0].label, EdtNumberPiping = counts[0].field, BtnNumberPiping = counts[0].unit;
    LblNumberEnd = counts[1].label, EdtNumberEnd = counts[1].field, BtnNumberEnd = counts[1].unit;
    LblSupply = counts[2].label, EdtSupply = counts[2].field, BtnSupply = counts[2].unit;
}

void SelectionInputPage::buildLengths(QWidget* page) {
    PlPart2 = Heading(page, "PlPart2", 800400002, Q(" Length"), {12, 212, 496, 24});
    QWidget* l = Panel(page, "PnlLength", {12, 236, 496, 92})->qwidget();
    const auto lengths =
        AddNumberRows(l, kCols, 6,
                      {{"LblA", 800400004, "Main piping (A)", "EdtA", item::LengthA, "BtnA"},
                       {"LblB", 800400005, "Middle piping (B)", "EdtB", item::LengthB, "BtnB"},
                       {"LblC", 800400006, "End piping (C)", "EdtC", item::LengthC, "BtnC"}});
    // Same index-to-row mapping as the counts: 0 is length A, 1 is B, 2 is C.
    LblA = lengths[0].label, EdtA = lengths[0].field, BtnA = lengths[0].unit;
    LblB = lengths[1].label, EdtB = lengths[1].field, BtnB = lengths[1].unit;
    LblC = lengths[2].label, EdtC = lengths[2].field, BtnC = lengths[2].unit;
}

void SelectionInputPage::buildNozzle(QWidget* page) {
    // The two pressures share a pair of radio buttons.
    PlPart3 = Heading(page, "PlPart3", 800400007, Q(" Nozzle"), {12, 332, 496, 24});
    QWidget* n = Panel(page, "PnlNozzle", {12, 356, 496, 120})->qwidget();
    const NumberRow diameter =
        AddNumberRow(n, kCols, 6, {"LblDiameter", 800400028, "Diameter", "EdtDiameter", item::NozzleDia, "BtnDiameter"});
    LblDiameter = diameter.label, EdtDiameter = diameter.field, BtnDiameter = diameter.unit;
    // The pair's area spans two rows starting at 6 + kRowHeight, so its radios line up with
    // EdtNozzle on the first of those rows and EdtImping on the second; the distance row then
    // follows at 6 + 3 * kRowHeight.
    std::tie(RbNozzle, RbImping) =
        RadioPair(n, "PnlNozzlePressure", {kCols.label, 6 + kRowHeight, 230, 2 * kRowHeight},
                  {"RbNozzle", 800400020, "Nozzle in. press."}, {"RbImping", 800400021, "Impinging press."}, true);
    EdtNozzle = NumberField(n, "EdtNozzle", item::NozzlePress, kCols.field, 6 + kRowHeight, kCols.fieldWidth);
    // Unit labels sit at 9 plus the row offset, three pixels below their fields at 6, as the
    // labels in the other blocks do.
    BtnNozzle = Label(n, "BtnNozzle", item::NozzlePress, QString(), kCols.unit, 9 + kRowHeight);
    EdtImping = NumberField(n, "EdtImping", item::WorkPress, kCols.field, 6 + 2 * kRowHeight, kCols.fieldWidth);
    BtnImping = Label(n, "BtnImping", item::WorkPress, QString(), kCols.unit, 9 + 2 * kRowHeight);
    const NumberRow distance =
        AddNumberRow(n, kCols, 6 + 3 * kRowHeight, {"LblL", 800400022, "Distance (L)", "EdtL", item::Distance, "BtnL"});
    LblL = distance.label, EdtL = distance.field, BtnL = distance.unit;
}

void SelectionInputPage::buildRequiredIndex(QWidget* page) {
    PlPart4 = Heading(page, "PlPart4", 800400003, Q(" Required index"), {12, 480, 496, 24});
    QWidget* r = Panel(page, "PnlRequired", {12, 504, 496, 64})->qwidget();
    // "1:" stands just before the ratio's field; the pair ends before it.
    const int biLiX = kCols.field - 18;
    // The pair's width runs from the label column to two pixels before the "1:" label, which
    // itself starts 18 pixels left of the field column.
    std::tie(RbCond, RbPressure) =
        RadioPair(r, "PnlRequiredIndex", {kCols.label, 6, biLiX - 2 - kCols.label, 2 * kRowHeight},
                  {"RbCond", 800400023, "Cond. ratio"}, {"RbPressure", 800400024, "Pressure drop"}, true);
    LblBiLi = Label(r, "LblBiLi", 0, Q("1:"), biLiX, 9);
    // The ratio field has no unit label; inputSummary gives its row an empty unit.
    EdtCond = NumberField(r, "EdtCond", item::CondRatio, kCols.field, 6, kCols.fieldWidth);
    EdtPressure = NumberField(r, "EdtPressure", item::PressDrop, kCols.field, 6 + kRowHeight, kCols.fieldWidth);
    BtnPressure = Label(r, "BtnPressure", item::PressDrop, QString(), kCols.unit, 9 + kRowHeight);
}

void SelectionInputPage::buildPicturesAndButtons(QWidget* page) {
    // The circuit as pictures: regulator, valve, branches.
    QWidget* pictures = Panel(page, "PnlCircuitPicture", {520, 8, 482, 262}, ui::clWhite)->qwidget();
    // The three pictures sit side by side at x 6, 126 and 246; the third, for the branches, is
    // almost twice as wide.
    Image1 = PictureBox(pictures, "Image1", {6, 10, 120, 240});
    Image2 = PictureBox(pictures, "Image2", {126, 10, 120, 240});
    Image3 = PictureBox(pictures, "Image3", {246, 10, 230, 240});

    const InputPageButtons buttons = AddInputPageButtons(page);
    labVersion = buttons.version;
    BtnReset = buttons.reset, BtnCalculation = buttons.calculation;
    BtnDispay = buttons.history, BtnMain = buttons.mainMenu;
}

// Reads one radio of each pair; the other radio's state is taken as the opposite.
Circuit SelectionInputPage::circuit() const {
    Circuit c;
    c.regulator = RbUsed->checked();
    c.valveOnMain = RbMainPiping->checked();
    c.symmetric = RbSymmetry->checked();
    c.nozzleGiven = RbNozzle->checked();
    c.ratioRequired = RbCond->checked();
    return c;
}

// Defaults: regulator used, valve on main piping, impinging pressure, conductance ratio,
// asymmetric branches; the fields are not touched here.
void SelectionInputPage::checkDefaultRadios() {
    RbUsed->setChecked(true);
    RbMainPiping->setChecked(true);
    RbImping->setChecked(true);
    RbCond->setChecked(true);
    RbAsymmertry->setChecked(true);
}

// Each of the four fields of the two pressure and index pairs is enabled exactly when its own
// radio is checked.
void SelectionInputPage::applyRadioPairs(frame::TUnitControl& units) {
    const std::pair<int, bool> states[] = {{item::NozzlePress, RbNozzle->checked()},
                                           {item::WorkPress, RbImping->checked()},
                                           {item::CondRatio, RbCond->checked()},
                                           {item::PressDrop, RbPressure->checked()}};
    for (const auto& [i, on] : states)
        units.SetItemEnabled(i, on, false);
}

void SelectionInputPage::enableMiddlePipe(frame::TUnitControl& units, bool enabled) {
    units.SetItemEnabled(item::LengthB, enabled, false);
}

// The pictures come from the current choices and the end count parsed from the end-pipe field's
// text; an empty branches id reuses Image2's picture for Image3 instead of loading one.
void SelectionInputPage::showCircuitPictures(frame::TVrxDataModule& dm) {
    const CircuitPictures p = PicturesFor(circuit(), EndCountOf(EdtNumberPiping->text()));
    dm.LoadPicture(p.regulator, Image1, true, false);
    dm.LoadPicture(p.valve, Image2, true, false);
    if (p.branches.isEmpty())
        Image3->setPicture(Image2->picture());
    else
        dm.LoadPicture(p.branches, Image3, true, false);
}

// Rows in order: supply, A, optional B, C, diameter, then one nozzle row or two impinging rows
// (pressure and distance L), then the index. Example: no middle pipe with impinging pressure gives
// 7 rows; with the middle pipe and nozzle inlet pressure also 7.
std::vector<QStringList> SelectionInputPage::inputSummary(bool middlePipe) const {
    // The length heading's caption, trimmed of its leading space, is appended to each length
    // label, e.g. "Main piping (A) Length".
    const QString length = PlPart2->caption().trimmed();
    std::vector<QStringList> rows;
    rows.push_back({LblSupply->caption(), EdtSupply->text(), BtnSupply->caption()});
    rows.push_back({LblA->caption() + u' ' + length, EdtA->text(), BtnA->caption()});
    if (middlePipe)
        rows.push_back({LblB->caption() + u' ' + length, EdtB->text(), BtnB->caption()});
    rows.push_back({LblC->caption() + u' ' + length, EdtC->text(), BtnC->caption()});
    rows.push_back({PlPart3->caption().trimmed() + u' ' + LblDiameter->caption(), EdtDiameter->text(),
                    BtnDiameter->caption()});
    if (RbNozzle->checked()) {
        rows.push_back({RbNozzle->caption(), EdtNozzle->text(), BtnNozzle->caption()});
    } else {
        rows.push_back({RbImping->caption(), EdtImping->text(), BtnImping->caption()});
        rows.push_back({LblL->caption(), EdtL->text(), BtnL->caption()});
    }
    if (RbCond->checked())
        rows.push_back({RbCond->caption(), EdtCond->text(), QString()});
    else
        rows.push_back({RbPressure->caption(), EdtPressure->text(), BtnPressure->caption()});
    return rows;
}

// Ten single-cell rows alternating caption and choice, the layout StringGridInput2 paints as
// caption on even rows and choice on odd rows. The branch pair asks Symmetry first, so an
// unchecked pair reads as asymmetry.
std::vector<QStringList> SelectionInputPage::circuitSummary() const {
    return {{LblRegulator->caption()}, {Chosen(RbUsed, RbNotUsed)},
            {LblValue->caption()},     {Chosen(RbMainPiping, RbEndPiping)},
            {LblBranch->caption()},    {Chosen(RbSymmetry, RbAsymmertry)},
            {LblNumberPiping->caption()}, {EdtNumberPiping->text()},
            {LblNumberEnd->caption()}, {EdtNumberEnd->text()}};
}

}  // namespace vrx::pipesel
