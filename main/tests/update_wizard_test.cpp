// The update wizard as a user goes through it, against a server (and a
// proxy with Basic authentication) on loopback: what a good update does,
// that failures and Cancel change nothing, that the window does not close
// under a transfer, and the proxy dialog on the way.
#include "MainTestSupport.h"
#include "settings/ProxyDialog.h"
#include "update/UpdateWizard.h"
#include "locale/ProgramFolder.h"
#include "UpdateTestSupport.h"
#include "testkit/LocalTlsServer.h"
#include "os/IniFile.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vrx::mainprog::testing {
namespace {

using Mode = vrx::testing::LocalHttpServer::Mode;

// A port on which nobody listens.
quint16 DeadPort() {
    vrx::testing::LocalHttpServer probe;
    return probe.port();
}

class UpdateWizardTest : public UpdateWindowTest {
protected:
    UpdateServer server;

    void SetUp() override {
        UpdateWindowTest::SetUp();
        setUrl(server.root());
    }
    void setUrl(const QString& url) { os::IniFile(inst->path("System.ini")).writeString("HTTPURL", "Url", url); }
    std::unique_ptr<TFrmUpdate> wizard() {
        auto w = std::make_unique<TFrmUpdate>();
        w->options() = TestOptions();
        return w;
    }
    // Welcome, folder, ready, and the update runs.
    static void install(TFrmUpdate& w) {
        w.btnNextClick();
        w.btnNextClick();
        w.btnNextClick();
    }
    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (const ui::MessageRequest& m : fake.messages())
            texts.push_back(m.text);
        return texts;
    }
    QString msg(const char* id) const { return GetMsgText(QString::fromLatin1(id)); }
    QString databaseVersion() {
        dm->ADOQTemp.close();
        dm->ADOQTemp.setSql("Select * From DBVersion");
        dm->ADOQTemp.open();
        const QString v = dm->ADOQTemp.eof() ? QString() : dm->ADOQTemp.field("VersionID").asString();
        dm->ADOQTemp.close();
        return v;
    }
    void publishDatabaseAndHelp(const QByteArray& help = "<html><body>new help</body></html>") {
        server.publish({{"data/Vrx.mdb", MakeDatabase(inst->path("data/Database.ini"), "2.0.00"), {}, {}, false},
                        // Written a minute before its stamp: offered again at every run.
                        {"help/english.html", help, "2030-05-06 07:09", "2030-05-06 07:08"}},
                       "2.0.00", "1.0.00");
    }
};

TEST_F(UpdateWizardTest, ANewDatabaseAndHelpFileAreInstalledLoggedAndTheProgramReadsTheNewDatabase) {
    publishDatabaseAndHelp();
    EXPECT_EQ(databaseVersion(), "1.0.00");
    auto w = wizard();
    EXPECT_EQ(w->nbMain->activePage(), "Welcome");
    install(*w);
    EXPECT_EQ(w->step(), 6) << w->failureDetail().toStdString();
    EXPECT_EQ(w->nbMain->activePage(), "Finish");
    EXPECT_TRUE(messages().empty());

    // The program's own connection reads the new database.
    EXPECT_TRUE(dm->ADOC.connected());
    EXPECT_EQ(databaseVersion(), "2.0.00");
    EXPECT_EQ(ReadAll(inst->path("help/english.html")), "<html><body>new help</body></html>");
    // The finish log: one row per file, name, file time and stamp.
    ASSERT_EQ(w->sgFinishLog->rowCount(), 3);
    EXPECT_EQ(w->sgFinishLog->cells(1, 1), "Vrx.mdb");
    EXPECT_EQ(w->sgFinishLog->cells(1, 2), "english.html");
    EXPECT_EQ(w->sgFinishLog->cells(2, 2), "2030-05-06 07:08");
    EXPECT_EQ(w->sgFinishLog->cells(4, 2), "2030-05-06 07:09");
    EXPECT_EQ(w->sgFinishLog->cells(0, 1), "");
    EXPECT_EQ(w->labFinishCount->caption(), msg("MSG0072") + "    2");
    EXPECT_EQ(w->sgCopyLog->rowCount(), 3);
    EXPECT_FALSE(w->programFileDownloaded());
    EXPECT_FALSE(QFileInfo::exists(inst->path(".vrx-update")));
    // Finish closes the wizard.
    EXPECT_EQ(w->btnNext->caption(), "Finish");
    EXPECT_FALSE(w->btnCancel->enabled());
    w->btnNextClick();
    EXPECT_EQ(w->modalResult(), ui::mrOk);
}

