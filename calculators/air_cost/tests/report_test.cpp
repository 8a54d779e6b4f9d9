// The report's HTML page against a page written by hand.
#include "GoldenCase.h"
#include "print/HtmlReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrx::air_cost {
namespace {

// An unreadable file gives an empty array, so the emptiness check on the golden page catches a
// missing file instead of comparing two empty pages.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The case of the golden page (tests/golden/cost_report.html).
CostReportTexts GoldenCase() {
    CostReportTexts t;
    t.pageTitle = QStringLiteral("Calculation Report");
    t.titleCaption = QStringLiteral("Title");
    // The title holds "<" and "&", so the page shows whether every text is escaped.
    t.title = QStringLiteral("Plant <B> & Co");
    t.registrantCaption = QStringLiteral("Registrant");
    t.registrant = QStringLiteral("J. Smith");
    t.dateCaption = QStringLiteral("Date");
    t.date = QStringLiteral("2026-12-14");
    t.modelName = QStringLiteral("Compressed Air Cost");
    t.inputTitle = QStringLiteral("Input");
    t.resultTitle = QStringLiteral("Calculation Result");
    const QString year = QStringLiteral("k$/year");
    // Each row is caption, value, unit; the hand-written page must change whenever these texts do.
    t.rows = {{{"Electricity cost per year", "1", year},
               {"Operating cost per year", "2", year},
               {"Maintenance cost per year", "3", year},
               {"Depreciation per year", "4", year},
               {"Air consumption per year", "10000", QString::fromUtf8("m³(ANR)")},
               {"Compressed-air cost", "1", QString::fromUtf8("$/m³(ANR)")}}};
    // The quote and the comma test escaping of the comment text as well.
    t.comment = QStringLiteral("\"a b\",c");
    return t;
}

QString GoldenPage() {
    // The golden page is located from this source file's own path (__FILE__), not from the
    // directory the tests run in.
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/cost_report.html"));
}

namespace {

TEST(CostReport, ThePageMatchesTheHandWrittenOneWithEveryTextEscaped) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(frame::SaveHtmlPage(file, BuildCostHtml(GoldenCase())));
    const QByteArray expected = ReadFile(GoldenPage());
    ASSERT_FALSE(expected.isEmpty());
    // Both pages are compared byte for byte as std::string, so a mismatch prints both in full.
    EXPECT_EQ(ReadFile(file).toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace vrx::air_cost
