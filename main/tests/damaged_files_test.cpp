// The program with files an unlucky user may have: a settings file read
// once however many settings are read, one far too large, and a program
// database that is empty, cut short, overwritten or without its tables.
// The program says so once, in plain words, and stays usable.
#include "locale/FixedTexts.h"
#include "menu/LaunchTable.h"
#include "base/MainFixedTexts.h"
#include "MainTestSupport.h"
#include "db/Database.h"
#include "os/IniFile.h"
#include "testhost/CalcHost.h"

namespace vrx::mainprog::testing {
namespace {

class DamagedFilesTest : public MainWindowTest {
protected:
    // The data folder of the test's own, with the key file of the build.
    void ownDataFolder() {
        QFile::remove(path("data"));
        QDir().mkpath(path("data"));
        ASSERT_TRUE(QFile::copy(AppDir() + "/data/Database.ini", path("data/Database.ini")));
    }
    // Each case of a table a run of its own, with the data folder of its own.
    void freshRunWithOwnDataFolder() {
        TearDown();
        SetUp();
        fake.shown.clear();
        ownDataFolder();
    }
    qint64 settingsLoads() const { return os::IniFile::CountsOf(path("System.ini")).loads; }
    // Clicks the air-consumption button (its notice answered by the fake)
    // and closes the calculator's window as soon as it shows. Whether it showed.
    bool visitAirConsumption() {
        bool seen = false;
        QPointer<QTimer> watcher = vrx::testing::WhenWindowShows(
            [&](QWidget* t) { return t != w.get() && vrx::testing::FindByName(t, "skbMax"); },
            [&](QWidget* calc) {
                seen = true;
                calc->close();
            },
            [] {}, 3000);
        w->SkinButton1Click(find<frame::TSkinButton>("skbtn107"));
        delete watcher.data();
        return seen;
    }
};

TEST_F(DamagedFilesTest, TheSettingsAreParsedOnceForTheMainWindowAndNotAgainForACalculator) {
    const qint64 before = settingsLoads();
    showMain();
    // Each of the program's own writes is known without parsing again.
    EXPECT_LE(settingsLoads() - before, 1);
    vrx::testing::Answerer answerer;
    const qint64 beforeCalculator = settingsLoads();
    ASSERT_TRUE(visitAirConsumption());
    // The calculator's window and the main window after it share the one
    // reader, which knows the program's own writes (the calculator's
    // window geometry among them) without parsing again.
    EXPECT_LE(settingsLoads() - beforeCalculator, 1);
}

TEST_F(DamagedFilesTest, ASettingsFileFarTooLargeIsToldOnceNeverWrittenAndTheProgramGoesOn) {
    QByteArray big = "[Version]\r\nLanguageName=German\r\nDisplayAgree=0\r\n";
    while (big.size() <= 10 * 1024 * 1024)
        big += "; " + QByteArray(1000, 'x') + "\r\n";
    {
        QFile f(path("System.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(big);
    }
    showMain();
    const auto messages = fake.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, frame::fixed::SettingsFileRefusedText());
    EXPECT_EQ(messages[0].caption, frame::fixed::SettingsFileRefusedTitle());
    // The defaults: English, and the whole set-up done.
    EXPECT_EQ(find<frame::TSkinButton>("skbtn107")->caption(), "Air Consumption");
    EXPECT_EQ(find<ui::TLabel>("labVersion")->caption(), "Version: 1.0.00");
    vrx::testing::Answerer answerer;
    ASSERT_TRUE(visitAirConsumption());
    w->close();
    EXPECT_EQ(fake.messages().size(), 3u);  // the notice and the exit question, nothing more
    QFile f(path("System.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == big) << "the file was changed";
}

QByteArray PseudoRandomBytes(int size) {
    QByteArray bytes(size, '\0');
    uint32_t x = 2463534242u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x);
    }
    return bytes;
}

TEST_F(DamagedFilesTest, ADamagedDatabaseIsToldOnceInPlainWordsAndTheProgramStaysUsable) {
    QFile shipped(AppDir() + "/data/Vrx.mdb");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    const struct {
        const char* what;
        QByteArray bytes;  // the file, or the shipped one when empty and `drop` is set
        const char* drop;  // tables dropped from the shipped file
        bool toldAtStart;  // the main window needs what is missing
    } cases[] = {
        {"an empty file", QByteArray(), nullptr, true},
        {"a file cut short", whole.left(whole.size() / 3), nullptr, true},
        {"random bytes", PseudoRandomBytes(65536), nullptr, true},
        {"no text tables", whole, "DROP TABLE VenderMsgMaster; DROP TABLE VenderItemMaster;", true},
        {"no item table", whole, "DROP TABLE FactorDefVrx;", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        freshRunWithOwnDataFolder();
        {
            QFile f(path("data/Vrx.mdb"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(k.bytes);
        }
        if (k.drop) {
            db::Connection c(GetConnectionString(path(""), "Vrx.mdb"));
            c.open();
            c.execute(k.drop);
        }
        vrx::testing::Answerer answerer;
        showMain();
        // The main window finished its set-up.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(find<ui::TLabel>("labVersion")->caption(), "Version: 1.0.00");
        EXPECT_FALSE(find<frame::TSkinButton>("skbUpdate")->isEnabled());
        EXPECT_EQ(find<frame::TSkinButton>("skbtn107")->caption(), "Air Consumption");
        std::vector<QString> told;
        for (const auto& m : fake.messages())
            told.push_back(m.text);
        ASSERT_EQ(told.size(), k.toldAtStart ? 1u : 0u);
        if (k.toldAtStart) {
            EXPECT_EQ(told[0], frame::fixed::DatabaseOpenFailedText());
        }

        // The notice in English; the calculator says why it does not open.
        EXPECT_FALSE(visitAirConsumption());
        const auto messages = fake.messages();
        ASSERT_EQ(messages.size(), told.size() + 1);
        EXPECT_EQ(messages.back().text, fixed::EnglishMessage("R_MSG0042"));
        EXPECT_EQ(messages.back().caption, "Message");
        std::vector<QString> calculator;
        for (const auto& b : answerer.boxes)
            calculator.push_back(b.text);
        std::vector<QString> expected;
        if (!k.toldAtStart)
            expected.push_back(frame::fixed::DatabaseOpenFailedText());
        expected.push_back(frame::fixed::CalculatorDataUnreadableText());
        EXPECT_EQ(calculator, expected);
        EXPECT_TRUE(w->isVisible());

        // The exit question in English.
        w->close();
        EXPECT_EQ(fake.messages().back().text, "Do you want to exit the program?");
        for (const auto& m : fake.messages())
            for (const char* raw : {"no such", "malformed", "not a database", "SQL"})
                EXPECT_FALSE(m.text.contains(raw)) << m.text.toStdString();
    }
}

// A valid program database without its tables, or with its tables but no
// rows: every box the user meets says something (a message the database
// has no text for is the English text of its id), never a blank box and
// never the database engine's words.
TEST_F(DamagedFilesTest, AnEmptyButValidDatabaseNeverShowsABlankBox) {
    const struct {
        const char* what;
        const char* statement;  // run on every table of the shipped database
    } cases[] = {{"no tables", "DROP TABLE %1"}, {"tables without rows", "DELETE FROM %1"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        freshRunWithOwnDataFolder();
        ASSERT_TRUE(QFile::copy(AppDir() + "/data/Vrx.mdb", path("data/Vrx.mdb")));
        QFile::setPermissions(path("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        {
            db::Connection c(GetConnectionString(path(""), "Vrx.mdb"));
            c.open();
            db::Query q(&c);
            q.setSql("SELECT name FROM sqlite_master WHERE type = 'table'");
            ASSERT_TRUE(q.open());
            QStringList tables;
            for (q.first(); !q.eof(); q.next())
                tables << q.field("name").asString();
            q.close();
            ASSERT_FALSE(tables.isEmpty());
            for (const QString& t : tables)
                c.execute(QString::fromLatin1(k.statement).arg(t));
        }
        vrx::testing::Answerer answerer;
        showMain();
        // The notice before a calculation, then the calculator's own refusal
        // (checked with the other texts below).
        visitAirConsumption();
        // A currency added on the settings dialog's currency page.
        fake.messageAnswers = {ui::mrYes, ui::mrYes, ui::mrYes};
        fake.onModal = [](ui::TForm& form) {
            form.show();
            QApplication::processEvents();
            const auto control = [&form](const char* name) {
                return qobject_cast<QWidget*>(vrx::testing::FindByName(&form, name));
            };
            UserClicks(control("BitBtnCurrency"));
            UserTypes(control("edtCountry"), "Switzerland (franc)");
            UserChooses(qobject_cast<QComboBox*>(control("cboxFactor")), 2);
            UserClicks(control("btnAdd"));
            UserClicks(control("btnOk"));
            return form.modalResult();
        };
        UserClicks(find<frame::TSkinButton>("SkinButton3"));
        // The exit question, answered No.
        fake.messageAnswers = {ui::mrNo};
        UserClicks(find<frame::TSkinButton>("SkinButton2"));
        EXPECT_TRUE(w->isVisible());

        const auto messages = fake.messages();
        QStringList texts;
        for (const auto& m : messages) {
            texts << m.text;
            EXPECT_FALSE(m.caption.trimmed().isEmpty()) << m.text.toStdString();
            for (const auto& [button, caption] : m.buttonCaptions)
                EXPECT_FALSE(caption.trimmed().isEmpty()) << m.text.toStdString();
        }
        for (const auto& b : answerer.boxes)
            texts << b.text;
        EXPECT_TRUE(texts.contains(fixed::EnglishMessage("R_MSG0042")));
        EXPECT_TRUE(texts.contains(frame::fixed::CalculatorDataUnreadableText()));
        EXPECT_TRUE(texts.contains(fixed::EnglishMessage("R_MSG0032")));
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().text, "Do you want to exit the program?");
        for (const QString& t : texts) {
            EXPECT_FALSE(t.trimmed().isEmpty()) << texts.join(" / ").toStdString();
            for (const char* raw : {"no such", "malformed", "not a database", "SQL", "readonly"})
                EXPECT_FALSE(t.contains(raw)) << t.toStdString();
        }
    }
}

TEST_F(DamagedFilesTest, EveryCalculationOfTheMenuMeetsADamagedDatabaseWithoutRawTexts) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "an empty file" : "no item tables");
        freshRunWithOwnDataFolder();
        if (empty) {
            QFile f(path("data/Vrx.mdb"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QFile::copy(AppDir() + "/data/Vrx.mdb", path("data/Vrx.mdb")));
            db::Connection c(GetConnectionString(path(""), "Vrx.mdb"));
            c.open();
            c.execute("DROP TABLE VenderItemMaster; DROP TABLE FactorDefVrx;");
        }
        showMain();
        vrx::testing::Answerer answerer;
        for (const LaunchEntry& e : LaunchTable()) {
            SCOPED_TRACE(e.exportName);
            QPointer<QTimer> watcher = vrx::testing::WhenWindowShows(
                [&](QWidget* t) { return t != w.get() && vrx::testing::FindByName(t, "skbMax"); },
                [&](QWidget* calc) { calc->close(); }, [] {}, 3000);
            w->SkinButton1Click(find<frame::TSkinButton>(QString::fromLatin1(e.button)));
            delete watcher.data();
            EXPECT_TRUE(w->isVisible());
        }
        std::vector<QString> texts;
        for (const auto& m : fake.messages())
            texts.push_back(m.text);
        for (const auto& b : answerer.boxes)
            texts.push_back(b.text);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), frame::fixed::DatabaseOpenFailedText()), 1);
        for (const QString& t : texts) {
            EXPECT_FALSE(t.trimmed().isEmpty());
            for (const char* raw : {"no such", "malformed", "not a database", "SQL"})
                EXPECT_FALSE(t.contains(raw)) << t.toStdString();
        }
    }
}

}  // namespace
}  // namespace vrx::mainprog::testing

