/*
 * Builds and runs the proxy part of the settings as a fixed-size dialog: the constructor places
 * every control and wires the handlers, FormShow copies info_ into the fields, and OK copies them
 * back into info_ and stores them in the settings file. The two check boxes chain their enabling,
 * so the login fields follow both boxes. ok_ is the only outcome the caller sees besides info_:
 * FormShow and Cancel clear it, and OK sets it after any write, also one the disk refused.
 */
#include "ProxyDialog.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "layout/PlaceControl.h"
#include "base/ProgramState.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "os/AppPaths.h"
#include "base/DataModule.h"

#include <QApplication>

namespace vrx::mainprog {

namespace {

// The wait cursor until the end of the scope, also when a step throws.
struct WaitCursor {
    // setOverrideCursor stacks, so each WaitCursor pushes exactly one cursor and its destructor
    // pops exactly that one.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFrmSetProxy::TFrmSetProxy(QWidget* parent) : frame::TFrmShell(parent) {
    using frame::PlaceControl;
    setObjectName(QStringLiteral("FrmSetProxy"));
    // The outer size leaves the 376 by 196 work area named below once the shell's bars and borders
    // are taken off.
    setFixedSize(384, 253);
    lblTitle->setTag(870000001);
    lblTitle->setCaption(QStringLiteral("Proxy Settings"));
    // Work area: 376 by 196 inside the shell's bars and borders.
    QWidget* area = panClient;
    // The box spans y 2 to 156 of the work area, which leaves room for the buttons placed at y
    // 162.
    gboxProxy = PlaceControl<ui::TGroupBox>(area, "gboxProxy", 870000002, 8, 2, 360, 154);
    gboxProxy->setCaption(QStringLiteral("Proxy server"));
    QWidget* box = gboxProxy;
    // Captions from 24 to 148, fields from 150: the longest caption of the
    // eleven languages fits before its field.
    cboxUseProxy = PlaceControl<ui::TCheckBox>(box, "cboxUseProxy", 870000003, 12, 20, 336, 20);
    cboxUseProxy->setCaption(QStringLiteral("Connect through a proxy server"));
    labProxyAddress = PlaceControl<ui::TLabel>(box, "labProxyAddress", 870000004, 24, 43, 124, 17);
    labProxyAddress->setCaption(QStringLiteral("Address:"));
    // Each field starts at x 150, two pixels past the right edge of its caption (24 + 124 = 148).
    edtProxyAddress = frame::PlaceInput<ui::TEdit>(box, "edtProxyAddress", 150, 40, 198, 21);
    labProxyPort = PlaceControl<ui::TLabel>(box, "labProxyPort", 870000005, 24, 67, 124, 17);
    labProxyPort->setCaption(QStringLiteral("Port:"));
    edtProxyPort = frame::PlaceInput<ui::TEdit>(box, "edtProxyPort", 150, 64, 80, 21);
    cboxProxyLogin = PlaceControl<ui::TCheckBox>(box, "cboxProxyLogin", 870000006, 12, 88, 336, 20);
    cboxProxyLogin->setCaption(QStringLiteral("The proxy server needs a login"));
    labUseName = PlaceControl<ui::TLabel>(box, "labUseName", 870000007, 24, 111, 124, 17);
    labUseName->setCaption(QStringLiteral("User name:"));
    edtUseName = frame::PlaceInput<ui::TEdit>(box, "edtUseName", 150, 108, 198, 21);
    labUsePassword = PlaceControl<ui::TLabel>(box, "labUsePassword", 870000008, 24, 133, 124, 17);
    labUsePassword->setCaption(QStringLiteral("Password:"));
    edtUsePassword = frame::PlaceInput<ui::TEdit>(box, "edtUsePassword", 150, 130, 198, 21);
    edtUsePassword->setPasswordChar(u'*');
    edtUsePassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // shown as "*"

    // Both buttons are 100 wide, at 76 and at 200, so each has a 76-pixel margin in the 376-wide
    // area and they are centred as a pair.
    btnOk = frame::PlaceSkinButton(area, "btnOk", 870000009, 76, 162, 100, "OK");
    btnCancel = frame::PlaceSkinButton(area, "btnCancel", 870000010, 200, 162, 100, "Cancel");

