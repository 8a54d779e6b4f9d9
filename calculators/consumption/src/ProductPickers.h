#pragma once
// The product pickers of the air-consumption window: series and model
// lists filled from the product tables, and the fields a chosen model
// fills and locks (shown in silver with the model's value, which the
// calculation then uses). The lists are the input page's.
#include "ConsumptionRules.h"
#include "ConsumptionState.h"
#include "ProductCatalogue.h"

#include <memory>

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::consumption {

class ConsumptionInputPage;

class ProductPickers {
public:
    // Wires the page's picker lists and their clear buttons.
    ProductPickers(ConsumptionInputPage& page, frame::CalculatorCore& core, ConsumptionState& state);

    // The tube series and the nozzles, once per opening.
    void fillListsOnce();
    // The series of the kind's type; its models go.
    void fillKindSeries(Kind kind);
    void seriesChanged(Picker picker);
    void modelChanged(Picker picker);
    void clearSeries(Picker picker);
    void clearModel(Picker picker);
    // Every picker with a model chosen locks its fields again.
    void applyModelLocks();
    // Every chosen model cleared: its fields are the user's again.
    void clearChosenModels();
    // The left tube's pickers and values into the right tube.
    void copyTube();
    // The products of a system of the list, found by their names.
    void pickSystem(const SystemRecord& sys, Kind kind);

private:
    ConsumptionInputPage& page_;
    frame::CalculatorCore& core_;
    ConsumptionState& state_;
    std::unique_ptr<ProductCatalogue> catalogue_;

    void setModels(Picker picker, const QStringList& models);
    bool modelFieldOn(Picker picker, int item) const;
    void lockModelFields(Picker picker);
    void releaseModelFields(Picker picker);
    void copyTubeValue(int fromItem, int toItem);
    void pickStored(Picker picker, const SystemRecord& sys, int seriesField, int modelField);
    ModelValues modelValues(Picker picker) const;
};

}  // namespace vrx::consumption
