/*
 * Keeps, for one wizard step, the series and model rows from the catalogue together with two
 * cursors: the current series row and the current model index into the full model list. The
 * current series's UNIID filters the models on their SERIESID into a list of visible indices, and
 * the current model is the part chosen for the step. HandOverParts then copies the numbers of the
 * chosen parts into the engine's output record.
 */
#include "Wizard.h"

#include <algorithm>

namespace vrx::pipesel {

// The series row goes to 0 first because filter() reads seriesId(); the model then goes to the
// first visible index, or -1 when none matches.
void StepList::reset(Rows series, Rows models) {
    series_ = std::move(series);
    models_ = std::move(models);
    seriesRow_ = series_.empty() ? -1 : 0;
    filter();
    modelIndex_ = visible_.empty() ? -1 : visible_.front();
}

QString StepList::seriesId() const {
    return seriesRow_ >= 0 && seriesRow_ < static_cast<int>(series_.size())
               ? series_[static_cast<size_t>(seriesRow_)].text("UNIID")
               : QString();
}

void StepList::filter() {
    visible_.clear();
    const QString id = seriesId();
    for (int i = 0; i < static_cast<int>(models_.size()); ++i)
        if (models_[static_cast<size_t>(i)].text("SERIESID") == id)
            visible_.push_back(i);
}

int StepList::visibleModelRow() const {
    // The current model's position in the visible list, or -1 when it is not among the current
    // series's models.
    const auto it = std::find(visible_.begin(), visible_.end(), modelIndex_);
    return it == visible_.end() ? -1 : static_cast<int>(it - visible_.begin());
}

void StepList::scrollSeries(int row) {
    if (row < 0 || row >= static_cast<int>(series_.size()))
        return;
    // Picking the series that is already current keeps the user's model, as long as that model is
    // still visible; any other series is filtered again and starts at its first model.
    if (row == seriesRow_ && visibleModelRow() >= 0)
        return;
    seriesRow_ = row;
    filter();
    modelIndex_ = visible_.empty() ? -1 : visible_.front();
}

void StepList::scrollModel(int visibleRow) {
    if (visibleRow >= 0 && visibleRow < static_cast<int>(visible_.size()))
        modelIndex_ = visible_[static_cast<size_t>(visibleRow)];
}

const Row* StepList::chosen() const {
    return modelIndex_ >= 0 && modelIndex_ < static_cast<int>(models_.size()) ? &models_[static_cast<size_t>(modelIndex_)]
                                                                              : nullptr;
}

void HandOverParts(const Row* valve, const Row* mainPipe, const Row* middlePipe, const Row* endPipe, int endCount,
                   TUpperPipeOutRec& out) {
    // With SELECT_C at 1, the valve's own C and b are used; otherwise C comes from P_A_S (190
    // gives 190 / 5.0 = 38) and b is taken as 0.5.
    if (valve && valve->number("SELECT_C") == 1) {
        out.ValveC = valve->number("P_A_C");
        out.ValveB = valve->number("P_A_B");
    } else {
        out.ValveC = valve ? valve->number("P_A_S") / 5.0 : 0.0;
        out.ValveB = 0.5;
    }
    out.MainDia = mainPipe ? mainPipe->number("DIAMETER_IN") : 0.0;
    out.MainK1 = mainPipe ? mainPipe->number("K1") : 0.0;
    // Without the middle pipe, its diameter and K1 stay at 0.
    const bool middle = endCount >= 2 && middlePipe;
    out.MidDia = middle ? middlePipe->number("DIAMETER_IN") : 0.0;
    out.MidK1 = middle ? middlePipe->number("K1") : 0.0;
    out.EndDia = endPipe ? endPipe->number("DIAMETER_IN") : 0.0;
    out.EndK1 = endPipe ? endPipe->number("K1") : 0.0;
    out.MainB = out.MidB = out.EndB = 0.5;
}

}  // namespace vrx::pipesel