namespace vrx::mainprog::testing {
namespace {

// Those of the frame and those of the main program.
TEST(FixedTexts, TheBuiltInEnglishMessagesAreTheDatabasesEnglishTexts) {
    db::Connection c(GetConnectionString(AppDir(), "Vrx.mdb"));
    c.open();
    db::Query q(&c);
    q.setSql("SELECT MSG_STR_English FROM VenderMsgMaster WHERE MSG_ID = :id");
    std::vector<frame::fixed::EnglishText> all = frame::fixed::EnglishMessages();
    all.insert(all.end(), fixed::EnglishMessages().begin(), fixed::EnglishMessages().end());
    for (const auto& t : all) {
        SCOPED_TRACE(t.id);
        q.setParam("id", QString::fromLatin1(t.id));
        ASSERT_TRUE(q.open());
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(0).asString(), QString::fromUtf8(t.text));
    }
}

// The main window's captions built in for a database that cannot be read.
TEST(FixedTexts, TheBuiltInEnglishCaptionsAreTheDatabasesEnglishTexts) {
    db::Connection c(GetConnectionString(AppDir(), "Vrx.mdb"));
    c.open();
    db::Query q(&c);
    q.setSql("SELECT ITEM_NAME_English FROM VenderItemMaster WHERE Item_Uid = :key");
    for (const auto& t : fixed::EnglishCaptions()) {
        SCOPED_TRACE(t.id);
        q.setParam("key", QString::fromLatin1(t.id));
        ASSERT_TRUE(q.open());
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(0).asString(), QString::fromUtf8(t.text));
    }
}

}  // namespace
}  // namespace vrx::mainprog::testing
