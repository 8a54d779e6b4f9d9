// The GLS window: its steps in the calculator lifecycle, the modes, the
// media, the calculation and the result rows.
#include "GlsForm.h"

#include "locale/DisplayFnc.h"
#include "persist/FormInfo.h"
#include "GlsMedia.h"
#include "GlsPrint.h"
#include "locale/MainDB.h"
#include "calc/QuietScope.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "chart/XYChart.h"
#include "os/NumberText.h"

#include <optional>

namespace vrx::gls {

namespace {

using Quiet = frame::QuietScope;

// The fields a mode change reports when they hold no number: pressures,
// conductance, area, flows, flow coefficients and the pressure drop.
bool TakenAtModeChange(int item) {
    // Of the input items, only the two gravities, b and T go unreported; every other item whose
    // field holds no number is checked.
    return item != item::GasG && item != item::LiquidG && item != item::GasB && item != item::GasT;
}

}  // namespace

TGLSForm::~TGLSForm() = default;

// ================================================================ lifecycle

void TGLSForm::calcCreated() {
    // The engine record lives as long as the window: calculate fills it, and PlanChart then reads
    // its curve arrays.
    engine_ = std::make_unique<EngineCall>();
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
}

bool TGLSForm::calcLocalized() {
    // Each hint is copied from a label caption once the texts are localized, so it follows the
    // window's language.
    for (ui::TSpeedButton* b : {BitBtn1, BitBtn2})
        b->setHint(lblHintClear_->caption()), b->setShowHint(true);
    for (ui::TSpeedButton* b : {BtnGas_Select_C, BtnGas_Select_S})
        b->setHint(lblHintSelect_->caption()), b->setShowHint(true);
    for (ui::TSpeedButton* b : {BtnLiquid_Select_AV, BtnStream_Select_AV})
        b->setHint(lblHintAv_->caption()), b->setShowHint(true);
    // Steam has no medium list, so only the gas and liquid lists are filled.
    for (Page p : {Page::Gas, Page::Liquid})
        FillMediumList(p, *pages_.mediumList(p));
    return true;
}

void TGLSForm::calcShowing() {
    // Both stay set for the whole showing, so handlers that check quiet_ return early; calcShown
    // clears them at its end.
    showing_ = true;
    ++quiet_;
}

void TGLSForm::calcItemsLoaded() {
    for (int i : ResultItems())
        units()->MarkResult(i);
}

void TGLSForm::calcInputsReset(bool full) {
    // Held over the reset so that the radio, list and field changes below do not run their
    // handlers' work.
    Quiet quiet(quiet_);
    if (full) {
        // A full reset empties the chart and writes 0 straight into the gas Q and C result fields.
        // A partial reset goes through ClearResults, which also marks the result invalid.
        resetChart();
        for (int i : {item::ResGasQ, item::ResGasC})
            results_.row(i).field->setText(QStringLiteral("0"));
    } else {
        ClearResults();
    }
    for (ui::TRadioButton* r : {RbGas_C, RbGas_Flow, RbLiquid_Flowrate, RbStream_Flowrate})
        r->setChecked(true);
    for (Page p : {Page::Gas, Page::Liquid})
        pages_.mediumList(p)->setItemIndex(-1);
    applyGasConductanceChoice(false);
    // Modes 1, 5 and 8 are applied in turn to set up the fields of their pages. Because applyMode
    // sets mode_ on every call, the final call makes the front page's checked mode the current
    // one.
    for (int mode : {1, 5, 8})
        applyMode(mode);
    // The mode of the page in front is the current one.
    showPicture();
    applyMode(pages_.checkedMode(activePage()));
}

void TGLSForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    // restoring_ makes applyMode keep the results and makes calculate skip the pressure warning
    // and the engine error. calculate clears the flag once it gets past taking the inputs. The
    // flag is set again for a history case during showing, so calcShown calculates once more after
    // the rows are placed.
    restoring_ = true;
    // The restored page may not be the one whose picture is shown.
    showPicture();
    applyCheckedModes();
    calculate();
    if (from == frame::RestoredFrom::History && showing_)
        restoring_ = true;  // the showing calculates once more at its end
}

