/*
 * Builds the wizard's step page, with five step panels, the series and model lists, a series
 * information area and the buttons, and keeps one list per step in wizard_. offerParts and
 * offerRegulators fill those lists from catalogue_ and the engine's records, warning through calc_
 * when a step has nothing to offer. showStep switches the page to a step and refreshes both lists;
 * the lists' callbacks, seriesScrolled and modelScrolled, move the selection inside the current
 * step's list and update the highlights, picture and note. The offering and scrolling methods
 * return early when catalogue_ is not set.
 */
#include "SelectionStepPage.h"

#include "calc/CalculatorWindow.h"
#include "layout/Layout.h"
#include "locale/MainDB.h"
#include "os/AppPaths.h"

#include <QFile>

namespace vrx::pipesel {

namespace {

using namespace frame::layout;

// Colour of a step panel that the circuit has not (clMenu).
constexpr ui::TColor kGreyedStep = 0xF0F0F0;

}  // namespace

// calc_ is held by reference for the warnings, so the calculator core must outlive the page.
SelectionStepPage::SelectionStepPage(QWidget* page, frame::CalculatorCore& calc) : calc_(calc) {
    buildStepPanels(page);
    buildLists(page);
    buildSeriesInfoAndButtons(page);
}

void SelectionStepPage::buildStepPanels(QWidget* page) {
    PlTitle = Heading(page, "PlTitle", 0, QString(), {12, 8, 988, 30});
    const char* names[] = {"PlValve", "PlMainPiping", "PlMiddlePiping", "PlEndpiping", "PlRegulator"};
    const char* captions[] = {"Valve", "Main piping", "Middle piping", "End piping", "Regulator"};
    ui::TPanel** panels[] = {&PlValve, &PlMainPiping, &PlMiddlePiping, &PlEndpiping, &PlRegulator};
    for (int i = 0; i < 5; ++i) {
        // The five panels start at x 12 and sit 200 apart, each 188 wide, leaving a 12-pixel gap;
        // their tags run from 800400051 to 800400055.
        ui::TPanel* p = Panel(page, names[i], {12 + i * 200, 46, 188, 34}, kStepColour, ui::TBevelCut::bvRaised);
        p->setTag(800400051 + i);
        p->setCaption(Q(captions[i]));
        p->setFontStyle(true, false, false);
        *panels[i] = p;
    }
    // Hidden step titles.
    const char* titles[] = {"Valve model selection", "Main piping model selection", "Middle piping model selection",
                            "End piping model selection", "Regulator model selection"};
    // The titles are indexed by step minus one; showStep clamps the index.
    for (int i = 0; i < 5; ++i)
        stepTitles_[static_cast<size_t>(i)] =
            HiddenCaption(page, QStringLiteral("LblStep%1Title").arg(i + 1).toLatin1().constData(), 800400029 + i,
                          Q(titles[i]));
}

void SelectionStepPage::buildLists(QWidget* page) {
    Label(page, "Label2", 800400034, Q("Series"), 12, 92)->setFontStyle(true, false, false);
    DbSeries = new TDBGrid(page, QStringLiteral("DbSeries"));
    DbSeries->setBounds(12, 112, 330, 430);
    Label(page, "Label3", 800400035, Q("Model number"), 354, 92)->setFontStyle(true, false, false);
    DbModel = new TDBGrid(page, QStringLiteral("DbModel"));
    DbModel->setBounds(354, 112, 240, 430);
    // Row changes and clicks on the series list both go to seriesScrolled; on the model list, row
    // changes count on every step but clicks only on the regulator step.
    DbSeries->OnRowChange = [this](int row) { seriesScrolled(row); };
    DbSeries->OnCellClick = [this](int row) { seriesScrolled(row); };
    DbModel->OnRowChange = [this](int row) { modelScrolled(row); };
    DbModel->OnCellClick = [this](int row) {
        if (wizard_.step == kRegulatorStep)
            modelScrolled(row);
    };
}

void SelectionStepPage::buildSeriesInfoAndButtons(QWidget* page) {
    Label(page, "Label1", 820010010, Q("Series information"), 606, 92)->setFontStyle(true, false, false);
    QWidget* info = Panel(page, "PlSeriesInfo", {606, 112, 394, 430}, ui::clWhite)->qwidget();
    ImgSeries = PictureBox(info, "ImgSeries", {2, 2, 390, 146});
    // The note sits below the series picture in the same 426-pixel area; setNoteHeight moves the
    // split between them.
    PlNote = Panel(info, "PlNote", {2, 148, 390, 280}, ui::clWhite, ui::TBevelCut::bvNone);
    MemoNote = new ui::TMemo(PlNote->qwidget(), QStringLiteral("MemoNote"));
    MemoNote->setBounds(0, 0, 390, 280);
    MemoNote->setReadOnly(true);
    MemoNote->setFrameShape(QFrame::NoFrame);

    BtnCancle = SkinButton(page, "BtnCancle", 820010019, Q("Cancel"), 540, 560, 150);
    BtnStepReturn = SkinButton(page, "BtnStepReturn", 820010009, Q("Return"), 696, 560, 150);
    BtnStepNext = SkinButton(page, "BtnStepNext", 800400070, Q("Next"), 852, 560, 150);
    BtnStepNext->setFontStyle(true, false, false);
}

// ============================================================ the lists

bool SelectionStepPage::offerParts(const TUpperPipeInRec& in) {
    // The usable tubes are read once and shared by the three pipe scans. The && chain stops at the
    // first step with nothing to offer, after that step has shown its warning; steps already
    // scanned keep their newly reset lists.
    if (!catalogue_)
        return false;
    const Rows usableTubes = catalogue_->usableTubes();
    return openValveLists(in) && scanTubes(kMainStep, in, usableTubes) && scanTubes(kMiddleStep, in, usableTubes) &&
           scanTubes(kEndStep, in, usableTubes);
}

bool SelectionStepPage::openValveLists(const TUpperPipeInRec& in) {
    // Valves are filtered by the valve pressure and C result fields of the input record; with none
    // the warning is shown and the valve list is left as it was.
    const double p = in.RES_VALVE_PRESS, c = in.RES_VALVE_C;
    Rows models = catalogue_->valves(p, c);
    if (models.empty()) {
        calc_.message(QStringLiteral("R_ERR40_6"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(kValveStep).reset(catalogue_->valveSeries(p, c), std::move(models));
    return true;
}

bool SelectionStepPage::scanTubes(int step, const TUpperPipeInRec& in, const Rows& usableTubes) {
    struct Scan {
        int kind;
        double length;
        int branches;
        double required;
        const char* message;
    };
    // Indexed by step - kMainStep (main 0, middle 1, end 2), so only those three steps may be
    // passed. The kind is 1 for main, 3 or 2 for a symmetric or asymmetric middle, and 4 for end;
    // only the middle scan passes the end count as its branches.
    const Scan scans[] = {
        {1, in.LengthA, 0, in.RES_MAINPIPE_C, "R_ERR40_3"},
        {in.Symmetric ? 3 : 2, in.LengthB, in.EndCount, in.RES_EDAKANPIPE_C, "R_ERR40_4"},
        {4, in.LengthC, 0, in.RES_EDAPIPE_C, "R_ERR40_5"},
    };
    const Scan& s = scans[step - kMainStep];
    // ScanTubes is given the engine's conductance function as its callback, so each tube is judged
    // by GET_UPPERPIPE_COND against the step's required value.
    TubeScan scan = ScanTubes(usableTubes, s.kind, s.length, s.branches, s.required,
                              [](int kind, double length, double k1, double d, int branches) {
                                  return GET_UPPERPIPE_COND(kind, length, k1, d, branches);
                              });
    // With no series found the step's own warning is shown and its list is left unchanged.
    if (scan.seriesIds.isEmpty()) {
        calc_.message(QString::fromLatin1(s.message), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(step).reset(catalogue_->seriesByName(scan.seriesIds), std::move(scan.tubes));
    return true;
}

bool SelectionStepPage::offerRegulators(const TUpperPipeInRec& in, const TUpperPipeOutRec& out) {
    if (!catalogue_)
        return false;
    // The regulators are judged at the set pressure P1 + 0.1 (gauge P1 plus
    // about one atmosphere) against the gauge supply pressure.
    const double supply = in.SupplyPress, setPress = out.RES_PRESS + 0.1;
    PassingRegulators passing = catalogue_->regulators(supply, setPress, out.Consumption);
    if (passing.regulators.empty()) {
        calc_.message(QStringLiteral("R_ERR40_7"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return false;
    }
    wizard_.list(kRegulatorStep).reset(catalogue_->seriesByNumber(passing.seriesIds), std::move(passing.regulators));
    return true;
}

// ============================================================ a step shown

void SelectionStepPage::applyStepPanels(int step, const TUpperPipeInRec& in) {
    const std::array<int, 5> colours = StepColours(step);
    ui::TPanel* panels[] = {PlValve, PlMainPiping, PlMiddlePiping, PlEndpiping, PlRegulator};
    // The middle piping is greyed with a single end pipe and the regulator when none is used;
    // greyed panels take kGreyedStep, a lowered bevel and grey text instead of the colour
    // StepColours gives.
    const bool greyed[] = {false, false, in.EndCount == 1, false, in.UseRegulator != 1};
    for (int i = 0; i < 5; ++i) {
        ui::TPanel* p = panels[i];
        p->setColor(greyed[i] ? kGreyedStep : colours[static_cast<size_t>(i)]);
        p->setBevelOuter(greyed[i] ? ui::TBevelCut::bvLowered : ui::TBevelCut::bvRaised);
        p->setFontColor(greyed[i] ? ui::clGray : ui::clBlack);
    }
}

void SelectionStepPage::showStep(int step, const TUpperPipeInRec& in) {
    wizard_.step = step;
    // The clamp keeps the title index within 0 to 4 (a step of 7 shows the regulator title), while
    // the list below is still looked up with the step unchanged.
    const QString title = stepTitles_[static_cast<size_t>(std::clamp(step, 1, 5) - 1)]->caption();
    PlTitle->setCaption(title);
    PlTitle->qwidget()->setAccessibleName(title);
    applyStepPanels(step, in);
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

void SelectionStepPage::seriesScrolled(int row) {
    if (!catalogue_)
        return;
    StepList& list = wizard_.list(wizard_.step);
    // Rows outside the series list are ignored, including -1 from a list with no rows.
    if (row < 0 || row >= static_cast<int>(list.series().size()))
        return;
    list.scrollSeries(row);
    QStringList models;
    for (int i : list.visibleModels())
        models << list.models()[static_cast<size_t>(i)].text(QStringLiteral("M_NAME"));
    DbModel->setRows(models, list.visibleModelRow());
    // Without a chosen model, currentModelName_ keeps its previous value for the highlight.
    if (const Row* chosen = list.chosen())
        currentModelName_ = chosen->text(QStringLiteral("M_NAME"));
    DbModel->setHighlight(currentModelName_);
    showSeriesInfo(list.seriesId());
    currentSeriesName_ = list.series()[static_cast<size_t>(row)].text(catalogue_->seriesNameColumn());
    DbSeries->setHighlight(currentSeriesName_);
}

void SelectionStepPage::modelScrolled(int row) {
    if (!catalogue_)
        return;
    StepList& list = wizard_.list(wizard_.step);
    // scrollModel is given the row as is; when no model is chosen afterwards, the picture and
    // highlight stay unchanged.
    list.scrollModel(row);
    const Row* chosen = list.chosen();
    if (!chosen)
        return;
    if (wizard_.step == kRegulatorStep) {
        // The flow characteristic of the regulator in place of the series note.
        const QString picture = catalogue_->regulatorPicture(chosen->value(QStringLiteral("ID")));
        // The curve loads only with a data module and an id that IsPictureId accepts; a note
        // height of 0 then gives the picture the whole 426 pixels.
        if (frame::TVrxDataModule* dm = frame::DataModule(); dm && IsPictureId(picture)) {
            dm->LoadPicture(picture, ImgSeries, true, false);
            setNoteHeight(0);
        }
    }
    currentModelName_ = chosen->text(QStringLiteral("M_NAME"));
    DbModel->setHighlight(currentModelName_);
}

// Height h puts the note at y 2 + 426 - h and leaves 426 - h for the picture above it. Example:
// 280 puts the note at 148 under a 146-pixel picture, the layout built in
// buildSeriesInfoAndButtons.
void SelectionStepPage::setNoteHeight(int height) {
    const int inner = 426;
    PlNote->setBounds(2, 2 + inner - height, 390, height);
    MemoNote->setBounds(0, 0, 390, height);
    ImgSeries->setBounds(2, 2, 390, inner - height);
}

void SelectionStepPage::showSeriesInfo(const QString& id) {
    QString name, note;
    catalogue_->seriesInfo(id, name, note);
    // The id names a file: letters and digits only.
    const QString file = os::ProgramFile(QStringLiteral("Img/SeriesMstVrx/") + id + QStringLiteral(".jpg"));
    // The id check runs first and short-circuits, so a rejected id never reaches the file check; a
    // missing file or a failed load also clears the picture.
    if (!IsPictureId(id) || !QFile::exists(file) || !ImgSeries->loadFromFile(file))
        ImgSeries->clearPicture();
    // Restores the 280-pixel note that a regulator's curve may have collapsed to 0.
    setNoteHeight(280);
    MemoNote->setText(note);
}

}  // namespace vrx::pipesel
