// The start through the launcher: an install that a killed process cut
// short, having put in a library the installed program cannot bind, stops
// the program before any line of it runs; the launcher undoes the install
// before the program binds its libraries, and the program starts and says
// so.
#include "StartedProgram.h"
#include "UpdateTestSupport.h"
#include "startup/MainFixedTexts.h"
#include "os/IniFile.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrx::mainprog::testing {
namespace {

// The launcher and the program copied into the folder (each finds the
// folder by its own file), every library of the built program folder
// linked, but `replaced` copied: an update replaces files, never links.
void AddTheProgram(const Installation& inst, const QString& replaced) {
    for (const char* name : {"vrx", "vrx-main"}) {
        ASSERT_TRUE(QFile::copy(AppDir() + u'/' + QLatin1String(name), inst.path(QLatin1String(name)))) << name;
        QFile::setPermissions(inst.path(QLatin1String(name)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    for (const QFileInfo& lib : QDir(AppDir()).entryInfoList({"lib*.so"}, QDir::Files)) {
        const QString target = inst.path(lib.fileName());
        ASSERT_TRUE(lib.fileName() == replaced ? QFile::copy(lib.absoluteFilePath(), target)
                                               : QFile::link(lib.absoluteFilePath(), target))
            << lib.fileName().toStdString();
    }
}

// Waits at most ten seconds for a byte on the pipe.
bool ByteArrives(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return ::poll(&p, 1, 10000) == 1 && ::read(fd, &c, 1) == 1;
}

TEST(Launcher, AnInstallAKilledProcessCutShortIsUndoneBeforeTheProgramBindsItsLibraries) {
    vrx::testing::EnsureApplication();
    Installation inst;
    ASSERT_NO_FATAL_FAILURE(AddTheProgram(inst, "libWystral.so"));
    os::IniFile(inst.path("System.ini")).writeBool("Version", "DisplayAgree", false);
    const QByteArray oldLibrary = ReadAll(inst.path("libWystral.so"));
    // An update with a new database and a libWystral.so whose entry point
    // the installed program does not find.
    UpdateServer server;
    server.publish({{"data/Vrx.mdb", MakeDatabase(inst.path("data/Database.ini"), "2.0.00"), {}, {}, false},
                    {"libWystral.so", ReadAll(QStringLiteral(VRX_NO_EXPORT_LIBRARY_FOR_TESTS))}},
                   "2.0.00", "1.0.00");
    UpdateSession session(inst.folder(), server.root(), TestOptions());
    ASSERT_EQ(session.fetchList(), UpdateSession::Outcome::Ok) << session.detail().toStdString();
    session.compare();
    for (int i : session.outOfDate())
        ASSERT_EQ(session.download(i, {}), UpdateSession::Outcome::Ok) << session.detail().toStdString();

    // The install runs in a process of its own, which is killed once every
    // file is in place but before the install has finished.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const UpdateSession::InstallHooks hooks{{}, [&] {
                                                    if (::write(ready[1], "x", 1) != 1)
                                                        ::_exit(4);
                                                    for (;;)
                                                        ::pause();
                                                }};
        session.install(hooks);
        ::_exit(3);  // the install ended before it could be killed
    }
    const bool reached = ByteArrives(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(reached);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(ReadAll(inst.path("libWystral.so")), ReadAll(QStringLiteral(VRX_NO_EXPORT_LIBRARY_FOR_TESTS)));
    ASSERT_TRUE(QFileInfo::exists(inst.path(".vrx-update/install-journal")));

    // The program itself no longer starts: the loader stops it.
    QProcess direct;
    direct.start(inst.path("vrx-main"), {});
    ASSERT_TRUE(direct.waitForFinished(60000));
    EXPECT_NE(direct.exitCode(), 0);
    EXPECT_TRUE(direct.readAllStandardError().contains("ShowHumidityCaclForm"));

    // Started as the user starts it, it starts, on the files as they were,
    // and says that the update was undone.
    RuntimeFolder runtime;
    StartedProgram program(inst.path("vrx"), inst.folder(), runtime.dir.path());
    const QString told = fixed::EnglishMessage("MSG0089");
    EXPECT_TRUE(WaitFor([&] { return program.showed("frmNewVrxMain") && program.boxes().contains(told); }, 60000))
        << program.seen().join(" / ").toStdString() << program.process.readAllStandardError().constData();
    EXPECT_EQ(program.boxes(), QStringList{told});
    EXPECT_EQ(program.process.state(), QProcess::Running);
    EXPECT_EQ(ReadAll(inst.path("libWystral.so")), oldLibrary);
    EXPECT_EQ(LocalDatabaseVersion(inst.folder()), "1.0.00");
    EXPECT_FALSE(QFileInfo::exists(inst.path(".vrx-update")));
}

// A start with nothing to undo says nothing about updates, and hands the
// folder's lock to the program: a second start on the folder ends.
TEST(Launcher, AStartWithNothingToUndoTellsNothingAndTheProgramHoldsTheFolder) {
    vrx::testing::EnsureApplication();
    Installation inst;
    ASSERT_NO_FATAL_FAILURE(AddTheProgram(inst, {}));
    os::IniFile(inst.path("System.ini")).writeBool("Version", "DisplayAgree", false);
    RuntimeFolder runtime;
    StartedProgram program(inst.path("vrx"), inst.folder(), runtime.dir.path());
    ASSERT_TRUE(WaitFor([&] { return program.showed("frmNewVrxMain"); }, 60000))
        << program.process.readAllStandardError().constData();
    EXPECT_TRUE(program.boxes().isEmpty());
    StartedProgram second(inst.path("vrx"), inst.folder(), runtime.dir.path());
    ASSERT_TRUE(second.finished());
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_FALSE(second.showed("frmNewVrxMain"));
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

}  // namespace
}  // namespace vrx::mainprog::testing
