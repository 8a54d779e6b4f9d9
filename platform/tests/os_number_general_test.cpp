// General number text with a chosen number of significant digits.
#include "os/NumberText.h"

#include <gtest/gtest.h>
#include <limits>

using namespace vrx::os;

namespace {

// Sets the process-wide decimal separator for one scope and puts the earlier one back on
// destruction, so each test's choice does not carry over into the tests run after it, even when an
// EXPECT fails.
struct SeparatorScope {
    // Member initialisers run before the constructor body, so this captures the separator in force
    // before SetDecimalSeparator changes it.
    QChar saved = DecimalSeparator();
    explicit SeparatorScope(QChar c) { SetDecimalSeparator(c); }
    ~SeparatorScope() { SetDecimalSeparator(saved); }
};

TEST(FloatToStrGeneral, SixSignificantDigitsFixedUpToSixIntegerDigitsAndDownTo0_0001) {
    SeparatorScope dot(u'.');
    const struct { double v; const char* text; } cases[] = {
        {0.0, "0"}, {1.0, "1"}, {3.6, "3.6"}, {1000.0, "1000"}, {-0.05, "-0.05"},
        {1.0 / 3.0, "0.333333"}, {2.0 / 3.0, "0.666667"}, {-2.0 / 3.0, "-0.666667"},
        {123456.4, "123456"}, {999999.0, "999999"},
        {999999.5, "1E6"},             // rounding makes a seventh integer digit
        {1234567.0, "1.23457E6"}, {1e10, "1E10"}, {12345678901.0, "1.23457E10"}, {-1.5e12, "-1.5E12"},
        {0.0001, "0.0001"}, {0.00012345678, "0.000123457"}, {0.00009999, "9.999E-5"}, {1e-5, "1E-5"},
        {0.000099999996, "0.0001"},    // rounded up into fixed notation
        {1.000005, "1.00001"},         // half away from zero
        {-1.000005, "-1.00001"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    // The streamed text names the failing row, which the loop would otherwise hide.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrGeneral(c.v, 6), QString::fromLatin1(c.text)) << c.text;
}

// The third argument is the minimum number of exponent digits, so 1e-5 gives "E-05". 123456 needs
// six integer digits against a precision of 5 and goes to exponent form, while 12345 fits. A
// precision above 15 is expected to give 15 digits.
TEST(FloatToStrGeneral, ExponentDigitsAndOtherPrecisions) {
    SeparatorScope dot(u'.');
    EXPECT_EQ(FloatToStrGeneral(1e-5, 5, 2), "1E-05");
    EXPECT_EQ(FloatToStrGeneral(123456.0, 5, 2), "1.2346E05");
    EXPECT_EQ(FloatToStrGeneral(12345.0, 5, 2), "12345");
    EXPECT_EQ(FloatToStrGeneral(2.5, 1), "3");
    EXPECT_EQ(FloatToStrGeneral(0.1 + 0.2, 15), "0.3");
    EXPECT_EQ(FloatToStrGeneral(1.0 / 3.0, 20), "0.333333333333333");  // at most 15 digits
}

// A comma takes the place of the point in both fixed and exponent form.
TEST(FloatToStrGeneral, UsesTheDecimalSeparator) {
    SeparatorScope comma(u',');
    EXPECT_EQ(FloatToStrGeneral(3.6, 6), "3,6");
    EXPECT_EQ(FloatToStrGeneral(1.5e10, 6), "1,5E10");
}

}  // namespace
