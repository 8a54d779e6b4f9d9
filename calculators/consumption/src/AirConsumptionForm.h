#pragma once
// The air-consumption calculator window: cylinders, rotary actuators, air
// grippers and blow nozzles with their supply tubes, the list of systems
// with totals and costs, and the summary of the selected system.
#include "CalcformFrame.h"
#include "ConsumptionRules.h"
#include "SystemList.h"
#include "UnitControl.h"

#include <QPixmap>
#include <memory>

namespace vrx::consumption {

class TfrmAirCompressed;

// What the window remembers of the shared fields and the cost.
struct TCurParm {
    int LeftSeries = -1, LeftModel = -1;
    QString LeftInner, LeftLength, LeftSupply;
    int RightSeries = -1, RightModel = -1;
    QString RightInner, RightLength, RightSupply;
    QString Spare;
    // Item 19 in its calculation unit, shortest text: the cost the list's
    // systems are priced with.
    QString Cost;
};

class TAirConsumptionForm : public frame::TfrmVrxCalcformFrame {
    Q_OBJECT
public:
    explicit TAirConsumptionForm(QWidget* parent = nullptr);
    ~TAirConsumptionForm() override;

    // Set by the entry point: every showing starts with the first type of each kind.
    bool ResetTypes = false;

    // Pages.
    ui::TPageControl* Notebook1;
    ui::TTabSheet *PageInput, *PageResult;
    ui::TPageControl* NtChangePage;
    ui::TTabSheet* NtPages[4];

    // Input page.
    ui::TSpeedButton *BtnCylinder, *BtnRotary, *BtnAirgripper, *BtnAirblow;
    ui::TComboBox *CmbNt0_Type, *CmbNt1_Type, *CmbNt2_Type;
    ui::TComboBox *CmbNt0_Series, *CmbNt0_Model, *CmbNt1_Series, *CmbNt1_Model, *CmbNt2_Series, *CmbNt2_Model,
        *CmbNt3_Model;
    ui::TComboBox *CmbLeft_Series, *CmbLeft_Model, *CmbRigth_Series, *CmbRigth_Model;
    ui::TRichEdit *EdtAmbient, *EdtNumber, *EdtActuationg;
    ui::TRichEdit *EdtLeft_Inner, *EdtRigth_Inner, *EdtLeft_Length, *EdtRigth_Length, *EdtLeft_Supply,
        *EdtRigth_Supply;
    ui::TRichEdit *EdtNt0_Cylinder, *EdtNt0_Rod, *EdtNt0_Stroke;
    ui::TRichEdit *EdtNt1_LeftVolume, *EdtNt1_RigheVolume, *EdtNt2_LeftVolume, *EdtNt2_RightVolume;
    ui::TRichEdit *EdtNt3_NozzleDiameter, *EdtNt3_Nozzleinletpress, *EdtNt3_BlowTime, *EdtNt3_NumberofNozzle;
    ui::TLabel *LblActuationg, *lblActuationg1;
    ui::TPanel *PlLeft, *PlRight, *NTLeft, *NTRight;
    ui::TButton* BtnCopy;
    ui::TImage* DBImage1;
    frame::TSkinButton *BtnCalculation, *BtnReset, *BtnMain, *BtnDispay;
    ui::TLabel* labVersion;

    // Result page.
    ui::TStringGrid *StringGridInput2, *StringGridResult, *StringGridList;
    ui::TLabel* LbLSysName;
    ui::TEdit* EdtSysName;
    ui::TButton *BtnOk, *BtnCancle, *BtnDelete, *BtnEdit, *BtnAddition, *BtnOverWrite;
    ui::TCheckBox* cbAll;
    ui::TLabel *LblTotal, *lblNew1, *lblNew2;
    ui::TEdit *EdtAirconsumptionTotal, *EdtCostTotal;
    ui::TLabel *LblCompressedcost, *BtnCompressedcost;
    ui::TRichEdit *EdtCompressedcost, *EdtAirconsumption;
    ui::TButton *BtnModifyCost, *btn1;
    frame::TSkinButton *BtnReturn, *BtnPrint, *SkinButton1, *BtnSave, *BtnMain2;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(ui::TCloseAction& action) override;

    void BtnKindClick(Kind kind);
    void CmbNt0_TypeChange();
    void CmbNt1_TypeChange();
    void CmbNt2_TypeChange();
    void BtnCopyClick();
    void BtnCalculationClick();
    void BtnResetClick();
    void BtnReturnClick();
    void BtnMainClick();
    void BtnMain2Click();
    void BtnSaveClick();
    void SkinButton1Click();

    // List of systems.
    void BtnAdditionClick();
    void BtnOverWriteClick();
    void BtnEditClick();
    void BtnDeleteClick();
    void BtnOkClick();
    void BtnCancleClick();
    void cbAllClick();
    void StringGridListClick();
    void StringGridListMouseDown(int x, int y);
    void lblNew1MouseDown();
    void UnitMenuClick(ui::Component* sender);

    // Cost.
    void BtnModifyCostClick();
    void btn1Click();

    Kind kind() const { return kind_; }
    const SystemList& systems() const { return list_; }
    bool editMode() const { return editMode_; }
    double result() const { return result_; }

private:
    bool usable_ = false;
    bool editMode_ = false;
    int editNo_ = 0;
    QString tmpDataPath_;
    QPixmap checkedGlyph_, uncheckedGlyph_;
    Kind kind_ = Kind::Cylinder;
    TCurParm curParm_;
    double result_ = 0;
    std::unique_ptr<frame::TUnitControl> unitCtl_;
    bool historyReplay_ = false;
    SystemList list_;
    QString msgTitle_, msgButtons_;
    bool loading_ = false;

    void buildInputPage();
    void buildResultPage();

    // Kinds, types, fields.
    int typeOf(Kind kind) const;
    void switchKind(Kind kind, bool pressButton);
    void applyFieldStates(Kind kind);
    void rememberShared();
    void restoreShared();
    void unitLabelsFollow();
    void activateUsedItems();
    void setField(ui::TRichEdit* field, bool on);
    void loadPicture();
    void reset(bool firstSetup);
    void writeDefault(int item);
    QWidget* pageOf(int item) const;
    int checkInputs();
    void focusItem(int item);

    // List.
    SystemRecord currentRecord() const;
    QString kindCaption(int kind) const;
    int selectedNo() const;
    void refillGrid();
    void refillRow(int row);
    void updateListButtons();
    void showTotals();
    void showSummary();
    void clearSummary();
    void drawListCell(int col, int row, const QRect& rect, QPainter& p, bool selected);
    void loadListFile(const QString& path);
    void replayHistory();

    int message(const QString& id, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons);
    int messageText(const QString& text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons);
    QString captionOf(const QString& controlName) const;
};

// The library's window while it runs (null otherwise).
extern TAirConsumptionForm* AirConsumptionForm;

}  // namespace vrx::consumption
