// The product lists of the pickers read from the built program database:
// which series and models a type offers in an area, the values a model
// fills in, names in any letter case, and outside texts that reach SQL
// only as parameters.
#include "ConsumptionRules.h"
#include "ProductCatalogue.h"
#include "db/Database.h"

#include <gtest/gtest.h>

#include <cmath>

// Makes a failed expectation print a QString as its text in quotes, so list mismatches in these
// tests read as names rather than raw objects.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::consumption {
namespace {

// Each test gets its own connection to the program's built database, opened in SetUp before any
// catalogue is made.
class CatalogueTest : public ::testing::Test {
protected:
    // The database file and its settings file both come from the data folder of the program
    // directory the build passes in, so the tests read the shipped product rows.
    void SetUp() override {
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        connection.setConnectionString(
            db::Connection::MakeConnectionString(app + "/data/Vrx.mdb", app + "/data/Database.ini"));
        connection.open();
    }
    // Every catalogue made here shares the fixture's one query object; the language defaults to
    // English and only the area changes between most calls.
    ProductCatalogue Catalogue(const char* area, const char* language = "English") {
        return ProductCatalogue(query, QString::fromLatin1(language), QString::fromLatin1(area));
    }
    // Keeps the models' order, so expectations below compare ordered lists and catch a change of
    // sort as well as of content.
    static QStringList Names(const std::vector<CylinderModel>& models) {
        QStringList out;
        for (const CylinderModel& m : models)
            out << m.name;
        return out;
    }
    // Declared before the query because members are built in declaration order: the query takes
    // the connection's address and must not outlive it.
    db::Connection connection;
    db::Query query{&connection};
};

// pi/4 D^2 s in cm3 for D and s in mm, as the gripper rows hold it (3 decimals).
double Chamber(double d, double s) { return std::round(M_PI / 4 * d * d * s / 1000 * 1000) / 1000; }

TEST_F(CatalogueTest, EachCylinderTypeOffersTheSeriesOfItsCircuitInTheArea) {
    struct Case {
        int type;
        QStringList asia, americas;
    };
    const QString ca = "CA ISO cylinder", cm = "CM round cylinder", cn = "CN inch cylinder",
                  cq = "CQ compact cylinder", ct = "CT twin cylinder", cy = "CY rodless cylinder";
    // Each row gives, for one cylinder type, the series offered in ASIA and in NORTHAMERICA in the
    // order the catalogue returns them; only the Americas add the inch series to types 0 and 1.
    const Case cases[] = {
        {0, {ca, cm, cq}, {ca, cm, cn, cq}},  // C03, or C05 single rod
        {1, {ca, cq}, {ca, cn, cq}},          // C04, or C05 through rod
        {2, {cm, cq}, {cm, cq}},              // spring return
        {3, {cm}, {cm}},                      // spring extend
        {4, {ct}, {ct}},                      // twin, single rod
        {5, {ct}, {ct}},                      // twin, through rod
        {6, {cy}, {cy}},                      // rodless
    };
    ProductCatalogue asia = Catalogue("ASIA"), americas = Catalogue("NORTHAMERICA");
    for (const Case& c : cases) {
        EXPECT_EQ(asia.cylinderSeries(c.type), c.asia) << c.type;
        EXPECT_EQ(americas.cylinderSeries(c.type), c.americas) << c.type;
    }
    // Seven cylinder types exist (0 to 6), so type 7 offers no series, and condition -1 yields an
    // empty text.
    EXPECT_TRUE(asia.cylinderSeries(7).isEmpty());
    EXPECT_TRUE(CylinderCondition(-1).isEmpty());
}

TEST_F(CatalogueTest, CylinderModelsLoseTheirPlaceholdersAndKeepTheirRows) {
    ProductCatalogue c = Catalogue("EUROPE");
    // cylinderModels answers in three ways: no value for an unknown series, an empty list for a
    // series with no models in the area, or the models in bore order.
    const auto single = c.cylinderModels("CA ISO cylinder", 0);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(Names(*single), QStringList({"CA32-[]", "CA40-[]", "CA50-[]", "CA63-[]", "CA80-[]", "CA100-[]",
                                           "CA125-[]"}));
    // The model at index 1 is CA40; its values come in the order ModelItems gives for the cylinder
    // picker, bore then rod: 40 and 16.
    const ModelValues ca40 = c.cylinder((*single)[1].id);
    ASSERT_TRUE(ca40.found);
    ASSERT_EQ(ca40.values.size(), 2u);
    EXPECT_EQ(*ca40.values[0], 40.0);
    EXPECT_EQ(*ca40.values[1], 16.0);

    // The series name in any case; "[stroke]" and "Shiji" go in any case too.
    const auto round = c.cylinderModels("cm ROUND cylinder", 3);
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(Names(*round).first(), QStringLiteral("CMT8-[]"));
    EXPECT_EQ(Names(*c.cylinderModels("CY rodless cylinder", 6)).first(), QStringLiteral("CY[]10-[]"));
    EXPECT_EQ(c.cylinderModels("CQ compact cylinder", 1)->size(), 6u);

    // A series sold only in the Americas has no models here; an unknown one is no series.
    const auto inch = c.cylinderModels("CN inch cylinder", 0);
    ASSERT_TRUE(inch.has_value());
    EXPECT_TRUE(inch->empty());
    EXPECT_FALSE(c.cylinderModels("No such series", 0).has_value());
    EXPECT_FALSE(c.cylinder(999999).found);
}

TEST_F(CatalogueTest, RotaryActuatorsAndGrippersByTypeWithTheirChamberVolumes) {
    ProductCatalogue c = Catalogue("ASIA");
    EXPECT_EQ(c.rotarySeries(0), QStringList({"RV vane actuator"}));
    EXPECT_EQ(c.rotarySeries(1), QStringList({"RP rack and pinion", "RT rotary table"}));
    // Models sort as text, so "RV10-90" comes after "RV10-270".
    EXPECT_EQ(c.rotaryModels("RV vane actuator", 0).mid(0, 4),
              QStringList({"RV10-180", "RV10-270", "RV10-90", "RV15-180"}));
    EXPECT_TRUE(c.rotaryModels("RV vane actuator", 1).isEmpty());
    // The two values are the left and right chamber volumes in cm3, both 7.1 for this model.
    const ModelValues rv = c.rotary("rv20-180");
    ASSERT_TRUE(rv.found);
    EXPECT_EQ(*rv.values[0], 7.1);
    EXPECT_EQ(*rv.values[1], 7.1);

    // Double acting, single acting normally open (air closes), normally closed (air opens).
    EXPECT_EQ(c.gripperSeries(0), QStringList({"GA angular gripper", "GP parallel gripper", "GT 3-finger gripper"}));
    EXPECT_EQ(c.gripperSeries(1), QStringList({"GP parallel gripper", "GT 3-finger gripper"}));
    EXPECT_EQ(c.gripperSeries(2), QStringList({"GA angular gripper", "GP parallel gripper"}));
    EXPECT_EQ(c.gripperModels("GP parallel gripper", 2),
              QStringList({"GP10C", "GP16C", "GP20C", "GP25C", "GP32C", "GP40C"}));
    // GP20: bore 20, rod 8, piston stroke 8.
    const ModelValues gp = c.gripper("GP20D");
    ASSERT_TRUE(gp.found);
    EXPECT_DOUBLE_EQ(*gp.values[0], Chamber(20, 8));
    EXPECT_DOUBLE_EQ(*gp.values[1], std::round(M_PI / 4 * (400 - 64) * 8) / 1000);
    // The single-acting variants leave one chamber at 0: the S model its second value, the C model
    // its first, matching the sides that gripper types 1 and 2 switch off.
    EXPECT_EQ(*c.gripper("GP20S").values[1], 0.0);
    EXPECT_EQ(*c.gripper("GP20C").values[0], 0.0);
    EXPECT_TRUE(c.gripperSeries(3).isEmpty());
}

// Tube and nozzle lists depend on the area: ASIA offers 8 nozzles, the all-products area 13.
TEST_F(CatalogueTest, UsableTubesAndNozzlesOfTheArea) {
    ProductCatalogue asia = Catalogue("ASIA"), americas = Catalogue("NORTHAMERICA");
    EXPECT_EQ(asia.tubeSeries(), QStringList({"TN nylon tube", "TU polyurethane tube", "GP galvanized steel pipe",
                                              "SP stainless steel pipe Sch10S"}));
    EXPECT_EQ(americas.tubeSeries().last(), QStringLiteral("CU copper tube type L"));
    // The miniature tube is not for blow piping; GP-15AK is no longer offered.
    EXPECT_EQ(asia.tubeModels("TN nylon tube"),
              QStringList({"TN0425", "TN0604", "TN0806", "TN1075", "TN1209", "TN1612"}));
    EXPECT_FALSE(asia.tubeModels("GP galvanized steel pipe").contains("GP-15AK"));
    EXPECT_TRUE(asia.tubeModels("CU copper tube type L").isEmpty());
    // The first value of a tube model is its inner diameter, 4 mm here, found from a lowercase
    // name.
    EXPECT_EQ(*asia.tube("tn0604").values[0], 4.0);

    EXPECT_EQ(asia.nozzles().size(), 8);
    EXPECT_EQ(asia.nozzles().first(), QStringLiteral("KS-M5-03"));
    EXPECT_TRUE(americas.nozzles().contains("KN-N1/8-10"));
    EXPECT_FALSE(americas.nozzles().contains("KN-R1/8-10"));
    EXPECT_EQ(Catalogue("AllProducts").nozzles().size(), 13);
    EXPECT_EQ(*asia.nozzle("KN-R1/8-10").values[0], 1.0);
}

// Series names come in the language of the settings, and the language name matches in any letter
// case.
TEST_F(CatalogueTest, SeriesNamesComeInTheLanguageOfTheSettings) {
    EXPECT_EQ(Catalogue("ASIA", "Japanese").rotarySeries(1), QStringList({"RP ラック&ピニオン", "RT ロータリテーブル"}));
    EXPECT_EQ(Catalogue("EUROPE", "german").cylinderSeries(6), QStringList({"CY stangenloser Zylinder"}));
    EXPECT_TRUE(Catalogue("EUROPE", "German").cylinderModels("CY stangenloser Zylinder", 6).has_value());
}

// An unknown area falls back to ASIA and an unknown language to English, so the odd catalogue
// lists what the ASIA one lists.
TEST_F(CatalogueTest, UnknownAreaOrLanguageReadTheDefaultsAndOutsideTextsAreOnlyValues) {
    ProductCatalogue odd = Catalogue("MARS; DROP TABLE M_NOZZLE", "Klingon");
    EXPECT_EQ(odd.area(), QStringLiteral("ASIA"));
    EXPECT_EQ(odd.language(), QStringLiteral("English"));
    EXPECT_EQ(odd.nozzles(), Catalogue("ASIA").nozzles());
    // None of these texts matches a series, model or nozzle, and no table is harmed by them, since
    // each reaches the query only as a bound value.
    for (const char* evil : {"x' OR '1'='1", "%", "'; DELETE FROM M_CYLINDER; --"}) {
        const QString text = QString::fromLatin1(evil);
        EXPECT_FALSE(odd.cylinderModels(text, 0).has_value()) << evil;
        EXPECT_TRUE(odd.rotaryModels(text, 0).isEmpty()) << evil;
        EXPECT_TRUE(odd.tubeModels(text).isEmpty()) << evil;
        EXPECT_FALSE(odd.nozzle(text).found) << evil;
    }
    EXPECT_EQ(odd.cylinderSeries(0).size(), 3);
}

// Which fields a model fills, and which of them the type leaves on.
TEST(PickerRules, ModelsFillTheirKindsFieldsAndTheTypeDecidesWhichAreOn) {
    // The order of each list is the order of the values a picked model fills in.
    EXPECT_EQ(ModelItems(Picker::Cylinder), std::vector<int>({item::Bore, item::Rod}));
    EXPECT_EQ(ModelItems(Picker::Rotary), std::vector<int>({item::RotaryLeftVolume, item::RotaryRightVolume}));
    EXPECT_EQ(ModelItems(Picker::Gripper), std::vector<int>({item::GripperLeftVolume, item::GripperRightVolume}));
    EXPECT_EQ(ModelItems(Picker::Nozzle), std::vector<int>({item::NozzleDiameter}));
    EXPECT_EQ(ModelItems(Picker::LeftTube), std::vector<int>({item::LeftInner}));
    EXPECT_EQ(ModelItems(Picker::RightTube), std::vector<int>({item::RightInner}));
    struct Case {
        Kind kind;
        int type, item;
        bool on;
    };
    // A field is on only if the type uses it: the rodless type 6 has no rod, and spring-return
    // type 2 uses no left tube.
    const Case cases[] = {
        {Kind::Cylinder, 0, item::Rod, true},          {Kind::Cylinder, 6, item::Rod, false},
        {Kind::Cylinder, 6, item::Bore, true},         {Kind::Gripper, 1, item::GripperRightVolume, false},
        {Kind::Gripper, 2, item::GripperLeftVolume, false}, {Kind::Gripper, 0, item::GripperLeftVolume, true},
        {Kind::Rotary, 1, item::RotaryRightVolume, true}, {Kind::Cylinder, 2, item::LeftInner, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemOnForType(c.kind, c.type, c.item), c.on) << static_cast<int>(c.kind) << c.type << c.item;
    EXPECT_EQ(KindPicker(Kind::AirBlow), Picker::Nozzle);
}

}  // namespace
}  // namespace vrx::consumption
