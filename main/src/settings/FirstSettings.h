#pragma once
// The first-settings dialog: on the first run after installation the user
// chooses the sales area and the default currency once.
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"

#include <array>
#include <vector>

namespace vrx::mainprog {

class TfrmFirstSet : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TfrmFirstSet(QWidget* parent = nullptr);

    ui::TLabel *lblArea, *lblCurrency;
    ui::TComboBox *cbArea, *cbCurrency;
    frame::TSkinButton* btnOk;
    std::array<ui::TLabel*, 5> areaLabels;  // Label12..Label16: the area names

    // The ID of each entry of cbCurrency.
    const std::vector<int>& currencyIds() const { return currencyIds_; }

    void FormShow();
    void btnOkClick();

private:
    std::vector<int> currencyIds_;
    // The lists as wide as their longest entries, the dialog with them.
    void fitLists();
};

// Creates the dialog as a window of the main window on first use (it is
// kept) and shows it modally.
void ShowFirstSettings(QWidget* owner);

}  // namespace vrx::mainprog
