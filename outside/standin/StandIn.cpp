#include "StandIn.h"

#include "DisplayFnc.h"
#include "HandOver.h"
#include "MainDB.h"
#include "Version.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QFile>
#include <QWindow>
#include <memory>

namespace vrx::standin {

namespace {

// Message ids and caption key of the window's texts.
const char* MessageIdOf(Kind kind) { return kind == Kind::Outside ? "R_MSG0901" : "R_MSG0902"; }
constexpr int32_t kMainMenuButtonTag = 820010008;

}  // namespace

// The stand-in's calculator window: the launch button's caption as its
// title, the message, and a button back to the main menu.
class TfrmStandIn : public ui::TForm {
    Q_OBJECT
public:
    TfrmStandIn(uintptr_t host, int32_t buttonTag, Kind kind) : host_(host) {
        setObjectName(QStringLiteral("frmStandIn"));
        setBorderless(true);
        setBounds(0, 0, 1024, 739);
        setColor(ui::clWhite);

        lblTitle = new ui::TLabel(this, QStringLiteral("lblTitle"));
        lblTitle->setAutoSize(false);
        lblTitle->setAlignment(ui::TAlignment::taCenter);
        lblTitle->setFontSize(16);
        lblTitle->setFontStyle(true, false, false);
        lblMessage = new ui::TLabel(this, QStringLiteral("lblMessage"));
        lblMessage->setAutoSize(false);
        lblMessage->setWordWrap(true);
        lblMessage->setAlignment(ui::TAlignment::taCenter);
        lblMessage->setFontSize(11);
        btnMainMenu = new ui::TButton(this, QStringLiteral("btnMainMenu"));
        btnMainMenu->setTag(kMainMenuButtonTag);
        btnMainMenu->setCaption(QStringLiteral("Main Menu"));
        btnMainMenu->OnClick = [this](ui::Component*) { close(); };
        layOut();
        OnResize = [this](ui::Component*) { layOut(); };

        // Texts in the current language; without a database the window
        // stays empty after the data module's connection message.
        frame::ReadLanguageSetting(false);
        frame::TVrxDataModule& dm = frame::CreateDataModuleIfNone();
        const QString language = frame::Settings().languageName;
        frame::LocalizeForm(*this, 0, dm.QryTemp, language, {});
        if (auto texts = frame::ItemTexts::Load(dm.QryTemp, language))
            if (auto row = texts->find(frame::TextKeyOfTag(buttonTag)))
                setCaption(texts->name(*row));
        lblTitle->setCaption(caption());
        lblMessage->setCaption(frame::GetMessageText(QString::fromLatin1(MessageIdOf(kind)), dm.QryMessage));

        OnActivate = [this](ui::Component*) { takeOver(); };
        OnClose = [](ui::Component* self, ui::TCloseAction&) {
            frame::WriteFormState(frame::FormStateOf(*static_cast<TfrmStandIn*>(self)));
        };
    }
    ~TfrmStandIn() override { frame::FreeDataModule(); }

    // The main window's place, and the main window out of sight.
    void takeOver() {
        const frame::FormStateRect s = frame::ReadFormState();
        if (s.maximised) {
            if (!isMaximized())
                showMaximized();
        } else if (isMaximized() || geometry() != QRect(s.left, s.top, s.width, s.height)) {
            setWindowState(ui::TWindowState::wsNormal);
            setGeometry(s.left, s.top, s.width, s.height);
        }
        frame::HideHostWindow(host_);
    }

    ui::TLabel* lblTitle;
    ui::TLabel* lblMessage;
    ui::TButton* btnMainMenu;

private:
    uintptr_t host_;
    void layOut() {
        const int w = QWidget::width(), h = QWidget::height();
        lblTitle->setBounds(20, h / 2 - 110, w - 40, 40);
        lblMessage->setBounds(w / 6, h / 2 - 50, w - w / 3, 80);
        btnMainMenu->setBounds((w - 160) / 2, h / 2 + 60, 160, 34);
    }
};

namespace {

void LogCall(const char* exportName, uintptr_t host) {
    const QString log = qEnvironmentVariable("VRX_STANDIN_LOG");
    if (log.isEmpty())
        return;
    QFile f(log);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QByteArray(exportName) + ' ' + QByteArray::number(quint64(host)) + '\n');
}

}  // namespace

void RunEntry(uintptr_t host, const char* exportName, int32_t buttonTag, Kind kind) noexcept {
    try {
        LogCall(exportName, host);
        ui::Application::SetHostHandle(host);
        // Freed when the modal loop ends, also on an exception.
        auto form = std::make_unique<TfrmStandIn>(host, buttonTag, kind);
        // Belongs to the main window: one task-bar entry, stacked above it.
        if (QWidget* hostWindow = ui::Application::FindTopLevelByHandle(host)) {
            form->winId();
            if (form->windowHandle() && hostWindow->windowHandle())
                form->windowHandle()->setTransientParent(hostWindow->windowHandle());
        }
        // Opens where the main window was, before the first paint.
        const frame::FormStateRect s = frame::ReadFormState();
        form->setGeometry(s.left, s.top, s.width, s.height);
        if (s.maximised)
            form->setWindowState(ui::TWindowState::wsMaximized);
        form->showModal();
    } catch (const std::exception& e) {
        ui::Application::HandleException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ui::Application::HandleException(QStringLiteral("Unknown error"));
    }
}

}  // namespace vrx::standin

#include "StandIn.moc"