TEST_F(UpdateWizardTest, ATamperedFileEndsOnTheCancelPageWithNothingReplaced) {
    publishDatabaseAndHelp();
    server.http.setFile("/upd/help/english.html", "<html><body>NEW HELP</body></html>");
    const Snapshot before = TakeSnapshot(inst->folder());
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0081")});
    EXPECT_TRUE(w->memCancel->text().startsWith(w->findChild<ui::TLabel*>("labText860000022")->caption()));
    EXPECT_EQ(databaseVersion(), "1.0.00");
    EXPECT_EQ(TakeSnapshot(inst->folder()), before);
}

TEST_F(UpdateWizardTest, CancelDuringATransferStopsAtOnceAndLeavesTheInstallationByteIdentical) {
    server.publish({{"help/english.html", QByteArray(40 * 1024, 'x')}}, "1.0.00", "1.0.00");
    server.http.setDelayMs(10);
    const Snapshot before = TakeSnapshot(inst->folder());
    auto w = wizard();
    // After two chunks the server stops answering; Cancel comes while the
    // third one is under way.
    int chunksAtCancel = -1;
    QElapsedTimer sinceCancel;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (chunksAtCancel >= 0 || server.http.countRequests("GET /upd/help/english.html") < 2)
            return;
        server.http.setDelayMs(5000);
        chunksAtCancel = 0;
        QTimer::singleShot(100, w.get(), [&] {
            EXPECT_TRUE(w->running());
            chunksAtCancel = server.http.countRequests("GET /upd/help/english.html");
            sinceCancel.start();
            w->btnCancelClick();  // answered Yes
        });
    });
    poll.start();
    install(*w);
    EXPECT_LT(sinceCancel.elapsed(), 1000);  // not after the hanging chunk
    EXPECT_EQ(w->step(), 7);
    EXPECT_FALSE(w->running());
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0061")});
    EXPECT_EQ(w->memCancel->lines(), (QStringList{"", w->findChild<ui::TLabel*>("labText860000025")->caption()}));
    EXPECT_GE(chunksAtCancel, 2);
    EXPECT_EQ(server.http.countRequests("GET /upd/help/english.html"), chunksAtCancel);
    EXPECT_EQ(TakeSnapshot(inst->folder()), before);
}

TEST_F(UpdateWizardTest, TheWindowDoesNotCloseUnderARunningTransfer) {
    server.publish({{"help/english.html", QByteArray(16 * 1024, 'y')}}, "1.0.00", "1.0.00");
    server.http.setDelayMs(20);
    auto w = wizard();
    w->show();
    fake.messageAnswers = {ui::mrNo, ui::mrNo};  // "Cancel the update?" No, twice
    bool visibleAfterClose = false;
    QTimer::singleShot(120, w.get(), [&] {
        w->close();
        w->reject();  // Escape
        visibleAfterClose = w->isVisible();
    });
    install(*w);
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(messages(), (std::vector<QString>{msg("MSG0061"), msg("MSG0061")}));
    EXPECT_EQ(w->step(), 6);
    EXPECT_EQ(ReadAll(inst->path("help/english.html")), QByteArray(16 * 1024, 'y'));
}

