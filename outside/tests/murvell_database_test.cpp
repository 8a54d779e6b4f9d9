// The unit rows of the built program database against the units the
// loaded libMurvell.so knows: the same (category, unit number) pairs, in
// the order the unit menus and the converter window list them, each named
// in every language.
#include "murvell_library.h"

#include "db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using murvell_test::Convert;
using murvell_test::kUnitCounts;

const QString kAppDir = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
const QStringList kLanguages = {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean",
                                "Spanish", "French", "German", "Italian", "Portuguese", "Russian"};

bool MurvellKnows(int category, int unit) {
    TCommonUnitConvRec src = {category, unit, 1.0, 1.0, 1.0, 1.0};
    TCommonUnitConvRec dst = {category, unit, 0.0, 0.0, 0.0, 0.0};
    return Convert()(&src, &dst);
}

// The database as the build ships it, opened with the key from its key file.
class MurvellDatabase : public ::testing::Test {
protected:
    void SetUp() override { c.open(); }
    vrx::db::Connection c{vrx::db::Connection::MakeConnectionString(kAppDir + "/data/Vrx.mdb",
                                                                    kAppDir + "/data/Database.ini")};
    vrx::db::Query q{&c};
};

TEST_F(MurvellDatabase, UnitRowsAreExactlyTheUnitsOfTheLibrary) {
    for (int k = 0; k < 18; ++k) {
        const int category = 1000 + k;
        // Table order, as a unit menu reads the rows.
        q.setSql("SELECT * FROM VenderItemMaster WHERE CTG_ID = :c");
        q.setParam("c", category);
        q.open();
        ASSERT_EQ(q.recordCount(), kUnitCounts[k]) << category;
        QSet<int> inDatabase;
        QStringList namesPerLanguage[11];
        for (int position = 0; !q.eof(); q.next(), ++position) {
            const int id = q.field("ITEM_ID").asInteger();
            // The converter window numbers units by position; menus by ITEM_ID.
            EXPECT_EQ(id, position) << category;
            EXPECT_EQ(q.field("ITEM_UID").asString(), QString::asprintf("%04d%04d", category, id));
            EXPECT_TRUE(MurvellKnows(category, id)) << category << "/" << id;
            inDatabase.insert(id);
            for (int l = 0; l < kLanguages.size(); ++l) {
                const QString name = q.field("ITEM_NAME_" + kLanguages[l]).asString();
                EXPECT_FALSE(name.trimmed().isEmpty()) << category << "/" << id << " " << qPrintable(kLanguages[l]);
                EXPECT_FALSE(name.contains('$')) << "a unit name with $ would be taken for a currency";
                namesPerLanguage[l] << name;
            }
        }
        for (int l = 0; l < kLanguages.size(); ++l)
            EXPECT_EQ(namesPerLanguage[l].removeDuplicates(), 0)
                << category << ": two units named alike in " << qPrintable(kLanguages[l]);
        // And no unit of the library is missing from the database.
        for (int unit = 0; unit <= 9999; ++unit)
            if (MurvellKnows(category, unit)) {
                EXPECT_TRUE(inDatabase.contains(unit)) << category << "/" << unit << " has no row";
            }
    }
}

// The calculators' own quantities: the same pairs, the cost units in the
// current currency ("$"; "k$", whose size the library cannot know, only in
// the annual cost, which has no other unit), and the counts of category
// 1020 known for any number.
TEST_F(MurvellDatabase, CalculatorUnitRowsAreTheUnitsOfTheLibrary) {
    struct Rows {
        int category, count;
        bool everyUnitKnown;
    };
    std::vector<Rows> all = {{1020, murvell_test::kNoUnitChoiceRows, false}};
    for (const auto& q : murvell_test::kCalculatorQuantities)
        all.push_back({q.category, q.units, true});
    for (const Rows& r : all) {
        q.setSql("SELECT * FROM VenderItemMaster WHERE CTG_ID = :c");
        q.setParam("c", r.category);
        q.open();
        ASSERT_EQ(q.recordCount(), r.count) << r.category;
        QStringList namesPerLanguage[11];
        for (int position = 0; !q.eof(); q.next(), ++position) {
            const int id = q.field("ITEM_ID").asInteger();
            EXPECT_EQ(id, position) << r.category;
            EXPECT_TRUE(MurvellKnows(r.category, id)) << r.category << "/" << id;
            for (int l = 0; l < kLanguages.size(); ++l) {
                const QString name = q.field("ITEM_NAME_" + kLanguages[l]).asString();
                EXPECT_FALSE(name.trimmed().isEmpty()) << r.category << "/" << id << " " << qPrintable(kLanguages[l]);
                const bool cost = r.category == 1024 || r.category == 1031 || r.category == 1032;
                EXPECT_EQ(name.count('$'), cost ? 1 : 0) << qPrintable(name);
                EXPECT_EQ(name.contains("k$", Qt::CaseInsensitive), r.category == 1031) << qPrintable(name);
                namesPerLanguage[l] << name;
            }
        }
        for (int l = 0; l < kLanguages.size(); ++l)
            EXPECT_EQ(namesPerLanguage[l].removeDuplicates(), 0) << r.category << " " << qPrintable(kLanguages[l]);
        if (r.everyUnitKnown) {
            EXPECT_FALSE(MurvellKnows(r.category, r.count)) << r.category << ": a unit without a row";
        }
    }

    const struct {
        const char* uid;
        const char* english;
    } names[] = {{"10210000", "s"}, {"10210002", "min"}, {"10220002", "dm³/min(ANR)"}, {"10220005", "ft³/min(ANR)"},
                 {"10230001", "dm³(ANR)"}, {"10230004", "ft³(ANR)"},
                 {"10240000", "$/m³(ANR)"}, {"10240002", "$/ft³(ANR)"}, {"10200000", "pcs"},
                 {"10250000", "dm³/(s·bar)"}, {"10250001", "L/(min·bar)"}, {"10250004", "ft³/(min·psi)"},
                 {"10310000", "k$/year"}, {"10320000", "$/kWh"}, {"10700000", "kg/h"}, {"10700004", "lb/h"},
                 {"10710000", "×10⁻⁶ m²"}, {"10710002", "m²"}};
    q.setSql("SELECT * FROM VenderItemMaster WHERE CTG_ID BETWEEN 1020 AND 1071");
    q.open();
    for (const auto& n : names) {
        ASSERT_TRUE(q.locate("ITEM_UID", n.uid)) << n.uid;
        EXPECT_EQ(q.field("ITEM_NAME_English").asString(), QString::fromUtf8(n.english)) << n.uid;
    }
}

