#pragma once
// The conductance the flow window takes from elsewhere: composed in the
// composition calculator or picked in the conductance search, reached
// through the pick-up menu of the C and S search buttons.
namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::flow {

class TFlowCaclForm;

class FlowPickUp {
public:
    FlowPickUp(TFlowCaclForm& window, frame::CalculatorCore& calc) : window_(window), calc_(calc) {}

    // What was typed is remembered, then the menu opens at the mouse: a
    // pick-up left without a value shows it again instead of the item's
    // older value.
    void popMenu();
    void compose();
    void search();

private:
    TFlowCaclForm& window_;
    frame::CalculatorCore& calc_;

    // C and S from the units they came in into the units shown, b as it is.
    void takeConductance(double c, int unitC, double s, int unitS, double b);
    // The window in front again with its inputs, its results cleared.
    void done();
};

}  // namespace vrx::flow