TEST_F(UpdateWizardTest, AnUnreachableServerOpensTheProxyDialogAndTheProxyWithLoginIsUsed) {
    vrx::testing::LocalProxy proxy("vrxuser", "Pr0xy-Secret!");
    const quint16 dead = DeadPort();
    proxy.redirect(dead, server.http.port());
    setUrl(QStringLiteral("http://127.0.0.1:%1/upd/").arg(dead));
    publishDatabaseAndHelp();
    int shown = 0;
    fake.onModal = [&](ui::TForm& form) {
        ++shown;
        auto& d = dynamic_cast<TFrmSetProxy&>(form);
        d.show();
        d.cboxUseProxy->click();
        d.edtProxyAddress->setText("127.0.0.1");
        d.edtProxyPort->setText(QString::number(proxy.port()));
        d.cboxProxyLogin->click();
        d.edtUseName->setText("vrxuser");
        d.edtUsePassword->setText("Pr0xy-Secret!");
        d.btnOk->click();
        return ui::mrOk;
    };
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 6) << w->failureDetail().toStdString();
    EXPECT_EQ(shown, 1);
    EXPECT_GT(proxy.tunnels(), 0);
    EXPECT_EQ(databaseVersion(), "2.0.00");
    // The password is in System.ini only in its protected form.
    const QByteArray ini = ReadAll(inst->path("System.ini"));
    EXPECT_FALSE(ini.contains("Pr0xy-Secret!"));
    EXPECT_TRUE(ini.contains("UserPassword=vrxsec1:"));
    const HttpUrlSettings stored = ReadHttpUrl(inst->path("System.ini"));
    EXPECT_TRUE(stored.info.UseProxy);
    EXPECT_TRUE(stored.info.UseLogin);
    EXPECT_EQ(stored.info.ProxyPort, QString::number(proxy.port()));
    EXPECT_EQ(stored.info.Password, "Pr0xy-Secret!");

    // The next run takes the stored proxy without asking.
    publishDatabaseAndHelp("<html>newer</html>");
    auto again = wizard();
    install(*again);
    EXPECT_EQ(again->step(), 6) << again->failureDetail().toStdString() << messages().back().toStdString();
    EXPECT_EQ(shown, 1);
}

TEST_F(UpdateWizardTest, CancelInTheProxyDialogEndsOnTheCancelPage) {
    setUrl(QStringLiteral("http://127.0.0.1:%1/upd/").arg(DeadPort()));
    const Snapshot before = TakeSnapshot(inst->folder());
    fake.onModal = [](ui::TForm& form) {
        auto& d = dynamic_cast<TFrmSetProxy&>(form);
        d.show();
        d.btnCancel->click();
        return ui::mrCancel;
    };
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(w->memCancel->lines().size(), 2);
    EXPECT_EQ(TakeSnapshot(inst->folder()), before);
}

// An update server whose certificate is not trusted: the wizard says so
// and ends on the cancel page; the proxy dialog is not opened (no proxy
// makes the certificate trusted), and nothing changes.
TEST_F(UpdateWizardTest, AnUntrustedServerCertificateIsToldWithoutAskingForAProxy) {
    vrx::testing::LocalTlsServer tls;
    setUrl(tls.url("/upd/"));
    const Snapshot before = TakeSnapshot(inst->folder());
    int proxyAsked = 0;
    fake.onModal = [&](ui::TForm&) {
        ++proxyAsked;
        return ui::mrCancel;
    };
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(proxyAsked, 0);
    EXPECT_GE(tls.handshakes(), 1);
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0090")});
    EXPECT_EQ(msg("MSG0090"),
              "The certificate of the update server is not trusted, so no connection was made. Nothing was changed.");
    EXPECT_EQ(TakeSnapshot(inst->folder()), before);
}

