// An export's page and pictures go into their folder all together or not
// at all.
#include "print/HtmlReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vrx::frame;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ExportFiles, MakesTheFolderAndWritesEveryFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Report");
    QString error;
    ASSERT_TRUE(SaveExportFiles(folder, {{"page.html", HtmlPageBytes({"<html>", "ä"})}, {"a.bmp", "BM12"}}, &error))
        << error.toStdString();
    EXPECT_EQ(readFile(folder + "/page.html"), QByteArray("<html>\n\xc3\xa4\n"));
    EXPECT_EQ(readFile(folder + "/a.bmp"), "BM12");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Again into the folder that is now there: the files are replaced.
    ASSERT_TRUE(SaveExportFiles(folder, {{"page.html", "new"}, {"a.bmp", "BM3"}}));
    EXPECT_EQ(readFile(folder + "/page.html"), "new");
    EXPECT_EQ(readFile(folder + "/a.bmp"), "BM3");
}

TEST(ExportFiles, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    writeFile(folder + "/page.html", "old page");
    QDir(folder).mkdir("b.bmp");  // a folder where a picture should go
    QString error;
    EXPECT_FALSE(SaveExportFiles(folder, {{"page.html", "new page"}, {"a.bmp", "A"}, {"b.bmp", "B"}}, &error));
    EXPECT_TRUE(error.contains("b.bmp")) << error.toStdString();
    EXPECT_EQ(readFile(folder + "/page.html"), "old page");
    EXPECT_FALSE(QFile::exists(folder + "/a.bmp"));
    // Nothing of the attempt is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"b.bmp", "page.html"}));
}

TEST(ExportFiles, AFolderThatCannotBeMadeOrFilledIsReportedAndNotLeftBehind) {
    QTemporaryDir dir;
    QString error;
    // Only one level is made.
    const QString deep = dir.filePath("missing/Report");
    EXPECT_FALSE(SaveExportFiles(deep, {{"page.html", "x"}}, &error));
    EXPECT_EQ(error, deep);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));

    // Made, then a file fails: the new folder goes again.
    const QString folder = dir.filePath("Report");
    EXPECT_FALSE(SaveExportFiles(folder, {{"page.html", "x"}, {"sub/a.bmp", "A"}}, &error));
    EXPECT_FALSE(QFile::exists(folder));
}

TEST(ExportFiles, APicturesBytesAreItsFileInTheFormatNamed) {
    QImage chart(40, 30, QImage::Format_RGB32);
    chart.fill(Qt::white);
    chart.setPixelColor(10, 10, Qt::red);
    const QByteArray bmp = PictureBytes(chart);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32), chart);
    EXPECT_TRUE(PictureBytes(chart, "PNG").startsWith("\x89PNG"));
    EXPECT_TRUE(PictureBytes(QImage()).isEmpty());
}

}  // namespace
