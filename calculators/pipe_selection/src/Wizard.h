#pragma once
// The step wizard's lists: for each part of the circuit (valve, main,
// middle and end pipe, regulator) the series that offer a qualifying model
// and the qualifying models, the current series (which filters the models)
// and the current model, which is the part chosen for that step. Lists keep
// their current rows until a new calculation rebuilds them.
#include "Catalogue.h"
#include "PipeRules.h"

#include <array>

namespace vrx::pipesel {

class StepList {
public:
    // New contents: the first series and its first model are current.
    void reset(Rows series, Rows models);
    void clear() { reset({}, {}); }

    const Rows& series() const { return series_; }
    const Rows& models() const { return models_; }
    int seriesRow() const { return seriesRow_; }
    QString seriesId() const;
    // The models of the current series (indices into models()).
    const std::vector<int>& visibleModels() const { return visible_; }
    // Row of the current model among the visible ones, or -1.
    int visibleModelRow() const;

    // Another series: its first model becomes current; the same series keeps the model.
    void scrollSeries(int row);
    void scrollModel(int visibleRow);
    // The current model: the part chosen at this step (null when none).
    const Row* chosen() const;

private:
    Rows series_, models_;
    int seriesRow_ = -1;
    int modelIndex_ = -1;
    std::vector<int> visible_;
    void filter();
};

class Wizard {
public:
    int step = kInputPage;
    // Lists of steps 1 to 5.
    StepList& list(int step) { return lists_[static_cast<size_t>(std::clamp(step, 1, 5) - 1)]; }
    const StepList& list(int step) const { return lists_[static_cast<size_t>(std::clamp(step, 1, 5) - 1)]; }
    void clearAll() {
        for (StepList& l : lists_)
            l.clear();
    }

private:
    std::array<StepList, 5> lists_;
};

// The chosen parts into the engine's output record (the middle pipe only
// with two end pipes or more).
void HandOverParts(const Row* valve, const Row* mainPipe, const Row* middlePipe, const Row* endPipe, int endCount,
                   TUpperPipeOutRec& out);

}  // namespace vrx::pipesel
