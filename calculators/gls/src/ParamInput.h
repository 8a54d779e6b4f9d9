#pragma once
// The flow-coefficient dialog of the GLS window: Av entered directly, as Cv
// or as Kv, or taken from the conductance search. A small borderless
// dialog opened at the mouse cursor, made once per library; it remembers
// the chosen kind between openings.
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vrx::gls {

class TGLSForm;

class TParamInputForm : public ui::TForm {
    Q_OBJECT
public:
    enum class Choice { Cv, Kv, Av };

    TParamInputForm();
    // The window the dialog serves while it is open.
    void setWindow(TGLSForm* window) { window_ = window; }

    ui::TPanel* pnlBack;
    ui::TRadioButton *RbCV, *RbKV, *RbAV;
    ui::TEdit *EdtCV, *EdtKV, *EdtAV;
    // Hidden: the values carried between the window and the dialog.
    ui::TEdit *EdtCV_Save, *EdtkV_Save, *EdtAV_Save;
    ui::TSpeedButton* BtnSearch;
    ui::TButton *BtnOk, *BtnCancle;
    ui::TLabel *lblShellHint, *lblHintSearch;

    // Before showing: Av as the window's page shows it, Cv 0.41 and Kv 0.36.
    void open(const QString& avText);
    Choice choice() const;
    // The chosen field's number (false when it holds none).
    bool number(double& value) const;

    void FormCreate();
    void FormShow();
    void RbClick(Choice choice);
    void BtnSearchClick();
    void BtnOkClick();

private:
    TGLSForm* window_ = nullptr;
    // Captions, hints and fonts in the current language.
    void localize();
    ui::TEdit* field(Choice c) const;
    ui::TEdit* keeping(Choice c) const;
};

// The library's dialog over the window (made on first use).
TParamInputForm& ParamInputForm(TGLSForm& window);

}  // namespace vrx::gls
