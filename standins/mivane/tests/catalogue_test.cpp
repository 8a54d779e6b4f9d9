// The catalogue as the program database ships it, the choice a search
// shows, and the model name in the caller's buffer.
#include "Catalogue.h"

#include "testkit/VrxTestApp.h"

#include <cstring>
#include <gtest/gtest.h>

namespace vrx::mivane {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { c.open(); }
    const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
    db::Connection c{db::Connection::MakeConnectionString(app + "/data/Vrx.mdb", app + "/data/Database.ini")};
    db::Query q{&c};
};

TEST_F(CatalogueTest, EveryPartHasASeriesInEveryLanguageAndSIsFiveTimesC) {
    for (const char* language : {"English", "Japanese", "German", "Russian"}) {
        const std::vector<Part> all = LoadCatalogue(q, language);
        ASSERT_GE(all.size(), 20u) << language;
        for (const Part& p : all) {
            EXPECT_FALSE(p.series.trimmed().isEmpty()) << qPrintable(p.model) << " " << language;
            EXPECT_NEAR(p.S, 5 * p.C, 1e-9) << qPrintable(p.model);
            EXPECT_GT(p.b, 0);
            EXPECT_LT(p.b, 1);
            EXPECT_EQ(p.length > 0, p.kind == PartKind::Tube) << qPrintable(p.model);
            // Av from C as flow coefficients convert: Cv = S / 18 and
            // Av = 24 Cv (1e-6 m2), so Av = 20 C / 3, stored to four digits;
            // tubes have none.
            if (p.kind == PartKind::Tube)
                EXPECT_EQ(p.Av, 0) << qPrintable(p.model);
            else
                EXPECT_NEAR(p.Av, 24 * (5 * p.C / 18), 5e-4 * p.Av) << qPrintable(p.model);
        }
    }
    const std::vector<Part> english = LoadCatalogue(q, "English");
    EXPECT_EQ(english.front().series, "5-port solenoid valve SV5");
    EXPECT_EQ(LoadCatalogue(q, "German").front().series, "5/2-Magnetventil SV5");
    // A language name that is not one of the eleven reads the English names.
    EXPECT_EQ(LoadCatalogue(q, "English; DROP TABLE x").front().series, english.front().series);
}

TEST_F(CatalogueTest, ASearchNarrowsByKindTextAndFlowCoefficient) {
    const std::vector<Part> all = LoadCatalogue(q, "English");
    const auto models = [](const std::vector<Part>& parts) {
        QStringList m;
        for (const Part& p : parts)
            m << p.model;
        return m;
    };
    EXPECT_EQ(Choose(all, PartKind::Any, "", false).size(), all.size());
    EXPECT_EQ(models(Choose(all, PartKind::Tube, "t08", false)), (QStringList{"T0806-1", "T0806-3"}));
    EXPECT_EQ(models(Choose(all, PartKind::Fitting, "  -06- ", false)), (QStringList{"FS-06-01", "FE-06-01"}));
    // Tubes have no flow coefficient: a flow-coefficient search leaves them out.
    EXPECT_TRUE(Choose(all, PartKind::Tube, "", true).empty());
    EXPECT_EQ(Choose(all, PartKind::Valve, "", true).size(), Choose(all, PartKind::Valve, "", false).size());
    EXPECT_TRUE(Choose(all, PartKind::Any, "no such model", false).empty());
}

TEST(ModelName, IsCutAtACharacterBoundaryWithinTheBuffer) {
    char buffer[100];
    const struct {
        QString model;
        std::size_t bytes;
    } cases[] = {
        {"SV5-01", 6},
        {QString(99, u'a'), 99},                  // exactly fits
        {QString(120, u'a'), 99},                 // cut at 99 bytes
        {QString(49, u'a') + QString(30, u'é'), 49 + 50},  // 2-byte characters: 49 + 25 x 2 = 99
        {QString(48, u'a') + QString(30, u'é'), 48 + 50},  // the 26th would end at byte 100: left out
        {QString(40, QChar(0x30C1)), 99},          // 3-byte characters: 33 x 3
        {"", 0},
    };
    for (const auto& c : cases) {
        std::memset(buffer, 'x', sizeof buffer);
        CopyModelName(c.model, buffer, sizeof buffer);
        EXPECT_EQ(std::strlen(buffer), c.bytes) << qPrintable(c.model);
        EXPECT_TRUE(QString::fromUtf8(buffer).isValidUtf16());
        EXPECT_TRUE(c.model.startsWith(QString::fromUtf8(buffer)));
    }
    CopyModelName("abc", nullptr, 100);  // nothing to write to
    char one[1] = {'x'};
    CopyModelName("abc", one, 1);
    EXPECT_EQ(one[0], '\0');
}

}  // namespace
}  // namespace vrx::mivane