TEST_F(UpdateWizardTest, StepsButtonsAndTheChecksBeforeTheDownload) {
    auto w = wizard();
    const auto buttons = [&] {
        return std::tuple(w->btnBack->enabled(), w->btnNext->enabled(), w->btnCancel->enabled());
    };
    EXPECT_EQ(w->step(), 1);
    EXPECT_EQ(buttons(), std::tuple(false, true, true));
    EXPECT_EQ(w->btnNext->caption(), "Next >");
    w->btnNextClick();
    EXPECT_EQ(w->step(), 3);
    EXPECT_EQ(w->nbMain->activePage(), "SelectPath");
    EXPECT_EQ(buttons(), std::tuple(true, true, true));
    EXPECT_EQ(w->edtInstallFolder->getText(), inst->folder());
    w->edtInstallFolder->setText("");
    EXPECT_FALSE(w->btnNext->enabled());
    fake.folderAnswers = {inst->path("help")};
    w->btnChangeFolderClick();
    EXPECT_EQ(w->edtInstallFolder->getText(), inst->path("help"));
    EXPECT_TRUE(w->btnNext->enabled());
    w->btnBackClick();
    EXPECT_EQ(w->step(), 1);

    // The checks when leaving the folder page, in their order.
    w->btnNextClick();
    w->edtInstallFolder->setText(inst->path("no such folder"));
    w->btnNextClick();
    setUrl("");
    auto noUrl = wizard();
    noUrl->btnNextClick();
    noUrl->btnNextClick();
    EXPECT_EQ(w->step(), 3);
    EXPECT_EQ(noUrl->step(), 3);
    EXPECT_EQ(messages(), (std::vector<QString>{msg("MSG0064"), msg("MSG0063")}));

    w->edtInstallFolder->setText(inst->folder());
    w->btnNextClick();
    EXPECT_EQ(w->step(), 4);
    EXPECT_EQ(w->btnNext->caption(), "Install");
    EXPECT_EQ(buttons(), std::tuple(true, true, true));
    w->btnBackClick();
    EXPECT_EQ(w->step(), 3);

    // Cancel asks; No stays, Yes goes to the cancel page.
    fake.messageAnswers = {ui::mrNo, ui::mrYes};
    w->btnCancelClick();
    EXPECT_EQ(w->step(), 3);
    w->btnCancelClick();
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(buttons(), std::tuple(false, true, false));
    EXPECT_EQ(w->btnNext->caption(), "Finish");
}

TEST_F(UpdateWizardTest, EverythingUpToDateAndAListWithAHole) {
    server.publish({{"data/Vrx.mdb", ReadAll(inst->path("data/Vrx.mdb")), {}, {}, false},
                    {"System.ini", ReadAll(inst->path("System.ini")), {}, {}, false}},
                   "1.0.00", "1.0.00");
    fake.messageAnswers = {ui::mrNo};
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0066")});

    fake.messageAnswers = {ui::mrYes};
    auto yes = wizard();
    install(*yes);
    EXPECT_EQ(yes->step(), 6);
    EXPECT_EQ(yes->sgFinishLog->cells(1, 1), "Vrx.mdb");

    // FileCount names more files than the list has: back to the folder page.
    const QByteArray list = "[FileVersion]\r\nDataBaseVersion=1.0.00\r\nIniFileVersion=1.0.00\r\n"
                            "[FileInfo]\r\nFileCount=1\r\n";
    server.serveList(list, SignWithTestKey(list));
    auto hole = wizard();
    install(*hole);
    EXPECT_EQ(hole->step(), 3);
    EXPECT_EQ(messages().back(), msg("MSG0071"));
}

TEST_F(UpdateWizardTest, AfterANewProgramTheMainMenuAsksToRestart) {
    WriteAll(inst->path("vrx-main"), "old program");
    server.publish({{"vrx-main", "new program"}}, "1.0.00", "1.0.00");
    TfrmNewVrxMain menu;
    fake.onModal = [&](ui::TForm& form) {
        auto& w = dynamic_cast<TFrmUpdate&>(form);
        w.options() = TestOptions();
        install(w);
        return ui::mrOk;
    };
    fake.messageAnswers = {ui::mrNo};  // "Restart now?"
    menu.skbUpdateClick(menu.skbUpdate);
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0075")});
    EXPECT_FALSE(menu.restartFlag());
    EXPECT_FALSE(State().restartAfterUpdate);
    EXPECT_TRUE(State().programFileDownloaded);
    EXPECT_EQ(ReadAll(inst->path("vrx-main")), "new program");
    // No restart when the menu goes.
    State().programFileDownloaded = false;
}

