// The characteristic window: its pages and their wiring, its steps in the
// calculator lifecycle, the input page's switches and the calculation.
#include "CharacteristicForm.h"

#include "layout/Layout.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "persist/FormInfo.h"
#include "units/UnitControl.h"

#include <drovin/Composition.h>

#include <QFile>

namespace vrx::charact {

// Builds the notebook with an input and a result sheet, routes each input-page handler to a method
// of this window, and wires both pages' buttons to the calculator. doCreate runs last, once every
// page it may reach exists.
TCharacteristicForm::TCharacteristicForm(QWidget* parent)
    : TCalculatorWindow({kCalculatorNumber, "CharacteristicForm", false, true}, parent) {
    using namespace frame::layout;
    lblSubTitle->setTag(800020011);
    lblSubTitle->setCaption(Q("Characteristics of air blow piping"));
    // The notebook fills a fixed 1012 by 644 area of the shell's main panel.
    pages_ = Pages(pnlShellMain->qwidget(), "Notebook1", {0, 0, 1012, 644});
    inputSheet_ = Page(pages_, "Input", colour::WorkArea, Q("Input"));
    resultSheet_ = Page(pages_, "Result", colour::WorkArea, Q("Result"));
    input_ = std::make_unique<CharacteristicInputPage>(
        inputSheet_->qwidget(), CharacteristicInputPage::Handlers{
                                    .compose = [this](int pipe) { ComposePipe(pipe); },
                                    .clear = [this](int pipe) { ClearComposition(pipe); },
                                    .circuitChanged = [this] { RadioClick(); },
                                    .endCountChanged = [this] { EdtNumberPipingChange(); },
                                    .calculate = [this] { BtnCalculationClick(); },
                                    .mainMenu = [this] { BtnMainClick(); },
                                });
    calc().wirePageButtons(input_->pageButtons());
    // The result page looks up its captions through this window. Its Back only switches the
    // notebook to the input sheet and keeps the inputs as they are.
    result_ = std::make_unique<CharacteristicResultPage>(
        resultSheet_->qwidget(), [this](const char* name) { return captionOf(name); },
        CharacteristicResultPage::Handlers{.back = [this] { pages_->setActivePage(inputSheet_); },
                                           .print = [this] { PrintClick(); }});
    calc().wirePageButtons(result_->pageButtons());
    // A widget on the result sheet that takes focus after a calculation, so no input field on the
    // hidden input sheet keeps it.
    focusPark_ = FocusPark(resultSheet_->qwidget());
    doCreate();
}

TCharacteristicForm::~TCharacteristicForm() = default;

// ================================================================ lifecycle

void TCharacteristicForm::calcCreated() {
    input_->showVersion(QStringLiteral("Version: ") + frame::Settings().versionText);
    // Starts with empty engine records, so the result page has nothing from an earlier session to
    // show.
    InRec = {};
    OutRec = {};
}

void TCharacteristicForm::calcShowing() {
    SetCompositionGridLayout();
    UpdateClearButtons();
}

void TCharacteristicForm::calcItemsLoaded() {
    // Pipes B and C have the quantities of pipe A, each in an item of its own.
    frame::TUnitControl* u = units();
    // Pipe A's sonic and critical items are the source for the B and C items, so all three pipes'
    // fields share its quantity and units.
    if (u) {
        u->AliasItem(item::SonicA, item::SonicB);
        u->AliasItem(item::CritA, item::CritB);
        u->AliasItem(item::SonicA, item::SonicC);
        u->AliasItem(item::CritA, item::CritC);
    }
    // Every item from FirstResult to LastResult is marked as a result; with no unit control none
    // is marked.
    for (int i = item::FirstResult; u && i <= item::LastResult; ++i)
        u->MarkResult(i);
    result_->attach(units(), popShellMenu, &frame::DataModule()->QryTemp2, item::FirstResult);
}

// The radios, pictures, composition rows, part counts and records go back to their defaults.
// ResetCompositionRecords keeps each record's IsNew flags. A full reset stops there. A partial one
// also re-applies the end count and clears each pipe's composition, which makes its fields the
// user's again.
void TCharacteristicForm::calcInputsReset(bool full) {
    input_->checkDefaultRadios();
    if (frame::DataModule())
        input_->showMainPipePicture();
    for (int pipe = 0; pipe < kPipes; ++pipe)
        input_->pipe(pipe).clearParts();
    parts_.fill(0);
    pages_->setActivePage(inputSheet_);
    ResetCompositionRecords();
    RadioClick();
    if (full)
        return;
    EdtNumberPipingChange();
    for (int pipe = 0; pipe < kPipes; ++pipe)
        ClearComposition(pipe);
}

void TCharacteristicForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    RadioClick();
    ShowDistanceValue();
    UpdateCircuitPictures();
    const bool history = from == frame::RestoredFrom::History;
    // The composition keys come from the History section when restoring a saved case, and
    // otherwise from this window's own section of FormInfo.
    ReadCompositionKeys(history ? frame::HistorySectionValues(QStringLiteral("History"))
                                : os::IniFile(frame::FormInfoPath()).readSectionValues(objectName()),
                        CurRecordData);
    // The rows keep the units they were saved in; a case is calculated again.
    result_->takeRestoredGrids(calc().restoredSection(from));
    // The rows go into the records before the fields are set, because UpdatePipeFields and
    // EdtNumberPipingChange read composed() from those records.
    takeRestoredCompositions();
    // The fields of a single end piping and of composed pipes are set
    // before anything is checked.
    EdtNumberPipingChange();
    UpdatePipeFields();
    if (history)
        BtnCalculationClick();
    else
        pages_->setActivePage(inputSheet_);
}