void TGLSForm::calcShown(bool) {
    pages_.fitMediumLists();
    // PageControl1Change clears the results, so a restored case has to be calculated again after
    // it.
    PageControl1Change();
    results_.place();
    showResultRows(mode_);
    if (restoring_) {
        calculate();
        restoring_ = false;
    }
    showing_ = false;
    // Set to 0 rather than decremented, which drops the raise that calcShowing made.
    quiet_ = 0;  // the window is the user's from here on
}

void TGLSForm::applyCheckedModes() {
    Quiet quiet(quiet_);
    // C or S first: the conductance mode then takes both away again.
    applyGasConductanceChoice(RbGas_S->checked());
    // Each page's checked mode is applied and the front page's comes last, so mode_ ends on it.
    for (Page p : {Page::Gas, Page::Liquid, Page::Steam})
        applyMode(pages_.checkedMode(p));
    applyMode(pages_.checkedMode(activePage()));
    // Enabled input fields show their items' values again.
    if (units())
        for (Page p : {Page::Gas, Page::Liquid, Page::Steam})
            for (int i : InputItemsOf(p))
                if (const frame::TMyItem* e = units()->Item(i); e && e->Input && e->Input->isEnabled())
                    units()->DisplayItem(i);
}

// ==================================================================== modes

Page TGLSForm::activePage() const {
    const int i = PageControl1->activePageIndex();
    // Any index other than 1 or 2 counts as the gas page.
    return i == 1 ? Page::Liquid : i == 2 ? Page::Steam : Page::Gas;
}

void TGLSForm::setFieldEnabled(ui::TRichEdit* field, bool enabled) {
    if (enabled)
        frame::EnableInputControl(field);
    else
        frame::DisableInputControl(field);
}

void TGLSForm::ModeClick(int mode) {
    if (quiet_)
        return;
    applyMode(mode);
}

void TGLSForm::applyMode(int number) {
    Quiet quiet(quiet_);
    const Mode& mode = ModeOf(number);
    mode_ = mode.number;
    // While a case is restored its results are kept, and fields without a number are not reported.
    if (!restoring_)
        ClearResults();
    // The numbers of the fields as they stand go into their items; a field
    // that holds no number is reported and shows its item's value again.
    std::vector<int> notNumbers;
    if (units())
        for (int i : units()->TakeTypedTexts(InputItemsOf(mode.page)))
            if (TakenAtModeChange(i))
                notNumbers.push_back(i);
    if (!notNumbers.empty() && !restoring_)
        calc().checkItems(notNumbers);
    if (units())
        for (int i : notNumbers)
            units()->DisplayItem(i);

    for (int i : InputItemsOf(mode.page)) {
        const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
        auto* field = e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
        // The gravity fields follow the medium list and C and S follow the C/S choice, so this
        // loop leaves them to chooseMedium and applyGasConductanceChoice.
        if (!field || i == item::GasG || i == item::LiquidG || i == item::GasC || i == item::GasS)
            continue;
        // A field is enabled exactly when the mode lists it as an input.
        const bool given = std::find(mode.inputs.begin(), mode.inputs.end(), i) != mode.inputs.end();
        setFieldEnabled(field, given);
        if (e->UnitLabel)
            e->UnitLabel->setEnabled(given);
    }
    if (mode.page == Page::Gas) {
        // The radios are set before applyGasConductanceChoice because it reads whether RbGas_C is
        // enabled. In the conductance mode the C and S fields therefore both end up disabled.
        const bool conductance = mode.target == RYURYO_TARGET_C;
        RbGas_C->setEnabled(!conductance);
        RbGas_S->setEnabled(!conductance);
        applyGasConductanceChoice(RbGas_S->checked());
    }
    if (mode.page != Page::Steam)
        chooseMedium(mode.page);
    // The Av buttons follow their fields as the loop above left them.
    BtnLiquid_Select_AV->setEnabled(EdtLiquid_Av->isEnabled());
    BtnStream_Select_AV->setEnabled(EdtStream_Av->isEnabled());
    showResultRows(mode_);
}

