/*
 * Tests of the encrypted database layer through Connection and Query. Before each test the fixture
 * writes a key file and creates t.mdb with an Items table of four rows; each test then builds a
 * Connection from the connection string, opens it and runs Query objects against it. The tests
 * check parameter binding and field access by names in any letter case, cursor moves and locate,
 * the refusal of wrong keys and unreadable files, and what a closed or damaged connection gives
 * back.
 */
#include "db/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vrx::db;

namespace {

// Test databases use their own key, written into their own key file.
class DatabaseTest : public ::testing::Test {
protected:
    // Declared before dbFile and keyFile, so the directory exists when their initialisers call
    // filePath; it is removed with the fixture after each test.
    QTemporaryDir dir;
    QString dbFile = dir.filePath("t.mdb");
    QString keyFile = dir.filePath("key.ini");

    // Writes a [Database] section whose Password entry is the key. A failed ASSERT_TRUE here
    // returns only from this helper, not from the test.
    void writeKey(const QString& file, const QByteArray& key) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Database]\nPassword=" + key + "\n");
    }
    // Three of the UIDs begin with '2001000' and one is exactly '2001000', so the locate test can
    // tell a prefix match from a whole-value match.
    void SetUp() override {
        writeKey(keyFile, "unit-test-key");
        Connection::CreateDatabase(dbFile, keyFile,
            "CREATE TABLE Items (ITEM_UID TEXT, Item_Name_English TEXT, Num REAL, Cnt INTEGER);"
            "INSERT INTO Items VALUES ('20010003', 'Calculate', 1.5, 3);"
            "INSERT INTO Items VALUES ('20010002', 'Reset', NULL, 7);"
            "INSERT INTO Items VALUES ('2001000', 'Short', 0.1, 0);"
            "INSERT INTO Items VALUES ('200100031', 'Longer', 2, 1);");
    }
    QString cs() const { return Connection::MakeConnectionString(dbFile, keyFile); }
};

// The UID parameter is set in upper case and CNT in lower case, the opposite of how they are
// written in the SQL. The quoted value matches no UID, so only the Cnt = 7 row, 'Reset', comes
// back.
TEST_F(DatabaseTest, QueriesBindNamedParametersAndReadFieldsByAnyCase) {
    Connection c(cs());
    c.open();
    ASSERT_TRUE(c.connected());
    Query q(&c);
    q.setSql("SELECT * FROM Items WHERE ITEM_UID = :uid OR Cnt = :CNT ORDER BY rowid");
    // A quote in the value stays a value: nothing is spliced into the text.
    q.setParam("UID", "x' OR '1'='1");
    q.setParam("cnt", 7);
    ASSERT_TRUE(q.open());
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("item_name_ENGLISH").asString(), "Reset");
    EXPECT_TRUE(q.field("num").isNull());
    // A NULL column reads as an empty string.
    EXPECT_EQ(q.field("num").asString(), "");
    EXPECT_THROW(q.field("Missing"), DbError);

    q.setSql("SELECT * FROM Items ORDER BY rowid");
    q.open();
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.field("Item_Name_English").asString();
    EXPECT_EQ(names, QStringList({"Calculate", "Reset", "Short", "Longer"}));
    // After the loop the cursor is at eof, so reading a field by index throws.
    EXPECT_THROW(q.field(0), DbError);  // past the last row
    q.last();
    EXPECT_EQ(q.field("Cnt").asInteger(), 1);
    q.first();
    EXPECT_EQ(q.field("Num").asString(), "1.5");
    EXPECT_DOUBLE_EQ(q.field("Num").asFloat(), 1.5);
}

TEST_F(DatabaseTest, LocateFindsTheFirstRowInOrder) {
    Connection c(cs());
    c.open();
    Query q(&c);
    q.setSql("SELECT * FROM Items ORDER BY rowid");
    q.open();
    q.last();
    // Prefix: the first row (from the start) whose text begins with the key.
    ASSERT_TRUE(q.locate("item_uid", "2001000", {.caseInsensitive = false, .partialKey = true}));
    EXPECT_EQ(q.field("Item_Name_English").asString(), "Calculate");
    ASSERT_TRUE(q.locate("ITEM_UID", "20010003", {.partialKey = true}));
    EXPECT_EQ(q.recNo(), 0);
    // Without partialKey, only the row whose UID is exactly '2001000' matches, which is 'Short'.
    ASSERT_TRUE(q.locate("ITEM_UID", "2001000", {}));  // whole value
    EXPECT_EQ(q.field("Item_Name_English").asString(), "Short");
    ASSERT_TRUE(q.locate("Item_Name_English", "RESET", {.caseInsensitive = true}));
    // A case-sensitive 'RESET' does not equal 'Reset'. The failed search leaves the cursor where
    // the previous locate put it.
    EXPECT_FALSE(q.locate("Item_Name_English", "RESET", {}));
    EXPECT_EQ(q.field("Item_Name_English").asString(), "Reset");  // stays put
}

