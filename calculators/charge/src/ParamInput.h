#pragma once
// The small dialog of the view point: a time (s) or a pressure (MPa) typed
// in the current decimal separator, used as it stands by the curves.
#include "skin/FrmShell.h"

#include <functional>

namespace vrx::charge {

class TParamInputForm1_6 : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TParamInputForm1_6(QWidget* parent = nullptr);

    ui::TLabel* LblParamName;
    ui::TEdit* EdtParamValue;
    ui::TLabel* LblUnit;
    ui::TButton* BtnOk;
    ui::TButton* BtnCancle;

    void setTitle(const QString& title);
    // Runs the dialog. True with the number typed on OK; a text that is not
    // a number is told through `tell` ("'text'" + `notANumber`) and gives
    // false, as does Cancel.
    bool ask(double& value, const QString& notANumber, const std::function<void(const QString&)>& tell);

    void FormShow();
    void BtnOkClick();
    void EdtParamValueKeyPress(QChar& key);
    void EdtParamValueExit();

private:
    QString notANumber_;
    std::function<void(const QString&)> tell_;
    double value_ = 0;
};

}  // namespace vrx::charge
