// The composition window: its steps in the calculator lifecycle, the grid
// and the current row's fields kept in step with the state, the
// calculation, the conductance search and the hand-over to another
// calculator.
#include "CompositionCaclForm.h"

#include "CompositionPrint.h"
#include "SavedArrays.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "persist/FormInfo.h"
#include "calc/QuietScope.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "locale/TextHelpers.h"
#include "mivane/ConSearch.h"
#include "os/IniFile.h"
#include "os/NumberText.h"

#include <cmath>
#include "ui/Application.h"

#include <tolvex/cond_mix.h>

#include <QApplication>
#include <cstring>
#include <limits>

namespace vrx::composition {

TCompositionCaclForm* CompositionCaclForm = nullptr;

namespace {

using frame::TUnitControl;

// The current row's item of a column (C, S, b, length).
int ItemOf(Column col) {
    return col == ColC ? item::C : col == ColS ? item::S : col == ColB ? item::B : item::Length;
}

using Quiet = frame::QuietScope;

}  // namespace

double TCompositionCaclForm::WindowUnits::convert(Column col, double v, bool toBase) const {
    const frame::TMyItem* e = w_.units() ? w_.units()->Item(ItemOf(col)) : nullptr;
    const int shown = w_.shownUnits_[static_cast<size_t>(col)];
    if (!e || !w_.units() || shown == e->BaseUnit)
        return v;
    double out = 0;
    const int from = toBase ? shown : e->BaseUnit, to = toBase ? e->BaseUnit : shown;
    return w_.units()->ConvertValue(e->Category, from, to, v, out) ? out : v;
}

TCompositionCaclForm::~TCompositionCaclForm() {
    if (CompositionCaclForm == this)
        CompositionCaclForm = nullptr;
}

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
    gridUnits_ = std::make_unique<WindowUnits>(*this);
    EdtModel->setAlignment(ui::TAlignment::taRightJustify);
    LblCurNum->setCaption(QStringLiteral("1"));
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

void TCompositionCaclForm::calcShowing() {
    parts_->placeButtonsBeside(frame::LastBigFont() == 1);
    parts_->showHeader();
    fitRowCaptions();
}

void TCompositionCaclForm::fitRowCaptions() {
    // A caption longer than the room left of its field (a translation of
    // "Length") reaches left into the free space after the C unit, rather
    // than under the field.
    struct Caption {
        ui::TLabel* label;
        QWidget* field;
        ui::TLabel* before;  // the unit label left of it
    };
    for (const Caption& c : {Caption{LblModel, EdtModel, BtnSonicCond}, Caption{LblLength, EdtLength, BtnEffeArea}}) {
        const int right = c.field->x() - 4;
        if (c.label->QWidget::geometry().right() > right)
            c.label->setLeft(std::max(c.before->QWidget::geometry().right() + 6, right - c.label->QWidget::width()));
    }
}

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
    table_.select(1, ColC);
    parts_->selectQuietly(1, ColC);
    showRow(1);
    showFields();
    showPicture();
    placeRowButtons();
}

void TCompositionCaclForm::resetWindow() {
    if (units())
        ComposedPart::markResults(*units());
    if (units())
        units()->SetActive(item::Length, false);  // filled by the search, never validated
    rememberShownUnits();
    std::array<int, kColumns> decimals{};
    for (Column col : {ColC, ColS, ColB, ColLength})
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr)
            decimals[static_cast<size_t>(col)] = e->Decimals;
    table_.setDecimals(decimals);
    table_.reset(itemDefaults());
    RbSeries->setChecked(true);
    RbSonicCond->setChecked(true);
    SpdNumber->setValue(2);
    clearResults();
}

void TCompositionCaclForm::applyHandOver() {
    if (!handOver_)
        return;
    if (handOver_->kind == HandOverRequest::Kind::Values)
        table_.openWithParts(handOver_->lists);
    else if (handOver_->record.IsDef)
        table_.openWithParts({});
    else
        table_.readRecord(handOver_->record);
    SpdNumber->setValue(table_.count());
}

