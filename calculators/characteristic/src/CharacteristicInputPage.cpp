// The input page laid out from the design: the pipes on the left, the
// circuit, the nozzle and the circuit pictures on the right.
#include "CharacteristicInputPage.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"
#include "locale/MainDB.h"

namespace vrx::charact {

namespace {

using namespace frame::layout;

// Column positions shared by every number row of the circuit and nozzle panels, so their labels,
// fields and units line up in one set of columns.
const RowColumns kCols{12, 250, 366, 110};
// Height of one pipe's block, heading included. Pipe k starts at y = 8 + k × (188 + 4), so A
// starts at 8, B at 200 and C at 392.
constexpr int kPipeHeight = 188;

// Returns the caption of whichever radio of the pair is checked. If a is not checked, b's caption
// is returned even when b is not checked either, so the pair is read as a two-way choice.
QString Chosen(const ui::TRadioButton* a, const ui::TRadioButton* b) {
    return a->checked() ? a->caption() : b->caption();
}

}  // namespace

// Builds the page in order: the pipes, the circuit, the nozzle, the hidden captions, the handler
// wiring, the pictures, then the buttons. Each closure captures its own copy of a std::function,
// so the Handlers argument need not outlive the constructor.
CharacteristicInputPage::CharacteristicInputPage(QWidget* page, const Handlers& handlers) {
    // The pipes, each with its composition.
    for (int pipe = 0; pipe < kPipes; ++pipe)
        pipes_[static_cast<size_t>(pipe)] = std::make_unique<PipeRow>(
            page, pipe, 8 + pipe * (kPipeHeight + 4), [compose = handlers.compose, pipe] { compose(pipe); },
            [clear = handlers.clear, pipe] { clear(pipe); });
    // This must come before the wiring below, which dereferences the radios and the end count
    // field that buildCircuit creates.
    buildCircuit(page);
    buildNozzle(page);
    buildCaptions(page);

    // All four radios share one handler. The window learns only that the circuit changed and reads
    // the choice back through circuit().
    for (ui::TRadioButton* r : {used_, notUsed_, symmetry_, asymmetry_})
        r->OnClick = [f = handlers.circuitChanged](ui::Component*) { f(); };
    // End count edits go to their own handler, apart from the radios. The end count text also
    // feeds PicturesFor in showCircuitPictures.
    endCount_.field->OnChange = [f = handlers.endCountChanged](ui::Component*) { f(); };

    // The circuit as pictures: regulator, main pipe, branches.
    QWidget* pictures = Panel(page, "PnlCircuitPicture", {520, 288, 482, 190}, ui::clWhite)->qwidget();
    // The pictures sit side by side inside the white panel: the regulator at x 65, the main pipe
    // at 155 (65 + 90) and the wider branches picture at 245 (155 + 90).
    regulatorPicture_ = PictureBox(pictures, "Image1", {65, 5, 90, 180});
    mainPipePicture_ = PictureBox(pictures, "Image2", {155, 5, 90, 180});
    branchesPicture_ = PictureBox(pictures, "Image3", {245, 5, 172, 180});

    // Only the version label and the reset and history buttons are kept for showVersion and
    // pageButtons. The calculation and main menu buttons are wired here and not stored.
    const InputPageButtons buttons = AddInputPageButtons(page);
    version_ = buttons.version;
    reset_ = buttons.reset, history_ = buttons.history;
    buttons.calculation->OnClick = [f = handlers.calculate](ui::Component*) { f(); };
    buttons.mainMenu->OnClick = [f = handlers.mainMenu](ui::Component*) { f(); };
}

CharacteristicInputPage::~CharacteristicInputPage() = default;

// Circuit configuration: regulator, branch pattern, end pipings, supply.
void CharacteristicInputPage::buildCircuit(QWidget* page) {
    // Its caption starts with a space; shown() trims it to title the circuit section.
    circuitHeading_ = Heading(page, "PlPart1", 800410001, Q(" Circuit configuration"), {520, 8, 482, 24});
    QWidget* c = Panel(page, "PnlCircuit", {520, 32, 482, 152})->qwidget();
    regulatorLabel_ = Label(c, "LblRegulator", 800410006, Q("Regulator"), 12, 9);
    // The radios start left of the number fields: their captions are the
    // longest texts of the panel, the captions beside them short.
    constexpr int kRadioLeft = 150, kRadioWidth = 330;
    // RadioPair yields the two buttons in the order of its two specs, so used_ gets "Used" and
    // notUsed_ gets "Not used".
    std::tie(used_, notUsed_) = RadioPair(c, "PnlRegulator", {kRadioLeft, 6, kRadioWidth, 24},
                                          {"RbUsed", 800410007, "Used"}, {"RbNotUsed", 800410008, "Not used"});
    // Rows step down by kRowHeight: the regulator row at 9, the branch pattern at 9 + kRowHeight,
    // and the three number rows from 6 + 2 × kRowHeight.
    branchLabel_ = Label(c, "LblBrach", 800410009, Q("Branch pattern"), 12, 9 + kRowHeight);
    std::tie(symmetry_, asymmetry_) =
        RadioPair(c, "PnlBranch", {kRadioLeft, 6 + kRowHeight, kRadioWidth, 24}, {"RbSymmetry", 800410010, "Symmetry"},
                  {"RbAsymmetry", 800410011, "Asymmetry"});
    // The rows come back in the order given and are picked by index below. Only the supply row
    // names a unit button, and its label caption is later replaced by showSupplyCaption.
    const auto rows = AddNumberRows(
        c, kCols, 6 + 2 * kRowHeight,
        {{"LblNumberPiping", 800400017, "Number of end pipings", "EdtNumberPiping", item::EndCount},
         {"LblNumberEnd", 800400018, "Nozzles per end piping", "EdtNumberEnd", item::NozzlesPerEnd},
         {"LblSupply", 0, "Supply pressure", "EdtSupply", item::Supply, "BtnSupply"}});
    // The unit pointer is stored as returned; shown() treats a null unit as a row without a unit.
    endCount_ = {rows[0].label, rows[0].field, rows[0].unit};
    nozzlesPerEnd_ = {rows[1].label, rows[1].field, rows[1].unit};
    supply_ = {rows[2].label, rows[2].field, rows[2].unit};
    // The supply label reads one of these.
    regulatorDownstream_ = HiddenCaption(c, "LblRegdownPress", 800410015, Q("Reg. down. press."));
    supplyPressure_ = HiddenCaption(c, "LblSupplypressure", 800410014, Q("Supply pressure"));
}

void CharacteristicInputPage::buildNozzle(QWidget* page) {
    // The nozzle block starts at y 188, just below the circuit panel (32 + 152 = 184, plus a 4
    // pixel gap).
    nozzleHeading_ = Heading(page, "PlPart2", 800410002, Q(" Nozzle"), {520, 188, 482, 24});
    QWidget* n = Panel(page, "PnlNozzle", {520, 212, 482, 68})->qwidget();
    // Both nozzle rows name a unit button. The distance field's enabled state is what
    // distanceEnabled reports.
    const auto rows = AddNumberRows(
        n, kCols, 6,
        {{"LbLNozzle", 800410050, "Nozzle diameter", "EdtNozzle", item::NozzleDia, "BtnNozzle"},
         {"LbLDistance", 800410017, "Distance (L)", "EdtDistance", item::Distance, "BtnDistance"}});
    nozzle_ = {rows[0].label, rows[0].field, rows[0].unit};
    distance_ = {rows[1].label, rows[1].field, rows[1].unit};
}

// Captions the grids and the result page take from the window.
void CharacteristicInputPage::buildCaptions(QWidget* page) {
    // Name, tag and default caption of one label that is created hidden.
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
    // The label pointers are not kept, so each of these captions can only be found again by its
    // name.
    for (const Hidden& h : hidden)
        HiddenCaption(page, h.name, h.tag, Q(h.caption));
}

// Only the reset and open slots are filled; every other page button slot keeps its default.
frame::PageButtons CharacteristicInputPage::pageButtons() const { return {.reset = reset_, .open = history_}; }

void CharacteristicInputPage::showVersion(const QString& text) { version_->setCaption(text); }

// Reads both radio pairs on every call with nothing cached, so a click shows at once. Any other
// Circuit fields keep their defaults.
Circuit CharacteristicInputPage::circuit() const {
    Circuit c;
    c.regulator = used_->checked();
    c.symmetric = symmetry_->checked();
    return c;
}

// Checks "Not used" and "Symmetry"; their partner radios are not touched here.
void CharacteristicInputPage::checkDefaultRadios() {
    notUsed_->setChecked(true);
    symmetry_->setChecked(true);
}

void CharacteristicInputPage::showSupplyCaption() {
    // Call this after a regulator radio changes. With the regulator used, the label reads the
    // downstream-pressure caption; otherwise it reads the supply-pressure caption.
    supply_.label->setCaption(used_->checked() ? regulatorDownstream_->caption() : supplyPressure_->caption());
}

QString CharacteristicInputPage::supplyCaption() const { return supply_.label->caption(); }

// Raw field text; EndCountOf turns the same text into a count in showCircuitPictures.
QString CharacteristicInputPage::endCountText() const { return endCount_.field->text(); }

bool CharacteristicInputPage::distanceEnabled() const { return distance_.field->isEnabled(); }

void CharacteristicInputPage::showCircuitPictures() {
    // The regulator picture is loaded first because an empty branches name makes the branches
    // picture a copy of that freshly loaded regulator picture.
    const CircuitPictures p = PicturesFor(circuit(), EndCountOf(endCount_.field->text()));
    frame::TVrxDataModule::LoadPicture(p.regulator, regulatorPicture_, true, false);
    if (p.branches.isEmpty())
        branchesPicture_->setPicture(regulatorPicture_->picture());
    else
        frame::TVrxDataModule::LoadPicture(p.branches, branchesPicture_, true, false);
}

void CharacteristicInputPage::showMainPipePicture() {
    // The main pipe picture is fixed and does not depend on the circuit choice.
    frame::TVrxDataModule::LoadPicture(QStringLiteral("412001"), mainPipePicture_, true, false);
}

std::array<QPixmap, 3> CharacteristicInputPage::circuitPictures() const {
    // Same left-to-right order as the pictures panel: regulator, main pipe, branches.
    return {regulatorPicture_->picture(), mainPipePicture_->picture(), branchesPicture_->picture()};
}

// A text snapshot of the page. It holds the circuit section (two radio rows, then three number
// rows), each pipe's section from its PipeRow, and the nozzle section.
ShownInputs CharacteristicInputPage::shown() const {
    auto row = [](const Row& r) {
        // A row whose unit pointer is null carries std::nullopt instead of a unit caption.
        return ShownRow{r.label->caption(), r.field->text(), r.unit ? std::optional(r.unit->caption()) : std::nullopt};
    };
    ShownInputs s;
    s.circuit = {circuitHeading_->caption().trimmed(),
                 {{regulatorLabel_->caption(), Chosen(used_, notUsed_), std::nullopt},
                  {branchLabel_->caption(), Chosen(symmetry_, asymmetry_), std::nullopt},
                  row(endCount_),
                  row(nozzlesPerEnd_),
                  row(supply_)}};
    for (int pipe = 0; pipe < kPipes; ++pipe)
        s.pipes[static_cast<size_t>(pipe)] = pipes_[static_cast<size_t>(pipe)]->shown();
    s.nozzle = {nozzleHeading_->caption().trimmed(), {row(nozzle_), row(distance_)}};
    return s;
}

}  // namespace vrx::charact
