// The step wizard of the pipe selection window: the lists of each step,
// the series information, the regulator check, and the way to the result.
#include "SelectionAirPipForm.h"

#include "MainDB.h"
#include "UnitControl.h"
#include "os/AppPaths.h"

#include <QFile>

namespace vrx::pipesel {

namespace {

// Colour of a step panel that the circuit has not (clMenu).
constexpr ui::TColor kGreyedStep = 0xF0F0F0;

}  // namespace

bool TSelectionAirPipForm::openValveLists() {
    const double p = InRec.RES_VALVE_PRESS, c = InRec.RES_VALVE_C;
    Rows models = catalogue_->valves(p, c);
    if (models.empty()) {
        calc().message(QStringLiteral("R_ERR40_6"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(kValveStep).reset(catalogue_->valveSeries(p, c), std::move(models));
    return true;
}

bool TSelectionAirPipForm::scanTubes(int step) {
    struct Scan {
        int kind;
        double length;
        int branches;
        double required;
        const char* message;
    };
    const Scan scans[] = {
        {1, InRec.LengthA, 0, InRec.RES_MAINPIPE_C, "R_ERR40_3"},
        {InRec.Symmetric ? 3 : 2, InRec.LengthB, InRec.EndCount, InRec.RES_EDAKANPIPE_C, "R_ERR40_4"},
        {4, InRec.LengthC, 0, InRec.RES_EDAPIPE_C, "R_ERR40_5"},
    };
    const Scan& s = scans[step - kMainStep];
    TubeScan scan = ScanTubes(usableTubes_, s.kind, s.length, s.branches, s.required,
                              [](int kind, double length, double k1, double d, int branches) {
                                  return GET_UPPERPIPE_COND(kind, length, k1, d, branches);
                              });
    if (scan.seriesIds.isEmpty()) {
        calc().message(QString::fromLatin1(s.message), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(step).reset(catalogue_->seriesByName(scan.seriesIds), std::move(scan.tubes));
    return true;
}

void TSelectionAirPipForm::applyStepPanels(int step) {
    const std::array<int, 5> colours = StepColours(step);
    ui::TPanel* panels[] = {PlValve, PlMainPiping, PlMiddlePiping, PlEndpiping, PlRegulator};
    const bool greyed[] = {false, false, InRec.EndCount == 1, false, InRec.UseRegulator != 1};
    for (int i = 0; i < 5; ++i) {
        ui::TPanel* p = panels[i];
        p->setColor(greyed[i] ? kGreyedStep : colours[static_cast<size_t>(i)]);
        p->setBevelOuter(greyed[i] ? ui::TBevelCut::bvLowered : ui::TBevelCut::bvRaised);
        p->setFontColor(greyed[i] ? ui::clGray : ui::clBlack);
    }
}

void TSelectionAirPipForm::showStep(int step) {
    wizard_.step = step;
    const QString title = captionOf(QStringLiteral("LblStep%1Title").arg(step).toLatin1().constData());
    PlTitle->setCaption(title);
    PlTitle->qwidget()->setAccessibleName(title);
    applyStepPanels(step);
    const StepList& list = wizard_.list(step);
    QStringList series;
    for (const Row& r : list.series())
        series << r.text(catalogue_->seriesNameColumn());
    DbSeries->setRows(series, list.seriesRow());
    // As the lists are entered: the model, then the series.
    modelScrolled(list.visibleModelRow());
    seriesScrolled(list.seriesRow());
    DbSeries->setFocus();
}

void TSelectionAirPipForm::seriesScrolled(int row) {
    StepList& list = wizard_.list(wizard_.step);
    if (row < 0 || row >= static_cast<int>(list.series().size()))
        return;
    list.scrollSeries(row);
    QStringList models;
    for (int i : list.visibleModels())
        models << list.models()[static_cast<size_t>(i)].text(QStringLiteral("M_NAME"));
    DbModel->setRows(models, list.visibleModelRow());
    if (const Row* chosen = list.chosen())
        currentModelName_ = chosen->text(QStringLiteral("M_NAME"));
    DbModel->setHighlight(currentModelName_);
    showSeriesInfo(list.seriesId());
    currentSeriesName_ = list.series()[static_cast<size_t>(row)].text(catalogue_->seriesNameColumn());
    DbSeries->setHighlight(currentSeriesName_);
}

void TSelectionAirPipForm::modelScrolled(int row) {
    StepList& list = wizard_.list(wizard_.step);
    list.scrollModel(row);
    const Row* chosen = list.chosen();
    if (!chosen)
        return;
    if (wizard_.step == kRegulatorStep) {
        // The flow characteristic of the regulator in place of the series note.
        const QString picture = catalogue_->regulatorPicture(chosen->value(QStringLiteral("ID")));
        if (frame::TVrxDataModule* dm = frame::DataModule(); dm && IsPictureId(picture)) {
            dm->LoadPicture(picture, ImgSeries, true, false);
            setNoteHeight(0);
        }
    }
    currentModelName_ = chosen->text(QStringLiteral("M_NAME"));
    DbModel->setHighlight(currentModelName_);
}

void TSelectionAirPipForm::setNoteHeight(int height) {
    const int inner = 426;
    PlNote->setBounds(2, 2 + inner - height, 390, height);
    MemoNote->setBounds(0, 0, 390, height);
    ImgSeries->setBounds(2, 2, 390, inner - height);
}

void TSelectionAirPipForm::showSeriesInfo(const QString& id) {
    QString name, note;
    catalogue_->seriesInfo(id, name, note);
    // The id names a file: letters and digits only.
    const QString file = os::ProgramFile(QStringLiteral("Img/SeriesMstVrx/") + id + QStringLiteral(".jpg"));
    if (!IsPictureId(id) || !QFile::exists(file) || !ImgSeries->loadFromFile(file))
        ImgSeries->clearPicture();
    setNoteHeight(280);
    MemoNote->setText(note);
}

// ================================================================ Next, Return

void TSelectionAirPipForm::BtnStepNextClick() {
    const int n = InRec.EndCount;
    switch (wizard_.step) {
    case kValveStep:
    case kMainStep:
    case kMiddleStep:
        showStep(StepAfter(wizard_.step, n));
        return;
    case kEndStep:
        // A circuit the engine or the regulators cannot serve stays here.
        if (!prepareRegulatorStep())
            return;
        if (!calcDistribution())
            return;
        if (InRec.UseRegulator == 1)
            showStep(kRegulatorStep);
        else
            showResultPage();
        return;
    case kRegulatorStep:
        showResultPage();
        return;
    default:
        return;
    }
}

void TSelectionAirPipForm::BtnStepReturnClick() {
    if (wizard_.step == kValveStep) {
        wizard_.step = kInputPage;
        Notebook1->setActivePage(PageInput);
        return;
    }
    if (wizard_.step > kValveStep && wizard_.step <= kRegulatorStep)
        showStep(StepBefore(wizard_.step, InRec.EndCount));
}

void TSelectionAirPipForm::BtnCancleClick() { Notebook1->setActivePage(PageInput); }

void TSelectionAirPipForm::BtnReturnClick() { Notebook1->setActivePage(PageInput); }

bool TSelectionAirPipForm::prepareRegulatorStep() {
    HandOverParts(wizard_.list(kValveStep).chosen(), wizard_.list(kMainStep).chosen(),
                  wizard_.list(kMiddleStep).chosen(), wizard_.list(kEndStep).chosen(), InRec.EndCount, CalcParm2);
    const int32_t code = GET_UPPERPIPESENTEI_2(&InRec, &CalcParm2);
    if (code != 0) {
        calc().engineFailed(code);
        return false;
    }
    if (InRec.UseRegulator != 1)
        return true;
    // The regulators are judged at the set pressure P1 + 0.1 (gauge P1 plus
    // about one atmosphere) against the gauge supply pressure.
    const double supply = InRec.SupplyPress, setPress = CalcParm2.RES_PRESS + 0.1;
    PassingRegulators passing = catalogue_->regulators(supply, setPress, CalcParm2.Consumption);
    if (passing.regulators.empty()) {
        calc().message(QStringLiteral("R_ERR40_7"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(kRegulatorStep).reset(catalogue_->seriesByNumber(passing.seriesIds), std::move(passing.regulators));
    return true;
}

bool TSelectionAirPipForm::calcDistribution() {
    const int32_t code = GET_UPPERPIPESENTEI_3(&InRec, &CalcParm2);
    if (code == 0)
        return true;
    calc().engineFailed(code);
    Notebook1->setActivePage(PageInput);
    return false;
}

void TSelectionAirPipForm::showResultPage() {
    wizard_.step = kResultPage;
    fillInputSummary();
    fillCircuitSummary();
    fillModelSummary();
    fillResults();
    CopyCircuitPictures();
    Notebook1->setActivePage(PageResult);
    focusPark_->setFocus();
}

}  // namespace vrx::pipesel
