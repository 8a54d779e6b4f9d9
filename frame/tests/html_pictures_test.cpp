// The HTML export with the pictures its page shows: written beside the
// page, each whole or not at all, and a picture that cannot be written
// reported like the page.
#include "FrameTestSupport.h"
#include "HtmlReport.h"
#include "SetSavePath.h"

#include <QImage>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

class HtmlPicturesTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    // Handed to ExportHtmlPage, which fills it with the save-path dialog.
    std::unique_ptr<TfrmSetSavePath> dialog;
    QImage chart{40, 30, QImage::Format_RGB32};

    void SetUp() override {
        ProgramFolderTest::SetUp();
        chart.fill(Qt::white);
        chart.setPixelColor(10, 10, Qt::red);
        // The fake fills in the folder, subfolder and file name and presses OK. It returns mrOk
        // only when the dialog accepted them.
        fake.onModal = [this](TForm& form) {
            auto& d = static_cast<TfrmSetSavePath&>(form);
            d.ediPath->setText(path("out"));
            d.ediDir->setText(QStringLiteral("case"));
            d.ediFileName->setText(QStringLiteral("page"));
            d.btnOk->click();
            return d.okFlag() ? mrOk : mrCancel;
        };
        // The outer folder exists beforehand, so the export only makes "case" inside it.
        QDir().mkpath(path("out"));
    }
    // The page is a single line naming Chart.bmp, and the pictures given are the ones written with
    // it.
    bool Export(const std::vector<HtmlPagePicture>& pictures) {
        return ExportHtmlPage(
            dialog, nullptr, [] { return QStringList{QStringLiteral("<img src=\"Chart.bmp\">")}; },
            [pictures] { return pictures; });
    }
};

TEST_F(HtmlPicturesTest, ThePicturesAreWrittenBesideThePage) {
    ASSERT_TRUE(Export({{QStringLiteral("Chart.bmp"), chart}}));
    // Each page line is written with a newline after it.
    EXPECT_EQ(read("out/case/page.html"), QByteArray("<img src=\"Chart.bmp\">\n"));
    const QImage back(path("out/case/Chart.bmp"), "BMP");
    // The BMP read back is converted first, so the comparison is by pixels and not by the stored
    // format.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), chart);
    EXPECT_TRUE(fake.messages().empty());
}

TEST_F(HtmlPicturesTest, APictureThatCannotBeWrittenIsReportedAndLeavesNoPartOfItself) {
    // A folder stands where the picture should go.
    QDir().mkpath(path("out/case/Chart.bmp"));
    EXPECT_FALSE(Export({{QStringLiteral("Chart.bmp"), chart}}));
    // The folder exists: the dialog asks first, then the export reports.
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].text, QStringLiteral("This folder already exists. Save into it anyway?"));
    EXPECT_TRUE(fake.messages()[1].text.startsWith(QStringLiteral("The page could not be written:\n")));
    EXPECT_EQ(fake.messages()[1].type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(QFileInfo(path("out/case/Chart.bmp")).isDir());
    // No file whose name begins with a .bmp name is left in the folder, not even a partly written
    // one.
    EXPECT_TRUE(QDir(path("out/case")).entryList({QStringLiteral("*.bmp*")}, QDir::Files).isEmpty());
}

TEST_F(HtmlPicturesTest, APictureNotWrittenLeavesTheOldFileAsItWas) {
    write("old/Chart.bmp", "old picture");
    QString error;
    // A null image cannot be saved; an error text comes back, and the old file keeps its bytes.
    EXPECT_FALSE(SaveHtmlPagePicture(path("old/Chart.bmp"), QImage(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read("old/Chart.bmp"), QByteArray("old picture"));
    // A real image then replaces the old file.
    EXPECT_TRUE(SaveHtmlPagePicture(path("old/Chart.bmp"), chart, &error));
    EXPECT_EQ(QImage(path("old/Chart.bmp")).convertToFormat(QImage::Format_RGB32), chart);
}

}  // namespace
