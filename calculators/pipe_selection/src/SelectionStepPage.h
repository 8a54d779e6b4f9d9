#pragma once
// The "Step" page of the pipe selection window, the step wizard: the
// title and the five step panels, the series and model lists of the
// current step with the series information, and Cancel, Return and Next.
// It fills the lists of each step from the catalogue (the valves, the
// tubes that reach what the engine asked for, the regulators that pass
// the check), shows a step, and follows the user's scrolling; a list
// that finds nothing says so. The window decides which step comes next.
#include "Catalogue.h"
#include "skin/ComponentUnit.h"
#include "DbList.h"
#include "Wizard.h"
#include "ui/Controls.h"

#include <array>

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::pipesel {

class SelectionStepPage {
public:
    SelectionStepPage(QWidget* page, frame::CalculatorCore& calc);

    ui::TPanel* PlTitle;
    ui::TPanel *PlValve, *PlMainPiping, *PlMiddlePiping, *PlEndpiping, *PlRegulator;
    TDBGrid *DbSeries, *DbModel;
    ui::TImage* ImgSeries;
    ui::TPanel* PlNote;
    ui::TMemo* MemoNote;
    frame::TSkinButton *BtnStepReturn, *BtnStepNext, *BtnCancle;

    // The product lists, from the window's showing to its closing (null: none).
    void setCatalogue(Catalogue* catalogue) { catalogue_ = catalogue; }
    int step() const { return wizard_.step; }
    void setStep(int step) { wizard_.step = step; }
    // The part chosen at a step (null when none).
    const Row* chosen(int step) const { return wizard_.list(step).chosen(); }

    // Every step's lists emptied (a new calculation begins).
    void clearLists() { wizard_.clearAll(); }
    // The lists of a new circuit: the valves and the three tube scans in
    // this order; false (with the message of the list that finds nothing)
    // stops at that list.
    bool offerParts(const TUpperPipeInRec& in);
    // The regulators that serve the circuit's operating point; false with
    // its message when none is in range.
    bool offerRegulators(const TUpperPipeInRec& in, const TUpperPipeOutRec& out);

    // Shows a step of the circuit: its title, panels and lists.
    void showStep(int step, const TUpperPipeInRec& in);

private:
    frame::CalculatorCore& calc_;
    Catalogue* catalogue_ = nullptr;
    Wizard wizard_;
    std::array<ui::TLabel*, 5> stepTitles_{};
    QString currentModelName_, currentSeriesName_;

    void buildStepPanels(QWidget* page);
    void buildLists(QWidget* page);
    void buildSeriesInfoAndButtons(QWidget* page);

    bool openValveLists(const TUpperPipeInRec& in);
    bool scanTubes(int step, const TUpperPipeInRec& in, const Rows& usableTubes);
    void applyStepPanels(int step, const TUpperPipeInRec& in);
    void seriesScrolled(int row);
    void modelScrolled(int row);
    void showSeriesInfo(const QString& id);
    void setNoteHeight(int height);
};

}  // namespace vrx::pipesel
