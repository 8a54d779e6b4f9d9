// The copy page of the update wizard: the run of the update itself.
#include "base/ProgramState.h"
#include "settings/ProxyDialog.h"
#include "UpdateWizard.h"
#include "locale/ProgramFolder.h"
#include "os/AppPaths.h"
#include "base/DataModule.h"

#include <QApplication>
#include <QFileInfo>

namespace vrx::mainprog {

namespace {

// Compares canonical paths, which are empty for a path that does not exist, so a missing folder
// never counts as the same, not even when both paths are missing.
bool SameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// Runs the copy page's update in order: address check, online check, list fetch (retried with a
// proxy), comparison, download of each pending file, then install. Every end goes through
// finishRun: step 6 on success, 3 when the comparison is incomplete, 7 otherwise. The offline case
// is the one exception: it returns without finishRun.
void TFrmUpdate::runUpdate() {
    running_ = true;
    // A cancel left over from an earlier run must not stop this one at its first check.
    cancelled_ = false;
    failureDetail_.clear();
    suffix_.clear();
    setStatus(GetMsgText(QStringLiteral("UpdateDrtv01")));
    Tm8Install->start();
    const QString root = UpdateSession::RootAddress(baseAddress_, filePath_);
    // An address the client refuses is no transfer that failed: no proxy
    // setting would make it work.
    if (!net::HttpClient::UrlAllowed(root, options_.http.allowPlainHttpOnLoopback)) {
        message(QStringLiteral("MSG0091"), ui::mbOK, ui::TMsgDlgType::mtWarning);
        finishRun(7);
        return;
    }
    if (!UpdateSession::IsOnline(root)) {
        message(QStringLiteral("MSG0065"), ui::mbOK, ui::TMsgDlgType::mtWarning);
        running_ = false;  // stays on this page, where Cancel leaves
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pbOverall->setPosition(0);
    pbFile->setPosition(0);
    session_ = std::make_unique<UpdateSession>(installFolder_, root, options_);
    // Transfers call this while they wait, so Cancel clicks and repaints are handled during a
    // download.
    session_->http().setIdle([] { QCoreApplication::processEvents(); });
    setStatus(GetMsgText(QStringLiteral("UpdateDrtv02")));
    if (!fetchList())
        return;

    setStatus(GetMsgText(QStringLiteral("UpdateDrtv03")));
    const CompareResult compared = session_->compare();
    // Not every file in the list could be examined, so nothing is installed from a partial
    // comparison.
    if (compared.examined < compared.listed) {
        message(QStringLiteral("MSG0071"), ui::mbOK, ui::TMsgDlgType::mtWarning);
        finishRun(3);
        return;
    }
    // An old list (even validly signed) never takes the installation back,
    // nor puts an old file where one is missing.
    if (compared.olderList()) {
        message(QStringLiteral("MSG0086"), ui::mbOK, ui::TMsgDlgType::mtInformation);
        finishRun(7);
        return;
    }
    if (compared.outOfDate == 0) {
        // Only Yes goes on, after markSameOutOfDate; any other answer ends at step 7.
        if (message(QStringLiteral("MSG0066"), ui::mbYes | ui::mbNo, ui::TMsgDlgType::mtInformation) != ui::mrYes) {
            finishRun(7);
            return;
        }
        session_->markSameOutOfDate();
    }
    std::vector<int> done;
    if (!downloadAll(done))
        return;

    // The program's own database connection closes while its file is
    // replaced and opens the new one afterwards.
    UpdateSession::InstallHooks hooks;
    // The hooks are set only when a data module exists and the install folder is the program's
    // own. wasOpen is read now, so a connection that was closed before stays closed afterwards.
    if (DM() && SameFolder(installFolder_, os::ProgramDir())) {
        const bool wasOpen = DM()->ADOC.connected();
        hooks.beforeDatabase = [] { DM()->ADOC.close(); };
        hooks.afterDatabase = [wasOpen] {
            if (wasOpen)
                frame::ReopenConnection(DM()->ADOC, GetConnectionString(os::ProgramDir(), QStringLiteral("Vrx.mdb")));
        };
    }
    if (session_->install(hooks) != UpdateSession::Outcome::Ok) {
        failureDetail_ = session_->detail();
        message(QStringLiteral("MSG0083"), ui::mbOK, ui::TMsgDlgType::mtWarning);
        finishRun(7);
        return;
    }
    // The flag is set both on the window and in the program-wide state.
    if (session_->programStored()) {
        programFileDownloaded_ = true;
        State().programFileDownloaded = true;
    }
    fillLog(sgFinishLog, done);
    // The caption is the message text, four spaces, then the count of installed files, for example
    // "… 3" after three downloads.
    labFinishCount->setCaption(GetMsgText(QStringLiteral("MSG0072")) + QStringLiteral("    ") +
                               QString::number(done.size()));
    finishRun(6);
}

bool TFrmUpdate::fetchList() {
    // Tries the fetch with the proxy taken from urlInfo_. When ProxyOf yields none, the outcome
    // stays Failed and counts as a failed fetch, so the user is asked for a proxy. The loop
    // repeats while the user confirms the proxy dialog. Each false return has already called
    // finishRun(7).
    for (;;) {
        UpdateSession::Outcome outcome = UpdateSession::Outcome::Failed;
        bool fetchFailed = true;  // a proxy that is no proxy cannot fetch either
        if (const std::optional<net::ProxySettings> proxy = ProxyOf(urlInfo_)) {
            session_->http().setProxy(*proxy);
            outcome = session_->fetchList();
            fetchFailed = session_->fetchFailed();
        }
        if (cancelled_ || outcome == UpdateSession::Outcome::Cancelled) {
            finishRun(7);
            return false;
        }
        if (outcome == UpdateSession::Outcome::Ok)
            return true;
        failureDetail_ = session_->detail();
        // A server whose certificate is refused is told as such: a proxy
        // would not make it trusted.
        if (!fetchFailed || session_->certificateRejected()) {
            message(failureMessage(), ui::mbOK, ui::TMsgDlgType::mtWarning);
            finishRun(7);
            return false;
        }
        if (!askProxy()) {
            setCancelMemoAfterCancel();
            finishRun(7);
            return false;
        }
    }
}

bool TFrmUpdate::askProxy() {
    // Created once with this window as parent and reused; each call loads the current urlInfo_
    // into it.
    if (!proxyDialog_) {
        proxyDialog_ = new TFrmSetProxy(this);
        proxyDialog_->setSettingsFile(QStringLiteral("System.ini"));
    }
    proxyDialog_->setUrlInfo(urlInfo_);
    // The wait cursor is lifted only while the modal dialog is shown, keeping one override for
    // finishRun to restore.
    QApplication::restoreOverrideCursor();
    ui::Dialogs().showModal(*proxyDialog_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!proxyDialog_->okResult())
        return false;
    urlInfo_ = proxyDialog_->urlInfo();
    return true;
}

// pbOverall counts finished files against the pending total. done keeps pending order and is
// appended only after a download returns Ok.
bool TFrmUpdate::downloadAll(std::vector<int>& done) {
    const std::vector<int> pending = session_->outOfDate();
    pbOverall->setMax(static_cast<int>(pending.size()));
    pbOverall->setPosition(0);
    fillLog(sgCopyLog, done);
    for (int i : pending) {
        const TFileInfo& entry = session_->list().files.at(static_cast<size_t>(i));
        setStatus(GetMsgText(QStringLiteral("UpdateDrtv04")) + entry.Name);
        pbFile->setMax(1000);
        pbFile->setPosition(0);
        // Lets the status text and the emptied file bar paint before the download starts.
        QCoreApplication::processEvents();
        const UpdateSession::Outcome outcome = session_->download(i, [this](qint64 got, qint64 size) {
            // The bar is in thousandths: 250 bytes of 1000 gives 250. An unknown or zero size
            // shows it full.
            pbFile->setPosition(size > 0 ? static_cast<int>(got * 1000 / size) : 1000);
        });
        if (cancelled_ || outcome == UpdateSession::Outcome::Cancelled) {
            finishRun(7);
            return false;
        }
        if (outcome != UpdateSession::Outcome::Ok) {
            failureDetail_ = session_->detail();
            message(failureMessage(), ui::mbOK, ui::TMsgDlgType::mtWarning);
            finishRun(7);
            return false;
        }
        done.push_back(i);
        fillLog(sgCopyLog, done);
        pbOverall->setPosition(static_cast<int>(done.size()));
    }
    return true;
}

QString TFrmUpdate::failureMessage() const {
    // A refused certificate takes precedence over the choice between the check and transfer
    // messages.
    if (session_->certificateRejected())
        return QStringLiteral("MSG0090");
    return session_->checkFailed() ? QStringLiteral("MSG0081") : QStringLiteral("MSG0082");
}

void TFrmUpdate::finishRun(int step) {
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    running_ = false;
    // A cancel has shown its page already.
    if (!cancelled_)
        GoStep(step);
    Tm8Install->stop();
    session_.reset();  // the staging folder goes with it
}

}  // namespace vrx::mainprog
