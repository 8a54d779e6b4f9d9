// One running instance per user: the lock is held while the process
// lives (and let go when it dies), and a second start asks the first to
// raise its window and ends.
#include "MainTestSupport.h"
#include "startup/SingleInstance.h"
#include "os/IniFile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace vrx::mainprog::testing {
namespace {

TEST(SingleInstanceGuard, TheLockIsOneHoldersAtATime) {
    vrx::testing::EnsureApplication();
    RuntimeFolder runtime;
    auto first = std::make_unique<SingleInstance>();
    EXPECT_TRUE(first->lockFile().startsWith(runtime.dir.path()));
    ASSERT_TRUE(first->acquire());
    SingleInstance second;
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceGuard, RaiseReachesTheRunningInstance) {
    vrx::testing::EnsureApplication();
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

}  // namespace
}  // namespace vrx::mainprog::testing