// A validly signed list older than the installation (one of an earlier
// release, served again): told as such, and nothing of it is installed,
// whatever the user would answer; not even a file the installation lacks.
TEST_F(UpdateWizardTest, AnOlderListIsToldAndInstallsNothing) {
    QByteArray olderSettings = ReadAll(inst->path("System.ini"));
    olderSettings.replace("IniFileVersion=1.0.00", "IniFileVersion=0.9.00");
    const QByteArray olderDatabase = MakeDatabase(inst->path("data/Database.ini"), "0.9.00");
    const struct {
        const char* what;
        std::vector<Offered> files;
    } cases[] = {
        {"everything older",
         {{"data/Vrx.mdb", olderDatabase, {}, {}, false},
          {"System.ini", olderSettings, {}, {}, false},
          {"help/english.html", "<html>old help</html>", "2022-05-06 07:08", "2022-05-06 07:08"}}},
        {"older, and a file the installation lacks",
         {{"data/Vrx.mdb", olderDatabase, {}, {}, false},
          {"System.ini", ReadAll(inst->path("System.ini")), {}, {}, false},
          {"help/german.html", "<html>alte Hilfe</html>", "2022-05-06 07:08", "2022-05-06 07:08"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.publish(c.files, "0.9.00", c.files[1].body == olderSettings ? "0.9.00" : "1.0.00");
        fake.messageAnswers = {ui::mrYes, ui::mrYes};
        const size_t shown = messages().size();
        const Snapshot before = TakeSnapshot(inst->folder());
        auto w = wizard();
        install(*w);
        EXPECT_EQ(w->step(), 7);
        const std::vector<QString> all = messages();
        EXPECT_EQ(std::vector<QString>(all.begin() + static_cast<long>(shown), all.end()),
                  std::vector<QString>{msg("MSG0086")});
        EXPECT_EQ(databaseVersion(), "1.0.00");
        EXPECT_EQ(TakeSnapshot(inst->folder()), before);
    }
}

// An installed "System.ini" whose version cannot be read (empty, no key,
// no version) gives no reason to take the listed one; and a list with any
// entry older than the installation is an older list, even with entries
// that are newer: told as such, and nothing of it is installed.
TEST_F(UpdateWizardTest, AnyOlderEntryMakesAnOlderListWhateverTheInstalledSettingsVersion) {
    QByteArray olderSettings = ReadAll(inst->path("System.ini"));
    olderSettings.replace("IniFileVersion=1.0.00", "IniFileVersion=0.9.00");
    const QByteArray olderDatabase = MakeDatabase(inst->path("data/Database.ini"), "0.9.00");
    const QByteArray newerDatabase = MakeDatabase(inst->path("data/Database.ini"), "2.0.00");
    const Offered olderHelp{"help/english.html", "<html>old help</html>", "2022-05-06 07:08", "2022-05-06 07:08"};
    const struct {
        const char* what;
        std::vector<Offered> files;
        QString dbVersion, iniVersion;
    } lists[] = {
        {"a replayed older list",
         {{"data/Vrx.mdb", olderDatabase, {}, {}, false}, {"System.ini", olderSettings, {}, {}, false}, olderHelp},
         "0.9.00", "0.9.00"},
        {"a newer database with an older page", {{"data/Vrx.mdb", newerDatabase, {}, {}, false}, olderHelp},
         "2.0.00", "1.0.00"},
    };
    const struct {
        const char* what;
        QByteArray from, to;
    } installed[] = {
        {"an empty version", "IniFileVersion=1.0.00", "IniFileVersion="},
        {"no version key", "IniFileVersion=1.0.00\n", ""},
        {"a text that is no version", "IniFileVersion=1.0.00", "IniFileVersion=unknown"},
        {"a readable version", "IniFileVersion=1.0.00", "IniFileVersion=1.0.00"},
    };
    const QByteArray shipped = ReadAll(inst->path("System.ini"));
    ASSERT_TRUE(shipped.contains("IniFileVersion=1.0.00\n"));
    for (const auto& s : installed) {
        for (const auto& l : lists) {
            SCOPED_TRACE(std::string(s.what) + ", " + l.what);
            QByteArray settings = shipped;
            settings.replace(s.from, s.to);
            settings.replace("UseArea=1", "UseArea=3");  // the user's own setting
            WriteAll(inst->path("System.ini"), settings);
            server.publish(l.files, l.dbVersion, l.iniVersion);
            fake.messageAnswers = {ui::mrYes, ui::mrYes};
            const size_t shown = messages().size();
            const Snapshot before = TakeSnapshot(inst->folder());
            auto w = wizard();
            install(*w);
            EXPECT_EQ(w->step(), 7);
            const std::vector<QString> all = messages();
            EXPECT_EQ(std::vector<QString>(all.begin() + static_cast<long>(shown), all.end()),
                      std::vector<QString>{msg("MSG0086")});
            EXPECT_EQ(databaseVersion(), "1.0.00");
            EXPECT_EQ(TakeSnapshot(inst->folder()), before);
        }
    }
}

// A newer list that carries "System.ini" installs what is newer, but not
// the settings file whose installed version cannot be read: the user's
// settings stay as they are.
TEST_F(UpdateWizardTest, ASettingsFileWhoseVersionCannotBeReadIsNotReplaced) {
    QByteArray settings = ReadAll(inst->path("System.ini"));
    settings.replace("IniFileVersion=1.0.00", "IniFileVersion=");
    settings.replace("UseArea=1", "UseArea=3");
    WriteAll(inst->path("System.ini"), settings);
    QByteArray newerSettings = ReadAll(QStringLiteral(VRX_SHIPPED_SYSTEM_INI_FOR_TESTS));
    newerSettings.replace("IniFileVersion=1.0.00", "IniFileVersion=1.1.00");
    server.publish({{"System.ini", newerSettings, {}, {}, false},
                    {"help/english.html", "<html><body>new help</body></html>"}},
                   "1.0.00", "1.1.00");
    auto w = wizard();
    install(*w);
    EXPECT_EQ(w->step(), 6) << w->failureDetail().toStdString();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ReadAll(inst->path("help/english.html")), "<html><body>new help</body></html>");
    EXPECT_EQ(ReadAll(inst->path("System.ini")), settings);
    ASSERT_EQ(w->sgFinishLog->rowCount(), 2);
    EXPECT_EQ(w->sgFinishLog->cells(1, 1), "english.html");
}

// "Install again" offers only what the list carries a file of: a list of
// one help page, served twice, installs that page again, and never the
// database or "System.ini" it has no file for.
TEST_F(UpdateWizardTest, InstallingAgainTakesOnlyTheFilesTheListCarries) {
    server.publish({{"help/english.html", "<html><body>new help</body></html>"}}, "1.0.00", "1.0.00");
    auto first = wizard();
    install(*first);
    ASSERT_EQ(first->step(), 6) << first->failureDetail().toStdString();
    const QByteArray database = ReadAll(inst->path("data/Vrx.mdb"));
    const QByteArray settings = ReadAll(inst->path("System.ini"));

    fake.messageAnswers = {ui::mrYes};  // "All files are up to date. Install them again?"
    auto again = wizard();
    install(*again);
    EXPECT_EQ(again->step(), 6) << again->failureDetail().toStdString();
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0066")});
    ASSERT_EQ(again->sgFinishLog->rowCount(), 2);
    EXPECT_EQ(again->sgFinishLog->cells(1, 1), "english.html");
    EXPECT_EQ(again->labFinishCount->caption(), msg("MSG0072") + "    1");
    EXPECT_EQ(server.http.countRequests("HEAD /upd/data/Vrx.mdb"), 0);
    EXPECT_EQ(server.http.countRequests("HEAD /upd/System.ini"), 0);
    EXPECT_EQ(ReadAll(inst->path("help/english.html")), "<html><body>new help</body></html>");
    EXPECT_EQ(ReadAll(inst->path("data/Vrx.mdb")), database);
    EXPECT_EQ(ReadAll(inst->path("System.ini")), settings);
}

// An address that is not https is refused by the client before any
// transfer: the wizard says what the address must be and ends on the
// cancel page, without asking for a proxy (none would help).
TEST_F(UpdateWizardTest, AnAddressThatIsNotHttpsIsToldWithoutAskingForAProxy) {
    publishDatabaseAndHelp();
    const Snapshot before = TakeSnapshot(inst->folder());
    // OK once (which would only ask again), then Cancel.
    int proxyAsked = 0;
    fake.onModal = [&](ui::TForm& form) {
        auto& d = dynamic_cast<TFrmSetProxy&>(form);
        d.show();
        (++proxyAsked == 1 ? d.btnOk : d.btnCancel)->click();
        return proxyAsked == 1 ? ui::mrOk : ui::mrCancel;
    };
    auto w = wizard();
    w->options().http.allowPlainHttpOnLoopback = false;  // as the program runs
    ASSERT_TRUE(server.root().startsWith("http://"));
    install(*w);
    EXPECT_EQ(w->step(), 7);
    EXPECT_EQ(proxyAsked, 0);
    EXPECT_EQ(messages(), std::vector<QString>{msg("MSG0091")});
    EXPECT_EQ(msg("MSG0091"), "The address of the update server must begin with https:// followed by the name of "
                              "the server. No update can be fetched.");
    EXPECT_TRUE(server.http.requests().empty());
    EXPECT_EQ(databaseVersion(), "1.0.00");
    EXPECT_EQ(TakeSnapshot(inst->folder()), before);
}

}  // namespace
}  // namespace vrx::mainprog::testing