void TGLSForm::applyGasConductanceChoice(bool sGiven) {
    Quiet quiet(quiet_);
    // With the choice open, exactly one field is enabled: S when sGiven, C otherwise. For example,
    // sGiven true gives C false and S true. With RbGas_C disabled, both fields are off.
    const bool choice = RbGas_C->isEnabled();
    const std::pair<ui::TRichEdit*, int> fields[] = {{EdtGas_C, item::GasC}, {EdtGas_S, item::GasS}};
    for (const auto& [field, i] : fields)
        setFieldEnabled(field, choice && (i == item::GasS) == sGiven);
    BtnGas_C->setEnabled(EdtGas_C->isEnabled());
    BtnGas_S->setEnabled(EdtGas_S->isEnabled());
    BtnGas_Select_C->setEnabled(EdtGas_C->isEnabled());
    BtnGas_Select_S->setEnabled(EdtGas_S->isEnabled());
}

void TGLSForm::RbGas_CClick() {
    // Only the radio that became checked acts.
    if (quiet_ || !RbGas_C->checked())
        return;
    applyGasConductanceChoice(false);
    ClearResults();
}

void TGLSForm::RbGas_SClick() {
    if (quiet_ || !RbGas_S->checked())
        return;
    applyGasConductanceChoice(true);
    ClearResults();
}

void TGLSForm::PageControl1Change() {
    // ClearResults here runs even while a case is restored, where applyMode keeps the results.
    showPicture();
    applyMode(pages_.checkedMode(activePage()));
    ClearResults();
}

void TGLSForm::showPicture() {
    // Indexed by the value of activePage(), so the three ids must stay in the order of the Page
    // values for gas, liquid and steam.
    static const char* const pictures[] = {"270001", "270011", "270021"};
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(pictures[static_cast<int>(activePage())]), DBImage1, true, false);
}

void TGLSForm::EdtGas_GChange() {
    if (!quiet_)
        ClearResults();
}

// ==================================================================== media

void TGLSForm::CmbSelectionChange(Page page) {
    if (quiet_)
        return;
    chooseMedium(page);
    ClearResults();
}

void TGLSForm::chooseMedium(Page page) {
    Quiet quiet(quiet_);
    ui::TComboBox* list = pages_.mediumList(page);
    ui::TRichEdit* g = pages_.gField(page);
    const std::optional<double> found =
        list->itemIndex() >= 0 ? MediumGravity(page, list->itemData(list->itemIndex()).toInt()) : std::nullopt;
    const bool known = found.has_value();
    const double gravity = found.value_or(0.0);
    const int i = page == Page::Gas ? item::GasG : item::LiquidG;
    const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
    // A known medium writes its gravity into the item, or into the field when there is no item,
    // and locks the field in grey. Without a known medium, a locked field is opened again, while
    // an open field keeps what was typed.
    if (known) {
        // The medium's own gravity, exactly, shown by the digits rule.
        if (e) {
            units()->SetValue(i, gravity);
        } else {
            g->setText(frame::PlainNumberText(gravity));
        }
        g->setEnabled(false);
        g->setColor(ui::clSilver);
    } else if (!g->isEnabled()) {
        g->setEnabled(true);
        g->setColor(ui::clWindow);
    }
    // The item is active only while its field is editable, and the field's text is then taken into
    // it.
    if (e) {
        units()->SetActive(i, g->isEnabled());
        units()->TakeTypedText(i);
    }
}

void TGLSForm::BitBtnClick(Page page) {
    Quiet quiet(quiet_);
    pages_.mediumList(page)->setItemIndex(-1);
    ui::TRichEdit* g = pages_.gField(page);
    g->setEnabled(true);
    g->setColor(ui::clWindow);
    if (units())
        units()->SetActive(page == Page::Gas ? item::GasG : item::LiquidG, true);
    ClearResults();
}

// ============================================================== calculation

void TGLSForm::setResultValid(bool valid) {
    // Print and Save are usable only with a valid result, and skbtnPrintClick checks the flag
    // again.
    resultValid_ = valid;
    skbtnPrint->setEnabled(valid);
    skbtnSave->setEnabled(valid);
    skbtnPrint->update();
    skbtnSave->update();
}

ChartTexts TGLSForm::chartTexts() const {
    // Without the b item the decimals fall back to 3, as in ChartTexts.
    const frame::TMyItem* b = units() ? units()->Item(item::GasB) : nullptr;
    return {LblPressureratio->caption(), LblGas_B->caption(),    LblLiquid_dP->caption(), LblLiquid_Q->caption(),
            LblStream_Q->caption(),      LblGas_Q->caption(),    b ? b->Decimals : 3};
}

