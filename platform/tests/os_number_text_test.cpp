/*
 * Checks the number-text conversions against the process-wide decimal separator. FloatToStr writes
 * 15 significant digits in general form, FormatFloat fills format pictures, TryStrToFloat,
 * StrToFloat and StrToInt parse text, and FloatToStrGeneral writes a chosen precision. Each test
 * first fixes the separator through a SeparatorScope, so its results do not depend on the order in
 * which the tests run. Table-driven tests loop over their rows and stream the input, so a failure
 * names its case.
 */
#include "os/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vrx::os;

namespace {

// Keeps the decimal separator chosen by a test inside that test: the old one is saved first and
// restored when the scope ends.
struct SeparatorScope {
    QChar saved = DecimalSeparator();
    explicit SeparatorScope(QChar c) { SetDecimalSeparator(c); }
    ~SeparatorScope() { SetDecimalSeparator(saved); }
};

// Negative zero is expected to print as "0" without a sign. 0.1 + 0.2 gives "0.3" because 15
// digits round off the binary error. Fixed form holds up to 15 integer digits, so 1e15 switches to
// "1E15", and values below 0.00001 switch to a negative exponent.
TEST(FloatToStr, GeneralFormatWith15Digits) {
    SeparatorScope dot(u'.');
    const struct { double v; const char* text; } cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {1.5, "1.5"}, {-2.25, "-2.25"}, {100.0, "100"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {2.0 / 3.0, "0.666666666666667"},
        {999999999999999.0, "999999999999999"}, {1e15, "1E15"}, {1e20, "1E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.00001, "0.00001"}, {0.000012, "0.000012"}, {0.000001, "1E-6"}, {-1.5e-7, "-1.5E-7"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.v), QString::fromLatin1(c.text)) << c.text;
}

// The current separator is used in exponent form as well.
TEST(FloatToStr, UsesTheDecimalSeparator) {
    SeparatorScope comma(u',');
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(-1.5e-7), "-1,5E-7");
}

TEST(FormatFloat, RoundsHalfAwayFromZero) {
    SeparatorScope dot(u'.');
    const struct { const char* fmt; double v; const char* text; } cases[] = {
        {"0.000", 0.0005, "0.001"}, {"0.000", 0.0004, "0.000"}, {"0.000", 0.0006, "0.001"},
        {"0.00", 1.005, "1.01"}, {"0.00", -1.005, "-1.01"}, {"0.00", 0.125, "0.13"},
        {"0", 2.5, "3"}, {"0", -2.5, "-3"}, {"0", 0.5, "1"}, {"0", 3.5, "4"}, {"0.", 2.5, "3"},
        {"0", -0.4, "0"}, {"0.0", 9.96, "10.0"}, {"0.00", 123456.785, "123456.79"},
        {"#,##0.00", 1234567.891, "1,234,567.89"}, {"#,##0", 999.5, "1,000"},
        {"#,##0.00", -1234.567, "-1,234.57"}, {"0.00", -0.001, "0.00"}, {"000", 7.0, "007"},
        {"0.##", 1.5, "1.5"}, {"0.##", 2.0, "2"}, {"#.##", 0.25, ".25"},
        {"0.00E+00", 12345.0, "1.23E+04"}, {"0.0E-0", 0.000125, "1.3E-4"},
        {"0.0;(0.0)", -1.25, "(1.3)"}, {"0.0;(0.0);\"zero\"", 0.04, "zero"},
        {"0.0 \"kPa\"", 3.14159, "3.1 kPa"},
    };
    // Both the picture and the value are streamed, so a failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.fmt), c.v), QString::fromLatin1(c.text))
            << c.fmt << " " << c.v;
}

TEST(FormatFloat, UsesTheDecimalSeparator) {
    SeparatorScope comma(u',');
    EXPECT_EQ(FormatFloat("0.00", 1.5), "1,50");
}

// Blanks around the text, a sign, a missing integer or fraction part and an exponent are accepted.
// Infinity and NaN words, hex, grouping commas, a lone sign or point, an incomplete exponent, an
// out-of-range value such as 1e400, and inner blanks are all refused.
TEST(TryStrToFloat, AcceptsDecimalTextOnly) {
    SeparatorScope dot(u'.');
    const struct { const char* text; bool ok; double v; } cases[] = {
        {"1.5", true, 1.5}, {" 1.5 ", true, 1.5}, {"-.5", true, -0.5}, {"+2", true, 2},
        {"1.", true, 1}, {"1e3", true, 1000}, {"2.5E-2", true, 0.025},
        {"inf", false, 0}, {"-INF", false, 0}, {"nan", false, 0}, {"infinity", false, 0},
        {"0x10", false, 0}, {"1,000", false, 0}, {"", false, 0}, {"  ", false, 0},
        {".", false, 0}, {"-", false, 0}, {"1e", false, 0}, {"1e400", false, 0},
        {"abc", false, 0}, {"1.5.2", false, 0}, {"1 2", false, 0}, {"1,5", false, 0},
    };
    for (const auto& c : cases) {
        // The -99 sentinel shows whether a failed parse wrote to the output.
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        else
            EXPECT_EQ(v, -99) << "value untouched on failure: " << c.text;
    }
}

// Under a comma separator the point is the character that gets refused.
TEST(TryStrToFloat, FollowsACommaSeparator) {
    SeparatorScope comma(u',');
    double v = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_FALSE(TryStrToFloat("1.5", v));
}

// The message quotes the text exactly as it was given. StrToInt refuses decimal text but trims
// blanks.
TEST(StrToFloat, RaisesTheConversionMessage) {
    SeparatorScope dot(u'.');
    try {
        StrToFloat("2,5x");
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'2,5x' is not a valid floating point value");
    }
    EXPECT_THROW(StrToInt("2.5"), ConvertError);
    EXPECT_EQ(StrToInt(" 2 "), 2);
}

// General number text with a chosen number of significant digits.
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
    // Each row's expected text is streamed along with a failure.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrGeneral(c.v, 6), QString::fromLatin1(c.text)) << c.text;
}

// Here the third argument sets the minimum number of exponent digits, and precision is capped at
// 15 digits.
TEST(FloatToStrGeneral, ExponentDigitsAndOtherPrecisions) {
    SeparatorScope dot(u'.');
    EXPECT_EQ(FloatToStrGeneral(1e-5, 5, 2), "1E-05");
    EXPECT_EQ(FloatToStrGeneral(123456.0, 5, 2), "1.2346E05");
    EXPECT_EQ(FloatToStrGeneral(12345.0, 5, 2), "12345");
    EXPECT_EQ(FloatToStrGeneral(2.5, 1), "3");
    EXPECT_EQ(FloatToStrGeneral(0.1 + 0.2, 15), "0.3");
    EXPECT_EQ(FloatToStrGeneral(1.0 / 3.0, 20), "0.333333333333333");  // at most 15 digits
}

// The comma is used in fixed and in exponent form.
TEST(FloatToStrGeneral, UsesTheDecimalSeparator) {
    SeparatorScope comma(u',');
    EXPECT_EQ(FloatToStrGeneral(3.6, 6), "3,6");
    EXPECT_EQ(FloatToStrGeneral(1.5e10, 6), "1,5E10");
}

}  // namespace