frame::CaseKeys TCompositionCaclForm::calcCaseKeys(frame::RestoredFrom from) {
    return CompositionCaseKeys(from == frame::RestoredFrom::History ? QString() : QStringLiteral("CurParm."));
}

QString TCompositionCaclForm::calcCaseFault(const frame::SavedSection& section, const QByteArray&) {
    return CompositionCaseFault(section);
}

void TCompositionCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    Quiet quiet(quiet_);
    ui::TStringGrid* grid = parts_->SgList;
    table_.takeCells(grid->rowCount(), [grid](int c, int r) { return grid->cells(c, r); });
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
    table_.setPattern(RbParallel->checked() ? Pattern::Parallel : Pattern::Series);
    table_.setSonic(!RbEffeArea->checked());
    SpdNumber->setValue(table_.count());
    showGrid();
    table_.moveTo(1);
    table_.select(1, table_.row(1).CDisp ? ColC : ColS);
    parts_->selectQuietly(1, table_.row(1).CDisp ? ColC : ColS);
    showRow(1);
    showFields();
    showPicture();
    placeRowButtons();
}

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
    SpdNumber->setValue(table_.count());
    placeRowButtons();
    quiet_ = 0;  // the window is the user's from here on
}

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
    return !(handOver_ && handOver_->kind == HandOverRequest::Kind::Record);
}

bool TCompositionCaclForm::calcSavesInputs() { return handOver_ == nullptr; }

// ===================================================== grid, fields, state

void TCompositionCaclForm::rememberShownUnits() {
    for (Column col : {ColC, ColS, ColLength})
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr)
            shownUnits_[static_cast<size_t>(col)] = e->CurUnit;
}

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

void TCompositionCaclForm::setField(ui::TRichEdit* field, Column col, bool enabled) {
    const QString text = table_.currentRow().cell(col);
    field->setText(text);
    field->setEnabled(enabled);
    field->setColor(enabled ? ui::clWhite : ui::clSilver);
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
    const bool sonic = table_.sonic(), free = !row.catalogue();
    RbSonicCond->setChecked(sonic);
    RbEffeArea->setChecked(!sonic);
    RbSonicCond->setEnabled(free);
    RbEffeArea->setEnabled(free);
    setField(EdtSonicCond, ColC, free && sonic);
    setField(EdtEffeArea, ColS, free && !sonic);
    setField(EdtCritPress, ColB, free);
    BtnSonicCond->setEnabled(EdtSonicCond->isEnabled());
    BtnEffeArea->setEnabled(EdtEffeArea->isEnabled());
    EdtModel->setText(row.cell(ColModel));
    EdtLength->setText(row.cell(ColLength));
    if (units())
        units()->TakeWrittenValue(item::Length, row.Length);
    LblCurNum->setCaption(QString::number(table_.current()));
    LblSonic->setCaption((sonic ? RbSonicCond : RbEffeArea)->caption());
}

void TCompositionCaclForm::showPicture() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(table_.pattern(), table_.sonic())), DBImage1, true, false);
}

void TCompositionCaclForm::placeRowButtons() { parts_->placeRowButtons(table_); }

void TCompositionCaclForm::clearResults() {
    Quiet quiet(quiet_);
    composed_->clear(units());
    skbtnPrint->setEnabled(false);
    skbtnSave->setEnabled(false);
    skbtnPrint->update();
    skbtnSave->update();
}

// ============================================================ calculation

void TCompositionCaclForm::sbtnCalcClick() { calculate(); }

bool TCompositionCaclForm::calculate() {
    if (!units() || !calc().checkInputs())
        return false;
    if (const CellProblem bad = table_.check(limitsOf(item::C), limitsOf(item::S), limitsOf(item::B))) {
        reportCell(bad);
        return false;
    }
    units()->InputsToBase();
    TCondMixInRec in = table_.engineRecord(*gridUnits_);
    TCondMixOutRec out{};
    const int32_t status = GET_CONDMIX(&in, &out);
    if (status != 0) {
        calc().engineFailed(status);
        return false;
    }
    {
        Quiet quiet(quiet_);
        composed_->show(*units(), out);
    }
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
        const int i = p.col == ColC ? item::C : p.col == ColS ? item::S : item::B;
        const Limits l = limitsOf(i);
        const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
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
    ui::RevealAndFocus(parts_->SgList);
    parts_->SgList->viewport()->update();
}

