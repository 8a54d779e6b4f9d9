#pragma once
// Application-wide services of the window layer: the exception handler that
// every guarded event handler reports to, and finding top-level windows by
// the native handle the main program hands to a calculator.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vrx::ui::Application {

// Shows an escaping exception as an error box (or calls the handler a test
// or program installed). Never throws.
void HandleException(const QString& message) noexcept;
void SetExceptionHandler(std::function<void(const QString&)> handler);

// The main program's window handle, as the calculator entry point received it.
uintptr_t HostHandle();
void SetHostHandle(uintptr_t handle);

// The top-level window with that native handle: the one whose "vrxHandle"
// property holds it, else the one titled with its decimal text.
QWidget* FindTopLevelByHandle(uintptr_t handle);

}  // namespace vrx::ui::Application