namespace vrx::mainprog::testing {
namespace {

// Run by hand to look at the pages of the wizard and the proxy dialog in
// English, Japanese and German:
//   VRX_SHOT_DIR=/tmp/update xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/main_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*ScreenshotsOfTheUpdateWindows*'
// (one command line).
TEST_F(UpdateWizardTest, DISABLED_ScreenshotsOfTheUpdateWindows) {
    const QString out = qEnvironmentVariable("VRX_SHOT_DIR", "/tmp/update");
    QDir().mkpath(out);
    QFile::copy(QFileInfo(QStringLiteral(VRX_SHIPPED_SYSTEM_INI_FOR_TESTS)).absolutePath() + "/font.ini",
                inst->path("font.ini"));
    for (const char* language : {"English", "Japanese", "German"}) {
        frame::WriteLanguageName(language, false);
        frame::ReadLanguageSetting(false);
        State().dialogButtons = GetMsgText("R_MSG0021");
        const QString prefix = out + '/' + language + '-';
        publishDatabaseAndHelp();
        server.http.setDelayMs(15);
        auto w = wizard();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->grab().save(prefix + "1-welcome.png");
        w->btnNextClick();
        w->grab().save(prefix + "3-folder.png");
        w->btnNextClick();
        w->grab().save(prefix + "4-ready.png");
        QTimer::singleShot(1500, w.get(), [&] {
            w->btnDetails->click();
            w->grab().save(prefix + "5-copy.png");
        });
        w->btnNextClick();
        w->grab().save(prefix + "6-finish.png");
        auto c = wizard();
        c->show();
        fake.messageAnswers = {ui::mrYes};
        c->btnCancelClick();
        c->grab().save(prefix + "7-cancel.png");
        TFrmSetProxy proxy;
        TUrlInfo info;
        info.UseProxy = true;
        info.ProxyAddress = "proxy.example.com";
        info.ProxyPort = "8080";
        info.UseLogin = true;
        info.UserName = "ann";
        info.Password = "secret";
        proxy.setUrlInfo(info);
        proxy.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&proxy));
        proxy.grab().save(prefix + "proxy.png");
        // Back to the first database for the next language.
        QFile::remove(inst->path("data/Vrx.mdb"));
        dm->ADOC.close();
        QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx.mdb"), inst->path("data/Vrx.mdb"));
        ASSERT_TRUE(frame::ReopenConnection(dm->ADOC, GetConnectionString(inst->folder(), "Vrx.mdb")));
    }
}

}  // namespace
}  // namespace vrx::mainprog::testing
