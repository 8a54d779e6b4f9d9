#pragma once
// The program's start-up, in its order: agreement, initialisation,
// splash with the single-instance guard, main window and data module,
// message loop.
#include <QPointer>
#include <memory>

namespace vrx::mainprog {

class SingleInstance;
class TDM;
class TfrmLogin;
class TfrmNewVrxMain;

// The program after the terms of use, up to its message loop: the splash
// (its create handler runs the single-instance guard); in the only
// instance, the case a dead run handed over is cleared and an install a
// crash cut short is undone (unless the launcher did), then the main
// window, the data module and the history browser are made, and the
// splash shows the main window at the end of its gauge.
class ProgramWindows {
public:
    explicit ProgramWindows(SingleInstance& instance);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // False when another instance runs (it was asked to raise its window).
    bool started() const { return mainWindow_ != nullptr; }
    TfrmNewVrxMain& mainWindow() { return *mainWindow_; }

private:
    QPointer<TfrmLogin> splash_;
    std::unique_ptr<TfrmNewVrxMain> mainWindow_;
    std::unique_ptr<TDM> dm_;
};

int RunProgram(int argc, char** argv);

}  // namespace vrx::mainprog
