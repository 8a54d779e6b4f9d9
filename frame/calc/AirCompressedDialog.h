#pragma once
// The dialog that changes the suite-wide default of the compressed-air
// cost, which every calculation reads from the program database.
#include "ComponentUnit.h"
#include "FrmShell.h"

#include <functional>

namespace vrx::consumption {

class TfrmAirCompressed : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TfrmAirCompressed(QWidget* parent = nullptr);

    ui::TLabel* lbl1;
    ui::TEdit* edt1;
    ui::TLabel* lbl2;
    ui::TMemo* mmo1;
    frame::TSkinButton* btnOk;
    frame::TSkinButton* btnCancel;

    // Checks a typed value, showing its own message; false keeps the dialog open.
    std::function<bool(const QString& text, double& value)> Validate;
    // Shows an error of the database in the window's message box.
    std::function<void(const QString& text)> ShowMessage;
    // The default before (calculation unit), the one confirmed, and whether it was.
    double OldValue = 0;
    double NewValue = 0;
    bool Ok = false;

    void FormShow();
    void btnOkClick();
    void btnCancelClick();
};

}  // namespace vrx::consumption