frame::CaseKeys TCharacteristicForm::calcCaseKeys(frame::RestoredFrom) { return CharacteristicCaseKeys(); }

void TCharacteristicForm::calcShown(bool) {
    EdtNumberPipingChange();
    UpdatePipeFields();
}

void TCharacteristicForm::calcClosing() {
    // The data module goes now: nothing may read through it afterwards.
    result_->detach();
}

frame::HistoryExtras TCharacteristicForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    // The compositions close the section.
    extras.keyLines = result_->savedLines(true) + CompositionKeyLines(CurRecordData);
    return extras;
}

QStringList TCharacteristicForm::calcFormInfoKeyLines() {
    return result_->savedLines(false) + CompositionKeyLines(CurRecordData);
}

void TCharacteristicForm::BtnMainClick() {
    // The compositions handed over end with the window's session.
    QFile::remove(drovin::HandOverFilePath());
    close();
}

// ============================================================= input page

void TCharacteristicForm::RadioClick() {
    UpdateCircuitPictures();
    input_->showSupplyCaption();
}

void TCharacteristicForm::ShowDistanceValue() {
    if (units() && input_->distanceEnabled())
        units()->DisplayItem(item::Distance);
}

void TCharacteristicForm::UpdateCircuitPictures() {
    if (frame::DataModule())
        input_->showCircuitPictures();
}

void TCharacteristicForm::EdtNumberPipingChange() {
    if (!units())
        return;
    int n = 0;
    // If the text is not a whole number, n stays 0 and the pictures are not redrawn. Then middle
    // is true, so any text other than 1 keeps pipe B. For example, 1 turns off B's items and its
    // Clear button, while 3 turns them back on.
    if (os::TryStrToInt(input_->endCountText().trimmed(), n))
        UpdateCircuitPictures();
    // One end piping has no middle pipe: its fields are empty, and come
    // back as they were (as typed where they were typed).
    const bool middle = n != 1;
    for (int i : {item::SonicB, item::CritB})
        units()->SetItemEnabled(i, middle, false);
    input_->pipe(kPipeB).setAvailable(middle);
    // A composed middle pipe keeps its composed fields.
    if (middle)
        setPipeFields(kPipeB, composed(kPipeB));
    else
        input_->pipe(kPipeB).setClearEnabled(false);
}

// ============================================================ calculation

void TCharacteristicForm::BtnCalculationClick() {
    // The engine works on copies of the built records. InRec and OutRec are replaced only when it
    // returns 0, so a refused input or an engine error leaves the last result shown.
    frame::TUnitControl* u = units();
    if (!calc().takeInputs())
        return;
    const EngineRecords r = BuildEngineRecords(input_->circuit(), [u](int i) { return u->BaseValueOf(i); });
    // BuildEngineRecords names the item it refused. Its message is shown, and its input field is
    // brought into view and focused.
    if (r.badItem) {
        calc().messageText(r.message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (const frame::TMyItem* e = u->Item(r.badItem))
            ui::RevealAndFocus(e->Input);
        return;
    }
    TUpperPipeInRec in = r.in;
    TUpperPipeOutRec out = r.out;
    const int32_t code = GET_UPPERPIPE_SPCALC(&in, &out);
    if (code != 0) {
        calc().engineFailed(frame::EngineCalculation::CircuitPressures, code);
        return;
    }
    InRec = in;
    OutRec = out;
    // Converts the new values from base units into each field's display unit before the result
    // page reads them.
    units()->BaseToDisplay(false);
    showResultPage();
    pages_->setActivePage(resultSheet_);
    focusPark_->setFocus();
}

void TCharacteristicForm::showResultPage() {
    result_->showInputs(input_->shown());
    // Only composed pipes are listed, so the result page gets between none and kPipes
    // compositions, in pipe order.
    std::vector<std::vector<CompositionRow>> composedPipes;
    for (int pipe = 0; pipe < kPipes; ++pipe)
        if (composed(pipe))
            composedPipes.push_back(RowsOf(record(pipe)));
    result_->showCompositions(composedPipes);
    result_->showResults(OutRec, InRec.EndCount, input_->supplyCaption());
    result_->showCircuitPictures(input_->circuitPictures());
}

}  // namespace vrx::charact
