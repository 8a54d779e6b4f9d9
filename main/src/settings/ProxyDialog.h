#pragma once
// The proxy settings dialog of the update wizard: whether to connect
// through a proxy, its address and port, and an optional login. OK stores
// the settings in [HTTPURL] of "System.ini" (the password protected) and
// hands them back to the wizard.
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "UrlInfo.h"
#include "ui/Controls.h"

namespace vrx::mainprog {

class TFrmSetProxy : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TFrmSetProxy(QWidget* parent = nullptr);

    // Set by the wizard before showing; the file is taken relative to the program folder.
    void setSettingsFile(const QString& name) { settingsFile_ = name; }
    void setUrlInfo(const TUrlInfo& info) { info_ = info; }
    const TUrlInfo& urlInfo() const { return info_; }
    bool okResult() const { return ok_; }

    ui::TGroupBox* gboxProxy;
    ui::TCheckBox* cboxUseProxy;
    ui::TLabel* labProxyAddress;
    ui::TEdit* edtProxyAddress;
    ui::TLabel* labProxyPort;
    ui::TEdit* edtProxyPort;
    ui::TCheckBox* cboxProxyLogin;
    ui::TLabel* labUseName;
    ui::TEdit* edtUseName;
    ui::TLabel* labUsePassword;
    ui::TEdit* edtUsePassword;
    frame::TSkinButton* btnOk;
    frame::TSkinButton* btnCancel;

    void FormCreate() override;
    void FormShow();
    void cboxUseProxyClick();
    void cboxProxyLoginClick();
    void btnOkClick();
    void btnCancelClick();

private:
    QString settingsFile_ = QStringLiteral("System.ini");
    TUrlInfo info_;
    bool ok_ = false;
    void tell(const QString& id);
};

}  // namespace vrx::mainprog
