#pragma once
// The "Input" page of the pipe selection window: the circuit (regulator,
// valve position, branch pattern, counts and supply), the lengths, the
// nozzle with its pair of pressures, the required index with its pair,
// the three circuit pictures and the page's buttons. It knows the choices
// its radio pairs make, switches the fields of a pair, keeps their texts
// while they are off, and tells what the summaries and the report show of
// it; the window wires its handlers.
#include "skin/ComponentUnit.h"
#include "PipeRules.h"
#include "ui/Controls.h"

#include <QStringList>
#include <vector>

namespace vrx::frame {
class TUnitControl;
class TVrxDataModule;
}  // namespace vrx::frame

namespace vrx::pipesel {

class SelectionInputPage {
public:
    explicit SelectionInputPage(QWidget* page);

    ui::TRadioButton *RbUsed, *RbNotUsed, *RbMainPiping, *RbEndPiping, *RbSymmetry, *RbAsymmertry;
    ui::TRadioButton *RbNozzle, *RbImping, *RbCond, *RbPressure;
    ui::TRichEdit *EdtA, *EdtB, *EdtC, *EdtNumberPiping, *EdtNumberEnd, *EdtSupply, *EdtNozzle, *EdtImping, *EdtL,
        *EdtCond, *EdtPressure, *EdtDiameter;
    ui::TLabel *BtnA, *BtnB, *BtnC, *BtnNumberPiping, *BtnNumberEnd, *BtnSupply, *BtnNozzle, *BtnImping, *BtnL,
        *BtnPressure, *BtnDiameter;
    ui::TLabel *LblRegulator, *LblValue, *LblBranch, *LblA, *LblB, *LblC, *LblNumberPiping, *LblNumberEnd, *LblSupply,
        *LblL, *LblDiameter, *LblBiLi;
    ui::TPanel *PlPart1, *PlPart2, *PlPart3, *PlPart4;
    ui::TImage *Image1, *Image2, *Image3;
    ui::TLabel* labVersion;
    frame::TSkinButton *BtnReset, *BtnCalculation, *BtnDispay, *BtnMain;

    // The choices of the radio pairs.
    Circuit circuit() const;
    // The defaults of the radio pairs (the fields follow with applyRadioPairs).
    void checkDefaultRadios();
    // The chosen field of each pair and its unit label enabled, the other
    // disabled and empty; its item keeps what was typed, shown again as
    // typed when the field comes back.
    void applyRadioPairs(frame::TUnitControl& units);
    // The middle pipe's field: off with one end pipe, back as it was.
    void enableMiddlePipe(frame::TUnitControl& units, bool enabled);
    // The three pictures of the circuit as chosen.
    void showCircuitPictures(frame::TVrxDataModule& dm);

    // The summaries of the result page: the inputs (label, value, unit;
    // the middle pipe only with `middlePipe`) and the circuit (captions
    // and choices on alternate rows).
    std::vector<QStringList> inputSummary(bool middlePipe) const;
    std::vector<QStringList> circuitSummary() const;

private:
    void buildCircuit(QWidget* page);
    void buildLengths(QWidget* page);
    void buildNozzle(QWidget* page);
    void buildRequiredIndex(QWidget* page);
    void buildPicturesAndButtons(QWidget* page);
};

}  // namespace vrx::pipesel
