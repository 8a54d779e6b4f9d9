// The program database as the build ships it in the program folder.
#include "db/Database.h"
#include "os/IniFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vrx::db;

namespace {

// Every path below is built from VRX_APP_DIR_FOR_TESTS, so these tests read the database and key
// file that the build placed in the program folder.
const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
const QString kDb = kAppDir + "/data/Vrx.mdb";
const QString kKeyFile = kAppDir + "/data/Database.ini";
// The eleven column suffixes the translation checks walk. A language column whose suffix is not
// listed here goes unchecked.
const QStringList kLanguages = {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean",
                                "Spanish", "French", "German", "Italian", "Portuguese", "Russian"};

TEST(BuiltDatabase, OpensOnlyWithItsKey) {
    // Opening with the shipped key file must succeed. The rest of the test shows that the open
    // depends on that key.
    Connection c(Connection::MakeConnectionString(kDb, kKeyFile));
    ASSERT_NO_THROW(c.open());

    QFile f(kDb);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first 16 bytes must not start with the plain SQLite header, so the file on disk does not
    // open as an ordinary SQLite database.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));

    QTemporaryDir dir;
    QFile k(dir.filePath("k.ini"));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    // A key file in the same INI layout but with another password. The temporary folder deletes it
    // when the test ends.
    k.write("[Database]\nPassword=not-the-key\n");
    k.close();
    Connection wrong(Connection::MakeConnectionString(kDb, k.fileName()));
    // The wrong password must make open() throw DbError.
    EXPECT_THROW(wrong.open(), DbError);
}

TEST(BuiltDatabase, FrameMessagesAndCaptionsExistInEveryLanguage) {
    Connection c(Connection::MakeConnectionString(kDb, kKeyFile));
    c.open();
    Query q(&c);
    const QStringList ids = {"R_MSG0009", "R_MSG0010", "R_MSG0011", "R_MSG0012", "R_MSG0013", "R_MSG0014",
                             "R_MSG0015", "R_MSG0016", "R_MSG0019", "R_MSG0020", "R_MSG0021"};
    for (const QString& id : ids) {
        q.setSql("SELECT * FROM VenderMsgMaster WHERE MSG_ID = :id");
        q.setParam("id", id);
        q.open();
        // ASSERT ends the test at the first ID without exactly one row, since the field reads
        // below need that row.
        ASSERT_EQ(q.recordCount(), 1) << qPrintable(id);
        // Texts are trimmed first, so a text of only spaces counts as missing.
        for (const QString& l : kLanguages)
            EXPECT_FALSE(q.field("MSG_STR_" + l).asString().trimmed().isEmpty()) << qPrintable(id + " " + l);
    }
    // The button captions: four of them in every language.
    q.setSql("SELECT * FROM VenderMsgMaster WHERE MSG_ID = 'R_MSG0021'");
    // This message holds the captions in one string separated by semicolons. "A;B;C;D" splits into
    // 4 parts, while "A;B;C" or "A;B;C;D;" would fail.
    q.open();
    for (const QString& l : kLanguages)
        EXPECT_EQ(q.field("MSG_STR_" + l).asString().split(';').size(), 4) << qPrintable(l);

    const QStringList keys = {"20010002", "20010003", "20010005", "20010006", "20010007", "20010008",
                              "30000001", "30000009", "30010001", "30010005"};
    q.setSql("SELECT * FROM VenderItemMaster ORDER BY rowid");
    q.open();
    for (const QString& key : keys) {
        ASSERT_TRUE(q.locate("Item_Uid", key)) << qPrintable(key);
        EXPECT_EQ(q.field("CTG_ID").asInteger() * 10000 + q.field("ITEM_ID").asInteger(), key.toInt());
        QStringList names;
        for (const QString& l : kLanguages)
            names << q.field("ITEM_NAME_" + l).asString();
        // The pattern matches names that are empty or only whitespace, and no language may have
        // one.
        EXPECT_EQ(names.filter(QRegularExpression("^\\s*$")).size(), 0) << qPrintable(key);
    }
    // Real translations: German and Japanese differ from English.
    ASSERT_TRUE(q.locate("ITEM_UID", "20010008"));
    // These are exact strings, so a language column that only copies the English text fails here
    // even though it passes the emptiness checks above.
    EXPECT_EQ(q.field("ITEM_NAME_English").asString(), "Main Menu");
    EXPECT_EQ(q.field("ITEM_NAME_German").asString(), "Hauptmenü");
    EXPECT_EQ(q.field("ITEM_NAME_Japanese").asString(), "メインメニュー");
}

TEST(BuiltDatabase, CurrenciesStartWithTheDefaultRow) {
    Connection c(Connection::MakeConnectionString(kDb, kKeyFile));
    c.open();
    Query q(&c);
    q.setSql("SELECT * FROM VrxCurrency ORDER BY ID");
    q.open();
    // At least two rows are needed. The first row read is ID 1, whose second sign "k$" is the
    // first sign with the factor 1000.
    ASSERT_GE(q.recordCount(), 2);
    EXPECT_EQ(q.field("ID").asInteger(), 1);
    EXPECT_EQ(q.field("Sign_1_English").asString(), "$");
    EXPECT_EQ(q.field("Sign_2_English").asString(), "k$");
    EXPECT_EQ(q.field("factor_English").asInteger(), 1000);
    // IDs must run 1, 2, 3 … in ID order with no gap. Rows with IDs 1, 2, 4 fail at the third row.
    int expectedId = 1;
    for (; !q.eof(); q.next(), ++expectedId) {
        EXPECT_EQ(q.field("ID").asInteger(), expectedId) << "IDs 1, 2, ... in list order";
        for (const QString& l : kLanguages) {
            // Every currency row needs a country name and the factor 1000 in every language, not
            // just English.
            EXPECT_FALSE(q.field("CountryName_" + l).asString().isEmpty());
            // The second sign is the thousand sign of the first.
            EXPECT_EQ(q.field("factor_" + l).asInteger(), 1000);
        }
    }
}

// Each text key and message has its text in one file: a second file that
// brought it "or ignore" would silently lose its own text.
TEST(BuiltDatabase, NoFileBringsATextThatAnotherMayHaveBrought) {
    // Scans the .sql files directly in the build's SQL folder. Subfolders are not entered, since
    // no Subdirectories flag is passed.
    QDirIterator it(QStringLiteral(VRX_SQL_DIR_FOR_TESTS), {"*.sql"}, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // simplified() folds line breaks and runs of spaces into single spaces, so "OR
        // IGNORE\nINTO item_text" still matches the single-spaced pattern.
        const QString sql = QString::fromUtf8(f.readAll()).simplified();
        EXPECT_FALSE(sql.contains(QRegularExpression("OR IGNORE INTO (item_text|msg_text)", QRegularExpression::CaseInsensitiveOption)))
            << qPrintable(f.fileName());
    }
}

TEST(BuiltDatabase, NoShippedFileOutsideDataHoldsTheKey) {
    // The password as UTF-8 bytes. The search below compares raw file bytes against it.
    const QByteArray key = vrx::os::IniFile(kKeyFile).readString("Database", "Password", "").toUtf8();
    // The test stops if the key file gives no password.
    ASSERT_FALSE(key.isEmpty());
    QDirIterator it(kAppDir, QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // The data folder holds the key file itself beside the databases, so it is skipped.
        if (path.startsWith(kAppDir + "/data/"))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(key)) << qPrintable(path);
        ++scanned;
    }
    // Fails when nothing was scanned, for example with a wrong or empty program folder, where the
    // loop would otherwise pass having checked nothing.
    EXPECT_GT(scanned, 0);
}

}  // namespace
