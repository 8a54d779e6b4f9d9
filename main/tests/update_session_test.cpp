// A run of the update without its window, against a server on loopback:
// what a good update installs, and that every kind of failure leaves the
// installation byte for byte as it was.
#include "update/UpdateFiles.h"
#include "update/UpdateSwap.h"
#include "UpdateTestSupport.h"
#include "os/IniFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrx::mainprog::testing {
namespace {

using Outcome = UpdateSession::Outcome;
using Mode = vrx::testing::LocalHttpServer::Mode;

QByteArray Bytes(int size, char seed) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>(seed + i * 13 + i / 251);
    return b;
}

// Every step as the wizard runs them; the first that does not succeed.
Outcome RunAll(UpdateSession& s, const UpdateSession::InstallHooks& hooks = {}, bool all = false) {
    Outcome o = s.fetchList();
    if (o != Outcome::Ok)
        return o;
    s.compare();
    if (all)
        s.markSameOutOfDate();
    for (int i : s.outOfDate())
        if ((o = s.download(i, {})) != Outcome::Ok)
            return o;
    return s.install(hooks);
}

// The list fetched and compared, and every file it offers downloaded.
void DownloadAll(UpdateSession& s) {
    ASSERT_EQ(s.fetchList(), Outcome::Ok) << s.detail().toStdString();
    s.compare();
    for (int i : s.outOfDate())
        ASSERT_EQ(s.download(i, {}), Outcome::Ok) << s.detail().toStdString();
}

class UpdateSessionTest : public ::testing::Test {
protected:
    Installation inst;
    UpdateServer server;
    std::unique_ptr<UpdateSession> session() {
        return std::make_unique<UpdateSession>(inst.folder(), server.root(), TestOptions());
    }
    // A new database, a replaced page and a page in a folder not there yet.
    void PublishDatabaseAndTwoPages() {
        server.publish({{"data/Vrx.mdb", MakeDatabase(inst.path("data/Database.ini"), "3.0.00"), {}, {}, false},
                        {"help/english.html", "<html>new</html>"},
                        {"docs/manual/new.html", "<html>manual</html>"}},
                       "3.0.00", "1.0.00");
    }
    QByteArray newSettings(const QString& iniVersion) const {
        QByteArray text = ReadAll(inst.path("System.ini"));
        text.replace("IniFileVersion=1.0.00", "IniFileVersion=" + iniVersion.toUtf8());
        return text;
    }
};

TEST_F(UpdateSessionTest, InstallsTheNewDatabaseHelpAndSettingsKeepingTheListedKeys) {
    os::IniFile(inst.path("System.ini")).writeString("Version", "LanguageName", "German");
    const QByteArray database = MakeDatabase(inst.path("data/Database.ini"), "2.0.00");
    const QByteArray help = "<html><body>new help</body></html>";
    const QByteArray settings = newSettings("1.1");
    const QByteArray list = server.publish({{"data/Vrx.mdb", database, {}, {}, false},
                                            {"System.ini", settings, {}, {}, false},
                                            {"help/english.html", help, "2024-05-06 07:08", "2024-05-06 07:08"},
                                            {"Help/de.chm", "chm"}},
                                           "2.0.00", "1.1", {"Version;LanguageName"});
    auto s = session();
    ASSERT_EQ(s->fetchList(), Outcome::Ok) << s->detail().toStdString();
    const CompareResult c = s->compare();
    EXPECT_EQ(c.listed, 4);
    EXPECT_EQ(c.examined, 4);
    EXPECT_EQ(c.outOfDate, 4);
    int closed = 0, opened = 0;
    UpdateSession::InstallHooks hooks{[&] { ++closed; }, [&] { ++opened; }};
    for (int i : s->outOfDate())
        ASSERT_EQ(s->download(i, {}), Outcome::Ok) << s->detail().toStdString();
    ASSERT_EQ(s->install(hooks), Outcome::Ok) << s->detail().toStdString();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);

    EXPECT_EQ(ReadAll(inst.path("data/Vrx.mdb")), database);
    EXPECT_EQ(LocalDatabaseVersion(inst.folder()), "2.0.00");
    EXPECT_EQ(ReadAll(inst.path("help/english.html")), help);
    EXPECT_EQ(QFileInfo(inst.path("help/english.html")).lastModified(),
              QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::LocalTime));
    const os::IniFile ini(inst.path("System.ini"));
    EXPECT_EQ(ini.readString("Version", "IniFileVersion", ""), "1.1");
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "German");  // kept
    // A file in a folder the installation does not have yet.
    EXPECT_EQ(ReadAll(inst.path("Help/de.chm")), "chm");
    EXPECT_EQ(server.http.countRequests("GET /upd/Help/de.chm bytes=0-2"), 1);
    EXPECT_EQ(ReadAll(inst.path("TmpVersion.ini")), list);
    EXPECT_FALSE(QFileInfo::exists(inst.path(".vrx-update")));
    EXPECT_FALSE(s->programStored());

    // Afterwards everything is up to date.
    auto again = session();
    ASSERT_EQ(again->fetchList(), Outcome::Ok);
    EXPECT_EQ(again->compare().outOfDate, 0);
}

