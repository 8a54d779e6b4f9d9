#pragma once
// The air-consumption calculator window: cylinders, rotary actuators, air
// grippers and blow nozzles with their supply tubes, the list of systems
// with totals and costs, and the summary of the selected system. Layout and
// wiring; the rules are in ConsumptionRules, the state in ConsumptionState.
#include "CalculatorWindow.h"
#include "ConsumptionReport.h"
#include "ConsumptionRules.h"
#include "ConsumptionState.h"
#include "ListFigures.h"
#include "ProductCatalogue.h"
#include "SystemSummary.h"

#include <QPixmap>
#include <memory>

namespace vrx::consumption {

class TAirConsumptionForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame> {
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
    ui::TTabSheet* NtPages[kKindCount];

    // Input page.
    ui::TSpeedButton* KindButtons[kKindCount];
    ui::TComboBox* TypeLists[3];  // CmbNt0_Type, CmbNt1_Type, CmbNt2_Type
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
    ui::TEdit* EdtSysName;
    ui::TButton *BtnOk, *BtnCancle, *BtnDelete, *BtnEdit;
    ui::TCheckBox* cbAll;
    ui::TLabel *lblNew1, *lblNew2;
    ui::TEdit *EdtAirconsumptionTotal, *EdtCostTotal;
    ui::TLabel* LblCompressedcost;
    ui::TRichEdit *EdtCompressedcost, *EdtAirconsumption;
    ui::TButton *BtnModifyCost, *btn1;
    frame::TSkinButton *BtnReturn, *BtnPrint, *SkinButton1, *BtnSave, *BtnMain2;

    void BtnKindClick(Kind kind);
    void TypeChange(Kind kind);
    void BtnCopyClick();
    void BtnCalculationClick();
    void BtnReturnClick();
    void BtnMain2Click();

    // List of systems.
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

    // Product pickers.
    void SeriesChange(Picker picker);
    void ModelChange(Picker picker);
    void ClearSeries(Picker picker);
    void ClearModel(Picker picker);

    // Print dialog and report.
    void BtnPrintClick();
    ConsumptionReportData reportData();

protected:
    // The lifecycle's hooks.
    void calcCreated() override;
    bool calcLocalized() override;
    void calcShowing() override;
    void calcItemsLoaded() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    QString calcCaseFault(const frame::SavedSection& section, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;

private:
    ConsumptionState state_;
    // The list's numbers as shown (air in the total's unit, costs, totals).
    ListFigures figures_;
    std::unique_ptr<ProductCatalogue> catalogue_;
    QPixmap checkedGlyph_, uncheckedGlyph_;
    bool historyReplay_ = false;
    bool loading_ = false;

    void buildInputPage();
    void buildResultPage();

    // Kinds, types, fields.
    void switchKind(Kind kind, bool pressButton);
    void applyFieldStates(Kind kind);
    void rememberShared();
    void restoreShared();
    void unitLabelsFollow();
    void activateUsedItems();
    void setField(ui::TRichEdit* field, bool on);
    // Writes an item's value into its field as it last stood for it.
    void showValue(int item);
    // The input of an item (null when it has none).
    ui::TRichEdit* FieldOf(int item) const;
    void loadPicture();
    void resetFields();

    // Pickers: the lists, and the fields a chosen model locks.
    struct PickerControls {
        ui::TComboBox* series;  // null for the nozzle
        ui::TComboBox* model;
    };
    PickerControls pickerControls(Picker picker) const;
    void fillListsOnce();
    void fillKindSeries(Kind kind);
    void setModels(Picker picker, const QStringList& models);
    bool modelFieldOn(Picker picker, int item) const;
    void lockModelFields(Picker picker);
    void releaseModelFields(Picker picker);
    void applyModelLocks();
    void copyTubeValue(int fromItem, int toItem);
    void pickStored(Picker picker, const SystemRecord& sys, int seriesField, int modelField);

    // List (the grid shows the state).
    struct FieldControl {
        int field;
        ui::TRichEdit* edit;
        int kind;  // the kind whose page holds it, or -1: every kind (tubes: every kind but the air blow)
        bool tube;
    };
    std::vector<FieldControl> fieldControls() const;
    SystemRecord currentRecord() const;
    QString kindCaption(int kind) const;
    void showList();
    void showListRow(int no);
    void updateListButtons();
    void showTotals();
    QString currencySign() const;
    void showSummary();
    void clearSummary();
    void drawListCell(int col, int row, const QRect& rect, QPainter& p, bool selected);
    void loadList(const QByteArray& xml);
    // A stored value as the summary and the report show it: an input as its
    // field showed it, in the unit it was entered in; the air in the list's
    // unit and the cost in the currency, by the digits rule.
    ValueView storedValue(const SystemRecord& s, int field);
    void replayHistory(const QByteArray& list);
};

// The library's window while it runs (null otherwise).
extern TAirConsumptionForm* AirConsumptionForm;

}  // namespace vrx::consumption
