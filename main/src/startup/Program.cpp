#include "Program.h"

#include "history/HistoryBrowser.h"
#include "locale/ErrorBoxes.h"
#include "skin/MessageDlg.h"
#include "persist/RunFiles.h"
#include "locale/RunReports.h"
#include "SingleInstance.h"
#include "agreement/AgreementDialog.h"
#include "launch/InstallJournal.h"
#include "launch/ProgramFiles.h"
#include "ProgramState.h"
#include "DataModule.h"
#include "menu/MainWindow.h"
#include "Splash.h"
#include "os/AppPaths.h"

#include <QApplication>

namespace vrx::mainprog {

ProgramWindows::ProgramWindows(SingleInstance& instance) {
    // 3. The splash; its create handler runs the single-instance guard.
    auto* splash = new TfrmLogin(instance);
    if (!splash->firstInstance()) {
        delete splash;
        return;
    }
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash_ = splash;
    // The only instance: a case a dead run handed over is nobody's now.
    frame::RemoveStaleHandOver();
    // An update a crash cut short is undone before anything reads the
    // files: by the launcher before the libraries were bound, here when
    // the program was started without it.
    if (instance.holdsFolder() && UndoInterruptedInstall(os::ProgramDir()))
        State().installUndone = true;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // 4. The main window, the data module and the history browser.
    mainWindow_ = std::make_unique<TfrmNewVrxMain>();
    dm_ = std::make_unique<TDM>();
    CreateHistoryBrowser(mainWindow_.get());
    QObject::connect(&instance, &SingleInstance::raiseRequested, mainWindow_.get(),
                     [w = mainWindow_.get()] { w->RaiseFromOtherInstance(); });

    // 5. Hidden until the splash has run its gauge.
    splash->start(mainWindow_.get());
}

ProgramWindows::~ProgramWindows() {
    // A splash still running its gauge would show a window that is gone.
    delete splash_.data();
    dm_.reset();
    mainWindow_.reset();
}

int RunProgram(int argc, char** argv) {
    // The window system first: the agreement is already a window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrx"));
    // The folder's lock the launcher took, and what it did before.
    SingleInstance instance;
    instance.adoptHandedLock();
    State().installUndone = qEnvironmentVariableIsSet(kInstallUndoneVariable);
    qunsetenv(kInstallUndoneVariable);

    // Every box in the suite's own look, also those shown before the main
    // window exists (a refused settings file, the terms' question).
    frame::UseFrameMessageBoxes();
    // An action stopped by an error says so in the user's language.
    frame::InstallErrorBoxes();
    // A settings file that is refused is told before anything reads it.
    frame::CheckSettingsFile();

    // 1. The agreement, when "System.ini" asks for it; refusing ends the run.
    if (!AgreementAllowsStart())
        return 0;

    // 2. The main window alone ends the run: calculator windows close while
    //    it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramWindows windows(instance);
    if (!windows.started())
        return 0;
    QObject::connect(&windows.mainWindow(), &QDialog::finished, &app, &QCoreApplication::quit);
    return app.exec();
}

}  // namespace vrx::mainprog
