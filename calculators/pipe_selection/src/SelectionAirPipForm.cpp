// The pipe selection window: its steps in the calculator lifecycle, the
// input page's switches and pictures, and the calculation that starts the
// wizard.
#include "SelectionAirPipForm.h"

#include "FormInfo.h"
#include "MainDB.h"
#include "UnitControl.h"
#include "Version.h"
#include "db/Database.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"

namespace vrx::pipesel {

TSelectionAirPipForm* SelectionAirPipForm = nullptr;

namespace {

using frame::TUnitControl;

}  // namespace

TSelectionAirPipForm::~TSelectionAirPipForm() {
    if (SelectionAirPipForm == this)
        SelectionAirPipForm = nullptr;
}

// ================================================================ lifecycle

void TSelectionAirPipForm::calcCreated() {
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TSelectionAirPipForm::calcShowing() {
    frame::TVrxDataModule* dm = frame::DataModule();
    productQuery_ = std::make_unique<db::Query>(&dm->VrxConnection);
    catalogue_ = std::make_unique<Catalogue>(*productQuery_, frame::Settings().languageName, frame::Settings().areaName);
    setResultColumnWidths();
}

void TSelectionAirPipForm::calcItemsLoaded() {
    for (int i = item::FirstResult; i <= item::LastResult; ++i)
        if (frame::TMyItem* e = calc().item(i))
            e->IsResult = true;
    Results->attach(units(), popShellMenu, &frame::DataModule()->QryTemp2);
    Results->setUpUnits(*units(), item::FirstResult);
    // An empty result page shows its header.
    piping::ResultCaptions header;
    header.min = captionOf("LblMin");
    header.max = captionOf("LblMax");
    Results->showCaptions(header);
}

void TSelectionAirPipForm::calcInputsReset(bool full) {
    kept_.forget();
    RbUsed->setChecked(true);
    RbMainPiping->setChecked(true);
    RbImping->setChecked(true);
    RbCond->setChecked(true);
    RbAsymmertry->setChecked(true);
    applyRadioPairs();
    Notebook1->setActivePage(PageInput);
    if (!full)
        EdtNumberPipingChange();
}

void TSelectionAirPipForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    if (from == frame::RestoredFrom::History) {
        // The case's pressures come from the file; nothing is recalculated.
        ReadHistoryResults(frame::HistorySectionValues(QStringLiteral("History")), CalcParm2, openingHistory_);
        Results->drawChart(piping::FromEngine(CalcParm2));
    }
    kept_.forget();
    replayRadios();
    if (from == frame::RestoredFrom::FormInfo)
        return;
    UpdateCircuitPictures();
    CopyCircuitPictures();
    setSummaryHeights();
    Results->takeRestoredGrids();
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
    Results->attach(nullptr, nullptr, nullptr);
    catalogue_.reset();
    productQuery_.reset();
}

frame::HistoryExtras TSelectionAirPipForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.keyLines = HistoryKeyLines(CalcParm2);
    return extras;
}

void TSelectionAirPipForm::BtnDispay2Click() {
    openingHistory_ = true;
    calc().openHistory();
    openingHistory_ = false;
}

// ============================================================= input page

Circuit TSelectionAirPipForm::circuit() const {
    Circuit c;
    c.regulator = RbUsed->checked();
    c.valveOnMain = RbMainPiping->checked();
    c.symmetric = RbSymmetry->checked();
    c.nozzleGiven = RbNozzle->checked();
    c.ratioRequired = RbCond->checked();
    return c;
}

void TSelectionAirPipForm::applyRadioPairs() {
    if (!units())
        return;
    // The chosen edit of each pair and its unit label are enabled, the other
    // disabled and empty; its text waits to come back as it was.
    const std::pair<int, bool> states[] = {{item::NozzlePress, RbNozzle->checked()},
                                           {item::WorkPress, RbImping->checked()},
                                           {item::CondRatio, RbCond->checked()},
                                           {item::PressDrop, RbPressure->checked()}};
    for (const auto& [i, on] : states)
        kept_.setEnabled(*units(), i, on);
}

void TSelectionAirPipForm::RadioPairClick() { applyRadioPairs(); }

void TSelectionAirPipForm::CircuitRadioClick() { UpdateCircuitPictures(); }

void TSelectionAirPipForm::replayRadios() {
    RadioPairClick();
    CircuitRadioClick();
}

void TSelectionAirPipForm::EdtNumberPipingChange() {
    if (!units())
        return;
    int n = 0;
    if (os::TryStrToInt(EdtNumberPiping->text().trimmed(), n))
        UpdateCircuitPictures();
    // One end pipe has no middle pipe: its length waits as it was.
    kept_.setEnabled(*units(), item::LengthB, n != 1);
}

void TSelectionAirPipForm::UpdateCircuitPictures() {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm)
        return;
    const CircuitPictures p = PicturesFor(circuit(), EndCountOf(EdtNumberPiping->text()));
    dm->LoadPicture(p.regulator, Image1, true, false);
    dm->LoadPicture(p.valve, Image2, true, false);
    if (p.branches.isEmpty())
        Image3->setPicture(Image2->picture());
    else
        dm->LoadPicture(p.branches, Image3, true, false);
}

void TSelectionAirPipForm::CopyCircuitPictures() {
    Image4->setPicture(Image1->picture());
    Image5->setPicture(Image2->picture());
    Image6->setPicture(Image3->picture());
}

// ============================================================ calculation

void TSelectionAirPipForm::BtnCalculationClick() {
    if (!units() || !catalogue_ || !calc().checkInputs())
        return;
    units()->InputsToBase();
    const InputRecord r = BuildInputRecord(
        circuit(),
        [this](int i) {
            const frame::TMyItem* e = calc().item(i);
            return e ? e->BaseValue : 0.0;
        },
        InRec);
    if (r.badItem) {
        calc().messageText(r.message, ui::TMsgDlgType::mtWarning, ui::mbOK);
        if (frame::TMyItem* e = calc().item(r.badItem))
            ui::RevealAndFocus(e->Input);
        return;
    }
    // Whatever happens now, an earlier circuit's results are gone.
    Results->clear();
    wizard_.clearAll();
    InRec = r.rec;
    const int32_t code = GET_UPPERPIPESENTEI_1(&InRec, &CalcParm2);
    if (code != 0) {
        calc().engineFailed(code);
        Notebook1->setActivePage(PageInput);
        return;
    }
    units()->BaseToDisplay(false);
    usableTubes_ = catalogue_->usableTubes();
    if (!openValveLists() || !scanTubes(kMainStep) || !scanTubes(kMiddleStep) || !scanTubes(kEndStep))
        return;
    showStep(kValveStep);
    Notebook1->setActivePage(PageStep);
    DbSeries->setFocus();
}

}  // namespace vrx::pipesel
