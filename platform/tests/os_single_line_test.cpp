// Text made to stand on one line: line breaks and tabs become blanks (a
// CR LF one blank), other control characters go, everything else stays.
#include "os/SingleLine.h"

#include <gtest/gtest.h>

using namespace vrx::os;

TEST(SingleLineTest, LineBreaksBecomeBlanksAndControlCharactersGo) {
    const struct {
        QString in, out;
    } cases[] = {
        {"$", "$"},
        {"", ""},
        {"$\n[X]", "$ [X]"},
        {"$\r\n[X]\r\n", "$ [X] "},
        {"a\rb", "a b"},
        {"a\tb", "a b"},
        {"a\vb\fc", "a b c"},
        {QStringLiteral("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c" + QChar(0x0085) + "d", "a b c d"},
        {QStringLiteral("a") + QChar(0) + "b\x01\x1b" + QChar(0x7f) + QChar(0x9b) + "c", "abc"},
        {QStringLiteral("€ 日本 ü [=;]"), QStringLiteral("€ 日本 ü [=;]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(ToSingleLine(c.in), c.out);
        EXPECT_TRUE(IsSingleLine(ToSingleLine(c.in)));
        EXPECT_EQ(IsSingleLine(c.in), c.in == c.out);
    }
}
