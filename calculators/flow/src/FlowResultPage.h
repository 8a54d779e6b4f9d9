#pragma once
// The results of the flow window in the bottom panel: label, field and
// unit of Q, C, S, P1 and P2, all but S stacked on the first line and
// shown by target, and the choked-flow display ("-0.1", "----") that puts
// the solved P2 after it.
#include "FlowRules.h"
#include "ui/Controls.h"

#include <QRect>
#include <array>

namespace vrx::frame {
class TUnitControl;
}

namespace vrx::flow {

class TFlowCaclForm;

struct ResultTrio {
    ui::TLabel* label;
    ui::TRichEdit* field;
    ui::TLabel* unit;
};

class FlowResultPage {
public:
    explicit FlowResultPage(TFlowCaclForm& window) : w_(window) {}

    // The rows, the choked display and the version line, into the window's controls.
    void build(QWidget* bottom);
    std::array<ResultTrio, 5> trios() const;
    // The label, field and unit of a result item.
    ResultTrio trioOf(int resultItem) const;
    // The results of a target shown, every other hidden.
    void show(Target t);
    // The P2 result at the Q result's place.
    void placeP2AtQ();
    // Every field "0", every result item's value 0 (`units` may be null),
    // the choked display hidden.
    void clear(frame::TUnitControl* units);
    // The choked display with the vacuum end `vacuum`, or none.
    void showChoked(bool choked, const QString& vacuum);

private:
    TFlowCaclForm& w_;
    QRect resQField_, resQUnit_;  // the places of the Q result field and its unit label
};

}  // namespace vrx::flow