TEST_F(UpdateSessionTest, KeptKeysSurviveAlsoWhenEverythingIsFetchedAgain) {
    os::IniFile(inst.path("System.ini")).writeString("Version", "LanguageName", "Korean");
    server.publish({{"System.ini", newSettings("1.0.00"), {}, {}, false},
                    {"data/Vrx.mdb", ReadAll(inst.path("data/Vrx.mdb")), {}, {}, false}},
                   "1.0.00", "1.0.00", {"Version;LanguageName", "Nowhere;Missing"});
    auto s = session();
    ASSERT_EQ(s->fetchList(), Outcome::Ok);
    EXPECT_EQ(s->compare().outOfDate, 0);
    ASSERT_EQ(RunAll(*s, {}, true), Outcome::Ok) << s->detail().toStdString();
    const os::IniFile ini(inst.path("System.ini"));
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "Korean");
    EXPECT_FALSE(ini.valueExists("Nowhere", "Missing"));
}

TEST_F(UpdateSessionTest, AFileOf5000BytesComesInRangesOf2048And2048And904Bytes) {
    server.publish({{"help/big.bin", Bytes(5000, 'a')}}, "1.0.00", "1.0.00");
    auto s = session();
    ASSERT_EQ(s->fetchList(), Outcome::Ok);
    std::vector<std::pair<qint64, qint64>> progress;
    ASSERT_EQ(s->download(2, [&](qint64 got, qint64 size) { progress.emplace_back(got, size); }), Outcome::Ok);
    const std::vector<std::pair<qint64, qint64>> expected = {{0, 5000}, {2048, 5000}, {4096, 5000}, {5000, 5000}};
    EXPECT_EQ(progress, expected);
    std::vector<QByteArray> gets;
    for (const QByteArray& r : server.http.requests())
        if (r.contains("big.bin"))
            gets.push_back(r);
    const std::vector<QByteArray> wanted = {"HEAD /upd/help/big.bin ", "GET /upd/help/big.bin bytes=0-2047",
                                            "GET /upd/help/big.bin bytes=2048-4095",
                                            "GET /upd/help/big.bin bytes=4096-4999"};
    EXPECT_EQ(gets, wanted);
}