// A free-air flow unit is named as the flow unit of its number followed by
// "(ANR)", in every language: the same unit, said to be free air.
TEST_F(MurvellDatabase, FreeAirFlowUnitsAreTheFlowUnitsNamedAnr) {
    auto names = [&](int category) {
        QStringList all;
        q.setSql("SELECT * FROM VenderItemMaster WHERE CTG_ID = :c");
        q.setParam("c", category);
        q.open();
        for (; !q.eof(); q.next())
            for (const QString& language : kLanguages)
                all << q.field("ITEM_NAME_" + language).asString();
        return all;
    };
    const QStringList plain = names(1001);
    const QStringList anr = names(1022);
    ASSERT_EQ(plain.size(), kUnitCounts[1] * kLanguages.size());
    ASSERT_EQ(anr.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        EXPECT_EQ(anr[i], plain[i] + "(ANR)") << qPrintable(kLanguages[i % kLanguages.size()]);
}

// The row at each unit number names the unit the library converts there
// (a swapped row would show numbers under the wrong unit).
TEST_F(MurvellDatabase, EachRowNamesTheUnitOfItsNumber) {
    const char* const english[18][16] = {
        {"MPa(G)", "kPa(G)", "Pa(G)", "kgf/cm²(G)", "bar(G)", "atm", "psi(G)", "mmHg(G)", "Torr", "MPa(abs)",
         "kPa(abs)", "Pa(abs)", "kgf/cm²(abs)", "bar(abs)", "psi(abs)", "mmHg(abs)"},
        {"m³/min", "L/min", "dm³/min", "m³/s", "m³/h", "ft³/min", "ft³/h"},
        {"K", "°C", "°R", "°F"},
        {"m", "cm", "mm", "km", "in", "ft", "yd", "mile"},
        {"kg", "g", "t", "lb"},
        {"N", "kgf", "lbf", "dyn", "pdl"},
        {"kg/m³", "g/cm³", "lb/in³", "lb/ft³"},
        {"m²", "cm²", "mm²", "in²", "ft²", "yd²", "ha", "km²"},
        {"W", "kW", "PS", "kgf·m/s", "ft·lbf/s", "kcal/s"},
        {"J", "kgf·m", "ft·lbf", "kWh", "PS·h", "kcal"},
        {"m³", "L", "dm³", "cm³", "in³", "ft³", "yd³"},
        {"mm/s", "m/s", "km/h", "in/s", "ft/s", "mph"},
        {"°/s", "rad/s", "rpm"},
        {"°", "rad"},
        {"m/s²", "G", "ft/s²", "cm/s²"},
        {"N·m", "kgf·m", "gf·cm", "ft·lbf", "in·lbf"},
        {"m²/s", "St", "cSt"},
        {"Pa·s", "P", "cP", "kgf·s/cm²", "lbf·s/ft²"},
    };
    q.setSql("SELECT * FROM VenderItemMaster WHERE CTG_ID BETWEEN 1000 AND 1017");
    q.open();
    for (int k = 0; k < 18; ++k)
        for (int unit = 0; unit < kUnitCounts[k]; ++unit) {
            const QString uid = QString::asprintf("%04d%04d", 1000 + k, unit);
            ASSERT_TRUE(q.locate("ITEM_UID", uid)) << qPrintable(uid);
            EXPECT_EQ(q.field("ITEM_NAME_English").asString(), QString::fromUtf8(english[k][unit])) << qPrintable(uid);
        }

    // Localised where the language has its own symbols.
    struct Local {
        const char* uid;
        const char* language;
        const char* name;
    } local[] = {
        {"10000000", "Russian", "МПа (изб.)"}, {"10000009", "Chinese", "MPa(绝压)"},
        {"10000004", "ChineseTraditional", "bar(錶壓)"}, {"10020001", "Japanese", "℃"},
        {"10030002", "Russian", "мм"},          {"10030004", "Chinese", "英寸"},
        {"10080002", "French", "ch"},           {"10120002", "German", "U/min"},
    };
    for (const Local& e : local) {
        ASSERT_TRUE(q.locate("ITEM_UID", e.uid)) << e.uid;
        EXPECT_EQ(q.field(QString("ITEM_NAME_") + e.language).asString(), QString::fromUtf8(e.name))
            << e.uid << " " << e.language;
    }
}

}  // namespace
