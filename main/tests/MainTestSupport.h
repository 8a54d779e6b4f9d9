#pragma once
// A program folder of its own for each main-program test (the shipped
// System.ini, as a run of the program has not changed it; the data and
// help folders of the built program folder linked), the data
// module and the main window, with the dialogs of the main program
// answered by the scripted fake. The calculator libraries run for real,
// their dialogs too (MainProgramDialogs).
#include "base/ProgramState.h"
#include "UserHands.h"
#include "locale/SystemSettings.h"
#include "testkit/VrxTestApp.h"
#include "base/DataModule.h"
#include "menu/MainWindow.h"
#include "testkit/FakeDialogProvider.h"
#include "calc/EntryDepth.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vrx::mainprog::testing {

inline QString AppDir() { return QStringLiteral(VRX_APP_DIR_FOR_TESTS); }

// Processes events until the condition holds or the wait gives up.
inline bool WaitFor(const std::function<bool()>& condition, int maxMs = 10000) {
    for (int waited = 0; !condition(); waited += 5) {
        if (waited >= maxMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

class ProgramFolder {
public:
    ProgramFolder() {
        QFile::copy(QStringLiteral(VRX_SHIPPED_SYSTEM_INI_FOR_TESTS), path("System.ini"));
        QFile::setPermissions(path("System.ini"), QFile::ReadOwner | QFile::WriteOwner);
        // Linked, not copied: the database key stays in the one shipped file.
        QFile::link(AppDir() + "/data", path("data"));
        QFile::link(AppDir() + "/help", path("help"));
        qputenv("VRX_PROGRAM_DIR", dir.path().toLocal8Bit());
        qputenv("VRX_STANDIN_LOG", path("standin.log").toLocal8Bit());
    }
    ~ProgramFolder() {
        qunsetenv("VRX_PROGRAM_DIR");
        qunsetenv("VRX_STANDIN_LOG");
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QStringList standInCalls() const {
        QFile f(path("standin.log"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
};

// A runtime folder of the test's own (the single-instance lock and its
// socket), for this process and the programs it starts.
class RuntimeFolder {
public:
    RuntimeFolder() {
        previous_ = qgetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", previous_); }
    QTemporaryDir dir;

private:
    QByteArray previous_;
};

// The dialogs of the main program go to the fake; those of a calculator
// entered from it (which shares the platform with the main program) are
// the real ones, as in the program, answered on screen by the tests.
class MainProgramDialogs : public ui::DialogProvider {
public:
    explicit MainProgramDialogs(ui::DialogProvider& fake) : fake_(fake) {}
    int messageBox(const ui::MessageRequest& r) override { return pick().messageBox(r); }
    std::optional<QString> openFile(const ui::FileRequest& r) override { return pick().openFile(r); }
    std::optional<QString> saveFile(const ui::FileRequest& r) override { return pick().saveFile(r); }
    std::optional<QString> selectFolder(const QString& title, const QString& dir) override {
        return pick().selectFolder(title, dir);
    }
    void openDocument(const QString& path, std::function<void(bool)> done) override {
        pick().openDocument(path, std::move(done));
    }
    int showModal(ui::TForm& form) override { return pick().showModal(form); }
    bool print(ui::PrintRequest& r) override { return pick().print(r); }
    bool printerSetup(ui::PrintRequest& r) override { return pick().printerSetup(r); }
    void preview(ui::PrintRequest& r) override { pick().preview(r); }

private:
    ui::DialogProvider& pick() { return frame::CalculatorEntryDepth() > 0 ? real_ : fake_; }
    ui::DialogProvider& fake_;
    ui::QtDialogProvider real_;
};

class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgramFolder> folder;
    ui::FakeDialogProvider fake;
    MainProgramDialogs dialogs{fake};
    std::unique_ptr<ui::DialogProviderScope> scope;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TfrmNewVrxMain> w;

    void SetUp() override {
        vrx::testing::EnsureApplication();
        folder = std::make_unique<ProgramFolder>();
        scope = std::make_unique<ui::DialogProviderScope>(dialogs);
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = folder->dir.path();
        w = std::make_unique<TfrmNewVrxMain>();
        dm = std::make_unique<TDM>();
    }
    void TearDown() override {
        w.reset();
        dm.reset();
        scope.reset();
        folder.reset();
        frame::ResetSettings();
    }
    // As the splash does at the end of its gauge.
    void showMain() {
        w->show();
        w->activateWindow();
        WaitFor([&] { return w->isActiveWindow(); }, 2000);
    }
    QString path(const QString& relative) const { return folder->path(relative); }
    template <class T>
    T* find(const QString& name) const {
        return static_cast<T*>(vrx::testing::FindByName(w.get(), name));
    }
};

}  // namespace vrx::mainprog::testing