TEST_F(DatabaseTest, OnlyTheRightKeyOpensTheFile) {
    QFile f(dbFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file starts with this header text.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3")) << "file is not encrypted";

    const QString wrongKey = dir.filePath("wrong.ini");
    writeKey(wrongKey, "another-key");
    Connection wrong(Connection::MakeConnectionString(dbFile, wrongKey));
    try {
        wrong.open();
        FAIL() << "opened with the wrong key";
    } catch (const DbError& e) {
        // The error raised for a wrong key must not repeat the key.
        EXPECT_FALSE(e.message().contains("another-key")) << "key shown in a message";
    }
    EXPECT_FALSE(wrong.connected());

    Connection noKeyFile(Connection::MakeConnectionString(dbFile, dir.filePath("none.ini")));
    EXPECT_THROW(noKeyFile.open(), DbError);
    const QString emptyKey = dir.filePath("empty.ini");
    writeKey(emptyKey, "");
    Connection empty(Connection::MakeConnectionString(dbFile, emptyKey));
    EXPECT_THROW(empty.open(), DbError);
    Connection missingDb(Connection::MakeConnectionString(dir.filePath("none.mdb"), keyFile));
    EXPECT_THROW(missingDb.open(), DbError);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.mdb"))) << "opening must not create a database";
}

// The query's SQL is set before the connection opens; it opens only while the connection is open,
// and after close it again yields zero records.
TEST_F(DatabaseTest, AClosedConnectionGivesEmptyResults) {
    Connection c(cs());
    Query q(&c);
    q.setSql("SELECT * FROM Items");
    EXPECT_FALSE(q.open());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.isEmpty());
    EXPECT_FALSE(q.execSql());
    c.open();
    EXPECT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 4);
    c.close();
    EXPECT_FALSE(q.open());
    EXPECT_EQ(q.recordCount(), 0);
}

TEST_F(DatabaseTest, SqlErrorsAndMissingParametersRaise) {
    Connection c(cs());
    c.open();
    Query q(&c);
    q.setSql("SELECT * FRM Items");
    EXPECT_THROW(q.open(), DbError);
    // The :n parameter is left unbound, so opening the query throws.
    q.setSql("SELECT * FROM Items WHERE Cnt = :n");
    EXPECT_THROW(q.open(), DbError);
    q.setSql("UPDATE Items SET Cnt = :n WHERE ITEM_UID = :u");
    q.setParam("n", 42);
    q.setParam("u", "20010002");
    EXPECT_TRUE(q.execSql());
    q.setSql("SELECT Cnt FROM Items WHERE ITEM_UID = '20010002'");
    q.open();
    EXPECT_EQ(q.field("cnt").asInteger(), 42);
    EXPECT_TRUE(c.connected());
}

// Files that are not the database the program needs.
TEST_F(DatabaseTest, AnEmptyFileRandomBytesOrAFileCutShortDoNotOpen) {
    // Fixed pseudo-random bytes: byte i is (i * 7919 + 13) mod 251, so every run writes the same
    // 40000 bytes.
    QByteArray random(40000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    QFile whole(dbFile);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The first half of a real encrypted database file.
    const QByteArray cut = whole.read(whole.size() / 2);
    whole.close();
    for (const QByteArray& content : {QByteArray(), random, cut}) {
        QFile f(dbFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        Connection c(cs());
        EXPECT_THROW(c.open(), DbError) << content.size() << " bytes";
        EXPECT_FALSE(c.connected());
    }
}

// Each case opens a fresh connection. A missing table, a missing column and an overwritten region
// of the file must all mark it damaged and close it.
TEST_F(DatabaseTest, AStatementThatFindsTheFileDamagedClosesTheConnectionAndTellsOnce) {
    // Enough rows for many pages, one of which is then overwritten.
    {
        Connection c(cs());
        c.open();
        c.execute("CREATE TABLE Big (n INTEGER, t TEXT);"
                  "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 3000)"
                  "INSERT INTO Big SELECT n, printf('%0100d', n) FROM k;");
    }
    const struct {
        const char* what;
        const char* statement;
        bool overwrite;
    } cases[] = {
        {"a table that is missing", "SELECT * FROM VenderMsgMaster", false},
        {"a column that is missing", "SELECT MSG_STR_English FROM Items", false},
        {"a page overwritten", "SELECT count(t) FROM Big", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.overwrite) {
            QFile f(dbFile);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Writes 4096 'x' bytes at offset 40960, well inside a file that holds 3000 rows of
            // 100-character text.
            f.seek(10 * 4096);
            f.write(QByteArray(4096, 'x'));
        }
        Connection c(cs());
        c.open();
        QStringList told;
        // Set after open(), so only reports from the statements below are counted.
        c.OnDamaged = [&](const QString& reason) { told << reason; };
        Query q(&c);
        q.setSql(k.statement);
        EXPECT_FALSE(q.open());
        EXPECT_TRUE(q.eof());
        EXPECT_FALSE(c.connected());
        EXPECT_TRUE(c.damaged());
        // Later statements come back empty, without telling again.
        q.setSql("SELECT * FROM Items");
        EXPECT_FALSE(q.open());
        EXPECT_FALSE(q.execSql());
        // Two failing statements ran after the damaged one, but the report came exactly once.
        ASSERT_EQ(told.size(), 1);
        EXPECT_FALSE(told[0].isEmpty());
    }
}

}  // namespace