TEST_F(UpdateSessionTest, EveryFailureLeavesTheInstallationAsItWas) {
    const QByteArray help = "<html>new</html>";
    const struct {
        const char* what;
        bool check;
        std::function<void(UpdateServer&)> serve;
    } cases[] = {
        {"a tampered file", true,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", help}, {"help/other.html", "x"}}, "1.0.00", "1.0.00");
             u.http.setFile("/upd/help/other.html", "y");
         }},
        {"a bad signature", true,
         [&](UpdateServer& u) {
             const QByteArray list = u.publish({{"help/english.html", help}}, "1.0.00", "1.0.00");
             u.serveList(list + "\r\n", SignWithTestKey(list));
         }},
        {"a list signed with another key", true,
         [&](UpdateServer& u) {
             const QByteArray list = u.publish({{"help/english.html", help}}, "1.0.00", "1.0.00");
             QByteArray foreign = SignWithTestKey(list);
             foreign[0] = static_cast<char>(foreign[0] ^ 0x40);
             u.serveList(list, foreign);
         }},
        {"a path with ..", true, [&](UpdateServer& u) { u.publish({{"help/../../evil.txt", "x"}}, "1.0.00", "1.0.00"); }},
        {"an absolute path", true, [&](UpdateServer& u) { u.publish({{"/tmp/evil.txt", "x"}}, "1.0.00", "1.0.00"); }},
        {"the update's own work folder", false,
         [&](UpdateServer& u) { u.publish({{".vrx-update/old/0", "x"}}, "1.0.00", "1.0.00"); }},
        {"the folder's lock", false, [&](UpdateServer& u) { u.publish({{".vrx.lock", "x"}}, "1.0.00", "1.0.00"); }},
        {"a backslash", true, [&](UpdateServer& u) { u.publish({{"help\\evil.txt", "x"}}, "1.0.00", "1.0.00"); }},
        {"a file the list gives no digest for", true,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", help}}, "1.0.00", "1.0.00");
             const QByteArray list =
                 "[FileInfo]\r\nFileCount=1\r\nFileName[1]=help/english.html;2024-05-06 07:08;2024-05-06 07:08\r\n";
             u.serveList(list, SignWithTestKey(list));
         }},
        {"a server ignoring ranges", false,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", Bytes(3000, 'h')}}, "1.0.00", "1.0.00");
             u.http.setMode(Mode::IgnoreRanges, "/upd/help");
         }},
        {"a stalled server", false,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", Bytes(3000, 'h')}}, "1.0.00", "1.0.00");
             u.http.setMode(Mode::Stall, "/upd/help");
         }},
        {"a short body", false,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", Bytes(3000, 'h')}}, "1.0.00", "1.0.00");
             u.http.setMode(Mode::ShortBody, "/upd/help");
         }},
        {"no length", false,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", help}}, "1.0.00", "1.0.00");
             u.http.setMode(Mode::NoLength, "/upd/help");
         }},
        {"another size than listed", true,
         [&](UpdateServer& u) {
             u.publish({{"help/english.html", help}}, "1.0.00", "1.0.00");
             u.http.setFile("/upd/help/english.html", help + "!");
         }},
        {"no list at all", false, [&](UpdateServer&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation fresh;
        UpdateServer u;
        c.serve(u);
        const Snapshot before = TakeSnapshot(fresh.folder());
        {
            UpdateSession s(fresh.folder(), u.root(), TestOptions());
            EXPECT_EQ(RunAll(s), Outcome::Failed);
            // A check failed, not the transfer (or the other way round).
            EXPECT_EQ(s.checkFailed(), c.check) << s.detail().toStdString();
        }
        EXPECT_EQ(TakeSnapshot(fresh.folder()), before);
    }
}

TEST_F(UpdateSessionTest, AReplacementThatFailsPutsBackWhatWasReplaced) {
    PublishDatabaseAndTwoPages();
    const Snapshot before = TakeSnapshot(inst.folder());
    int reopened = 0;
    {
        auto s = session();
        ASSERT_NO_FATAL_FAILURE(DownloadAll(*s));
        // The last replacement finds its file gone.
        UpdateSession::InstallHooks hooks{[&] { QFile::remove(inst.path(".vrx-update/files/3")); },
                                          [&] { ++reopened; }};
        EXPECT_EQ(s->install(hooks), Outcome::Failed);
    }
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(TakeSnapshot(inst.folder()), before);
}

