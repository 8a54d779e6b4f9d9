#pragma once
// The pick-up of a conductance on the tank charge window: a search button
// opens the menu (PopupMenu1) of the two calculators that give one; the
// values they hand back go to the pair the button stands for.
#include "PickUp.h"
#include "ui/Controls.h"

#include <QObject>

namespace vrx::frame {
class CalculatorCore;
}

namespace vrx::charge {

class ChargePickUp : public QObject {
    Q_OBJECT
public:
    ChargePickUp(QWidget* window, frame::CalculatorCore& core);

    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem *ConductanceSearch1, *CompositionofConductance1;

    // A search button: which pair the pick-up fills (1: C and b, 2: C2 and b2).
    void SearchButtonClick(int target);
    void CompositionofConductance1Click();
    void ConductanceSearch1Click();

signals:
    // The user confirmed values in the other calculator.
    void picked(const PickedConductance& values, int target);

private:
    QWidget* window_;
    frame::CalculatorCore& core_;
    int target_ = 1;

    void take(const PickResult& result);
};

}  // namespace vrx::charge
