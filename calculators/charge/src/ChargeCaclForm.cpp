// The tank charge window: its steps in the calculator lifecycle and the
// calculation.
#include "ChargeCaclForm.h"

#include "ChargePrint.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"

namespace vrx::charge {

namespace {

// Picture ids indexed by the Mode value. PageControl1Change loads kPictures[m], and index 0
// belongs to the Charge page shown first.
const char* const kPictures[kModeCount] = {"150001", "150002", "150003", "150004"};

}  // namespace

TChargeCaclForm::~TChargeCaclForm() = default;

// ================================================================ lifecycle

void TChargeCaclForm::calcCreated() {
    // Without a data module no picture is loaded; the same guard appears wherever the module is
    // used.
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[0]), DBImage1, true, true);
    labVersion->setCaption(QStringLiteral("Version: ") + frame::Settings().versionText);
    // No view time is set until BtnCalculationClick sets one from FirstViewTimeSet for the mode
    // calculated.
    results_->view().setTimeSet(false);
}

void TChargeCaclForm::calcShowing() {
    Notebook1->setActivePageIndex(0);
    // Each showing starts on the input page and the Charge mode page.
    modes_->PageControl1->setActivePageIndex(0);
    results_->view().windowShowing();
}

void TChargeCaclForm::calcItemsLoaded() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        results_->attach(units(), popShellMenu, &dm->QryTemp2);
    for (int i : kZeroMinimumItems)
        units()->SetMinimum(i, 0);
    // The tank-1 copies are named as their rows.
    auto nameOf = [this](int copy) {
        return copy == item::TT_P1   ? captionOf("LblTT_P1")
               : copy == item::TT_V1 ? captionOf("LblTT_V1")
                                     : QString();
    };
    for (const ItemCopy& c : ItemCopies())
        units()->AliasItem(c.from, c.to, nameOf(c.to));
}

void TChargeCaclForm::calcInputsReset(bool full) { modes_->inputsReset(full); }

// Order matters here: saved result units first, then the radios replayed onto the fields, then the
// picture for the restored mode. A history restore ends by recalculating.
void TChargeCaclForm::calcInputsRestored(frame::RestoredFrom from, const QByteArray&) {
    // The result rows keep the units they were saved in.
    results_->takeSavedUnits(calc().restoredSection(from));
    modes_->inputsRestored();
    // A case of another mode brings its page, quietly: its picture too.
    PageControl1Change();
    if (from == frame::RestoredFrom::History)
        replayHistory();
}

void TChargeCaclForm::calcShown(bool fromHistory) {
    // A history opening keeps the page it was given, and any other opening returns to the inputs.
    if (!fromHistory)
        Notebook1->setActivePageIndex(0);
    PageControl1Change();
}

void TChargeCaclForm::calcClosing() {
    // The data module goes now: no unit menu may read through it afterwards.
    results_->attach(nullptr, nullptr, nullptr);
}

frame::HistoryExtras TChargeCaclForm::calcHistoryExtras() {
    frame::HistoryExtras extras;
    extras.keyLines = results_->savedUnitLines();
    return extras;
}

QStringList TChargeCaclForm::calcFormInfoKeyLines() { return results_->savedUnitLines(); }

void TChargeCaclForm::replayHistory() {
    // Relayout is switched off only for the replayed calculation. It is set back even when
    // BtnCalculationClick returns early, because that call always returns here.
    results_->view().setRelayout(false);
    BtnCalculationClick();
    results_->view().setRelayout(true);
}

void TChargeCaclForm::PageControl1Change() {
    const int m = static_cast<int>(modes_->mode());
    // The picture goes with the page shown.
    QWidget* picture = PnlPicture->qwidget();
    // The picture panel is moved onto the current mode's sheet only when it sits elsewhere. show()
    // is needed because Qt hides a widget on reparenting.
    if (QWidget* sheet = modes_->TabSheets[static_cast<size_t>(m)]->qwidget(); picture->parentWidget() != sheet) {
        picture->setParent(sheet);
        picture->show();
    }
    // The charge and discharge page uses the narrower picture. The image sits 2 px inside the
    // panel, so 272 by 418 becomes 268 by 414.
    const QRect& bounds = modes_->mode() == Mode::ChargeDischarge ? kCyclePictureBounds : kPictureBounds;
    PnlPicture->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    DBImage1->setBounds(2, 2, bounds.width() - 4, bounds.height() - 4);
    if (frame::TVrxDataModule* dm = frame::DataModule())
        dm->LoadPicture(QString::fromLatin1(kPictures[m]), DBImage1, true, true);
}

// ============================================================= calculation

void TChargeCaclForm::BtnCalculationClick() {
    frame::TUnitControl* u = units();
    // If the inputs are refused, nothing changes, and the previous results stay as they were.
    if (!calc().takeInputs())
        return;
    const Mode m = modes_->mode();
    const auto base = [u](int item) { return u->BaseValueOf(item); };
    // PressureCheck compares base-unit values and returns a message id. A non-empty id warns and
    // stops before any result is cleared.
    if (const QString id = PressureCheck(m, base); !id.isEmpty()) {
        calc().message(id, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    results_->Chart1->clearAllSeries();
    tank_.clearResults();
    FillInputs(tank_.record(), m, modes_->choices(), base);
    results_->view().setTimeSet(FirstViewTimeSet(m));
    // A non-zero engine status is reported with the mode's calculation and leaves the window on
    // the input page.
    const int32_t status = tank_.run();
    if (status != 0) {
        using enum frame::EngineCalculation;
        // The order follows Mode, so indexing by m picks the mode's engine calculation.
        constexpr frame::EngineCalculation kCalculations[kModeCount] = {TankCharge, TankDischarge, TankToTank,
                                                                        TankCycle};
        calc().engineFailed(kCalculations[static_cast<int>(m)], status);
        return;
    }
    tank_.clearView();
    // The first view time is worked out from the filled record after the view is cleared.
    tank_.record().ViewTime = FirstViewTime(tank_.record(), m);
    results_->drawCalculation(m, modes_->choices());
    // The result page is made active before its grid and summary are filled.
    Notebook1->setActivePageIndex(1);
    results_->fillCalculation();
}

void TChargeCaclForm::BtnReturnClick() { Notebook1->setActivePageIndex(0); }

void TChargeCaclForm::BtnPrintClick() { ShowPrintDialog(*this); }

// ==================================================================== report

ResultSheet TChargeCaclForm::resultSheet() const { return results_->sheet(lblSubTitle->caption()); }

QImage TChargeCaclForm::chartPicture(const QSize& size, qreal scale) { return results_->chartPicture(size, scale); }

}  // namespace vrx::charge