// A crash in the middle of an install (before the first replacement, or
// after the last one but before the install finished) is undone at the
// next start from the journal the install keeps: the installation is
// byte for byte as it was, and the update's work folder is gone.
TEST_F(UpdateSessionTest, AnInstallACrashCutShortIsUndoneAtTheNextStart) {
    PublishDatabaseAndTwoPages();
    const Snapshot before = TakeSnapshot(inst.folder());
    for (const bool afterReplacing : {false, true}) {
        SCOPED_TRACE(afterReplacing ? "after replacing" : "before replacing");
        auto s = session();
        ASSERT_NO_FATAL_FAILURE(DownloadAll(*s));
        const auto crash = [] { ::_exit(7); };
        const UpdateSession::InstallHooks hooks =
            afterReplacing ? UpdateSession::InstallHooks{{}, crash} : UpdateSession::InstallHooks{crash, {}};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            s->install(hooks);  // never returns: the crash comes first
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
        if (afterReplacing) {
            EXPECT_EQ(ReadAll(inst.path("help/english.html")), "<html>new</html>");
            EXPECT_EQ(LocalDatabaseVersion(inst.folder()), "3.0.00");
        }
        // The next start, while this session (the crashed run) never ends.
        ASSERT_TRUE(QFileInfo::exists(inst.path(".vrx-update/install-journal")));
        EXPECT_TRUE(UndoInterruptedInstall(inst.folder()));
        EXPECT_EQ(TakeSnapshot(inst.folder()), before);
        EXPECT_EQ(LocalDatabaseVersion(inst.folder()), "1.0.00");
        EXPECT_FALSE(UndoInterruptedInstall(inst.folder()));  // nothing left to undo
    }
}

TEST_F(UpdateSessionTest, APathThroughALinkOutOfTheFolderIsRefused) {
    QTemporaryDir outside;
    WriteAll(outside.filePath("english.html"), "outside");
    QDir(inst.folder()).rename("help", "help-old");
    QFile::link(outside.path(), inst.path("help"));
    server.publish({{"help/english.html", "<html>new</html>"}}, "1.0.00", "1.0.00");
    const Snapshot before = TakeSnapshot(inst.folder());
    {
        auto s = session();
        EXPECT_EQ(RunAll(*s), Outcome::Failed);
    }
    EXPECT_EQ(ReadAll(outside.filePath("english.html")), "outside");
    EXPECT_EQ(TakeSnapshot(inst.folder()), before);
}

// The program files go in with the libraries they bind, in the one step
// that a crash cannot leave half done: the program that starts next finds
// libraries it can bind. The running program keeps its own copy.
TEST_F(UpdateSessionTest, TheProgramFilesAreInstalledWithTheLibrariesTheyBind) {
    WriteAll(inst.path("vrx"), "old launcher");
    WriteAll(inst.path("vrx-main"), "old program");
    SetFileMode(inst.path("vrx"), 0755);
    SetFileMode(inst.path("vrx-main"), 0700);
    server.publish({{"vrx-main", "new program"}, {"libWystral.so", "new library"}}, "1.0.00", "1.0.00");
    auto s = session();
    ASSERT_EQ(RunAll(*s), Outcome::Ok) << s->detail().toStdString();
    EXPECT_TRUE(s->programStored());
    EXPECT_EQ(ReadAll(inst.path("vrx-main")), "new program");
    EXPECT_EQ(FileMode(inst.path("vrx-main")), 0700u);
    EXPECT_EQ(ReadAll(inst.path("libWystral.so")), "new library");
    EXPECT_EQ(FileMode(inst.path("libWystral.so")), 0755u);
    EXPECT_EQ(ReadAll(inst.path("vrx")), "old launcher");
    EXPECT_FALSE(QFileInfo::exists(inst.path("vrx.bak")));

    // A waiting program that an update of an earlier version left is
    // removed at start.
    WriteAll(inst.path("vrx.bak"), "left over");
    DeleteUpdateLeftovers();
    EXPECT_FALSE(QFileInfo::exists(inst.path("vrx.bak")));
}

