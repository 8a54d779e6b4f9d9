// The converter's rules without its window: input keys and numbers, the
// text of a value, the unit lists of the database, one conversion.
#include "UnitConversion.h"
#include "os/NumberText.h"

#include <gtest/gtest.h>

using namespace vrx::converter;

namespace {

struct SeparatorScope {
    QChar saved = vrx::os::DecimalSeparator();
    explicit SeparatorScope(QChar c) { vrx::os::SetDecimalSeparator(c); }
    ~SeparatorScope() { vrx::os::SetDecimalSeparator(saved); }
};

TEST(ConverterInput, TheKeyFilterAndTheNumberCheckAgreeForEitherSeparator) {
    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        SeparatorScope scope(separator);
        for (QChar k : QStringLiteral("0123456789-.eE"))
            EXPECT_TRUE(InputKeyAllowed(k)) << k.toLatin1();
        EXPECT_TRUE(InputKeyAllowed(QChar(8)));  // Backspace
        EXPECT_TRUE(InputKeyAllowed(u','));  // never dropped: "1,5" is no 15
        for (QChar k : QStringLiteral("a+ /x"))
            EXPECT_FALSE(InputKeyAllowed(k)) << k.toLatin1();

        double v = 0;
        EXPECT_TRUE(ParseInputValue("1.5", v));
        EXPECT_DOUBLE_EQ(v, 1.5);
        EXPECT_EQ(ParseInputValue("1,5", v), separator == u',');
        EXPECT_TRUE(ParseInputValue("1e3", v));
        EXPECT_DOUBLE_EQ(v, 1000);
        EXPECT_TRUE(ParseInputValue("-2.5E-2", v));
        EXPECT_DOUBLE_EQ(v, -0.025);
        for (const char* no : {"", "E", "e", "-", ".", "1e", "1.2.3", "--1"})
            EXPECT_FALSE(ParseInputValue(no, v)) << no;
    }
}

// A comma is the decimal separator only where it is the current one; '.'
// is taken everywhere, but not beside a comma separator (digit grouping).
TEST(ConverterInput, AForeignSeparatorIsFoundNeverDropped) {
    const struct {
        const char* text;
        bool foreignWithPoint, foreignWithComma;
    } cases[] = {{"1.5", false, false},     {"1,5", true, false},       {"1,000", true, false},
                 {"1,000.5", true, true},   {"1.000,5", true, true},    {"2.5E-2", false, false},
                 {"2,5E-2", true, false},   {",", true, false},         {"15", false, false}};
    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        SeparatorScope scope(separator);
        for (const auto& c : cases) {
            const bool foreign = separator == u'.' ? c.foreignWithPoint : c.foreignWithComma;
            EXPECT_EQ(HasForeignSeparator(c.text), foreign) << c.text << " with " << separator.toLatin1();
            double v = 0;
            if (foreign) {
                EXPECT_FALSE(ParseInputValue(c.text, v)) << c.text;
            }
            const Conversion conv = Convert(1000, c.text, 0, 16);
            EXPECT_EQ(conv.outcome == Conversion::Outcome::ForeignSeparator, foreign) << c.text;
        }
        // Either way 1.5 is one and a half, never fifteen.
        const Conversion point = Convert(1000, "1.5", 0, 16);
        ASSERT_EQ(point.outcome, Conversion::Outcome::Converted);
        EXPECT_DOUBLE_EQ(*point.values[0], 1.5);
        const Conversion comma = Convert(1000, "1,5", 0, 16);
        if (separator == u',') {
            ASSERT_EQ(comma.outcome, Conversion::Outcome::Converted);
            EXPECT_DOUBLE_EQ(*comma.values[0], 1.5);
        }
    }
}

// Six significant digits and every integer digit, never an exponent
// where the text fits the cell: 1 km2 reads 1000000 m2, 1 s 0.000277778 h.
// Only a value too long for 34 characters keeps the general format.
TEST(ConverterText, SixDigitsWithoutAnExponentRightAlignedIn34) {
    SeparatorScope dot(u'.');
    const struct { double v; const char* text; } cases[] = {
        {1000, "1000"}, {3.6, "3.6"}, {0.0036, "0.0036"}, {1.0 / 3.0, "0.333333"}, {0, "0"},
        {-0.5, "-0.5"}, {1101.325, "1101.33"}, {1e10, "10000000000"}, {12345678901.0, "12345678901"},
        {1.5e-5, "0.000015"}, {-1.5e12, "-1500000000000"}, {2.77777777777e-7, "0.000000277778"},
        {1.0 / 3600, "0.000277778"}, {-2.5e-9, "-0.0000000025"},
        // Texts of 34 characters fit; one more does not.
        {1.5e33, "1500000000000000000000000000000000"}, {1.23456e-27, "0.00000000000000000000000000123456"},
        {1.5e34, "1.5E+34"}, {1.23456e-28, "1.23456E-28"}, {-1.5e33, "-1.5E33"},
    };
    for (const auto& c : cases) {
        const QString t = ConvertedText(c.v);
        EXPECT_EQ(t.size(), 34) << c.text;
        EXPECT_EQ(t.trimmed(), QString::fromLatin1(c.text));
        EXPECT_EQ(t, QString(34 - t.trimmed().size(), u' ') + t.trimmed());
    }
}

