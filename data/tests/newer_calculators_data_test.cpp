// What the newer calculators (air-blow nozzle, cost, unit converter) find
// in the shipped databases: the English-only database they open without
// System.ini, the fixed parameters, the converter's texts.
#include "db/Database.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vrx::db;

namespace {

// The same program folder as the other database tests. Both databases opened below use the one key
// file in its data folder.
const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
const QString kKeyFile = kAppDir + "/data/Database.ini";
const QStringList kLanguages = {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean",
                                "Spanish", "French", "German", "Italian", "Portuguese", "Russian"};

// The Connection lives on the heap behind a unique_ptr so that a Query can hold its address while
// the caller keeps it. An open that throws fails the calling test.
std::unique_ptr<Connection> Open(const char* file) {
    auto c = std::make_unique<Connection>(Connection::MakeConnectionString(kAppDir + "/data/" + file, kKeyFile));
    c->open();
    return c;
}

// Every row of a table: the value of `key` -> the values of `column`.
std::map<QString, QString> Column(Connection& c, const QString& table, const QString& key, const QString& column) {
    std::map<QString, QString> values;
    Query q(&c);
    q.setSql("SELECT * FROM " + table);  // names of this test, not outside text
    q.open();
    for (; !q.eof(); q.next())
        values[q.field(key).asString()] = q.field(column).asString();
    return values;
}

TEST(EnglishDatabase, HoldsTheEnglishTextsOfTheProgramDatabaseAndNoOther) {
    auto full = Open("Vrx.mdb");
    auto english = Open("Vrx_English.mdb");
    const struct { const char* table; const char* key; const char* prefix; } tables[] = {
        {"VenderMsgMaster", "MSG_ID", "MSG_STR_"}, {"VenderItemMaster", "ITEM_UID", "ITEM_NAME_"}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        const auto expected = Column(*full, t.table, t.key, t.prefix + QStringLiteral("English"));
        // More than 20 rows are required, so an empty or almost empty table cannot make the
        // equality below pass.
        ASSERT_GT(expected.size(), 20u);
        // The maps are compared whole: same keys, and the same English text for each key.
        EXPECT_EQ(Column(*english, t.table, t.key, t.prefix + QStringLiteral("English")), expected);
        // mid(1) skips English, the first entry of kLanguages. Every other language column must be
        // empty in every row.
        for (const QString& l : kLanguages.mid(1))
            for (const auto& [id, text] : Column(*english, t.table, t.key, t.prefix + l))
                ASSERT_TRUE(text.isEmpty()) << qPrintable(l + " " + id);
    }
}

TEST(FixedParameters, OneRowWithTheAirBlowNozzleParametersInBothDatabases) {
    // Both the full and the English-only database must carry the same single parameter row.
    for (const char* file : {"Vrx.mdb", "Vrx_English.mdb"}) {
        SCOPED_TRACE(file);
        auto c = Open(file);
        Query q(c.get());
        q.setSql("SELECT * FROM VenderFixParmVrx");
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.field("UniID").asInteger(), 0);
        EXPECT_DOUBLE_EQ(q.field("AIRBLOW_B").asFloat(), 0.5);   // critical pressure ratio
        EXPECT_DOUBLE_EQ(q.field("AIRBLOW_T").asFloat(), 20.0);  // air temperature, degC
    }
}

TEST(UnitConverterTexts, CaptionsAndMessagesInEveryLanguage) {
    auto c = Open("Vrx.mdb");
    // Three fixed keys, then keys built with two-digit zero padding: k = 6 gives "00090006", up to
    // k = 23, which gives "00090023".
    QStringList keys = {"00090002", "00090003", "00090005"};
    for (int k = 6; k <= 23; ++k)
        keys << QStringLiteral("000900%1").arg(k, 2, 10, QChar(u'0'));
    for (const QString& l : kLanguages) {
        const auto names = Column(*c, "VenderItemMaster", "ITEM_UID", "ITEM_NAME_" + l);
        for (const QString& k : keys)
            EXPECT_FALSE(names.count(k) == 0 || names.at(k).trimmed().isEmpty()) << qPrintable(l + " " + k);
        const auto messages = Column(*c, "VenderMsgMaster", "MSG_ID", "MSG_STR_" + l);
        for (const char* id : {"R_ERR00_1", "R_ERR00_2", "R_ERR00_3"})
            EXPECT_FALSE(messages.count(id) == 0 || messages.at(id).isEmpty()) << qPrintable(l) << id;
    }
    const auto german = Column(*c, "VenderItemMaster", "ITEM_UID", "ITEM_NAME_German");
    // An exact German text catches a column that only repeats the English one.
    EXPECT_EQ(german.at("00090022"), "Kinematische Viskosität");
}

}  // namespace
