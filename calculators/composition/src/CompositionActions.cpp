// The composition window's actions: the calculation and the cells it
// refuses, the user's changes to pattern, number, grid and fields, the
// conductance search and the hand-over back to another calculator.
#include "CompositionCaclForm.h"

#include "calc/QuietScope.h"
#include "locale/DisplayFnc.h"
#include "locale/MainDB.h"
#include "locale/TextHelpers.h"
#include "mivane/ConSearch.h"
#include "ui/Application.h"
#include "units/UnitControl.h"

#include <tolvex/cond_mix.h>

#include <QApplication>
#include <algorithm>
#include <cstring>

namespace vrx::composition {

namespace {

using Quiet = frame::QuietScope;

}  // namespace

// ============================================================ calculation

bool TCompositionCaclForm::calculate() {
    // Nothing is checked in the grid until a controller exists and the form's own inputs pass.
    if (!units() || !calc().checkInputs())
        return false;
    // The first bad cell is reported and focused, and the calculation stops before any unit
    // conversion.
    if (const CellProblem bad = table_.check(limitsOf(item::C), limitsOf(item::S), limitsOf(item::B))) {
        reportCell(bad);
        return false;
    }
    // The inputs are converted to base units before the engine record is built from the grid cells
    // through gridUnits_.
    units()->InputsToBase();
    TCondMixInRec in = table_.engineRecord(*gridUnits_);
    TCondMixOutRec out{};
    const int32_t status = GET_CONDMIX(&in, &out);
    // A nonzero engine status is reported with its code, and the earlier results stay as they
    // were.
    if (status != 0) {
        calc().engineFailed(frame::EngineCalculation::Composition, status);
        return false;
    }
    {
        // quiet_ holds while the results are written, so change handlers fired by that writing
        // return at once and do not clear them.
        Quiet quiet(quiet_);
        composed_->show(*units(), out);
    }
    // Print and save become available only after a successful composition.
    skbtnPrint->setEnabled(true);
    skbtnSave->setEnabled(true);
    return true;
}

void TCompositionCaclForm::reportCell(const CellProblem& p) {
    frame::TVrxDataModule* dm = frame::DataModule();
    auto text = [dm](const char* id) {
        return dm ? frame::GetMessageText(QString::fromLatin1(id), dm->QryMessage) : QString();
    };
    const QString place = text("R_MSG1401").arg(p.row).arg(parts_->heading(p.col));
    QString reason;
    if (p.reason == CellProblem::NotNumber) {
        reason = frame::QuotedTyped(p.text) + text("R_MSG0019");
    } else if (p.reason == CellProblem::OutOfRange) {
        // Maps the grid column to its unit item: C, S, or b for any other column.
        const int i = p.col == ColC ? item::C : p.col == ColS ? item::S : item::B;
        const Limits l = limitsOf(i);
        const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
        // Item name plus its limits at the item's decimals; without a controller the name is empty
        // and 0 decimals are used.
        reason = (e ? e->ItemName : QString()) + frame::LimitsText(l.min, l.max, e ? e->Decimals : 0);
    } else {
        reason = text("R_MSG1402");
    }
    calc().messageText(place + u'\n' + reason, ui::TMsgDlgType::mtWarning, ui::mbOK);
    focusCell(p.row, p.col);
}

void TCompositionCaclForm::focusCell(int row, Column col) {
    // Shown and focused, but not selected through the handler: selecting
    // would fill the cell in from the kept value.
    parts_->selectQuietly(row, col);
    table_.moveTo(row);
    showFields();
    placeRowButtons();
    parts_->focus();
}

// =============================================================== handlers

void TCompositionCaclForm::RbPatternClick() {
    // quiet_ is set while code changes controls itself, so those changes do not re-enter the
    // handlers.
    if (quiet_)
        return;
    const Pattern p = pattern_->pattern();
    table_.setPattern(p);
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(p, true)), DBImage1, true, false);
    // A new pattern makes the shown composition stale.
    clearResults();
}

void TCompositionCaclForm::SpdNumberChange() {
    if (quiet_)
        return;
    Quiet quiet(quiet_);
    // When the count shrinks past the current row, the table moves its current row; the grid
    // selection is then reset to that row, in column 1 or later.
    const int before = table_.current();
    table_.setCount(pattern_->count());
    showGrid();
    if (table_.current() != before || parts_->currentRow() > table_.count()) {
        parts_->selectQuietly(table_.current(), static_cast<Column>(std::max(parts_->currentCol(), 1)));
        table_.moveTo(table_.current());
    }
    showFields();
    placeRowButtons();
    clearResults();
}

void TCompositionCaclForm::SgListSelectCell(int col, int row) {
    // Row 0 and rows beyond the part count are not parts and are ignored.
    if (quiet_ || row < 1 || row > table_.count())
        return;
    Quiet quiet(quiet_);
    table_.select(row, static_cast<Column>(col));
    showRow(row);
    showFields();
    if (col == ColC || col == ColS)
        showPicture();
    placeRowButtons();
}

void TCompositionCaclForm::SgListSetEditText(int col, int row, const QString& value) {
    if (quiet_)
        return;
    gridTyping_ = true;
    Quiet quiet(quiet_);
    // A cell that refuses typing is redrawn from the table, which undoes the typed text.
    if (!table_.editCell(row, static_cast<Column>(col), value, *gridUnits_)) {
        showRow(row);  // this cell takes no typing: shown as it was
        return;
    }
    showFields();
    clearResults();
}

