#pragma once
// The update wizard: welcome, destination folder, ready to install, the
// download and installation with progress and Cancel, and the finish or
// cancel page. The work itself is UpdateSession's; this window holds the
// pages and the steps between them.
#include "skin/ComponentUnit.h"
#include "skin/FrmShell.h"
#include "UpdateSession.h"
#include "settings/UrlInfo.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Notebook.h"

#include <QTimer>
#include <map>
#include <memory>

namespace vrx::mainprog {

class TFrmSetProxy;

class TFrmUpdate : public frame::TFrmShell {
    Q_OBJECT
public:
    explicit TFrmUpdate(QWidget* parent = nullptr);
    ~TFrmUpdate() override;

    // The trusted key, the transfer time-outs and the loopback switch
    // (tests set their own before the update runs).
    UpdateOptions& options() { return options_; }
    int step() const { return step_; }
    bool running() const { return running_; }
    // A new program file was installed this time.
    bool programFileDownloaded() const { return programFileDownloaded_; }
    const QString& installFolder() const { return installFolder_; }
    const TUrlInfo& urlInfo() const { return urlInfo_; }
    // The reason of the last failure, for the log.
    const QString& failureDetail() const { return failureDetail_; }

    ui::TNotebook* nbMain;
    frame::TSkinButton *btnBack, *btnNext, *btnCancel;
    ui::TImage* imgWelcome;
    ui::TMemo* memWelcome;
    ui::TLabel* labSource;
    ui::TEdit* edtSource;
    ui::TLabel* labInstallFolder;
    ui::TEdit* edtInstallFolder;
    frame::TSkinButton* btnChangeFolder;
    ui::TMemo* memBeforeCopy;
    ui::TMemo* memCopy;
    ui::TLabel* labStatus;
    ui::TProgressBar* pbFile;
    ui::TProgressBar* pbOverall;
    frame::TSkinButton *btnDetails, *btnHideDetails;
    ui::TStringGrid* sgCopyLog;
    ui::TMemo* memFinish;
    ui::TStringGrid* sgFinishLog;
    ui::TLabel* labFinishCount;
    ui::TImage* imgCancel;
    ui::TMemo* memCancel;
    QTimer* Tm8Install;

    void FormCreate() override;
    void FormShow();
    void FormActivate();
    void GoStep(int step);
    void btnNextClick();
    void btnBackClick();
    void btnChangeFolderClick();
    void btnCancelClick();
    void Tm8InstallTimer();
    // Escape: as Cancel while the update runs.
    void reject() override;

private:
    // The constructor's steps, one per page or part of the wizard.
    void buildBannerPages(QWidget* welcome, QWidget* cancel);
    void buildPathPage(QWidget* path);
    void buildCopyPage(QWidget* copy);
    void buildFinishPage(QWidget* finish);
    void buildButtonRow(QWidget* area);
    void wireEvents();

    UpdateOptions options_ = DefaultUpdateOptions();
    int step_ = 0;
    bool cancelled_ = false;
    bool running_ = false;
    bool programFileDownloaded_ = false;
    QString baseAddress_, installFolder_, filePath_;
    TUrlInfo urlInfo_;
    std::unique_ptr<UpdateSession> session_;
    TFrmSetProxy* proxyDialog_ = nullptr;
    std::map<int32_t, ui::TLabel*> texts_;  // hidden labels that carry texts, by tag
    QString nextCaptions_[3], nextHints_[3];
    QString status_, suffix_;
    QString failureDetail_;

    ui::TLabel* addText(QWidget* parent, int32_t tag, const char* design);
    QString text(int32_t tag) const;
    void setNextCaption(int which);
    void setStatus(const QString& status);
    void fillLog(ui::TStringGrid* grid, const std::vector<int>& entries) const;
    void setCancelMemoAfterCancel();
    void runUpdate();
    bool fetchList();
    bool downloadAll(std::vector<int>& done);
    void finishRun(int step);
    bool askProxy();
    int message(const QString& id, ui::TMsgDlgButtons buttons, ui::TMsgDlgType type);
};

}  // namespace vrx::mainprog
