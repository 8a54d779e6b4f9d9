#pragma once
// The stand-alone currency editor behind the main menu's hidden
// "Currency" button: the editor of the settings dialog's currency page
// with its own OK and Cancel.
#include "skin/ComponentUnit.h"
#include "CurrencyEditor.h"
#include "skin/FrmShell.h"

#include <memory>

namespace vrx::mainprog {

class TfrmCurrency : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TfrmCurrency(QWidget* parent = nullptr);
    ~TfrmCurrency() override;

    ui::TPanel* pnlEditor;
    std::unique_ptr<CurrencyEditor> editor;
    frame::TSkinButton *btnOk, *btnCancel;

    void FormShow();
    void btnOkClick();
    void btnCancelClick();
};

// Creates the editor as a window of the main window on first use (it is
// kept) and shows it modally.
void ShowCurrencyEditor(QWidget* owner);

}  // namespace vrx::mainprog
