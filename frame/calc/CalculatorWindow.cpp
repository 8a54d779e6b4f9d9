#include "CalculatorWindow.h"

#include "CalcEntry.h"
#include "locale/DisplayFnc.h"
#include "locale/FixedTexts.h"
#include "locale/FontSet.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/TextHelpers.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "ui/Controls.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>

namespace vrx::frame {

CalculatorCore::CalculatorCore(TfrmVrxMainformFrame& window, CalculatorHooks& hooks, const CalculatorDecl& decl)
    : window_(window), hooks_(hooks), decl_(decl) {}

CalculatorCore::~CalculatorCore() { dropUnits(); }

void CalculatorCore::makeUnits(TVrxDataModule& dm) {
    dropUnits();
    units_ = std::make_unique<TUnitControl>(window_.popShellMenu, &dm.QryTemp2);
    itemStore_ = std::make_unique<UnitItemsStore>(*units_);
    SetFormItems(window_, itemStore_.get());
}

void CalculatorCore::dropUnits() {
    if (itemStore_)
        SetFormItems(window_, nullptr);
    itemStore_.reset();
    units_.reset();
}

TVrxDataModule* CalculatorCore::data() const { return DataModule(); }

void CalculatorCore::create() {
    usable_ = false;
    std::unique_ptr<TVrxDataModule> own = hooks_.calcDataModule();
    if (!own && !ReadLanguageSetting(false))
        return;  // no settings: the window refuses to open when shown
    ReadUseArea();
    TVrxDataModule& dm = own ? SetDataModule(std::move(own)) : CreateDataModuleIfNone();
    msgTitle_ = GetMessageText(QStringLiteral("R_MSG0020"), dm.QryMessage);
    msgButtons_ = GetMessageText(QStringLiteral("R_MSG0021"), dm.QryMessage);
    if (!dm.CanRead()) {
        // Said before the window appears, which it then does not: nothing
        // of this window is kept.
        messageText(fixed::CalculatorDataUnreadableText(), ui::TMsgDlgType::mtWarning, ui::mbOK);
        FreeDataModule();
        refused_ = true;
        return;
    }
    hooks_.calcCreated();
    usable_ = true;
}

void CalculatorCore::closeLater() {
    // Without settings or texts nothing here can work: the window closes
    // once its showing is over.
    QMetaObject::invokeMethod(&window_, [w = &window_] { w->close(); }, Qt::QueuedConnection);
}

void CalculatorCore::refuseUnreadable() {
    // Without its texts and items the window would be a shell: it says so
    // and closes without keeping anything (a damage found while showing).
    usable_ = false;
    dropUnits();
    messageText(fixed::CalculatorDataUnreadableText(), ui::TMsgDlgType::mtWarning, ui::mbOK);
    closeLater();
}

void CalculatorCore::show() {
    TVrxDataModule* dm = usable_ ? DataModule() : nullptr;
    if (!dm) {
        closeLater();
        return;
    }
    const bool localized = LocalizeForm(window_, decl_.number, dm->QryTemp, Settings().languageName,
                                        window_.hintLineHandler());
    if (!localized || !dm->VrxConnection.connected()) {
        refuseUnreadable();
        return;
    }
    usable_ = hooks_.calcLocalized();
    if (!dm->VrxConnection.connected()) {
        refuseUnreadable();
        return;
    }
    if (!usable_) {
        closeLater();
        return;
    }
    try {
        ApplyFontSet(window_);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    // The controller first: the calculator fills its result-column units
    // into it while showing.
    makeUnits(*dm);
    hooks_.calcShowing();
    // The currency of System.ini, as the controller read it: its signs name
    // the cost units and its factor sizes the second sign.
    units_->LoadItems(decl_.number, dm->QryTemp, units_->Currency);
    if (!dm->VrxConnection.connected()) {
        refuseUnreadable();
        return;
    }
    hooks_.calcItemsLoaded();
    units_->BindControls(window_);
    if (decl_.keepsUnitChoices)
        units_->LoadUnitChoices(decl_.number);
    hooks_.calcInputsReset(true);

    bool fromHistory = false;
    try {
        restoreFormInfo();
        fromHistory = restoreHandedOverCase();
    } catch (const os::ConvertError& e) {
        messageText(ConvertErrorText(e), ui::TMsgDlgType::mtWarning, ui::mbOK);
    }
    // A message box of the replay runs its own loop: the window may have
    // been closed meanwhile, its unit controller with it.
    if (!units_)
        return;
    // Names in this language, whatever language the restored file had.
    units_->RefreshUnitLabels();
    hooks_.calcShown(fromHistory);
}

bool CalculatorCore::restoreFormInfo() {
    if (!hooks_.calcRestoresInputs())
        return false;
    QString refused;
    if (!LoadFormInfo(window_, hooks_.calcCaseKeys(RestoredFrom::FormInfo), &refused)) {
        // A damaged section is left whole: the window opens with its
        // defaults, and says so once.
        if (!refused.isEmpty()) {
            qWarning("remembered inputs refused: %s", qUtf8Printable(refused));
            TVrxDataModule* dm = DataModule();
            const QString text = dm ? GetMessageText(QStringLiteral("R_MSG0022"), dm->QryMessage) : QString();
            messageText(text + u'\n' + QDir::toNativeSeparators(FormInfoPath()), ui::TMsgDlgType::mtWarning,
                        ui::mbOK);
        }
        return false;
    }
    afterRestore(RestoredFrom::FormInfo, {});
    return true;
}

bool CalculatorCore::restoreHandedOverCase() {
    // A case handed over by the history browser; the main program removes
    // the file when the window has returned.
    if (QByteArray ini, part; TakeHeldHistoryHandOver(ini, part)) {
        const HistoryBeingRestored held(ini);
        return restoreCase(part, QString());
    }
    if (!QFile::exists(HistoryIniPath()))
        return false;
    return restoreCase(TakeHistoryPart(), QString());
}

bool CalculatorCore::restoreCase(const QByteArray& part, const QString& file) {
    QString refused;
    if (!LoadHistoryIni(window_, hooks_.calcCaseKeys(RestoredFrom::History),
                        [&](const SavedSection& s) { return hooks_.calcCaseFault(s, part); }, &refused)) {
        if (!refused.isEmpty()) {
            // One message; the detail is for whoever reads the standard error.
            qWarning("history case refused: %s", qUtf8Printable(refused));
            TVrxDataModule* dm = DataModule();
            QString text = dm ? GetMessageText(QStringLiteral("R_MSG0013"), dm->QryMessage) : QString();
            if (!file.isEmpty())
                text += u'\n' + QDir::toNativeSeparators(file);
            messageText(text, ui::TMsgDlgType::mtWarning, ui::mbOK);
        }
        return false;
    }
    afterRestore(RestoredFrom::History, part);
    return true;
}

void CalculatorCore::afterRestore(RestoredFrom from, const QByteArray& part) {
    if (!units_)
        return;
    units_->ConvertLimits();
    units_->RedisplayInputs();
    // The file names its units by number and by a name in the language it
    // was written in: the labels name them in this one.
    units_->RefreshUnitLabels();
    hooks_.calcInputsRestored(from, part);
}

SavedSection CalculatorCore::restoredSection(RestoredFrom from) const {
    if (from == RestoredFrom::History)
        return SavedSection(HistorySectionValues(QStringLiteral("History")));
    return SavedSection(os::IniFile(FormInfoPath()).readSectionValues(window_.objectName()));
}

void CalculatorCore::activate() { HideHostWindow(); }

void CalculatorCore::close() {
    // A file that cannot be written is told once in the run: the window
    // closes all the same, and the file keeps what it held.
    if (units_) {
        if (decl_.keepsUnitChoices)
            if (const os::WriteResult r = units_->SaveUnitChoices(decl_.number); !r)
                TellWriteFailureOnce(os::ProgramFile(QStringLiteral("Index.ini")), r);
        units_->AcceptTypedTexts();
    }
    if (usable_) {
        // The texts as they stand: closing neither checks nor changes them.
        try {
            if (hooks_.calcSavesInputs())
                if (const os::WriteResult r = SaveFormInfo(window_, QString(), hooks_.calcFormInfoKeyLines()); !r)
                    TellWriteFailureOnce(FormInfoPath(), r);
        } catch (const std::exception&) {
            // The inputs are not remembered; closing goes on.
        }
        hooks_.calcClosing();
    }
    FreeDataModule();
    dropUnits();
}

bool CalculatorCore::checkInputs() { return units_ && units_->CheckInputs(QString()) < 0; }

bool CalculatorCore::checkItems(const std::vector<int>& items) { return units_ && units_->CheckItems(items) < 0; }

bool CalculatorCore::takeInputs() { return units_ && units_->TakeInputs(); }

int CalculatorCore::messageText(const QString& text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    return ShowLocalizedMessageDlg(text, msgTitle_, type, buttons, msgButtons_);
}

void CalculatorCore::engineFailed(EngineCalculation calculation, int32_t code) {
    const QString id = EngineFailureMessageId(calculation, code);
    TVrxDataModule* dm = DataModule();
    const QString reason = id.isEmpty() || !dm ? QString() : GetMessageText(id, dm->QryMessage);
    messageText(EngineFailureText(code, reason), ui::TMsgDlgType::mtWarning, ui::mbOK);
}

int CalculatorCore::message(const QString& id, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    TVrxDataModule* dm = DataModule();
    return messageText(dm ? GetMessageText(id, dm->QryMessage) : id, type, buttons);
}

void CalculatorCore::wirePageButtons(const PageButtons& buttons) {
    if (buttons.reset)
        buttons.reset->OnClick = [this](ui::Component*) { askReset(); };
    if (buttons.save)
        buttons.save->OnClick = [this](ui::Component*) { saveHistory(); };
    if (buttons.open)
        buttons.open->OnClick = [this](ui::Component*) { openHistory(); };
    if (buttons.close)
        buttons.close->OnClick = [this](ui::Component*) { window_.close(); };
}

void CalculatorCore::askReset() {
    if (!units_ ||
        message(QStringLiteral("R_MSG0002"), ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    units_->ResetValues();
    hooks_.calcInputsReset(false);
}

void CalculatorCore::saveHistory() {
    if (TVrxDataModule* dm = DataModule())
        TSaveHistoryDlg(decl_.number, window_, dm->QryTemp2, hooks_.calcHistoryExtras());
}

bool CalculatorCore::openHistory() {
    TVrxDataModule* dm = DataModule();
    if (!dm || !units_)
        return false;
    bool restored = false;
    {
        TDispHistoryDlg open(decl_.number, window_, dm->QryTemp2, true, decl_.historyHasPart);
        try {
            const HistoryBeingRestored held(open.iniText());
            restored = open.opened() && restoreCase(open.part(), open.fileName());
        } catch (const os::ConvertError& e) {
            messageText(ConvertErrorText(e), ui::TMsgDlgType::mtWarning, ui::mbOK);
        }
    }
    QFile::remove(HistoryIniPath());
    return restored;
}

}  // namespace vrx::frame
