#pragma once
// The "Input" page of the characteristic window: the three pipes (each a
// PipeRow), the circuit (regulator, branch pattern, end pipings, nozzles
// per end piping, supply), the nozzle, the circuit pictures, the captions
// the grids and the result page take, and the page's buttons. It knows the
// circuit its radios choose and tells what it shows; the window wires it.
#include "calc/CalculatorWindow.h"
#include "CharacteristicPipeRow.h"
#include "ShownInputs.h"

#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

namespace vrx::charact {

class CharacteristicInputPage {
public:
    struct Handlers {
        std::function<void(int pipe)> compose, clear;
        std::function<void()> circuitChanged;  // a radio clicked
        std::function<void()> endCountChanged;
        std::function<void()> calculate, mainMenu;
    };
    CharacteristicInputPage(QWidget* page, const Handlers& handlers);
    ~CharacteristicInputPage();

    // Reset and Display History, for the window's page buttons.
    frame::PageButtons pageButtons() const;
    void showVersion(const QString& text);

    // The choices of the radio pairs, and their defaults (no regulator,
    // symmetric).
    Circuit circuit() const;
    void checkDefaultRadios();
    // The supply's caption: the regulator's downstream pressure with a
    // regulator, else the supply pressure.
    void showSupplyCaption();
    QString supplyCaption() const;

    QString endCountText() const;
    bool distanceEnabled() const;

    // The regulator's and the branches' pictures for the circuit as chosen.
    void showCircuitPictures();
    // The main pipe's picture.
    void showMainPipePicture();
    // Regulator, main pipe, branches as shown.
    std::array<QPixmap, 3> circuitPictures() const;

    PipeRow& pipe(int pipe) { return *pipes_[static_cast<size_t>(pipe)]; }
    const PipeRow& pipe(int pipe) const { return *pipes_[static_cast<size_t>(pipe)]; }

    ShownInputs shown() const;

private:
    std::array<std::unique_ptr<PipeRow>, kPipes> pipes_;
    ui::TPanel *circuitHeading_ = nullptr, *nozzleHeading_ = nullptr;
    ui::TLabel *regulatorLabel_ = nullptr, *branchLabel_ = nullptr;
    ui::TRadioButton *used_ = nullptr, *notUsed_ = nullptr, *symmetry_ = nullptr, *asymmetry_ = nullptr;
    struct Row {
        ui::TLabel* label = nullptr;
        ui::TRichEdit* field = nullptr;
        ui::TLabel* unit = nullptr;
    };
    Row endCount_, nozzlesPerEnd_, supply_, nozzle_, distance_;
    ui::TLabel *regulatorDownstream_ = nullptr, *supplyPressure_ = nullptr;
    ui::TImage *regulatorPicture_ = nullptr, *mainPipePicture_ = nullptr, *branchesPicture_ = nullptr;
    ui::TLabel* version_ = nullptr;
    frame::TSkinButton *reset_ = nullptr, *history_ = nullptr;

    void buildCircuit(QWidget* page);
    void buildNozzle(QWidget* page);
    void buildCaptions(QWidget* page);
};

}  // namespace vrx::charact
