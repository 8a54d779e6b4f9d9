#pragma once
// The unit converter window: one of eighteen quantities, a typed value in
// one of its units, and the value in every unit of the quantity at once.
// No unit controller, history or printing; it keeps the main window's
// handle but leaves the main window visible. Layout and wiring; the rules
// are in UnitConversion.
#include "calc/CalcformFrame.h"
#include "NewCalcSupport.h"
#include "UnitConversion.h"

#include <array>
#include <memory>

namespace vrx::converter {

class TfrmNewUnitConversion : public frame::TfrmVrxCalcformFrame {
    Q_OBJECT
public:
    explicit TfrmNewUnitConversion(QWidget* parent = nullptr);
    ~TfrmNewUnitConversion() override;

    ui::TPanel* pnlUnitBtn;
    std::array<frame::TSkinButton*, kCategoryCount> skBtnUnit{};  // skBtnUnit1 .. skBtnUnit18
    ui::TLabel* lblInputValue;
    ui::TRichEdit* edtInputValue;
    ui::TComboBox* cbUnitName;
    ui::TSpeedButton* sbtnOk;
    ui::TSpeedButton* sbtnCancel;
    ui::TStringGrid* strgUnitList;
    ui::TLabel* Label1;  // heading of the values
    ui::TLabel* Label2;  // heading of the unit names
    std::array<ui::TLabel*, kCategoryCount> CategoryLabels{};  // Label3 .. Label20
    ui::TImage* img1;
    ui::TImage* DBImg1;  // loading buffer of the picture
    ui::TSpeedButton* sbtnBack;

    void FormCreate() override;
    void FormShow() override;

    void skBtnUnitClick(ui::Component* sender);
    void sbtnOkClick();      // Convert, also Enter
    void sbtnCancelClick();  // Clear, also Esc
    void edtInputValueKeyPress(QChar& key);
    // Enter, Esc, Page Up and Page Down; true when the key was taken.
    bool edtInputValueKeyDown(int key);

    // The quantity shown (its category tag), 0 before the first.
    int selectedCategory() const { return selected_; }

private:
    std::unique_ptr<support::TDM> dm_;
    QString buttonCaptions_;  // "R_MSG0021": Yes;No;OK;Cancel
    std::array<frame::TSkinButton*, kCategoryCount> buttonTable_{};  // by tag - 1000
    int selected_ = 0;

    void RegisterCategoryButtons(ui::TPanel& panel);
    void SelectCategory(int tag);
    void FillUnitList(db::Query& query, ui::TComboBox& combo, int tag, ui::TStringGrid& grid);
    void clearValues();
    void showError(const QString& messageId);
    void placeInputRow();
    void drawUnitCell(int col, int row, const QRect& rect, QPainter& canvas,
                      const ui::TStringGrid::DrawState& state);
};

}  // namespace vrx::converter
