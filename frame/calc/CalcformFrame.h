#pragma once
// The bases of every calculator window: a sub-title bar (TfrmVrxCalcformFrame),
// the right column with the edit panel and the four text buttons
// (TfrmVrxCalcformFrame2), and a white working area over a bottom panel
// (TfrmVrxCalcformFrame3).
#include "FrameExport.h"
#include "skin/MainformFrame.h"

namespace vrx::frame {

class VRX_FRAME_EXPORT TfrmVrxCalcformFrame : public TfrmVrxMainformFrame {
    Q_OBJECT
public:
    explicit TfrmVrxCalcformFrame(QWidget* parent = nullptr);
    // Sub-title bar (26 pixels) above the scroll box.
    ui::TPanel* pnlShellMain2;
    ui::TLabel* lblSubTitle;
    // The calculator's localised name.
    QString windowTitleText() const override;

protected:
    void layoutWorkArea() override;
};

class VRX_FRAME_EXPORT TfrmVrxCalcformFrame2 : public TfrmVrxCalcformFrame {
    Q_OBJECT
public:
    explicit TfrmVrxCalcformFrame2(QWidget* parent = nullptr);
    // Right column (340 pixels): edit panel with Reset and Calculation Start
    // under a heading strip, then the panel of the four text buttons.
    ui::TPanel* ShellPanel7;
    ui::TPanel* pnlEdit;
    ui::TPanel* pnlShellCalcTop;
    ui::TSpeedButton* sbtnReset;
    ui::TSpeedButton* sbtnCalc;
    ui::TPanel* pnlButtons;
    TSkinButton* skbtnPrint;
    TSkinButton* skbtnSave;
    TSkinButton* skbtnMain;
    TSkinButton* skbtnDispay;
    // The working panel: the rest of the work area.
    ui::TPanel* ShellPanel8;
};

class VRX_FRAME_EXPORT TfrmVrxCalcformFrame3 : public TfrmVrxCalcformFrame2 {
    Q_OBJECT
public:
    explicit TfrmVrxCalcformFrame3(QWidget* parent = nullptr);
    ui::TPanel* ShellPanel11;  // white area
    ui::TPanel* ShellPanel13;  // 3-pixel rule
    ui::TPanel* ShellPanel12;  // bottom panel, 200 pixels
};

}  // namespace vrx::frame