void TGLSForm::resetChart() { ShowChart(*Chart1, EmptyChart(chartTexts())); }

void TGLSForm::ClearResults() {
    results_.clear(units());
    resetChart();
    setResultValid(false);
}

// Takes a snapshot of the inputs of every page, not only the current one. For each rich-edit field
// it records whether the field is enabled, whether it has non-blank text, and its item's base
// value; items without such a field are left out.
Inputs TGLSForm::readInputs() const {
    Inputs in;
    in.mode = mode_;
    in.sGiven = RbGas_S->checked();
    for (Page p : {Page::Gas, Page::Liquid, Page::Steam})
        for (int i : InputItemsOf(p)) {
            const frame::TMyItem* e = units() ? units()->Item(i) : nullptr;
            const auto* field = e ? qobject_cast<const ui::TRichEdit*>(e->Input.data()) : nullptr;
            if (!field)
                continue;
            Field f;
            f.enabled = field->isEnabled();
            const QString text = field->text().trimmed();
            f.hasText = !text.isEmpty();
            f.base = e->BaseValue;
            in.fields[i] = f;
        }
    return in;
}

void TGLSForm::sbtnCalcClick() { calculate(); }

bool TGLSForm::calculate() {
    // A page brought to the front by code (a bad input shown on it) has
    // not made its mode the current one yet.
    if (ModeOf(mode_).page != activePage())
        applyMode(pages_.checkedMode(activePage()));
    // If the inputs cannot be taken, nothing changes and restoring_ stays as it was.
    if (!units() || !calc().takeInputs())
        return false;
    // Whatever follows, the case is the user's again.
    struct Restored {
        bool& flag;
        ~Restored() { flag = false; }
    } restored{restoring_};
    const Inputs in = readInputs();
    // A restored case is calculated without the pressure check.
    if (!restoring_) {
        const QString problem = PressureProblem(in);
        if (!problem.isEmpty()) {
            calc().message(problem, ui::TMsgDlgType::mtWarning, ui::mbOK);
            return false;
        }
    }
    FillRecord(in, *engine_);
    double result = 0;
    // A non-zero status leaves the results and the chart as they were and only reports the engine
    // error, and even that is skipped while restoring.
    const int32_t status = GET_RYURYOCOND(&engine_->record, &result);
    if (status != 0) {
        if (!restoring_)
            tell(message("R_ERR70_4").trimmed());
        return false;
    }
    // Raised while the results are written, so that change handlers do not clear them again.
    Quiet quiet(quiet_);
    units()->ShowResults(ResultValues(mode_, result));
    ShowChart(*Chart1, PlanChart(mode_, engine_->record, chartTexts()));
    setResultValid(true);
    return true;
}

QString TGLSForm::message(const char* id) const {
    frame::TVrxDataModule* dm = frame::DataModule();
    return dm ? frame::GetMessageText(QString::fromLatin1(id), dm->QryMessage) : QString();
}

void TGLSForm::tell(const QString& text) { calc().messageText(text, ui::TMsgDlgType::mtWarning, ui::mbOK); }

// ============================================================== result rows

void TGLSForm::showResultRows(int mode) {
    // A label or edit carrying a result-row tag is shown only when its tag's item is among the
    // mode's results.
    const std::vector<int>& shown = ModeOf(mode).results;
    for (ui::Component* c : components()) {
        if (!IsResultRowTag(c->tag()) || !(c->isA("TLabel") || c->isA("TEdit") || c->isA("TRichEdit")))
            continue;
        if (ui::Control* ctl = ui::AsControl(c->object()))
            ctl->setVisible(std::find(shown.begin(), shown.end(), ResultItemOfTag(c->tag())) != shown.end());
    }
}

// ================================================================== buttons

void TGLSForm::skbtnPrintClick() {
    if (resultValid_)
        ShowPrintDialog(*this);
}

// These four handlers pass the work to pickUp_.
void TGLSForm::BtnGas_SelectClick() { pickUp_.popMenu(); }

void TGLSForm::CompositionofConductance1Click() { pickUp_.compose(); }

void TGLSForm::ConductanceSearch1Click() { pickUp_.search(); }

void TGLSForm::BtnSelect_AVClick(Page page) { pickUp_.enterAv(page); }

}  // namespace vrx::gls
