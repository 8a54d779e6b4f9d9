// One running program per program folder, whoever starts it: the lock is
// held while the process lives (and let go when it dies); a second start
// of the same user asks the first to raise its window and ends, one of
// another login is told which program runs and ends.
#include "MainTestSupport.h"
#include "StartedProgram.h"
#include "startup/MainFixedTexts.h"
#include "startup/SingleInstance.h"
#include "os/IniFile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <pwd.h>
#include <unistd.h>

namespace vrx::mainprog::testing {
namespace {

TEST(SingleInstanceGuard, TheLockIsOneHoldersAtATime) {
    vrx::testing::EnsureApplication();
    ProgramFolder folder;
    RuntimeFolder runtime;
    auto first = std::make_unique<SingleInstance>();
    // The lock in the program folder, which every user of it meets; the
    // socket to raise the window in the user's own runtime folder.
    EXPECT_EQ(first->lockFile(), folder.path(".vrx.lock"));
    EXPECT_TRUE(first->socketPath().startsWith(runtime.dir.path()));
    ASSERT_TRUE(first->acquire());
    SingleInstance second;
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceGuard, RaiseReachesTheRunningInstance) {
    vrx::testing::EnsureApplication();
    ProgramFolder folder;
    RuntimeFolder runtime;
    SingleInstance first;
    ASSERT_TRUE(first.acquire());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    SingleInstance second;
    ASSERT_FALSE(second.acquire());
    // The answer needs this process's event loop while the other side waits.
    bool sent = false;
    QTimer::singleShot(0, [&] { sent = second.requestRaise(); });
    EXPECT_TRUE(WaitFor([&] { return raised.count() == 1; }));
    EXPECT_TRUE(sent);
}

class SecondStartTest : public MainWindowTest {
protected:
    RuntimeFolder runtime;
    // The programs started here go straight on: no terms of use wait for an answer.
    void SetUp() override {
        MainWindowTest::SetUp();
        os::IniFile(path("System.ini")).writeBool("Version", "DisplayAgree", false);
    }
};

TEST_F(SecondStartTest, ASecondProgramRaisesTheFirstWindowAndEnds) {
    SingleInstance instance;
    ASSERT_TRUE(instance.acquire());
    QObject::connect(&instance, &SingleInstance::raiseRequested, w.get(), [this] { w->RaiseFromOtherInstance(); });
    showMain();
    w->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return w->isMinimized(); }));

    QProcess second;
    second.start(QStringLiteral(VRX_PROGRAM_FOR_TESTS), {});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000))
        << second.readAllStandardError().constData();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return !w->isMinimized(); }));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SecondStartTest, TheLockGoesWithTheProcessEvenWhenItIsKilled) {
    QProcess first;
    first.start(QStringLiteral(VRX_PROGRAM_FOR_TESTS), {});
    ASSERT_TRUE(first.waitForStarted());
    SingleInstance here;
    // The program holds the lock once it listens for a second start.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(here.socketPath()); }, 60000))
        << first.readAllStandardError().constData();
    EXPECT_FALSE(here.acquire());
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_TRUE(here.acquire());
}

// Two desktop logins (two users, or one user twice) start the program on
// one program folder: the second is told which program runs and ends
// before its menu opens (so it neither writes the folder's settings nor
// removes the first one's run files); the first keeps the folder.
TEST_F(SecondStartTest, ASecondLoginOnTheFolderIsToldWhichProgramRunsAndEnds) {
    StartedProgram first(QStringLiteral(VRX_PROGRAM_FOR_TESTS), folder->dir.path(), runtime.dir.path());
    ASSERT_TRUE(WaitFor([&] { return first.showed("frmNewVrxMain"); }, 60000))
        << first.process.readAllStandardError().constData();
    QTemporaryDir otherLogin;  // its own runtime folder: the first's socket is out of reach
    StartedProgram second(QStringLiteral(VRX_PROGRAM_FOR_TESTS), folder->dir.path(), otherLogin.path());
    ASSERT_TRUE(second.finished()) << second.process.readAllStandardError().constData();
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);

    const QString user = QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
    const QString told = fixed::EnglishMessage("MSG0087").arg(user, QString::number(first.process.processId()));
    EXPECT_EQ(second.boxes(), QStringList{told});
    EXPECT_FALSE(second.showed("frmNewVrxMain"));
    // The first runs on and still holds the folder.
    EXPECT_EQ(first.process.state(), QProcess::Running);
    SingleInstance here;
    EXPECT_FALSE(here.acquire());
}

}  // namespace
}  // namespace vrx::mainprog::testing
