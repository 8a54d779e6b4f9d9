#pragma once
// The dialog that changes the suite-wide default of the compressed-air
// cost, which every calculation reads from the program database: the
// air-consumption window offers it beside its cost field, the cost
// calculator beside its result.
#include "FrameExport.h"
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "ui/Dialogs.h"

#include <functional>
#include <optional>

namespace vrx::frame {

class TUnitControl;

class TfrmAirCompressed : public TFrmShell {
    Q_OBJECT
public:
    // `clientWidth`: the width of the work area (the windows' designs differ).
    explicit TfrmAirCompressed(QWidget* parent = nullptr, int clientWidth = 332);

    ui::TLabel* lbl1;
    ui::TEdit* edt1;
    ui::TLabel* lbl2;
    ui::TMemo* mmo1;
    TSkinButton* btnOk;
    TSkinButton* btnCancel;

    // Checks a typed value and gives it in the calculation unit, showing
    // its own message; false keeps the dialog open.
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

// What a window shows in the dialog.
struct SuiteCostRequest {
    int item = 0;             // the window's cost item (calculation unit: the default's unit)
    QString caption;          // the name of the value
    bool inShownUnit = false; // the value in the unit the window shows (else in the calculation unit)
    // The value to start from, in the calculation unit as worked out (none:
    // the item's default). The dialog shows it with every digit it has;
    // confirmed unchanged, exactly this value is stored, never the number
    // read back from its text.
    std::optional<double> value;
    int clientWidth = 332;
};

// Runs the dialog for a window's cost item. A value typed in the shown
// unit is converted into the calculation unit before it is checked against
// the default, so the default is always stored in the calculation unit. On
// OK the stored value becomes the item's default and value, shown in the
// item's unit by the digits rule; true then. `tell` shows a message in the
// window's box.
VRX_FRAME_EXPORT bool ChangeSuiteWideCost(QWidget* owner, TUnitControl& units, const SuiteCostRequest& request,
                         const std::function<void(const QString& text, ui::TMsgDlgType type)>& tell);

}  // namespace vrx::frame
