#pragma once
// The "Input" page of the air-consumption window: the kind buttons and
// their pages, the common fields, the picture of the kind and type, and
// the two supply tubes; which fields the kind and type switch on, the
// shared tube values kept across switches, and the fields as a system of
// the list holds them. The product pickers on it are ProductPickers'.
#include "calc/CalculatorWindow.h"
#include "ConsumptionRules.h"
#include "ConsumptionState.h"

#include <array>
#include <memory>

namespace vrx::consumption {

class ProductPickers;

// The controls of a product picker: its lists and their clear buttons.
struct PickerControls {
    ui::TComboBox* series = nullptr;  // null for the nozzle
    ui::TComboBox* model = nullptr;
    ui::TButton* seriesClear = nullptr;
    ui::TButton* modelClear = nullptr;
};

class ConsumptionInputPage {
public:
    ConsumptionInputPage(QWidget* page, frame::CalculatorCore& core, ConsumptionState& state);
    ~ConsumptionInputPage();

    ui::TPageControl* NtChangePage;
    ui::TTabSheet* NtPages[kKindCount];
    ui::TSpeedButton* KindButtons[kKindCount];
    ui::TComboBox* TypeLists[3];  // CmbNt0_Type, CmbNt1_Type, CmbNt2_Type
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

    // While set, a change of a type list is the window's own, not a choice.
    bool loading = false;

    const PickerControls& picker(Picker p) const { return pickers_[static_cast<size_t>(p)]; }
    ProductPickers& products() { return *products_; }

    // The input of an item (null when it has none, or no items are bound).
    ui::TRichEdit* fieldOf(int item) const;
    // On: enabled, white and validated, showing its value (as typed where
    // it was typed); off: disabled, silver, empty and left out, what was
    // typed kept by its item.
    void setField(ui::TRichEdit* field, bool on);
    void unitLabelsFollow();
    // Exactly the fields of the chosen kind and type take part (and the cost).
    void activateUsedItems();

    void switchKind(Kind kind, bool pressButton);
    void typeChanged(Kind kind);
    // The kind a restored case shows: the kind button saved down, else the kind's page.
    Kind restoredKind() const;
    // The kind whose button is down (`fallback` when none is).
    Kind pressedKind(Kind fallback) const;
    void loadPicture();
    void resetFields();
    // Around every kind and type switch: the tube pickers' choices, and
    // every number typed taken by its item first.
    void rememberShared();
    void restoreShared();

    QString kindCaption(int kind) const;
    // The inputs as a system of the list keeps them.
    SystemRecord currentRecord() const;
    // A system of the list back in the fields, for editing it.
    void showSystem(const SystemRecord& sys);

private:
    frame::CalculatorCore& core_;
    ConsumptionState& state_;
    std::array<PickerControls, kPickerCount> pickers_{};
    std::unique_ptr<ProductPickers> products_;

    void buildKinds(QWidget* page);
    void buildKindFields();
    void buildCommon(QWidget* page);
    void buildTube(QWidget* page, int x, bool left);
    void buildButtons(QWidget* page);
    PickerControls& addPickers(QWidget* parent, Picker p, const char* const names[6], int x, int width);

    void applyFieldStates(Kind kind);
    // The kind's and type's field states, the shared values kept across.
    void switchFields(Kind kind);
    void showStoredInputs(const SystemRecord& sys, Kind kind);
    // The page's input of an item (by its tag).
    ui::TRichEdit* editOf(int item) const;
};

}  // namespace vrx::consumption