    // The handlers are wired before doCreate, so they are in place by the time the form is created
    // and shown.
    cboxUseProxy->OnClick = [this](ui::Component*) { cboxUseProxyClick(); };
    cboxProxyLogin->OnClick = [this](ui::Component*) { cboxProxyLoginClick(); };
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TFrmSetProxy::FormCreate() {
    frame::TFrmShell::FormCreate();
    // Without the data module nothing is localized, and the English captions set in the
    // constructor stay.
    if (DM())
        frame::LocalizeForm(*this, 0, DM()->ADOQTemp, frame::Settings().languageName, hintLineHandler());
}

// ok_ is cleared first, so closing the window any way other than OK reports no OK.
void TFrmSetProxy::FormShow() {
    ok_ = false;
    frame::ApplyFontSet(*this, State().smallLayoutForced);
    centerOnScreen();
    edtProxyAddress->setText(info_.ProxyAddress);
    edtProxyPort->setText(info_.ProxyPort);
    edtUseName->setText(info_.UserName);
    edtUsePassword->setText(info_.Password);
    // The login box gets its state and enabling before the proxy box, because the proxy handler
    // overrides that enabling. With UseProxy false and UseLogin true, the login handler first
    // enables the name fields, and then the proxy handler disables them again.
    cboxProxyLogin->setChecked(info_.UseLogin);
    cboxProxyLoginClick();
    cboxUseProxy->setChecked(info_.UseProxy);
    cboxUseProxyClick();
}

void TFrmSetProxy::cboxUseProxyClick() {
    const bool on = cboxUseProxy->isChecked();
    cboxProxyLogin->setEnabled(on);
    edtProxyAddress->setEnabled(on);
    edtProxyPort->setEnabled(on);
    // With the proxy on, the login fields follow the login box. With it off, they are disabled
    // whatever the login box shows.
    if (on) {
        cboxProxyLoginClick();
    } else {
        edtUseName->setEnabled(false);
        edtUsePassword->setEnabled(false);
    }
}

void TFrmSetProxy::cboxProxyLoginClick() {
    const bool on = cboxProxyLogin->isChecked();
    edtUseName->setEnabled(on);
    edtUsePassword->setEnabled(on);
}

void TFrmSetProxy::tell(const QString& id) {
    frame::ShowLocalizedMessageDlg(GetMsgText(id), State().dialogCaption, ui::TMsgDlgType::mtWarning, ui::mbOK,
                                   State().dialogButtons);
}

void TFrmSetProxy::btnOkClick() {
    // A proxy needs a port that is one; without a proxy it is kept as shown.
    if (cboxUseProxy->isChecked() && !ProxyPortNumber(edtProxyPort->getText())) {
        tell(QStringLiteral("MSG0084"));
        edtProxyPort->setFocus();
        return;
    }
    const QString file = os::ProgramFile(settingsFile_);
    ProxySettingsWrite stored;
    {
        // info_ takes the new values before the write, so they hold for this run even when the
        // file refuses them.
        WaitCursor wait;
        info_.ProxyAddress = edtProxyAddress->getText();
        // Only the port is trimmed before it is stored. The address, name and password are kept as
        // typed.
        info_.ProxyPort = edtProxyPort->getText().trimmed();
        info_.UserName = edtUseName->getText();
        info_.Password = edtUsePassword->getText();
        info_.UseLogin = cboxProxyLogin->isChecked();
        info_.UseProxy = cboxUseProxy->isChecked();
        stored = WriteProxySettings(file, info_);
    }
    // A settings file the disk refuses is told (once in the run, as for
    // every setting); the wizard goes on with the settings all the same.
    if (!stored.file)
        frame::TellWriteFailureOnce(file, stored.file, DM() ? &DM()->ADOQTemp : nullptr);
    else if (!stored.passwordProtected)
        tell(QStringLiteral("MSG0085"));
    // OK counts as accepted even after a refused write or an unprotected password; the wizard
    // reads info_ through urlInfo().
    ok_ = true;
    close();
}

void TFrmSetProxy::btnCancelClick() {
    // Cancel leaves info_ as FormShow found it, because only OK copies the fields back.
    ok_ = false;
    close();
}

}  // namespace vrx::mainprog
