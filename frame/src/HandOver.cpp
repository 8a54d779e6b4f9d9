/*
 * Saves and restores a window's geometry in the [FormState] section of the system INI file, so one
 * window can hand its place on screen to the next. FormStateOf reads the rectangle from a window
 * and WriteFormState stores it. ReadFormState reads it back with defaults, and ShowAtFormState
 * applies it and shows the window.
 */
#include "HandOver.h"

#include "Version.h"
#include "os/IniFile.h"
#include "ui/Application.h"

namespace vrx::frame {

namespace {
const QString kSection = QStringLiteral("FormState");
}

void WriteFormState(const FormStateRect& s) {
    os::IniFile ini(SystemIniPath());
    // A maximised window writes only Max=1 and returns, so the rectangle already in the file
    // remains for ReadFormState.
    if (s.maximised) {
        ini.writeInteger(kSection, QStringLiteral("Max"), 1);
        return;
    }
    ini.writeInteger(kSection, QStringLiteral("Max"), 0);
    ini.writeInteger(kSection, QStringLiteral("Left"), s.left);
    ini.writeInteger(kSection, QStringLiteral("Top"), s.top);
    ini.writeInteger(kSection, QStringLiteral("Width"), s.width);
    ini.writeInteger(kSection, QStringLiteral("Height"), s.height);
}

FormStateRect ReadFormState() {
    const os::IniFile ini(SystemIniPath());
    FormStateRect s;
    // Only the value 1 counts as maximised. A missing key or any other number gives a normal
    // window.
    s.maximised = ini.readInteger(kSection, QStringLiteral("Max"), 0) == 1;
    s.left = ini.readInteger(kSection, QStringLiteral("Left"), 0);
    s.top = ini.readInteger(kSection, QStringLiteral("Top"), 0);
    s.width = ini.readInteger(kSection, QStringLiteral("Width"), 1024);
    s.height = ini.readInteger(kSection, QStringLiteral("Height"), 739);
    return s;
}

FormStateRect FormStateOf(const QWidget& window) {
    FormStateRect s;
    // A maximised window keeps its normal rectangle for the file.
    const QRect r = window.isMaximized() ? window.normalGeometry() : window.geometry();
    s.left = r.x();
    s.top = r.y();
    s.width = r.width();
    s.height = r.height();
    s.maximised = window.isMaximized();
    return s;
}

void ShowAtFormState(QWidget& window, const FormStateRect& s) {
    // The rectangle is set in both cases: it is where a maximised window restores to.
    if (window.isMaximized() || window.isMinimized())
        window.setWindowState(Qt::WindowNoState);
    // Leaving the maximised or minimised state first lets setGeometry set the normal rectangle
    // instead of being overridden by the current state.
    window.setGeometry(s.left, s.top, s.width, s.height);
    if (s.maximised)
        window.showMaximized();
    else
        window.show();
}

void HideHostWindow(uintptr_t host) {
    // If no top-level window matches the handle, nothing happens.
    if (QWidget* w = ui::Application::FindTopLevelByHandle(host))
        w->hide();
}

}  // namespace vrx::frame
