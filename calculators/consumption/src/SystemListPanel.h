#pragma once
// The list of systems on the "Result" page as the state holds it: its grid
// with the marks, renaming the selected system, deleting the marked ones,
// the totals and the unit of the air column, and the compressed-air cost.
#include "calc/CalculatorWindow.h"
#include "ConsumptionState.h"
#include "ListFigures.h"
#include "SystemSummary.h"

#include <QPixmap>

namespace vrx::consumption {

// The caption of a kind as the window shows it now.
using KindCaption = std::function<QString(int kind)>;

class SystemListPanel {
public:
    SystemListPanel(QWidget* page, frame::CalculatorCore& core, ConsumptionState& state, ui::TPopupMenu* menu);

    ui::TStringGrid* StringGridList;
    ui::TEdit* EdtSysName;
    ui::TButton *BtnOk, *BtnCancle, *BtnDelete, *BtnEdit;
    ui::TCheckBox* cbAll;
    ui::TLabel *lblNew1, *lblNew2;
    ui::TEdit *EdtAirconsumptionTotal, *EdtCostTotal;
    ui::TLabel* LblCompressedcost;
    ui::TRichEdit* EdtCompressedcost;
    ui::TButton *BtnModifyCost, *btn1;

    // The list's numbers as shown (air in the total's unit, costs, totals).
    const ListFigures& figures() const { return figures_; }

    void showHeaders(const CaptionOf& caption);
    // The unit item of the air column and total, in its calculation unit.
    void setUpAirUnit();
    // The air column's unit by its number, as the remembered inputs keep
    // it ("key=value" lines), and taken back from them.
    QStringList savedAirUnitLines() const;
    void takeSavedAirUnit(const frame::SavedSection& saved);
    // The rows, the totals, the selected system's name; no marks.
    void show(const KindCaption& kindCaption);
    void showUnitCaptions(const QString& currency);
    // The row clicked is the selected system.
    void selectClicked();
    // Asks, then removes the marked systems; false when none went.
    bool deleteMarked();

private:
    frame::CalculatorCore& core_;
    ConsumptionState& state_;
    ui::TPopupMenu* menu_;
    ListFigures figures_;
    QPixmap checkedGlyph_, uncheckedGlyph_;

    void buildList(QWidget* page);
    void buildTotals(QWidget* page);
    void showRow(int no, const KindCaption& kindCaption);
    void showTotals();
    void showSelectedName();
    void updateButtons();
    void drawCell(int col, int row, const QRect& rect, QPainter& p, bool selected);
    void pressed(int x, int y);
    void chooseAirUnit();
    void airUnitChosen(ui::Component* sender);
    // The air column and total in `unit` from now on; false when the units
    // cannot convert.
    bool useAirUnit(int unit, const QString& name);
};

}  // namespace vrx::consumption
