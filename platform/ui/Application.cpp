/*
 * Turns failures of user actions into a report. GuardedAction runs an action and passes any
 * exception to HandleException, which writes the detail to stderr and then either calls the
 * handler set by SetExceptionHandler or shows a fixed error box chosen by kind. The file also
 * stores a host handle value and finds a top-level widget by handle. All shared state lives in
 * function-local statics.
 */
#include "Application.h"

#include "Dialogs.h"
#include "db/Database.h"

#include <QApplication>
#include <cstdio>

namespace vrx::ui::Application {

namespace {
// Created on first use and empty until SetExceptionHandler is called, so the message box is the
// default.
std::function<void(const QString&, ErrorKind)>& handlerSlot() {
    static std::function<void(const QString&, ErrorKind)> h;
    return h;
}
uintptr_t& hostSlot() {
    static uintptr_t h = 0;
    return h;
}
}  // namespace

QString ErrorText(ErrorKind kind) {
    return kind == ErrorKind::Database
               ? QStringLiteral("The program database could not be read or changed, so the action was not "
                                "completed. Nothing was changed.")
               : QStringLiteral("An unexpected error stopped the action. Nothing was changed.");
}

// The box shows only the fixed text for the kind, so the detail reaches only stderr and the
// handler. The try block stops anything from escaping the noexcept function.
void HandleException(const QString& detail, ErrorKind kind) noexcept {
    try {
        std::fprintf(stderr, "vrx: %s\n", detail.toLocal8Bit().constData());
        if (handlerSlot()) {
            handlerSlot()(detail, kind);
            return;
        }
        MessageRequest r;
        r.text = ErrorText(kind);
        r.caption = QApplication::applicationDisplayName();
        r.type = TMsgDlgType::mtError;
        r.buttons = mbOK;
        Dialogs().messageBox(r);
    } catch (...) {
        // Nothing more can be done without letting it cross the event loop.
        std::fputs("vrx: an error could not be shown\n", stderr);
    }
}

void SetExceptionHandler(std::function<void(const QString&, ErrorKind)> handler) {
    handlerSlot() = std::move(handler);
}

bool HasExceptionHandler() { return static_cast<bool>(handlerSlot()); }

// DbError is caught before std::exception and reported as Database. All other exceptions use the
// default kind of HandleException.
void GuardedAction(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const db::DbError& e) {
        HandleException(e.message(), ErrorKind::Database);
    } catch (const std::exception& e) {
        HandleException(QString::fromUtf8(e.what()));
    } catch (...) {
        HandleException(QStringLiteral("an exception of unknown type"));
    }
}

uintptr_t HostHandle() { return hostSlot(); }
void SetHostHandle(uintptr_t handle) { hostSlot() = handle; }

// The "vrxHandle" property is checked on every window before any native window id. Windows whose
// id is zero are skipped in the second pass.
QWidget* FindTopLevelByHandle(uintptr_t handle) {
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        const QVariant v = w->property("vrxHandle");
        if (v.isValid() && v.toULongLong() == handle)
            return w;
    }
    // The window system's id of the window (never its visible title).
    for (QWidget* w : widgets)
        if (w->internalWinId() && static_cast<uintptr_t>(w->internalWinId()) == handle)
            return w;
    return nullptr;
}

}  // namespace vrx::ui::Application
