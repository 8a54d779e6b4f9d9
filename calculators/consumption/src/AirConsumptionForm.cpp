// The air-consumption window: its steps in the calculator lifecycle, the
// calculation, and what crosses its pages (editing a system, the cost).
#include "AirConsumptionForm.h"

#include "calc/AirCompressedDialog.h"
#include "locale/DisplayFnc.h"
#include "HistoryCase.h"
#include "persist/HistoryFiles.h"
#include "InputPage.h"
#include "layout/Layout.h"
#include "ListPrintData.h"
#include "locale/MainDB.h"
#include "ProductPickers.h"
#include "persist/RunFiles.h"
#include "StoredValues.h"
#include "SummaryPanel.h"
#include "SystemListPanel.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "os/AppPaths.h"
#include "os/SafeFile.h"

namespace vrx::consumption {

namespace {

// The list of systems between openings of the window in one run.
const QString kListFile = QStringLiteral("tmpdata.xml");

}  // namespace

TAirConsumptionForm::~TAirConsumptionForm() = default;

CaptionOf TAirConsumptionForm::captions() const {
    return [this](const QString& name) { return captionOf(name); };
}

// ================================================================ lifecycle

void TAirConsumptionForm::calcCreated() {
    input_->products().fillListsOnce();
    input_->labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

bool TAirConsumptionForm::calcLocalized() {
    frame::TVrxDataModule& dm = *frame::DataModule();
    ui::TComboBox* const* types = input_->TypeLists;
    return frame::FillComboFromItems(*types[0], kCalculatorNumber, 812400001, 812400007, dm.QryTemp) &&
           frame::FillComboFromItems(*types[1], kCalculatorNumber, 812100001, 812100002, dm.QryTemp) &&
           frame::FillComboFromItems(*types[2], kCalculatorNumber, 812000001, 812000003, dm.QryTemp);
}

void TAirConsumptionForm::calcShowing() {
    list_->showHeaders(captions());
    input_->loading = true;
}

void TAirConsumptionForm::calcItemsLoaded() {
    units()->MarkResult(item::Air);
    // The gripper's volumes are the rotary actuator's quantities again.
    units()->AliasItem(item::RotaryLeftVolume, item::GripperLeftVolume);
    units()->AliasItem(item::RotaryRightVolume, item::GripperRightVolume);
    // The unit of the list's air column and total.
    list_->setUpAirUnit();
    units()->BindOtherItemLabels();
}

void TAirConsumptionForm::calcInputsReset(bool full) {
    if (full) {
        input_->KindButtons[0]->setDown(true);
        state_.kind = Kind::Cylinder;
        // The defaults as every value the window writes: by the digits rule
        // (binding wrote them with every digit, 0.00866666666666667).
        units()->ResetValues();
    }
    input_->resetFields();
}

void TAirConsumptionForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray& part) {
    if (from == frame::RestoredFrom::FormInfo) {
        list_->takeSavedAirUnit(calc().restoredSection(from));
        // The list of the previous opening in this run comes with the inputs.
        input_->rememberShared();
        input_->restoreShared();
        QByteArray list;
        if (os::ReadFileWhole(os::ProgramFile(kListFile), frame::kMaxHistoryFileBytes, list) == os::ReadFailure::None)
            loadList(list);
        return;
    }
    input_->loading = false;
    replayHistory(part);
    input_->loading = true;
}

frame::CaseKeys TAirConsumptionForm::calcCaseKeys(frame::RestoredFrom) { return ConsumptionCaseKeys(); }

QString TAirConsumptionForm::calcCaseFault(const frame::SavedSection&, const QByteArray& part) {
    return HistoryCaseFault(part);
}

void TAirConsumptionForm::calcShown(bool fromHistory) {
    showList();
    Notebook1->setActivePageIndex(fromHistory ? 1 : 0);
    // A replayed case keeps its types: the inputs shown are the case's.
    if (ResetTypes && !fromHistory)
        for (ui::TComboBox* types : input_->TypeLists)
            types->setItemIndex(0);
    input_->loading = false;
    // Each kind's type sets its fields and series; the pressed kind has the last word.
    for (int k = 0; k < 3; ++k) {
        input_->typeChanged(static_cast<Kind>(k));
        input_->products().seriesChanged(KindPicker(static_cast<Kind>(k)));
    }
    input_->switchKind(input_->pressedKind(state_.kind), true);
    // Each type shows whole once chosen, in this language and font, within
    // the kind's page (its frame and a margin inside the page control),
    // moving left towards its short caption where the page is too narrow.
    constexpr int kMargin = 12, kGap = 8;
    for (int k = 0; k < 3; ++k) {
        const QWidget* caption = input_->NtPages[k]->qwidget()->findChild<QWidget*>(
            QStringLiteral("LblNt%1_Type").arg(k));
        const int left = caption ? caption->x() + caption->width() + kGap : -1;
        frame::layout::FitListToEntries(input_->TypeLists[k], input_->NtChangePage->width() - kMargin, left);
    }
}

void TAirConsumptionForm::calcClosing() {
    frame::RegisterRunFile(kListFile);
    const QString file = os::ProgramFile(kListFile);
    if (const os::WriteResult r = state_.list().saveFile(file); !r)
        frame::TellWriteFailureOnce(file, r);
}

QStringList TAirConsumptionForm::calcFormInfoKeyLines() { return list_->savedAirUnitLines(); }

frame::HistoryExtras TAirConsumptionForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.hasPart = true;
    extras.part = state_.list().toXml();
    return extras;
}

