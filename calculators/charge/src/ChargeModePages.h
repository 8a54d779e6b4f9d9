#pragma once
// The four mode pages of the tank charge window (PageControl1: charge,
// discharge, tank to tank, charge and discharge) and the choices between
// their inputs: a radio button enables one input of a pair and disables
// the other (a number typed into a field that a choice disables comes
// back as typed when the choice comes back: the unit controller keeps it).
#include "ChargeRules.h"
#include "layout/Layout.h"
#include "PickUp.h"
#include "ui/Controls.h"

#include <QObject>
#include <array>
#include <vector>

namespace vrx::frame {
class CalculatorCore;
}  // namespace vrx::frame

namespace vrx::charge {

class ChargeModePages : public QObject {
    Q_OBJECT
public:
    // Built on the input page; `core` gives the window's unit controller
    // while the window shows.
    ChargeModePages(QWidget* inputPage, frame::CalculatorCore& core);

    ui::TPageControl* PageControl1;
    std::array<ui::TTabSheet*, kModeCount> TabSheets{};
    std::array<ui::TRadioButton*, kRadioCount> Radios{};

    Mode mode() const;
    // As the radio buttons stand.
    const Choices& choices() const { return choices_; }

    // The inputs were reset (`full`: the first showing, the choosable
    // flows back to their defaults too): the default choices.
    void inputsReset(bool full);
    // A case was restored: its values stand and its radios are replayed.
    void inputsRestored();
    void RadioClick(Radio radio);
    // A conductance picked up for the page's flow element (`target` 2: the
    // consumption side of the charge and discharge page).
    void takePicked(const PickedConductance& values, int target);

signals:
    void modeChanged();
    // A search button: which pair the pick-up fills (1: C and b, 2: C2 and b2).
    void searchRequested(int target);

private:
    struct SearchButton {
        ui::TButton* button;
        int item;
        int target;
    };
    frame::CalculatorCore& core_;
    std::vector<SearchButton> searchButtons_;
    Choices choices_;

    void buildPageControl(QWidget* inputPage);
    // A page of one tank: its tank, then the side panel with its pressure
    // and the flow element.
    struct OneTankPage {
        Mode mode;
        const char* page;
        int p0, v0, t;
        int sideTag;
        const char* sideCaption;
        const char* pressure;
        int pressureTag;
        const char* pressureCaption;
        int pressureItem;
        Radio byC;
    };
    void buildOneTankPage(const OneTankPage& d);
    void buildTankToTankPage();
    void buildChargeDischargePage();
    void wire();

    // A row of a page: label, field and (optionally) unit, named
    // kind + page + "_" + quantity ("LblC_P0").
    static void row(QWidget* parent, const frame::layout::RowColumns& cols, int y, const char* page,
                    const char* what, int tag, const char* caption, int item, bool unit = true);
    // A radio button with its input and unit, and the search button when
    // it fills a target.
    void choice(QWidget* parent, const frame::layout::RowColumns& cols, int y, const char* page, const char* what,
                Radio radio, int tag, const char* caption, int item, int target = 0);
    // The tank of a page: P0, V0 and T.
    static void tank(QWidget* parent, const frame::layout::RowColumns& cols, const char* page, int p0, int v0, int t);
    // The flow element of a page: C or S, and b.
    void element(QWidget* parent, int y, const char* page, Radio byC, Element e);

    ui::TRichEdit* field(int i) const;
    void applyChoice(Radio radio);
    void applyDefaultChoices();
    void replayRadios();
    void syncSwitchedControls();
    void fillPair(int cItem, int sItem, int bItem, const PickedConductance& v);
};

}  // namespace vrx::charge
