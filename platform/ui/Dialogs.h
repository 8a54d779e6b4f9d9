#pragma once
// Every dialog the platform shows (message boxes, file and folder choosers,
// modal loops) and opening a document with the desktop's default
// application go through one DialogProvider. Tests install a scripted fake
// (testkit/FakeDialogProvider.h) that records what would have been shown
// and gives the answers.
#include "ui/UiExport.h"
#include "Form.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QPrinter;

namespace vrx::ui {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8, mbYesToAll = 1u << 9,
    mbHelp = 1u << 10
};
using TMsgDlgButtons = unsigned;
// Buttons in the platform's order.
inline constexpr TMsgDlgBtn kButtonOrder[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry,
                                              mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp};
// The modal result a button gives (mbYes -> mrYes ...).
VRX_UI_EXPORT int ModalResultOf(TMsgDlgBtn button);

struct MessageRequest {
    QString text;
    QString caption;
    TMsgDlgType type = TMsgDlgType::mtInformation;
    TMsgDlgButtons buttons = mbOK;
    // Captions that replace the platform's own, by button identity.
    std::map<TMsgDlgBtn, QString> buttonCaptions;
    // Yes and No 120 pixels wide, centred side by side.
    bool wideYesNo = false;
};

struct FileRequest {
    QString title;
    QString initialDir;
    QString defaultExt;  // "H16" or "*.H16"
    // Platform filter text: "description|patterns|description|patterns", patterns ';'-separated.
    QString filter;
    QString fileName;
};

// A document that paints all its pages on a printer (print, printer
// set-up, preview). The printer holds the choices the dialogs make.
struct PrintRequest {
    QString title;
    QPrinter* printer = nullptr;
    int pageCount = 0;
    // Paints every page; false when the printer could not be drawn on.
    std::function<bool(QPrinter& printer)> paint;
    // Preview window state.
    bool previewMaximized = true;
    int previewZoomPercent = 100;
};

class VRX_UI_EXPORT DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // Returns the modal result of the pressed button.
    virtual int messageBox(const MessageRequest& request) = 0;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QString> selectFolder(const QString& title, const QString& initialDir) = 0;
    // Opens a document with the desktop's default application without
    // waiting; `done` learns later whether an application took it.
    virtual void openDocument(const QString& path, std::function<void(bool opened)> done) = 0;
    // Runs a form modally; returns its modal result.
    virtual int showModal(TForm& form) = 0;
    // The system's print dialog, then printing; true when printed (false
    // when cancelled or when the printer could not be drawn on).
    virtual bool print(PrintRequest& request);
    // The printer set-up dialog; true when confirmed.
    virtual bool printerSetup(PrintRequest& request);
    // The preview window (it can print from there).
    virtual void preview(PrintRequest& request);
};

// The provider in use (the real one unless a test installed another).
VRX_UI_EXPORT DialogProvider& Dialogs();
// Installs a provider; null restores the real one. The caller keeps ownership.
VRX_UI_EXPORT void SetDialogProvider(DialogProvider* provider);

// A folder that would be a drive or file-system root becomes the user's home.
QString EffectiveInitialDir(const QString& folder);
// "Text|*.txt;*.ini" -> "Text (*.txt *.ini)" and "H16[*.H16]|*.H16" ->
// "H16 (*.H16)" for Qt's dialogs.
QString ToQtFilter(const QString& platformFilter);

// The window that draws message boxes in the program's own look, one for
// the process (the frame installs it); the toolkit's stock box when none
// is installed.
using MessageBoxRenderer = std::function<int(const MessageRequest& request)>;
VRX_UI_EXPORT void SetMessageBoxRenderer(MessageBoxRenderer renderer);

// The real dialogs, over Qt.
class VRX_UI_EXPORT QtDialogProvider : public DialogProvider {
public:
    int messageBox(const MessageRequest& request) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QString> selectFolder(const QString& title, const QString& initialDir) override;
    void openDocument(const QString& path, std::function<void(bool opened)> done) override;
    int showModal(TForm& form) override;
    bool print(PrintRequest& request) override;
    bool printerSetup(PrintRequest& request) override;
    void preview(PrintRequest& request) override;
};

// Installs a provider for the lifetime of the scope.
class VRX_UI_EXPORT DialogProviderScope {
public:
    explicit DialogProviderScope(DialogProvider& p);
    ~DialogProviderScope();

private:
    DialogProvider* previous_;
};

}  // namespace vrx::ui
