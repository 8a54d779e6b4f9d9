// The product lists of the wizard read from the built program database:
// what qualifies, what the area and the flags leave out, and values that
// reach SQL only as parameters.
#include "Catalogue.h"
#include "db/Database.h"
#include "os/NumberText.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::pipesel {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        connection.setConnectionString(
            db::Connection::MakeConnectionString(app + "/data/Vrx.mdb", app + "/data/Database.ini"));
        connection.open();
    }
    void TearDown() override { os::SetDecimalSeparator(u'.'); }
    static QStringList Names(const Rows& rows, const char* field = "M_NAME") {
        QStringList out;
        for (const Row& r : rows)
            out << r.text(QString::fromLatin1(field));
        return out;
    }
    db::Connection connection;
    db::Query query{&connection};
};

// The default circuit needs 0.395 MPa before the valve and C = 22.285:
// PV23-15 (14.5) is too small, PV25-N25 is sold in the Americas only,
// PV24-20W is for water, PV23-15X is no longer offered, DV31-24 has 3 ports.
TEST_F(CatalogueTest, ValvesStandThePressureReachTheConductanceAndBelongToTheArea) {
    Catalogue asia(query, "English", "ASIA");
    ASSERT_TRUE(asia.usable());
    const QStringList expected = {"AV23-25", "AV24-32", "AV25-40", "AV26-50", "PV24-20", "PV25-25", "SV24-20", "SV25-25"};
    EXPECT_EQ(Names(asia.valves(0.395, 22.285)), expected);
    EXPECT_EQ(Names(asia.valveSeries(0.395, 22.285), "UNIID"), (QStringList{"V02", "V03", "V04"}));
    EXPECT_EQ(Names(asia.valveSeries(0.395, 22.285), "SERIESNAME_English").first(),
              "PV2 pilot-operated 2-port solenoid valve");
    // 0.95 MPa is more than the stainless valves stand; nothing stands 1.01.
    EXPECT_FALSE(Names(asia.valves(0.95, 22.285)).contains("SV24-20"));
    EXPECT_TRUE(asia.valves(1.01, 0.1).empty());
    // Parameters, not text: a decimal comma changes nothing.
    os::SetDecimalSeparator(u',');
    EXPECT_EQ(Names(asia.valves(0.395, 22.285)), expected);

    Catalogue america(query, "English", "NORTHAMERICA");
    EXPECT_TRUE(Names(america.valves(0.395, 22.285)).contains("PV25-N25"));
}

TEST_F(CatalogueTest, UsableTubesLeaveOutOtherAreasOldRowsAndTubesNotForBlowPiping) {
    Catalogue asia(query, "Japanese", "ASIA");
    const QStringList tubes = Names(asia.usableTubes());
    EXPECT_EQ(tubes.size(), 27);
    for (const char* left : {"TN0302", "GP-15AK", "CU-L050"})
        EXPECT_FALSE(tubes.contains(left)) << left;
    EXPECT_EQ(tubes.first(), "TN0425");  // table order
    // Tube series by their names: "GP ..." before "TN ...".
    EXPECT_EQ(Names(asia.seriesByName({"T01", "T03"}), "UNIID"), (QStringList{"T03", "T01"}));
    EXPECT_EQ(asia.seriesNameColumn(), "SERIESNAME_Japanese");
    EXPECT_EQ(Names(Catalogue(query, "English", "AllProducts").usableTubes()).size(), 32);
}

TEST_F(CatalogueTest, AnAreaOrLanguageOutsideTheirListsReadsNothing) {
    for (const auto& [language, area] : {std::pair{"English", "MOON"}, std::pair{"Klingon", "ASIA"},
                                         std::pair{"English", "ASIA = 1 OR 1"}, std::pair{"English", ""}}) {
        Catalogue c(query, language, area);
        EXPECT_FALSE(c.usable()) << language << area;
        EXPECT_TRUE(c.valves(0.1, 0.1).empty());
        EXPECT_TRUE(c.usableTubes().empty());
    }
}

// At 0.5 MPa supply, 0.393 MPa set pressure (P1 0.293 + 0.1) and 792
// dm3/min, every table interpolates to 0.5605 of its flow at 0.7 / 0.5 MPa
// (corners (0.7, 0.4) 0.92, (0.7, 0.3) 0.78, (0.5, 0.4) 0.55, (0.5, 0.3)
// 0.70; inlet on the lower bracket, set 0.93 of the way up): the window 0.1
// to 0.8 of it holds 792 for flows of 1766 to 14130 (RG30-03, RG40-04,
// RL50-06, RL60-10); the precision regulators (0.05 to 0.6) would need 2355.
TEST_F(CatalogueTest, RegulatorsInRangeAreCheckedByTheEngine) {
    Catalogue c(query, "English", "ASIA");
    const PassingRegulators p = c.regulators(0.5, 0.393, 792.0);
    EXPECT_TRUE(p.anyInRange);
    EXPECT_EQ(Names(p.regulators), (QStringList{"RG30-03", "RG40-04", "RL50-06", "RL60-10"}));
    EXPECT_EQ(p.seriesIds, (QStringList{"R01", "R02"}));
    EXPECT_EQ(Names(c.seriesByNumber(p.seriesIds), "UNIID"), (QStringList{"R01", "R02"}));
    // Above every regulator's inlet band.
    const PassingRegulators high = c.regulators(1.2, 0.393, 792.0);
    EXPECT_FALSE(high.anyInRange);
    EXPECT_TRUE(high.regulators.empty());
    // A set pressure the supply cannot give (ratio above 1).
    EXPECT_FALSE(c.regulators(0.3, 0.45, 100).anyInRange);
    // No supply pressure: refused before any query.
    EXPECT_FALSE(c.regulators(0.0, 0.393, 792).anyInRange);
    EXPECT_FALSE(c.regulators(std::nan(""), 0.393, 792).anyInRange);
    EXPECT_EQ(c.regulatorPicture(103), "490103");
    QString name, note;
    ASSERT_TRUE(c.seriesInfo("R02", name, note));
    EXPECT_EQ(name, "RL large-flow pilot regulator");
    EXPECT_TRUE(note.startsWith("Pilot-operated regulators"));
    EXPECT_FALSE(c.seriesInfo("' OR '1'='1", name, note));
}

}  // namespace
}  // namespace vrx::pipesel