// ============================================================= calculation

void TAirConsumptionForm::calculate() {
    if (!units())
        return;
    input_->activateUsedItems();
    if (!calc().takeInputs())
        return;
    auto base = [this](int i) { return units()->BaseValueOf(i); };
    state_.cost = base(item::Cost);
    const Kind kind = state_.kind;
    const int type = state_.type();
    if (RodTooLarge(kind, type, base(item::Bore), base(item::Rod))) {
        calc().message(QStringLiteral("R_ERR16_1"), ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(input_->EdtNt0_Rod);
        return;
    }
    const RecordResult rec = BuildRecord(kind, type, base);
    if (!rec.ok()) {
        const frame::TMyItem* bad = units()->Item(rec.badItem);
        calc().messageText((bad ? bad->ItemName + QStringLiteral(": ") : QString()) + rec.message,
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        ui::RevealAndFocus(input_->fieldOf(rec.badItem));
        return;
    }
    double out = 0;
    const int32_t status = GET_KUUKISYOUHI(&rec.record, &out);
    if (status != 0) {
        calc().engineFailed(frame::EngineCalculation::AirConsumption, status);
        return;
    }
    units()->ShowResults({{item::Air, out}});
    if (!historyReplay_) {
        SystemRecord record = input_->currentRecord();
        record.setAir(out);
        record.price(state_.cost);
        state_.store(std::move(record), list_->EdtSysName->text());
        showList();
    }
    Notebook1->setActivePageIndex(1);
}

bool TAirConsumptionForm::inputsValid() {
    input_->activateUsedItems();
    return calc().checkInputs();
}

void TAirConsumptionForm::replayHistory(const QByteArray& list) {
    historyReplay_ = true;
    const Kind kind = input_->restoredKind();
    for (int k = 0; k < 3; ++k)
        state_.setType(static_cast<Kind>(k), input_->TypeLists[k]->itemIndex());
    input_->rememberShared();
    input_->switchKind(kind, true);
    loadList(list);
    showList();
    calculate();
    historyReplay_ = false;
}

// =============================================================== the list

void TAirConsumptionForm::showList() {
    list_->show([this](int kind) { return input_->kindCaption(kind); });
    if (state_.list().empty())
        summary_->clear();
    else
        showSummary();
}

void TAirConsumptionForm::showSummary() {
    const SystemRecord* sys = state_.selectedSystem();
    if (!sys)
        return;
    const QString sign = values_->currencySign();
    summary_->show(*sys, captions(), values_->show(), sign, BtnReturn->top() - 8);
    list_->showUnitCaptions(sign);
}

void TAirConsumptionForm::loadList(const QByteArray& xml) {
    SystemList list;
    // An unreadable list leaves the one shown (a history case with one is
    // refused before anything is applied).
    if (list.fromXml(xml))
        state_.replaceList(list);
}

void TAirConsumptionForm::editSelected() {
    const SystemRecord* found = state_.startEdit();
    if (!found)
        return;
    const SystemRecord sys = *found;
    Notebook1->setActivePageIndex(0);
    input_->showSystem(sys);
}

// ==================================================================== cost

void TAirConsumptionForm::applyCost() {
    // The cost first (its own message), then every input in use.
    if (!units() || !calc().checkItems({item::Cost}))
        return;
    if (!inputsValid())
        return;
    units()->ItemDisplayToBase(item::Cost);
    state_.applyCost(units()->Item(item::Cost)->BaseValue);
    showList();
}

void TAirConsumptionForm::changeSuiteCost() {
    if (!units())
        return;
    // The default is shown and typed in its calculation unit.
    frame::SuiteCostRequest request;
    request.item = item::Cost;
    request.caption = list_->LblCompressedcost->caption();
    frame::ChangeSuiteWideCost(this, *units(), request, [this](const QString& text, ui::TMsgDlgType type) {
        calc().messageText(text, type, ui::mbOK);
    });
}

// ================================================================== report

ConsumptionReportData TAirConsumptionForm::reportData() {
    return ListPrintData(*list_, state_, *values_).collect(lblSubTitle->caption(), captions());
}

}  // namespace vrx::consumption
