#include "Application.h"

#include "Dialogs.h"

#include <QApplication>
#include <cstdio>

namespace vrx::ui::Application {

namespace {
std::function<void(const QString&)>& handlerSlot() {
    static std::function<void(const QString&)> h;
    return h;
}
uintptr_t& hostSlot() {
    static uintptr_t h = 0;
    return h;
}
}  // namespace

void HandleException(const QString& message) noexcept {
    try {
        if (handlerSlot()) {
            handlerSlot()(message);
            return;
        }
        MessageRequest r;
        r.text = message;
        r.caption = QApplication::applicationName();
        r.type = TMsgDlgType::mtError;
        r.buttons = mbOK;
        Dialogs().messageBox(r);
    } catch (...) {
        // Nothing more can be done without letting it cross the event loop.
        std::fputs("vrx: an error could not be shown\n", stderr);
    }
}

void SetExceptionHandler(std::function<void(const QString&)> handler) { handlerSlot() = std::move(handler); }

uintptr_t HostHandle() { return hostSlot(); }
void SetHostHandle(uintptr_t handle) { hostSlot() = handle; }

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