// A validly signed list holding entries older than the installed files:
// an older entry is never downloaded nor installed, also when everything
// is asked for again; newer ones are, and reinstalling takes only what the
// installation has in the listed version.
TEST_F(UpdateSessionTest, AnEntryOlderThanTheInstalledFileIsNeverInstalled) {
    os::IniFile(inst.path("System.ini")).writeString("Version", "LanguageName", "German");
    const QByteArray sameDatabase = ReadAll(inst.path("data/Vrx.mdb"));
    const QByteArray newHelp = "<html>new</html>";
    // The installed help page is of 2023-01-02 03:04, its database 1.0.00
    // and its settings file 1.0.00.
    server.publish({{"data/Vrx.mdb", sameDatabase, {}, {}, false},
                    {"System.ini", newSettings("0.9.00"), {}, {}, false},
                    {"help/english.html", "<html>old</html>", "2023-01-02 03:03", "2023-01-02 03:03"},
                    {"help/german.html", newHelp, "2030-05-06 07:08", "2030-05-06 07:08"}},
                   "1.0.00", "0.9.00");
    WriteAll(inst.path("help/german.html"), "<html>german</html>");
    SetFileTimes(inst.path("help/german.html"), QDateTime(QDate(2023, 1, 2), QTime(3, 4), Qt::LocalTime));
    const QByteArray help = ReadAll(inst.path("help/english.html"));
    auto s = session();
    ASSERT_EQ(s->fetchList(), Outcome::Ok) << s->detail().toStdString();
    const CompareResult c = s->compare();
    EXPECT_EQ(c.listed, 4);
    EXPECT_EQ(c.outOfDate, 1);
    EXPECT_EQ(c.newer, 1);
    EXPECT_EQ(c.older, 2);
    EXPECT_EQ(s->outOfDate(), std::vector<int>{3});
    s->markSameOutOfDate();
    EXPECT_EQ(s->outOfDate(), (std::vector<int>{0, 3}));
    // Asked for directly, an older entry is refused as a check.
    EXPECT_EQ(s->download(1, {}), Outcome::Failed);
    EXPECT_TRUE(s->checkFailed());
    for (int i : s->outOfDate())
        ASSERT_EQ(s->download(i, {}), Outcome::Ok) << s->detail().toStdString();
    ASSERT_EQ(s->install({}), Outcome::Ok) << s->detail().toStdString();

    EXPECT_EQ(ReadAll(inst.path("help/german.html")), newHelp);
    EXPECT_EQ(ReadAll(inst.path("help/english.html")), help);
    EXPECT_EQ(ReadAll(inst.path("data/Vrx.mdb")), sameDatabase);
    const os::IniFile ini(inst.path("System.ini"));
    EXPECT_EQ(ini.readString("Version", "IniFileVersion", ""), "1.0.00");
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "German");
}

// The folder's lock is held while the files change: no program can start
// on the folder and undo the install under it; while one runs there (from
// another folder's wizard), nothing is installed.
TEST_F(UpdateSessionTest, NothingIsInstalledIntoAFolderAnotherProgramHolds) {
    PublishDatabaseAndTwoPages();
    const int other = ::open(QFile::encodeName(inst.path(".vrx.lock")).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const Snapshot before = TakeSnapshot(inst.folder());
    {
        auto s = session();
        ASSERT_NO_FATAL_FAILURE(DownloadAll(*s));
        EXPECT_EQ(s->install({}), Outcome::Failed);
    }
    EXPECT_EQ(TakeSnapshot(inst.folder()), before);
    ::close(other);
    auto s = session();
    EXPECT_EQ(RunAll(*s), Outcome::Ok) << s->detail().toStdString();
}

}  // namespace
}  // namespace vrx::mainprog::testing
