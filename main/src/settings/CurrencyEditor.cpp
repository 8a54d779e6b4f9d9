/*
 * Builds and drives a currency editor on a parent widget supplied by its owner: a grid of
 * currencies, fields for country, two signs and a factor, a hidden language box, a default
 * checkbox, and Update, Add and Delete buttons. All data lives in a CurrencyEditorModel that
 * prepare creates; before that, every handler returns early and every button is disabled. Grid row
 * r+1 mirrors model row r below one header row, and a hidden sixth column holds the id. filling_
 * silences the selection handler while the code itself moves the selection. Selecting a row or a
 * language loads the model's edited text into the fields, and each button writes the fields back
 * through editValues, then refreshes the grid and the fields.
 */
#include "CurrencyEditor.h"

#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "LanguageSettings.h"
#include "base/ProgramState.h"
#include "locale/LocalizedMessageDlg.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "base/DataModule.h"
#include "layout/DrawFunc.h"

#include <algorithm>

namespace vrx::mainprog {

namespace {

// The only factors offered; setFactor trims the stored text and looks it up here, so " 100 "
// selects item 2 and "50" selects nothing.
const QStringList kFactors = {"1", "10", "100", "1000", "10000"};
// The sixth column holds each row's id; fitColumns gives it width 0, which keeps it hidden.
constexpr int kIdColumn = 5;

// A question of the editor (information type, Yes and No): true for Yes.
bool Ask(const char* id) {
    return frame::ShowLocalizedMessageDlg(GetMsgText(QString::fromLatin1(id)), State().dialogCaption,
                                          ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo,
                                          State().dialogButtons) == ui::mrYes;
}

// Which currency takes the place of a deleted current or default one
// (kept when the dialog is confirmed).
void TellReplacement(const CurrencyEditorModel::Replacement& r) {
    if (!r.current && !r.asDefault)
        return;
    // Both replaced gives R_MSG0924, current only R_MSG0922, default only R_MSG0923; the
    // replacement's name fills the message's argument.
    const char* id = r.current && r.asDefault ? "R_MSG0924" : r.current ? "R_MSG0922" : "R_MSG0923";
    frame::ShowLocalizedMessageDlg(GetMsgText(QString::fromLatin1(id)).arg(r.name), State().dialogCaption,
                                   ui::TMsgDlgType::mtInformation, ui::mbOK, State().dialogButtons);
}

ui::TLabel* Caption(QWidget* parent, const char* name, int32_t tag, const QString& text, int left, int top,
                    int width) {
    ui::TLabel* l = CaptionLabel(parent, QString::fromLatin1(name), tag, text, QRect(left, top, width, 18));
    // Auto-size is turned off and the bounds are set again, so the label keeps the given width and
    // an 18-pixel height instead of its text's size.
    l->setAutoSize(false);
    l->setBounds(left, top, width, 18);
    return l;
}

frame::TSkinButton* Button(QWidget* parent, const char* name, int32_t tag, const QString& text, int left, int top) {
    return TextButton(parent, QString::fromLatin1(name), tag, text, QRect(left, top, 120, 34));
}

}  // namespace

CurrencyEditor::CurrencyEditor(QWidget* parent, CurrencyEditorOptions options) : options_(std::move(options)) {
    // The big widths apply until setColumnWidths chooses a set by the BigFont setting.
    designWidths_ = options_.bigWidths;
    lblNo = Caption(parent, "lblNo", 850000002, QStringLiteral("No."), 0, 0, 40);
    // Only its caption is used, as the header of column 0 (see setHeaders).
    lblNo->setVisible(false);
    sgCurrency = new ui::TStringGrid(parent, QStringLiteral("sgCurrency"));
    sgCurrency->setColCount(6);
    sgCurrency->setFixedCols(0);
    sgCurrency->setFixedRows(1);
    // One header row and one empty row until fillGrid sizes the grid to the model.
    sgCurrency->setRowCount(2);
    sgCurrency->setDefaultRowHeight(20);
    sgCurrency->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The columns grow to their longest text (a currency's name may be
    // long) and the grid scrolls sideways when they need more room.
    sgCurrency->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgCurrency->setBounds(8, 6, 584, 164);

    // Each caption as wide as the field below it (the factor's beside it):
    // a currency's name in any language fits its field.
    lblCountry = Caption(parent, "lblCountry", 850000003, QStringLiteral("Country"), 8, 176, 300);
    lblSign1 = Caption(parent, "lblSign1", 850000004, QStringLiteral("Currency sign"), 316, 176, 134);
    lblSign2 = Caption(parent, "lblSign2", 850000005, QStringLiteral("Large-unit sign"), 458, 176, 134);
    lblFactor = Caption(parent, "lblFactor", 850000009, QStringLiteral("Factor"), 300, 230, 120);
    edtCountry = new ui::TEdit(parent, QStringLiteral("edtCountry"));
    edtCountry->setMaxLength(100);
    edtCountry->setBounds(8, 196, 300, 22);
    edtSign1 = new ui::TEdit(parent, QStringLiteral("edtSign1"));
    edtSign1->setMaxLength(10);
    edtSign1->setBounds(316, 196, 134, 22);
    edtSign2 = new ui::TEdit(parent, QStringLiteral("edtSign2"));
    edtSign2->setMaxLength(10);
    edtSign2->setBounds(458, 196, 134, 22);
    cboxFactor = DropDownList(parent, QStringLiteral("cboxFactor"), QRect(458, 226, 134, 22));
    cboxFactor->setItems(kFactors);
    // No factor is chosen at first, which keeps Update and Add disabled.
    cboxFactor->setItemIndex(-1);
    cboxLanguage = DropDownList(parent, QStringLiteral("cboxLanguage"), QRect(0, 0, 120, 22));
    cboxLanguage->setVisible(false);
    cbDefault = new ui::TCheckBox(parent, options_.defaultBoxName);
    cbDefault->setTag(850000006);
    cbDefault->setCaption(QStringLiteral("Default Currency"));
    cbDefault->setBounds(8, 228, 260, 20);
    btnUpdate = Button(parent, "btnUpdate", 850000010, QStringLiteral("Update"), 8, 262);
    btnAdd = Button(parent, "btnAdd", 850000011, QStringLiteral("Add"), 138, 262);
    btnDelete = Button(parent, "btnDelete", 850000012, QStringLiteral("Delete"), 268, 262);

    // Mouse and keys move the selection; either is the grid click.
    sgCurrency->OnSelectCell = [this](ui::Component*, int, int row, bool&) {
        // Grid row n is model row n-1. Changes made during filling_ and changes before prepare are
        // ignored.
        if (filling_ || !model_)
            return;
        model_->select(row - 1);
        showValues(model_->edited());
    };
    cboxFactor->OnChange = [this](ui::Component*) { updateButtons(); };
    cboxLanguage->OnChange = [this](ui::Component*) { cboxLanguageChange(); };
    btnUpdate->OnClick = [this](ui::Component*) { btnUpdateClick(); };
    btnAdd->OnClick = [this](ui::Component*) { btnAddClick(); };
    btnDelete->OnClick = [this](ui::Component*) { btnDeleteClick(); };
    updateButtons();
}

void CurrencyEditor::setHeaders() {
    const ui::TLabel* headers[] = {lblNo, lblCountry, lblSign1, lblSign2, lblFactor};
    // Columns 0–4 take the label captions; the id column gets no header.
    for (int c = 0; c < 5; ++c)
        sgCurrency->setCells(c, 0, headers[c]->caption());
}

void CurrencyEditor::setColumnWidths() {
    // The layout code's default is the big font.
    const int bigFont = os::IniFile(frame::SystemIniPath()).readInteger(QStringLiteral("Version"), QStringLiteral("BigFont"), 1);
    const std::array<int, 5>& w = bigFont == 1 ? options_.bigWidths : options_.smallWidths;
    designWidths_ = w;
    fitColumns();
}

void CurrencyEditor::fitColumns() {
    // Every column in view: the design widths give way to the texts.
    constexpr int kCellMargins = 16;
    std::vector<int> widths(designWidths_.begin(), designWidths_.end());
    // Six widths, with the id column at 0.
    widths.resize(kIdColumn + 1, 0);  // the ID stays hidden
    frame::FitColumnsInView(*sgCurrency, widths, kCellMargins);
}

void CurrencyEditor::prepare() {
    TDM* dm = DM();
    // Without a data module no model is made, so the editor stays inert.
    if (!dm)
        return;
    // 1-3: the column languages, the edit font, the display names.
    const ui::TFont f = edtCountry->tfont();
    // This font is remembered so that showValues can restore it after a language-specific font was
    // applied.
    fontName_ = f.name;
    charset_ = f.charset;
    model_ = std::make_unique<CurrencyEditorModel>(dm->ADOQTemp, options_.languages, options_.compared);
    model_->prepare(frame::Settings().languageName);
    QStringList names;
    const auto texts = frame::ItemTexts::Load(dm->ADOQTemp, frame::Settings().languageName);
    for (const QString& language : model_->languages()) {
        // Each language is shown by the text under its display-name tag; when no texts load or the
        // key is absent, the language itself is listed.
        const auto row = texts ? texts->find(frame::TextKeyOfTag(DisplayNameTag(language))) : std::nullopt;
        names << (row ? texts->name(*row) : language);
    }
    cboxLanguage->setItems(names);
    cboxLanguage->setItemIndex(-1);
    // 4-5: the grid, the row of the current currency.
    fillGrid();
    // Syncs the model's selection with the row fillGrid chose, e.g. initial row 3 → grid row 4 →
    // select(3); any grid row below 1 selects -1.
    sgCurrencyClick();
    // 6: the current language is the one edited.
    cboxLanguage->setItemIndex(model_->record().currentIndex - 1);
    cboxLanguageChange();
}

void CurrencyEditor::fillGrid() {
    // Resizing and refilling the grid can move its selection; the flag stops that from reselecting
    // in the model.
    filling_ = true;
    const auto& rows = model_->rows();
    sgCurrency->setRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int gr = static_cast<int>(r) + 1;
        const CurrencyText& t = rows[r].text;
        // Column 0 numbers the rows from 1, and column 5 carries the id.
        const QString cells[] = {QString::number(gr), t.country, t.sign1, t.sign2, t.factor, QString::number(rows[r].id)};
        for (int c = 0; c < 6; ++c)
            sgCurrency->setCells(c, gr, cells[c]);
    }
    setHeaders();
    fitColumns();
    filling_ = false;
    // Called after the flag is cleared, because selectGridRow sets and clears it itself.
    selectGridRow(model_->initialRow());
}

void CurrencyEditor::selectGridRow(int row) {
    filling_ = true;
    // A negative row clears the current cell, so no row is highlighted.
    if (row >= 0)
        sgCurrency->setRow(row + 1);
    else
        sgCurrency->setCurrentCell(-1, -1);
    filling_ = false;
}

void CurrencyEditor::sgCurrencyClick() {
    if (!model_)
        return;
    const int row = sgCurrency->row();
    model_->select(row >= 1 ? row - 1 : -1);
    showValues(model_->edited());
}

void CurrencyEditor::showValues(const CurrencyText& values) {
    cbDefault->setChecked(model_->isDefault());
    cboxLanguage->setItemIndex(model_->record().currentIndex - 1);
    edtCountry->setText(values.country);
    edtSign1->setText(values.sign1);
    edtSign2->setText(values.sign2);
    setFactor(values.factor);
    // Selecting a row returns the fields to the remembered edit font.
    setEditFont(fontName_, charset_);
    updateButtons();
}

void CurrencyEditor::cboxLanguageChange() {
    if (!model_)
        return;
    // With no item chosen, the index -1 is passed on as 0.
    model_->setEditedLanguage(cboxLanguage->itemIndex() + 1);
    const CurrencyText v = model_->edited();
    edtCountry->setText(v.country);
    edtSign1->setText(v.sign1);
    edtSign2->setText(v.sign2);
    setFactor(v.factor);
    QString name;
    // If ReadFontInfo sets nothing, the font name is empty and the charset 1.
    int charset = 1;
    frame::ReadFontInfo(os::ProgramDir(), model_->editedLanguage(), name, charset);
    setEditFont(name, charset);
    updateButtons();
}

void CurrencyEditor::setFactor(const QString& factor) {
    // A factor outside the list leaves no choice: Update and Add wait for one.
    cboxFactor->setItemIndex(static_cast<int>(kFactors.indexOf(factor.trimmed())));
}

void CurrencyEditor::setEditFont(const QString& name, int charset) {
    for (ui::TEdit* e : {edtCountry, edtSign1, edtSign2}) {
        ui::TFont f = e->tfont();
        f.name = name;
        f.charset = charset;
        e->setTFont(f);
    }
}

CurrencyText CurrencyEditor::editValues() const {
    // The factor is the factor box's text, one of kFactors whenever Update or Add passes its index
    // check.
    return {edtCountry->getText(), edtSign1->getText(), edtSign2->getText(), cboxFactor->text()};
}

void CurrencyEditor::updateButtons() {
    // Update needs a factor and a selected row, Add a factor and a model, Delete only a selected
    // row.
    const bool factor = cboxFactor->itemIndex() >= 0;
    const bool selected = model_ && model_->hasSelection();
    btnUpdate->setEnabled(factor && selected);
    btnAdd->setEnabled(factor && model_);
    btnDelete->setEnabled(selected);
}

void CurrencyEditor::btnUpdateClick() {
    // The state is checked again even though the button's enabling guards it, and then the user
    // must confirm.
    if (!model_ || !model_->hasSelection() || cboxFactor->itemIndex() < 0 || !Ask("R_MSG0031"))
        return;
    const int row = model_->selectedRow();
    model_->update(editValues());
    // Only columns 1–4 of the updated row are rewritten; the number, the id and the row count stay
    // the same, so no refill is needed.
    const CurrencyText& t = model_->rows()[row].text;
    const QString cells[] = {t.country, t.sign1, t.sign2, t.factor};
    for (int c = 0; c < 4; ++c)
        sgCurrency->setCells(c + 1, row + 1, cells[c]);
    showValues(model_->edited());
}

void CurrencyEditor::btnAddClick() {
    if (!model_ || cboxFactor->itemIndex() < 0 || !Ask("R_MSG0032"))
        return;
    const CurrencyText values = editValues();
    // A country that is already listed needs a second Yes; No abandons the add.
    if (model_->isDuplicate(values.country) && !Ask("R_MSG0034"))
        return;
    model_->add(values);
    // Adding changes the row count, so the whole grid is refilled before the model's selected row
    // is highlighted.
    fillGrid();
    selectGridRow(model_->selectedRow());
    showValues(model_->edited());
}

void CurrencyEditor::btnDeleteClick() {
    if (!model_ || !model_->hasSelection())
        return;
    if (!model_->canDelete()) {
        // A row the model refuses to delete gets only a warning; nothing is removed.
        frame::ShowLocalizedMessageDlg(GetMsgText(QStringLiteral("R_MSG0921")), State().dialogCaption,
                                       ui::TMsgDlgType::mtWarning, ui::mbOK, State().dialogButtons);
        return;
    }
    if (!Ask("R_MSG0033"))
        return;
    const CurrencyEditorModel::Replacement replaced = model_->remove();
    fillGrid();
    selectGridRow(model_->selectedRow());
    showValues(model_->edited());
    // The replacement is reported only after the grid and the fields show the state that follows
    // the deletion.
    TellReplacement(replaced);
}

void CurrencyEditor::writeChoice() {
    // Before prepare there is no model and nothing is written.
    if (model_)
        model_->writeChoice(cbDefault->checked());
}

}  // namespace vrx::mainprog