void TCompositionCaclForm::SgListKeyPress(int col, int row, QChar& key) {
    gridTyping_ = true;
    // A refused key is replaced with a null character, so the grid receives no input.
    if (!PartsGrid::takesKey(table_, col, row, key))
        key = QChar();
}

void TCompositionCaclForm::SgListExit() {
    // Focus moving into the cell's editor is not a real exit, so nothing is checked.
    if (!units() || quiet_ || parts_->holds(QApplication::focusWidget()))
        return;  // into the cell's editor: still in the grid
    if (!calc().checkInputs())
        gridTyping_ = false;
}

void TCompositionCaclForm::RbSonicClick(bool sonic) {
    // Catalogue parts keep their kind and are not switched.
    if (quiet_ || table_.currentRow().catalogue())
        return;
    Quiet quiet(quiet_);
    table_.switchTo(sonic, *gridUnits_);
    showRow(table_.current());
    showFields();
    clearResults();
}

void TCompositionCaclForm::FieldChange(Column col) {
    if (quiet_ || !units())
        return;
    if (!row_->fieldEnabled(col))
        return;
    // A unit being changed writes the field in its new unit; the grid
    // follows when the change is announced.
    if (col != ColB)
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr;
            e && e->CurUnit != shownUnits_[static_cast<size_t>(col)])
            return;
    clearResults();
    Quiet quiet(quiet_);
    table_.editField(col, row_->fieldText(col), *gridUnits_);
    showRow(table_.current());
}

void TCompositionCaclForm::UnitChangeAnnounced() {
    if (!units())
        return;
    Quiet quiet(quiet_);
    // Each column whose unit changed is converted cell by cell from the old unit to the new one,
    // for example from 0 to 1; shownUnits_ is then updated, so a repeated announcement converts
    // nothing.
    for (Column col : {ColC, ColS, ColLength}) {
        const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr;
        int& shown = shownUnits_[static_cast<size_t>(col)];
        if (!e || e->CurUnit == shown)
            continue;
        const int from = shown, to = e->CurUnit, category = e->Category;
        table_.convertColumn(col, [&](double v, double& out) {
            return units()->ConvertValue(category, from, to, v, out);
        });
        shown = to;
    }
    showGrid();
    showFields();
}

// ================================================= conductance search

void TCompositionCaclForm::BtnFindClick(int) {
    if (!modelColumns_ || !units())
        return;
    // The window's place and size are saved before the modal search opens.
    SaveFormState(x(), y(), width(), height(), isMaximized());
    char model[100];
    // The zeroed 100-byte buffer, read back with strnlen, keeps the model text within the buffer
    // even when it is not terminated.
    std::memset(model, 0, sizeof model);
    double s = 0, c = 0, b = 0, length = 0;
    int32_t unitS = 0, unitC = 0, unitOther = 0, unitLength = 0;
    const bool picked = ShowConSearchCaclForm_GetValue(ui::Application::HostHandle(), &s, &c, &b, &length, &unitS,
                                                       &unitC, &unitOther, &unitLength, model, 0, 2);
    if (!picked) {
        showFields();  // the row as it was, its fields usable again
        return;
    }
    Quiet quiet(quiet_);
    // C, S and the length converted into the units shown; the part keeps
    // the values themselves, its cells show them.
    auto converted = [this](int i, int from, Column col, double value) {
        // ConvertItemValue leaves the converted value in the item's CurValue, which is read back;
        // without an item the raw value is used.
        units()->ConvertItemValue(i, from, shownUnits_[static_cast<size_t>(col)], value);
        const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
        return e ? e->CurValue : value;
    };
    const double cShown = converted(item::C, unitC, ColC, c), sShown = converted(item::S, unitS, ColS, s);
    // A length of 0 is kept as 0 and not converted.
    const double lengthShown = length != 0 ? converted(item::Length, unitLength, ColLength, length) : 0;
    table_.pickPart(cShown, sShown, b, QString::fromUtf8(model, static_cast<qsizetype>(strnlen(model, sizeof model))),
                    lengthShown);
    showRow(table_.current());
    showFields();
    // Picking a part recalculates, so the composed rows match the new part.
    calculate();
}

void TCompositionCaclForm::BtnClearClick(int) {
    if (!modelColumns_)
        return;
    Quiet quiet(quiet_);
    table_.clearPart();
    showRow(table_.current());
    showFields();
}

// ================================================================ hand-over

void TCompositionCaclForm::BtnOKClick() {
    if (!handOver_)
        return;
    // The form recalculates unless this is a Record hand-over that asked for no recalculation on
    // OK.
    const bool recalc = !(handOver_->kind == HandOverRequest::Kind::Record && handOver_->noRecalcOnOK);
    if (recalc && !calculate())
        return;
    // Every part handed back needs its C and S.
    if (const CellProblem bad = table_.check(limitsOf(item::C), limitsOf(item::S), limitsOf(item::B))) {
        reportCell(bad);
        return;
    }
    if (composed_->none()) {
        calc().message(QStringLiteral("R_MSG0007"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    acceptHandOver();
}

void TCompositionCaclForm::acceptHandOver() {
    // The handle is taken before close(), and a Record hand-over passes it back to the caller.
    const uintptr_t window = static_cast<uintptr_t>(winId());
    // If the hand-back fails, a message is shown and the window stays open.
    if (!HandBack(*handOver_, table_, *gridUnits_, composed_->shown(units()))) {
        calc().message(QStringLiteral("R_MSG1403"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (handOver_->kind == HandOverRequest::Kind::Record)
        handOver_->window = window;
    // The modal result is set before close(), so the caller sees OK.
    setModalResult(ui::mrOk);
    close();
}

}  // namespace vrx::composition
