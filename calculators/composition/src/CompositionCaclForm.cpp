// The composition window: its steps in the calculator lifecycle, and the
// grid and the current row's fields kept in step with the state.
#include "CompositionCaclForm.h"

#include "SavedArrays.h"

#include "calc/QuietScope.h"
#include "locale/FontSet.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"
#include "persist/FormInfo.h"
#include "units/UnitControl.h"

#include <limits>

namespace vrx::composition {

// The window while the library runs it. The entry sets it and clears it after the run, and the
// destructor clears it only while it still points at this window.
TCompositionCaclForm* CompositionCaclForm = nullptr;

namespace {

using frame::TUnitControl;
using Quiet = frame::QuietScope;

}  // namespace

// Converts a column value between the unit the column shows and its item's base unit. When there
// is no unit controller, no item for the column, the shown unit already is the base unit, or
// ConvertValue reports failure, v comes back unchanged.
double TCompositionCaclForm::WindowUnits::convert(Column col, double v, bool toBase) const {
    const frame::TMyItem* e = w_.units() ? w_.units()->Item(ItemOf(col)) : nullptr;
    // The unit recorded by rememberShownUnits, which may differ from the controller's current unit
    // until that runs again.
    const int shown = w_.shownUnits_[static_cast<size_t>(col)];
    if (!e || !w_.units() || shown == e->BaseUnit)
        return v;
    double out = 0;
    // toBase reads from the shown unit into the base unit; fromBase goes the other way.
    const int from = toBase ? shown : e->BaseUnit, to = toBase ? e->BaseUnit : shown;
    return w_.units()->ConvertValue(e->Category, from, to, v, out) ? out : v;
}

TCompositionCaclForm::~TCompositionCaclForm() {
    if (CompositionCaclForm == this)
        CompositionCaclForm = nullptr;
}

// A null request means the window was opened from the main menu, so the save, display, print and
// main buttons show and OK and Cancel hide. A request swaps the two sets.
void TCompositionCaclForm::setHandOver(HandOverRequest* request) {
    handOver_ = request;
    const bool own = request == nullptr;
    for (ui::Control* c : std::initializer_list<ui::Control*>{skbtnSave, skbtnDispay, skbtnPrint, skbtnMain})
        c->setVisible(own);
    BtnOK->setVisible(!own);
    BtnCancle->setVisible(!own);
}

// ================================================================ lifecycle

void TCompositionCaclForm::calcCreated() {
    // WindowUnits keeps a reference to this window, so each conversion reads units() and
    // shownUnits_ as they are at that moment.
    gridUnits_ = std::make_unique<WindowUnits>(*this);
    row_->prepare();
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TCompositionCaclForm::calcShowing() {
    parts_->placeButtonsBeside(frame::LastBigFont() == 1);
    parts_->showHeader();
    row_->fitCaptions();
}

// The quiet scope keeps the handlers idle while the grid and fields are refilled. A full reset
// also points the controller's notifications at this window; UniqueConnection keeps repeated full
// resets from connecting the handler twice.
void TCompositionCaclForm::calcInputsReset(bool full) {
    Quiet quiet(quiet_);
    if (full && units()) {
        units()->Notify = true;
        units()->NotifyWindow = this;
        connect(units(), &TUnitControl::UnitChangeAnnounced, this, &TCompositionCaclForm::UnitChangeAnnounced,
                Qt::UniqueConnection);
    }
    resetWindow();
    if (full)
        applyHandOver();
    showGrid();
    // Row 1 is the first part below the header row. The table and the grid keep their selections
    // separately, so both are set, the grid through selectQuietly.
    table_.select(1, ColC);
    parts_->selectQuietly(1, ColC);
    showRow(1);
    showFields();
    showPicture();
    placeRowButtons();
}

void TCompositionCaclForm::resetWindow() {
    // The unit controller is marked for the results first, and Length is switched off as an input.
    if (units())
        ComposedPart::markResults(*units());
    if (units())
        units()->SetActive(item::Length, false);  // filled by the search, never validated
    // The shown units are recorded before the table is reset, so WindowUnits conversions use the
    // units the controller shows now.
    rememberShownUnits();
    // Only C, S, b and Length get the item's decimals; any other column stays at 0.
    std::array<int, kColumns> decimals{};
    for (Column col : {ColC, ColS, ColB, ColLength})
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr)
            decimals[static_cast<size_t>(col)] = e->Decimals;
    table_.setDecimals(decimals);
    table_.reset(itemDefaults());
    pattern_->setPattern(Pattern::Series);
    row_->choose(true);
    pattern_->setCount(2);
    clearResults();
}

// A Values request opens the table with the handed lists. A Record request opens it with no parts
// when its record has IsDef, and otherwise reads the record. In every case the pattern panel's
// count then follows the table.
void TCompositionCaclForm::applyHandOver() {
    if (!handOver_)
        return;
    if (handOver_->kind == HandOverRequest::Kind::Values)
        table_.openWithParts(handOver_->lists);
    else if (handOver_->record.IsDef)
        table_.openWithParts({});
    else
        table_.readRecord(handOver_->record);
    pattern_->setCount(table_.count());
}

frame::CaseKeys TCompositionCaclForm::calcCaseKeys(frame::RestoredFrom from) {
    // History sections store the case keys without a prefix; remembered inputs store them under
    // "CurParm.".
    return CompositionCaseKeys(from == frame::RestoredFrom::History ? QString() : QStringLiteral("CurParm."));
}

QString TCompositionCaclForm::calcCaseFault(const frame::SavedSection& section, const QByteArray&) {
    return CompositionCaseFault(section);
}

// Restores the table from the grid's cells and the hidden arrays from the saved section, then
// calculates. restored_ stops calcShown from calculating a second time for a calcAtOnce hand-over.
void TCompositionCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    Quiet quiet(quiet_);
    const PartsGrid& grid = *parts_;
    table_.takeCells(grid.rowCount(), [&grid](int c, int r) { return grid.cell(c, r); });
    // The arrays the grid does not show: remembered inputs keep them as
    // "CurParm.C[n]" ..., history files as "C[n]" ...; a key that is missing
    // is taken from the row's cells.
    const bool history = from == frame::RestoredFrom::History;
    const frame::SavedSection saved(history ? frame::HistorySectionValues(QStringLiteral("History"))
                                            : os::IniFile(frame::FormInfoPath()).readSectionValues(objectName()));
    table_.setArrays(ReadSavedArrays(saved, history ? QString() : QStringLiteral("CurParm."), table_, *gridUnits_));
    rememberShownUnits();
    afterRestore();
    restored_ = true;
    calculate();
}

