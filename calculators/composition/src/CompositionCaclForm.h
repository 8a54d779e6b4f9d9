#pragma once
// The composition calculator window: up to ten pneumatic parts in series
// or in parallel, each given by C or S and b (in Drovin2 also taken from
// the conductance search), composed into one by the engine. Layout-level
// wiring and the calculator's steps; the state and its rules are in
// CompositionTable, the parts grid in PartsGrid, the current row in
// RowPanel, pattern and number in PatternPanel, the composed part in
// ComposedPart.
#include "calc/CalculatorWindow.h"
#include "ComposedPart.h"
#include "CompositionReport.h"
#include "CompositionTable.h"
#include "HandOver.h"
#include "PartsGrid.h"
#include "PatternPanel.h"
#include "RowPanel.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <memory>

namespace vrx::frame {
struct TMyItem;
}

namespace vrx::composition {

class TCompositionCaclForm : public frame::TCalculatorWindow<frame::TfrmVrxCalcformFrame3> {
    Q_OBJECT
public:
    // `modelColumns`: the Drovin2 build (Model and Length columns, the
    // conductance search and the current row's find and clear buttons).
    explicit TCompositionCaclForm(bool modelColumns, QWidget* parent = nullptr);
    ~TCompositionCaclForm() override;

    // Opened by another calculator (null: from the main menu). Set before
    // the window shows; the request outlives the window.
    void setHandOver(HandOverRequest* request);

    // What the report shows of the window now: its parts and results (the
    // print dialog adds its title, registrant, date and comment), the
    // grid's row count (header included) and the pattern's picture.
    CompositionReportData shownReport() const;
    int gridRows() const { return parts_->rowCount(); }
    QImage patternPicture() const;

protected:
    void calcCreated() override;
    void calcShowing() override;
    void calcInputsReset(bool full) override;
    void calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) override;
    frame::CaseKeys calcCaseKeys(frame::RestoredFrom from) override;
    QString calcCaseFault(const frame::SavedSection& section, const QByteArray& part) override;
    void calcShown(bool fromHistory) override;
    void calcClosing() override;
    frame::HistoryExtras calcHistoryExtras() override;
    bool calcRestoresInputs() override;
    bool calcSavesInputs() override;

private:
    // The grid's columns in the units shown and in the calculation units.
    class WindowUnits : public GridUnits {
    public:
        explicit WindowUnits(TCompositionCaclForm& w) : w_(w) {}
        double toBase(Column col, double shown) const override { return convert(col, shown, true); }
        double fromBase(Column col, double base) const override { return convert(col, base, false); }

    private:
        TCompositionCaclForm& w_;
        double convert(Column col, double v, bool toBase) const;
    };
    bool modelColumns_;
    std::unique_ptr<PartsGrid> parts_;
    std::unique_ptr<RowPanel> row_;
    std::unique_ptr<PatternPanel> pattern_;
    std::unique_ptr<ComposedPart> composed_;
    ui::TImage* DBImage1 = nullptr;
    ui::TButton *BtnOK = nullptr, *BtnCancle = nullptr;
    ui::TLabel* labVersion = nullptr;
    HandOverRequest* handOver_ = nullptr;
    CompositionTable table_;
    std::unique_ptr<WindowUnits> gridUnits_;
    std::array<int, kColumns> shownUnits_{};  // unit of the C, S and Length columns as shown
    int quiet_ = 1;                           // handlers do nothing while > 0 (until shown)
    bool gridTyping_ = false;
    bool restored_ = false;                   // saved inputs were restored at the showing
    QPixmap findGlyph_, clearGlyph_;

    // Layout and wiring.
    void buildLayout();
    void buildEditPanel(QWidget* edit);
    void wireControls();

    // Handlers.
    bool calculate();
    void RbPatternClick();
    void SpdNumberChange();
    void SgListSelectCell(int col, int row);
    void SgListSetEditText(int col, int row, const QString& value);
    void SgListKeyPress(int col, int row, QChar& key);
    void SgListExit();
    void RbSonicClick(bool sonic);
    void FieldChange(Column col);
    void BtnFindClick(int row);
    void BtnClearClick(int row);
    void BtnOKClick();
    void UnitChangeAnnounced();

    void resetWindow();
    void afterRestore();
    void applyHandOver();
    void clearResults();
    void showGrid();
    void showRow(int r);
    void showFields();
    // A field of the current row: the row's cell of that column.
    void setField(Column col, bool enabled);
    void showPicture();
    void placeRowButtons();
    void rememberShownUnits();
    PartDefaults itemDefaults() const;
    Limits limitsOf(int item) const;
    void reportCell(const CellProblem& problem);
    void focusCell(int row, Column col);
    void acceptHandOver();
};

// The library's window while it runs (null otherwise).
extern TCompositionCaclForm* CompositionCaclForm;

}  // namespace vrx::composition
