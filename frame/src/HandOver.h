#pragma once
// The window hand-over between the main menu and a calculator: section
// [FormState] of "System.ini" carries the geometry of the window that
// closes to the window that opens, so the suite looks like one window.
#include <QWidget>
#include <cstdint>

namespace vrx::frame {

struct FormStateRect {
    int left = 0, top = 0, width = 1024, height = 739;
    bool maximised = false;
};

// Maximised writes Max=1 only (the last rectangle stays in the file);
// otherwise Max=0, Left, Top, Width and Height.
void WriteFormState(const FormStateRect& state);
// Max (0), Left (0), Top (0), Width (1024), Height (739).
FormStateRect ReadFormState();

// The window's own geometry as the section keeps it.
FormStateRect FormStateOf(const QWidget& window);
// Puts the window at the rectangle, maximised when the state says so, and shows it.
void ShowAtFormState(QWidget& window, const FormStateRect& state);

// Hides the top-level window of the host handle (the main menu).
void HideHostWindow(uintptr_t host);

}  // namespace vrx::frame
