// The pipe selection window: its steps in the calculator lifecycle, the
// input page's switches and pictures, and the calculation that starts the
// wizard.
#include "SelectionAirPipForm.h"

#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "db/Database.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"

namespace vrx::pipesel {

TSelectionAirPipForm::~TSelectionAirPipForm() = default;

// ================================================================ lifecycle

void TSelectionAirPipForm::calcCreated() {
    input_->labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TSelectionAirPipForm::calcShowing() {
    frame::TVrxDataModule* dm = frame::DataModule();
    productQuery_ = std::make_unique<db::Query>(&dm->VrxConnection);
    catalogue_ = std::make_unique<Catalogue>(*productQuery_, frame::Settings().languageName, frame::Settings().areaName);
    steps_->setCatalogue(catalogue_.get());
    result_->setColumnWidths(frame::ReadBigFont() == 1);
}

void TSelectionAirPipForm::calcItemsLoaded() {
    for (int i = item::FirstResult; i <= item::LastResult; ++i)
        units()->MarkResult(i);
    result_->Results->attach(units(), popShellMenu, &frame::DataModule()->QryTemp2);
    result_->Results->setUpUnits(item::FirstResult);
    // An empty result page shows its header.
    result_->showHeader();
}

void TSelectionAirPipForm::calcInputsReset(bool full) {
    input_->checkDefaultRadios();
    RadioPairClick();
    Notebook1->setActivePage(PageInput);
    if (!full)
        EdtNumberPipingChange();
}

void TSelectionAirPipForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    if (from == frame::RestoredFrom::History) {
        // The case's pressures come from the file; nothing is recalculated.
        ReadHistoryResults(frame::HistorySectionValues(QStringLiteral("History")), CalcParm2, openingHistory_);
        result_->Results->drawChart(piping::FromEngine(CalcParm2));
    }
    replayRadios();
    // The rows keep the units they were saved in; remembered inputs bring
    // no results.
    const bool history = from == frame::RestoredFrom::History;
    result_->Results->takeRestoredGrids(calc().restoredSection(from), history);
    if (!history)
        return;
    UpdateCircuitPictures();
    CopyCircuitPictures();
    result_->fitSummaries();
    Notebook1->setActivePage(PageResult);
}

QString TSelectionAirPipForm::calcCaseFault(const frame::SavedSection& section, const QByteArray&) {
    return HistoryResultsFault(section);
}

void TSelectionAirPipForm::calcShown(bool fromHistory) {
    Notebook1->setActivePage(fromHistory ? PageResult : PageInput);
    EdtNumberPipingChange();
}

void TSelectionAirPipForm::calcClosing() {
    // The data module goes now: nothing may read through it afterwards.
    result_->Results->attach(nullptr, nullptr, nullptr);
    steps_->setCatalogue(nullptr);
    catalogue_.reset();
    productQuery_.reset();
}

frame::HistoryExtras TSelectionAirPipForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    // The pressures of the chart close the section.
    extras.keyLines = result_->Results->results().savedLines(true) + HistoryKeyLines(CalcParm2);
    return extras;
}

QStringList TSelectionAirPipForm::calcFormInfoKeyLines() { return result_->Results->results().savedLines(false); }

void TSelectionAirPipForm::BtnDispay2Click() {
    openingHistory_ = true;
    calc().openHistory();
    openingHistory_ = false;
}

// ============================================================= input page

void TSelectionAirPipForm::RadioPairClick() {
    if (units())
        input_->applyRadioPairs(*units());
}

void TSelectionAirPipForm::CircuitRadioClick() { UpdateCircuitPictures(); }

void TSelectionAirPipForm::replayRadios() {
    RadioPairClick();
    CircuitRadioClick();
}

void TSelectionAirPipForm::EdtNumberPipingChange() {
    if (!units())
        return;
    int n = 0;
    if (os::TryStrToInt(input_->EdtNumberPiping->text().trimmed(), n))
        UpdateCircuitPictures();
    // One end pipe has no middle pipe: its length waits as it was.
    input_->enableMiddlePipe(*units(), n != 1);
}

void TSelectionAirPipForm::UpdateCircuitPictures() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        input_->showCircuitPictures(*dm);
}

void TSelectionAirPipForm::CopyCircuitPictures() {
    result_->copyCircuitPictures(input_->Image1, input_->Image2, input_->Image3);
}

// ============================================================ calculation

void TSelectionAirPipForm::BtnCalculationClick() {
    if (!catalogue_ || !calc().takeInputs())
        return;
    const InputRecord r = BuildInputRecord(
        input_->circuit(),
        [this](int i) { return units()->BaseValueOf(i); },
        InRec);
    if (r.badItem) {
        calc().messageText(r.message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (const frame::TMyItem* e = units()->Item(r.badItem))
            ui::RevealAndFocus(e->Input);
        return;
    }
    // Whatever happens now, an earlier circuit's results are gone.
    result_->Results->clear();
    steps_->clearLists();
    InRec = r.rec;
    const int32_t code = GET_UPPERPIPESENTEI_1(&InRec, &CalcParm2);
    if (code != 0) {
        calc().engineFailed(frame::EngineCalculation::PipeRequirements, code);
        Notebook1->setActivePage(PageInput);
        return;
    }
    units()->BaseToDisplay(false);
    if (!steps_->offerParts(InRec))
        return;
    steps_->showStep(kValveStep, InRec);
    Notebook1->setActivePage(PageStep);
    steps_->DbSeries->setFocus();
}

}  // namespace vrx::pipesel