void TCompositionCaclForm::afterRestore() {
    Quiet quiet(quiet_);
    table_.setPattern(pattern_->pattern());
    table_.setSonic(row_->sonicChosen());
    pattern_->setCount(table_.count());
    showGrid();
    table_.moveTo(1);
    // The first row's C column is selected when that row shows C (CDisp); otherwise its S column
    // is selected.
    table_.select(1, table_.row(1).CDisp ? ColC : ColS);
    parts_->selectQuietly(1, table_.row(1).CDisp ? ColC : ColS);
    showRow(1);
    showFields();
    showPicture();
    placeRowButtons();
}

// A Record hand-over always shows the caller's composed values and then calculates. Any other
// hand-over calculates only when calcAtOnce is set and nothing was restored.
void TCompositionCaclForm::calcShown(bool) {
    if (handOver_ && handOver_->kind == HandOverRequest::Kind::Record) {
        // The composed values the caller had, until the calculation replaces them.
        {
            Quiet quiet(quiet_);
            composed_->showHanded(units(), handOver_->record);
        }
        calculate();
    } else if (handOver_ && handOver_->calcAtOnce && !restored_) {
        calculate();  // a restored case has been calculated already
    }
    pattern_->setCount(table_.count());
    placeRowButtons();
    // quiet_ starts at 1. Setting it to 0 here lets the handlers react to user input from now on.
    quiet_ = 0;  // the window is the user's from here on
}

// Only a window opened from the menu writes its hidden arrays to the form's ini section, under the
// window's object name.
void TCompositionCaclForm::calcClosing() {
    if (handOver_)
        return;
    // The arrays the grid does not show, beside the window's inputs.
    os::IniFile ini(frame::FormInfoPath());
    for (const auto& [key, value] : RememberedArrayKeys(table_.arrays()))
        ini.writeString(objectName(), key, value);
}

