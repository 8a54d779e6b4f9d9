#pragma once
// The conductance search window: the catalogue of generic valves, fittings
// and tubes as a list, narrowed by kind and by a part of the model name.
// Opened from the main menu it only shows the catalogue; opened by a
// calculator it hands the part the user picks back.
#include "Catalogue.h"
#include "calc/CalcformFrame.h"
#include "ui/Controls.h"

#include <optional>

namespace vrx::mivane {

class TConSearchForm : public frame::TfrmVrxCalcformFrame {
    Q_OBJECT
public:
    // `picking`: a calculator asked for a part (Select and Cancel shown);
    // `avSearch`: a flow-coefficient search (parts with an Av only).
    TConSearchForm(bool picking, bool avSearch);

    ui::TLabel *LblKind, *LblFind, *LblHint;
    ui::TComboBox* CmbKind;
    ui::TEdit* EdtFind;
    ui::TStringGrid* SgParts;
    frame::TSkinButton *BtnSelect, *BtnCancel, *skbtnMain;

    // The part the user picked (set when the window closes with Select).
    const std::optional<Part>& picked() const { return picked_; }

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(ui::TCloseAction& action) override;

    void BtnSelectClick();
    void FilterChange();

private:
    bool picking_, avSearch_;
    std::vector<Part> catalogue_, shown_;
    std::optional<Part> picked_;
    QStringList headers_;
    void showParts();
};

}  // namespace vrx::mivane
