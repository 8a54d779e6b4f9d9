#pragma once
// The currency editor's controls and handlers, placed on a panel of the
// host window: the settings dialog's currency page and the stand-alone
// currency dialog use the same editor. The rules live in
// CurrencyEditorModel; this is layout and wiring.
#include "skin/ComponentUnit.h"
#include "CurrencyEditorModel.h"
#include "ui/Controls.h"

#include <array>
#include <memory>

namespace vrx::mainprog {

struct CurrencyEditorOptions {
    QStringList languages;    // the host's column languages
    int compared = 0;         // how many of them the duplicate test searches
    QString defaultBoxName;   // "cbDefault" or "cbDefault1"
    std::array<int, 5> bigWidths, smallWidths;  // grid columns 0 to 4
};

class CurrencyEditor {
public:
    // The controls go onto `parent` (about 600 x 310 pixels).
    CurrencyEditor(QWidget* parent, CurrencyEditorOptions options);

    // Column captions: lblNo carries column 0's, the captions over the
    // edits those of columns 1 to 4.
    ui::TLabel *lblNo, *lblCountry, *lblSign1, *lblSign2, *lblFactor;
    ui::TStringGrid* sgCurrency;
    ui::TEdit *edtCountry, *edtSign1, *edtSign2;
    ui::TComboBox* cboxFactor;
    ui::TComboBox* cboxLanguage;  // hidden: display names of the column languages
    ui::TCheckBox* cbDefault;
    frame::TSkinButton *btnUpdate, *btnAdd, *btnDelete;

    // Header texts and column widths (by the big-font setting); column 5,
    // the ID, always width 0.
    void setHeaders();
    void setColumnWidths();
    // Fills the grid and the record from the database and "System.ini".
    void prepare();

    void sgCurrencyClick();
    void cboxLanguageChange();
    void btnUpdateClick();
    void btnAddClick();
    void btnDeleteClick();
    // The currency step of OK.
    void writeChoice();

    CurrencyEditorModel* model() const { return model_.get(); }

private:
    CurrencyEditorOptions options_;
    std::unique_ptr<CurrencyEditorModel> model_;
    QString fontName_;
    int charset_ = 1;
    bool filling_ = false;

    void fillGrid();
    // Each column as wide as its design width or its longest text, all of
    // them in view as long as the texts leave room.
    void fitColumns();
    std::array<int, 5> designWidths_{};
    void selectGridRow(int row);
    void showValues(const CurrencyText& values);
    void setFactor(const QString& factor);
    CurrencyText editValues() const;
    void updateButtons();
    void setEditFont(const QString& name, int charset);
};

}  // namespace vrx::mainprog