TEST(ConverterTags, EighteenQuantitiesWithTheEnginesUnitCounts) {
    EXPECT_FALSE(IsCategoryTag(999));
    EXPECT_TRUE(IsCategoryTag(1000));
    EXPECT_TRUE(IsCategoryTag(1017));
    EXPECT_FALSE(IsCategoryTag(1018));
    const int counts[] = {16, 7, 4, 8, 4, 5, 4, 8, 6, 6, 7, 6, 3, 2, 4, 5, 3, 5};
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(EngineUnitCount(1000 + k), counts[k]);
    EXPECT_EQ(EngineUnitCount(0), 0);
}

// Worked by hand from the unit table: the base of a gauge pressure is the
// value + 0.101325 MPa; a value in unit n is (base + OffOut) x FacOut.
TEST(ConverterConversion, HandWorkedValues) {
    SeparatorScope dot(u'.');
    Conversion c = Convert(1011, "1", 1, 6);  // 1 m/s
    ASSERT_EQ(c.outcome, Conversion::Outcome::Converted);
    ASSERT_EQ(c.values.size(), 6u);
    EXPECT_DOUBLE_EQ(*c.values[0], 1000);  // mm/s
    EXPECT_DOUBLE_EQ(*c.values[1], 1);     // the same unit: the value itself
    EXPECT_NEAR(*c.values[2], 3.6, 1e-12); // km/h

    c = Convert(1007, "1", 7, 8);  // 1 km2
    EXPECT_NEAR(*c.values[1], 1e10, 1e-3);  // cm2

    c = Convert(1000, "-0.05", 0, 16);  // MPa gauge
    ASSERT_EQ(c.outcome, Conversion::Outcome::Converted);
    EXPECT_NEAR(*c.values[4], -0.5, 1e-12);      // bar gauge
    EXPECT_NEAR(*c.values[9], 0.051325, 1e-12);  // MPa absolute
    EXPECT_NEAR(*c.values[13], 0.51325, 1e-12);  // bar absolute

    EXPECT_EQ(Convert(1000, "-0.2", 4, 16).outcome, Conversion::Outcome::OutOfRange);  // bar gauge minimum 0
    EXPECT_EQ(Convert(1000, "1000000000", 9, 16).outcome, Conversion::Outcome::OutOfRange);
    EXPECT_EQ(Convert(1002, "-273.15", 1, 4).outcome, Conversion::Outcome::Converted);  // at the minimum
}

TEST(ConverterConversion, NoUnitNumberOutsideTheEnginesListReachesTheEngine) {
    EXPECT_EQ(Convert(1000, "E", 0, 16).outcome, Conversion::Outcome::NotANumber);
    EXPECT_EQ(Convert(1013, "1", -1, 0).outcome, Conversion::Outcome::NoConversion);  // no unit rows
    EXPECT_EQ(Convert(0, "1", 0, 16).outcome, Conversion::Outcome::NoConversion);     // no quantity
    EXPECT_EQ(Convert(1013, "1", 2, 3).outcome, Conversion::Outcome::NoConversion);   // a third angle row
    // More rows than the engine knows: the extra rows stay empty.
    const Conversion c = Convert(1013, "180", 0, 3);
    ASSERT_EQ(c.outcome, Conversion::Outcome::Converted);
    ASSERT_EQ(c.values.size(), 3u);
    EXPECT_NEAR(*c.values[1], 3.14159265, 1e-6);  // rad
    EXPECT_FALSE(c.values[2].has_value());
}

TEST(ConverterUnits, TheDatabaseHasTheEnginesUnitsOfEveryQuantityInOrder) {
    const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
    vrx::db::Connection c(vrx::db::Connection::MakeConnectionString(app + "/data/Vrx.mdb", app + "/data/Database.ini"));
    c.open();
    vrx::db::Query q(&c);
    for (int tag = 1000; tag < 1018; ++tag)
        EXPECT_EQ(UnitNamesOfCategory(q, tag).size(), EngineUnitCount(tag)) << tag;
    EXPECT_FALSE(q.active());
    const QStringList velocity = UnitNamesOfCategory(q, 1011);
    EXPECT_EQ(velocity.mid(0, 3), (QStringList{"mm/s", "m/s", "km/h"}));
    EXPECT_TRUE(UnitNamesOfCategory(q, 1018).isEmpty());
}

}  // namespace