frame::HistoryExtras TCompositionCaclForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.keyLines = HistoryArrayLines(table_.arrays());
    return extras;
}

bool TCompositionCaclForm::calcRestoresInputs() {
    // A Record hand-over supplies its own values, so saved inputs are not restored for it.
    return !(handOver_ && handOver_->kind == HandOverRequest::Kind::Record);
}

bool TCompositionCaclForm::calcSavesInputs() { return handOver_ == nullptr; }

// ===================================================== grid, fields, state

void TCompositionCaclForm::rememberShownUnits() {
    // Only the C, S and Length columns are recorded. Any column whose item the controller lacks
    // keeps its previous unit.
    for (Column col : {ColC, ColS, ColLength})
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr)
            shownUnits_[static_cast<size_t>(col)] = e->CurUnit;
}

// A missing controller or item leaves that default as PartDefaults sets it.
PartDefaults TCompositionCaclForm::itemDefaults() const {
    PartDefaults d;
    if (const frame::TMyItem* e = units() ? units()->Item(item::C) : nullptr)
        d.C = e->CurDef;
    if (const frame::TMyItem* e = units() ? units()->Item(item::S) : nullptr)
        d.S = e->CurDef;
    if (const frame::TMyItem* e = units() ? units()->Item(item::B) : nullptr)
        d.b = e->CurDef;
    return d;
}

Limits TCompositionCaclForm::limitsOf(int i) const {
    if (const frame::TMyItem* e = units() ? units()->Item(i) : nullptr)
        return {e->CurMin, e->CurMax};
    // With no controller or item, the whole double range is allowed.
    return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
}

void TCompositionCaclForm::showGrid() {
    Quiet quiet(quiet_);
    parts_->show(table_);
}

void TCompositionCaclForm::showRow(int r) {
    Quiet quiet(quiet_);
    parts_->showRow(table_, r);
}

// Shows the current row's cell in the row panel and syncs the controller item's active state and
// value. When the cell text equals the table's own formatting of its value, the controller takes
// both the value and the text. Otherwise it takes the value if there is one, and it forgets any
// shown text.
void TCompositionCaclForm::setField(Column col, bool enabled) {
    const QString text = table_.currentRow().cell(col);
    row_->showField(col, text, enabled);
    if (units() && units()->Item(ItemOf(col))) {
        const int i = ItemOf(col);
        units()->SetActive(i, enabled);
        // The field stands for the value the cell stands for; a number the
        // table wrote is the controller's own text for it.
        const std::optional<double> value = table_.cellValue(table_.current(), col);
        if (value && text == table_.text(col, *value)) {
            units()->TakeWrittenValue(i, *value, text);
        } else {
            if (value)
                units()->TakeWrittenValue(i, *value);
            units()->ForgetShownText(i);
        }
    }
}

void TCompositionCaclForm::showFields() {
    Quiet quiet(quiet_);
    const PartRow& row = table_.currentRow();
    // A catalogue row leaves all three fields disabled. For a free row, C is enabled only when
    // sonic is chosen, S only when it is not, and b always.
    const bool sonic = table_.sonic(), free = !row.catalogue();
    row_->showChoice(sonic, free);
    setField(ColC, free && sonic);
    setField(ColS, free && !sonic);
    setField(ColB, free);
    row_->showPart(row.cell(ColModel), row.cell(ColLength), table_.current(), sonic);
    // Length is written to the controller whether or not the row is free.
    if (units())
        units()->TakeWrittenValue(item::Length, row.Length);
}

void TCompositionCaclForm::showPicture() {
    // The picture id comes from the pattern and the sonic choice. Without a data module, nothing
    // is loaded.
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(table_.pattern(), table_.sonic())), DBImage1, true, false);
}

void TCompositionCaclForm::placeRowButtons() { parts_->placeRowButtons(table_); }

void TCompositionCaclForm::clearResults() {
    Quiet quiet(quiet_);
    composed_->clear(units());
    // Print and Save stay disabled until something enables them again after a calculation.
    skbtnPrint->setEnabled(false);
    skbtnSave->setEnabled(false);
    skbtnPrint->update();
    skbtnSave->update();
}

}  // namespace vrx::composition