// =============================================================== handlers

void TCompositionCaclForm::RbPatternClick() {
    if (quiet_)
        return;
    const Pattern p = RbParallel->checked() ? Pattern::Parallel : Pattern::Series;
    table_.setPattern(p);
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::number(PictureId(p, true)), DBImage1, true, false);
    clearResults();
}

void TCompositionCaclForm::SpdNumberChange() {
    if (quiet_)
        return;
    Quiet quiet(quiet_);
    const int before = table_.current();
    table_.setCount(SpdNumber->value());
    showGrid();
    if (table_.current() != before || parts_->SgList->row() > table_.count()) {
        parts_->selectQuietly(table_.current(), static_cast<Column>(std::max(parts_->SgList->col(), 1)));
        table_.moveTo(table_.current());
    }
    showFields();
    placeRowButtons();
    clearResults();
}

void TCompositionCaclForm::SgListSelectCell(int col, int row) {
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
    if (!table_.editCell(row, static_cast<Column>(col), value, *gridUnits_)) {
        showRow(row);  // this cell takes no typing: shown as it was
        return;
    }
    showFields();
    clearResults();
}

void TCompositionCaclForm::SgListKeyPress(int col, int row, QChar& key) {
    gridTyping_ = true;
    if (!PartsGrid::takesKey(table_, col, row, key))
        key = QChar();
}

void TCompositionCaclForm::SgListExit() {
    QWidget* focus = QApplication::focusWidget();
    if (!units() || quiet_ || (focus && parts_->SgList->isAncestorOf(focus)))
        return;  // into the cell's editor: still in the grid
    if (!calc().checkInputs())
        gridTyping_ = false;
}

void TCompositionCaclForm::RbSonicClick(bool sonic) {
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
    ui::TRichEdit* field = col == ColC ? EdtSonicCond : col == ColS ? EdtEffeArea : EdtCritPress;
    if (!field->isEnabled())
        return;
    // A unit being changed writes the field in its new unit; the grid
    // follows when the change is announced.
    if (col != ColB)
        if (const frame::TMyItem* e = units() ? units()->Item(ItemOf(col)) : nullptr;
            e && e->CurUnit != shownUnits_[static_cast<size_t>(col)])
            return;
    clearResults();
    Quiet quiet(quiet_);
    table_.editField(col, field->text(), *gridUnits_);
    showRow(table_.current());
}

void TCompositionCaclForm::UnitChangeAnnounced() {
    if (!units())
        return;
    Quiet quiet(quiet_);
    for (Column col : {ColC, ColS, ColLength}) {
        const frame::TMyItem* e = units()->Item(ItemOf(col));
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
    SaveFormState(x(), y(), width(), height(), isMaximized());
    char model[100];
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
        units()->ConvertItemValue(i, from, shownUnits_[static_cast<size_t>(col)], value);
        const frame::TMyItem* e = units()->Item(i);
        return e ? e->CurValue : value;
    };
    const double cShown = converted(item::C, unitC, ColC, c), sShown = converted(item::S, unitS, ColS, s);
    const double lengthShown = length != 0 ? converted(item::Length, unitLength, ColLength, length) : 0;
    table_.pickPart(cShown, sShown, b, QString::fromUtf8(model, static_cast<qsizetype>(strnlen(model, sizeof model))),
                    lengthShown);
    showRow(table_.current());
    showFields();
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
    const uintptr_t window = static_cast<uintptr_t>(winId());
    if (!HandBack(*handOver_, table_, *gridUnits_, composed_->shown(units()))) {
        calc().message(QStringLiteral("R_MSG1403"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (handOver_->kind == HandOverRequest::Kind::Record)
        handOver_->window = window;
    setModalResult(ui::mrOk);
    close();
}

void TCompositionCaclForm::skbtnPrintClick() { ShowPrintDialog(*this); }

void TCompositionCaclForm::skbtnDispayClick() {
    Quiet quiet(quiet_);
    calc().openHistory();
}

}  // namespace vrx::composition
