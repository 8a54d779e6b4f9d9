/*
 * Builds the splash window, a 495 by 300 picture above a 20-pixel gauge, and in its constructor
 * records the program folder, applies the first-run language and runs the single-instance guard.
 * When another program holds the folder, firstInstance() turns false and the user either sees the
 * running window come forward or is told which program runs. start() drives the gauge from a 10 ms
 * timer that adds one per tick, so after 100 ticks the main window is shown and the splash closes.
 */
#include "Splash.h"

#include "FirstRun.h"
#include "menu/Pictures.h"
#include "ProgramState.h"
#include "SingleInstance.h"
#include "StartMessages.h"
#include "locale/ProgramFolder.h"

#include <QApplication>
#include <unistd.h>

namespace vrx::mainprog {

TfrmLogin::TfrmLogin(SingleInstance& instance, QWidget* parent) : ui::TForm(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setBorderless(true);
    setBounds(0, 0, 495, 320);
    imgLogin = new ui::TImage(this, QStringLiteral("imgLogin"));
    imgLogin->setBounds(0, 0, 495, 300);
    imgLogin->setStretch(true);
    imgLogin->setPicture(SplashPicture(QSize(495, 300)));
    gueLogin = new QProgressBar(this);
    gueLogin->setObjectName(QStringLiteral("gueLogin"));
    gueLogin->setGeometry(0, 300, 495, 20);
    gueLogin->setRange(0, 100);
    gueLogin->setTextVisible(false);
    tmLogin = new QTimer(this);
    tmLogin->setObjectName(QStringLiteral("tmLogin"));
    tmLogin->setInterval(10);
    connect(tmLogin, &QTimer::timeout, this, [this] { ui::Guarded([this] { tick(); }); });
    centerOnScreen();

    State().appFolder = frame::GetExeDir();
    State().firstRun = ApplyFirstRunLanguage();
    if (!instance.acquire()) {
        firstInstance_ = false;
        // The same user's running window comes forward, which says enough;
        // another user's, or one that cannot be reached, is named.
        const std::optional<LockHolder> holder = instance.holder();
        // The message is shown at once when the holder is known to be another user's, and
        // requestRaise is then never tried; otherwise it is shown only when the raise request
        // fails.
        if ((holder && holder->uid != ::getuid()) || !instance.requestRaise())
            TellProgramRunning(holder);
    }
}

void TfrmLogin::start(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    gueLogin->setValue(0);
    tmLogin->start();
}

void TfrmLogin::tick() {
    // Pending events are handled on every tick so that the gauge repaints while the timer runs.
    QApplication::processEvents();
    gueLogin->setValue(gueLogin->value() + 1);
    if (gueLogin->value() < 100)
        return;
    tmLogin->stop();
    if (mainWindow_) {
        mainWindow_->show();
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    close();
}

}  // namespace vrx::mainprog
