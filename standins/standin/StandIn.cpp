#include "StandIn.h"

#include "calc/CalcEntry.h"
#include "calc/CalcformFrame.h"
#include "locale/DisplayFnc.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"

#include <QFile>

namespace vrx::standin {

namespace {

// The message, and the tag of the button back to the menu.
constexpr const char* kMessageId = "R_MSG0901";
constexpr int32_t kMainMenuButtonTag = 820010008;

}  // namespace

// The stand-in's calculator window: the launch button's caption as its
// title, the message, and the button back to the main menu.
class TfrmStandIn : public frame::TfrmVrxCalcformFrame {
    Q_OBJECT
public:
    // The widgets are created before layOut runs, because layOut sizes them from the work panel.
    explicit TfrmStandIn(int32_t buttonTag) : buttonTag_(buttonTag) {
        setObjectName(QStringLiteral("frmStandIn"));
        QWidget* work = pnlShellMain->qwidget();
        lblMessage = new ui::TLabel(work, QStringLiteral("lblMessage"));
        lblMessage->setAutoSize(false);
        lblMessage->setWordWrap(true);
        lblMessage->setTransparent(true);
        lblMessage->setAlignment(ui::TAlignment::taCenter);
        lblMessage->setFontSize(12);
        skbtnMain = new frame::TSkinButton(work, QStringLiteral("skbtnMain"));
        skbtnMain->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
        skbtnMain->setTag(kMainMenuButtonTag);
        skbtnMain->setCaption(QStringLiteral("Main Menu"));
        // Closing the window ends the modal run, and RunEntry's last callback then frees the
        // window.
        skbtnMain->OnClick = [this](ui::Component*) { close(); };
        layOut();
        doCreate();
    }

    void FormCreate() override {
        frame::TfrmVrxCalcformFrame::FormCreate();
        // The language setting is read before the data module is created.
        frame::ReadLanguageSetting(false);
        frame::CreateDataModuleIfNone();
    }

    void FormShow() override {
        frame::TfrmVrxCalcformFrame::FormShow();
        // Without a database the texts stay empty after the data module's
        // connection message.
        frame::TVrxDataModule& dm = frame::CreateDataModuleIfNone();
        const QString language = frame::Settings().languageName;
        frame::LocalizeForm(*this, 0, dm.QryTemp, language, hintLineHandler());
        // If the texts cannot be loaded, or have no row for the button's tag, the caption stays as
        // it was.
        if (auto texts = frame::ItemTexts::Load(dm.QryTemp, language))
            if (auto row = texts->find(frame::TextKeyOfTag(buttonTag_)))
                setCaption(texts->name(*row));
        // The subtitle is set after the caption, so it shows the localized title.
        lblSubTitle->setCaption(caption());
        lblMessage->setCaption(frame::GetMessageText(QString::fromLatin1(kMessageId), dm.QryMessage));
    }

    void FormActivate() override {
        frame::TfrmVrxCalcformFrame::FormActivate();
        frame::HideHostWindow();
    }

    void FormClose(ui::TCloseAction& action) override {
        frame::TfrmVrxCalcformFrame::FormClose(action);
        // The base close runs first, while the data module still exists.
        frame::FreeDataModule();
    }

    void FormResize() override {
        frame::TfrmVrxCalcformFrame::FormResize();
        layOut();
    }

    ui::TLabel* lblMessage = nullptr;
    frame::TSkinButton* skbtnMain = nullptr;

private:
    int32_t buttonTag_;
    void layOut() {
        // Returns early while lblMessage is still null, so a resize before the widgets exist does
        // nothing.
        if (!lblMessage)
            return;
        const int w = pnlShellMain->width(), h = pnlShellMain->height();
        // For a 600 × 400 panel, the label sits at (100, 110) and is 400 × 90, so it ends at y
        // 200. The button then sits at (236, 220), 20 pixels below the label.
        lblMessage->setBounds(w / 6, h / 2 - 90, w - w / 3, 90);
        skbtnMain->setBounds((w - 128) / 2, h / 2 + 20, 128, 34);
    }
};

namespace {

void LogCall(const char* exportName, uintptr_t host) noexcept {
    try {
        // With no log variable set, nothing is written.
        const QString log = qEnvironmentVariable("VRX_STANDIN_LOG");
        if (log.isEmpty())
            return;
        QFile f(log);
        // If the file cannot be opened, the call is simply not logged.
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(QByteArray(exportName) + ' ' + QByteArray::number(quint64(host)) + '\n');
    } catch (...) {
        // A test log that cannot be written changes nothing for the user.
    }
}

// The library's window while it runs.
TfrmStandIn* StandInForm = nullptr;

}  // namespace

void RunEntry(uintptr_t host, const char* exportName, int32_t buttonTag) noexcept {
    LogCall(exportName, host);
    frame::RunCalculatorEntry(
        host,
        [&]() -> frame::TfrmVrxMainformFrame* {
            StandInForm = new TfrmStandIn(buttonTag);
            return StandInForm;
        },
        [](frame::TfrmVrxMainformFrame&) {},
        [](bool alive) {
            // The window is deleted only when the callback is told it is alive; the pointer is
            // cleared in either case.
            if (alive)
                delete StandInForm;
            StandInForm = nullptr;
        });
}

}  // namespace vrx::standin

#include "StandIn.moc"
