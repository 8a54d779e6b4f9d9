#pragma once
// Application-wide services of the window layer: the exception handler that
// every guarded event handler reports to, and finding top-level windows by
// the native handle the main program hands to a calculator.
#include "ui/UiExport.h"
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vrx::ui::Application {

// What stopped an action: the program database, or anything else.
enum class ErrorKind { Unexpected, Database };

// Reports an escaping exception: the handler a program or test installed
// gets its technical detail and kind; without one an error box says in
// plain words that the action was not completed. The detail never reaches
// the user (it goes to the standard error). Never throws.
void HandleException(const QString& detail, ErrorKind kind = ErrorKind::Unexpected) noexcept;
VRX_UI_EXPORT void SetExceptionHandler(std::function<void(const QString& detail, ErrorKind kind)> handler);
VRX_UI_EXPORT bool HasExceptionHandler();
// The plain English box text of each kind (a handler localises it).
VRX_UI_EXPORT QString ErrorText(ErrorKind kind);

// Runs `action`; an escaping exception is reported through HandleException
// (a database error as such). Never throws.
VRX_UI_EXPORT void GuardedAction(const std::function<void()>& action) noexcept;

// The main program's window handle, as the calculator entry point received it.
VRX_UI_EXPORT uintptr_t HostHandle();
VRX_UI_EXPORT void SetHostHandle(uintptr_t handle);

// The top-level window with that native handle: the one whose "vrxHandle"
// property holds it, else the one titled with its decimal text.
VRX_UI_EXPORT QWidget* FindTopLevelByHandle(uintptr_t handle);

}  // namespace vrx::ui::Application
