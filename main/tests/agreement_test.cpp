// The terms of use before the start: whether they are shown, the language
// they come in, Agree, Disagree and the question about the next start, the
// Japanese version, and the print split into two pages at a white row.
#include "agreement/Agreement.h"
#include "SettingsTestSupport.h"
#include "agreement/AgreementDialog.h"
#include "agreement/JapaneseAgreement.h"
#include "os/IniFile.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>

namespace vrx::mainprog::testing {
namespace {

// Over a program folder of its own (the shipped settings file, the built
// pictures of the terms) with the dialogs answered by the scripted fake.
class AgreementTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        QFile::link(AppDir() + "/Language", path("Language"));
    }
    // The agreement window's pictures are these instead of the shipped ones.
    void ownPictures(const std::map<QString, QImage>& pictures) {
        // The link to the built pictures goes, never what it points to.
        if (QFileInfo(path("Language")).isSymLink())
            QFile::remove(path("Language"));
        else
            QDir(path("Language")).removeRecursively();
        QDir().mkpath(path("Language"));
        for (const auto& [language, picture] : pictures)
            ASSERT_TRUE(picture.save(path("Language/" + language + ".bmp"), "BMP"));
    }
    void writeFirstRunFile(const QByteArray& line) {
        QFile f(path("VrxLanguage.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line + "\r\nsecond line\r\n");
    }
};

TEST_F(AgreementTest, TheSettingsFileAsksForTheTermsUnlessSwitchedOff) {
    EXPECT_TRUE(ReadDisplayAgree());  // shipped: 1
    ini().writeString("Version", "DisplayAgree", "0");
    EXPECT_FALSE(ReadDisplayAgree());
    ini().writeString("Version", "DisplayAgree", "1");
    EXPECT_TRUE(ReadDisplayAgree());
    QFile::remove(path("System.ini"));
    EXPECT_TRUE(ReadDisplayAgree());
}

// On the very first start the installer's file names the default language
// (the one locale table of the first-run step); the file is left for that step.
TEST_F(AgreementTest, TheFirstStartTakesTheDefaultLanguageFromTheInstallersFile) {
    const struct {
        const char* line;  // nullptr: no file
        int firstRun;
        const char* switchedOff;
        const char* language;
    } cases[] = {
        {"1049", 0, nullptr, "Russian"},  {"1040", 0, "Italian", "English"}, {"1041", 0, nullptr, "Japanese"},
        {"1041", 1, nullptr, "German"},   // not the first start
        {"3082", 0, nullptr, "German"},   // a language the table does not name
        {nullptr, 0, nullptr, "German"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no file");
        QFile::copy(QStringLiteral(VRX_SHIPPED_SYSTEM_INI_FOR_TESTS), path("System.new"));
        QFile::remove(path("System.ini"));
        QFile::rename(path("System.new"), path("System.ini"));
        QFile::setPermissions(path("System.ini"), QFile::ReadOwner | QFile::WriteOwner);
        ini().writeString("Version", "DefaultLanguageName", "German");
        ini().writeInteger("Version", "FirstRun", c.firstRun);
        if (c.switchedOff)
            ini().writeString("Version", c.switchedOff, "0");
        QFile::remove(path("VrxLanguage.txt"));
        if (c.line)
            writeFirstRunFile(c.line);

        TFrmAgreement agreement;
        EXPECT_EQ(agreement.language(), QString::fromLatin1(c.language));
        EXPECT_EQ(ini().readString("Version", "DefaultLanguageName", ""), QString::fromLatin1(c.language));
        EXPECT_EQ(QFile::exists(path("VrxLanguage.txt")), c.line != nullptr);
        // The language's own picture is shown.
        EXPECT_EQ(agreement.picture(), QImage(AppDir() + "/Language/" + c.language + ".bmp"));
    }
}

TEST_F(AgreementTest, TextsAndFontsComeFromTheLanguagesSection) {
    const struct {
        const char* language;
        const char* title;
        const char* agree;
        const char* disagree;
        const char* font;
        bool japaneseButton;
    } cases[] = {
        {"English", "Terms of Use", "I agree", "I do not agree", "DejaVu Sans", true},
        {"Japanese", "使用許諾条件", "同意する", "同意しない", "Noto Sans CJK JP", false},
        {"German", "Nutzungsbedingungen", "Ich stimme zu", "Ich stimme nicht zu", "DejaVu Sans", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ini().writeString("Version", "DefaultLanguageName", c.language);
        TFrmAgreement a;
        EXPECT_EQ(a.lblTitle->name(), "labTitle");
        EXPECT_EQ(a.lblTitle->caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(a.skbAgree->caption(), QString::fromUtf8(c.agree));
        EXPECT_EQ(a.skbUnAgree->caption(), QString::fromUtf8(c.disagree));
        EXPECT_EQ(a.skbAgree->tfont().name, QString::fromLatin1(c.font));
        EXPECT_EQ(a.Message1->tfont().name, QString::fromLatin1(c.font));
        EXPECT_EQ(a.skbJapen->visible(), c.japaneseButton);
        EXPECT_EQ(a.size(), QSize(528, 593));
        EXPECT_GT(a.picture().height(), kAgreementSplitStart);
        EXPECT_EQ(a.imgAgree->picture().size(), a.picture().size());
    }
    // A missing key keeps the design text; a missing font keeps the window's.
    ini().writeString("Version", "DefaultLanguageName", "Korean");
    ini().deleteKey("Korean", "skbPrint");
    ini().deleteKey("Korean", "FontName");
    TFrmAgreement a;
    EXPECT_EQ(a.skbPrint->caption(), "Print");
    EXPECT_EQ(a.skbAgree->caption(), QString::fromUtf8("동의함"));
    EXPECT_EQ(a.skbAgree->tfont().name, a.font().family());
}

TEST_F(AgreementTest, AgreeAsksAboutTheNextStartAndDisagreeEndsTheStart) {
    int shown = 0;
    inDialog([&](ui::TForm& f) {
        ++shown;
        auto& a = static_cast<TFrmAgreement&>(f);
        (shown == 1 ? a.skbUnAgree : a.skbAgree)->click();
    });
    // First start: shown; refused, the program ends.
    EXPECT_FALSE(AgreementAllowsStart());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(fake.messages().empty());

    // Agreed; "show again" answered Yes: the next start asks again.
    fake.messageAnswers = {ui::mrYes};
    EXPECT_TRUE(AgreementAllowsStart());
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(ReadDisplayAgree());
    ASSERT_EQ(fake.messages().size(), 1u);
    const ui::MessageRequest question = fake.messages().front();
    EXPECT_EQ(question.text, "You have accepted the terms of use.\r\nShow them again at the next start?");
    EXPECT_EQ(question.caption, "Confirmation");
    EXPECT_EQ(question.buttons, ui::mbYes | ui::mbNo);
    EXPECT_TRUE(question.wideYesNo);
    EXPECT_EQ(question.buttonCaptions.at(ui::mbYes), "Yes");
    EXPECT_EQ(question.buttonCaptions.at(ui::mbNo), "No");

    // Agreed; answered No: the next start goes on without the window.
    fake.messageAnswers = {ui::mrNo};
    EXPECT_TRUE(AgreementAllowsStart());
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(ini().readString("Version", "DisplayAgree", ""), "0");
    EXPECT_TRUE(AgreementAllowsStart());
    EXPECT_EQ(shown, 3);
}

// --------------------------------------------------------------- printing

// A picture of black rows with white rows at the given places.
QImage Rows(int width, int height, std::initializer_list<int> white) {
    QImage p(width, height, QImage::Format_RGB32);
    p.fill(Qt::black);
    for (int y : white)
        for (int x = 0; x < width; ++x)
            p.setPixel(x, y, qRgb(255, 255, 255));
    return p;
}

TEST(AgreementPrint, TheSplitRowIsTheFirstWhiteRowUpFromRow1025) {
    const struct {
        const char* what;
        QImage picture;
        int row;
    } cases[] = {
        {"lowest white row above 1025", Rows(500, 1500, {400, 1010, 1030}), 1010},
        {"row 1025 itself", Rows(500, 1500, {1025}), 1025},
        {"picture lower than the start row", Rows(500, 800, {700, 799}), 799},
        {"one pixel not white", [] { QImage p = Rows(500, 1500, {1010, 900}); p.setPixel(499, 1010, qRgb(255, 255, 254)); return p; }(), 900},
        {"no white row", Rows(500, 1500, {}), -1},
        {"no picture", QImage(), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWhiteRow(c.picture, kAgreementSplitStart), c.row) << c.what;

    const AgreementParts two = SplitAgreement(Rows(600, 1500, {1010}), 1010);
    EXPECT_EQ(two.first.size(), QSize(500, 1010));
    EXPECT_EQ(two.second.size(), QSize(500, 490));
    EXPECT_EQ(two.second.pixel(0, 0), qRgb(255, 255, 255));
    for (int row : {-1, 0, 1500}) {
        const AgreementParts one = SplitAgreement(Rows(600, 1500, {}), row);
        EXPECT_EQ(one.first.size(), QSize(600, 1500)) << row;
        EXPECT_TRUE(one.second.isNull()) << row;
    }
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The rows of a page (rendered at 96 dots to the inch: one picture pixel to
// one page pixel) that hold dark pixels: first and last.
std::pair<int, int> DarkRows(const QString& pdf, int page, const QString& stem) {
    RunTool("pdftoppm", {"-r", "96", "-gray", "-png", "-f", QString::number(page), "-l", QString::number(page),
                     "-singlefile", pdf, stem});
    const QImage image(stem + ".png");
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

class AgreementPrintTest : public AgreementTest {
protected:
    QTemporaryDir out;
    // Print from the window; the preview writes the pages to a PDF.
    QString print(const std::function<void()>& click) {
        const QString pdf = out.filePath("agreement.pdf");
        QFile::remove(pdf);
        fake.onPreview = [pdf](ui::PrintRequest& r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(pdf);
            r.paint(*r.printer);
        };
        click();
        return pdf;
    }
    int pages(const QString& pdf) {
        const QString info = RunTool("pdfinfo", {pdf});
        const qsizetype at = info.indexOf("Pages:");
        return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    }
};

// 10 mm margins are 37.8 page pixels: the picture's rows 0 to 1009 on page
// 1 and its rows 1010 to 1499 on page 2, each from the top margin.
TEST_F(AgreementPrintTest, ThePicturePrintsOnTwoPagesSplitAtTheWhiteRow) {
    ownPictures({{"English", Rows(500, 1500, {1010})}});
    TFrmAgreement a;
    const QString pdf = print([&] { a.skbPrint->click(); });
    EXPECT_EQ(a.splitRow(), 1010);
    ASSERT_EQ(pages(pdf), 2);
    const auto [top1, bottom1] = DarkRows(pdf, 1, out.filePath("p1"));
    const auto [top2, bottom2] = DarkRows(pdf, 2, out.filePath("p2"));
    EXPECT_NEAR(top1, 38, 1);
    EXPECT_NEAR(bottom1, 38 + 1009, 1);
    EXPECT_NEAR(top2, 38, 1);
    EXPECT_NEAR(bottom2, 38 + 489, 1);
    ASSERT_FALSE(fake.shown.empty());
    EXPECT_EQ(fake.shown.back().kind, ui::FakeDialogProvider::Shown::Preview);
    EXPECT_EQ(fake.shown.back().text, "Terms of Use");
}

TEST_F(AgreementPrintTest, WithoutAWhiteRowOrAPictureItPrintsOnOnePage) {
    ownPictures({{"English", Rows(500, 1000, {})}});
    {
        TFrmAgreement a;
        const QString pdf = print([&] { a.skbPrint->click(); });
        EXPECT_EQ(a.splitRow(), -1);
        EXPECT_EQ(pages(pdf), 1);
        EXPECT_NEAR(DarkRows(pdf, 1, out.filePath("one")).second, 38 + 999, 1);
    }
    // No picture for the language nor in English: an empty page, no failure.
    ownPictures({});
    ini().writeString("Version", "DefaultLanguageName", "German");
    TFrmAgreement a;
    EXPECT_TRUE(a.picture().isNull());
    EXPECT_EQ(a.language(), "German");
    const QString pdf = print([&] { a.skbPrint->click(); });
    EXPECT_EQ(pages(pdf), 1);
    EXPECT_EQ(DarkRows(pdf, 1, out.filePath("empty")).first, -1);
}

TEST_F(AgreementPrintTest, TheJapaneseVersionTakesTheWindowsCaptionsAndPrintsAtRow1025) {
    QString title, print1, close;
    QSize picture;
    bool closeAtBottom = false;
    QString pdf;
    inDialog([&](ui::TForm& f) {
        if (f.objectName() == "FrmAgreement") {
            static_cast<TFrmAgreement&>(f).skbJapen->click();
            return;
        }
        auto& j = static_cast<TFrmAgreement_Japen&>(f);
        title = j.lblTitle->caption();
        print1 = j.skbPrint1->caption();
        close = j.skbClose->caption();
        picture = j.picture().size();
        closeAtBottom = j.skbClose->qwidget()->parentWidget() == j.panClient->qwidget() && j.skbClose->height() == 34;
        pdf = print([&] { j.skbPrint1->click(); });
        j.skbClose->click();
    });
    ini().writeString("Version", "DefaultLanguageName", "German");
    ShowAgreement();
    EXPECT_EQ(modalNames, (QStringList{"FrmAgreement", "FrmAgreement_Japen"}));
    EXPECT_EQ(title, "Nutzungsbedingungen");
    EXPECT_EQ(print1, "Drucken");
    EXPECT_EQ(close, "Schließen");
    EXPECT_TRUE(closeAtBottom);
    EXPECT_EQ(picture.width(), 499);
    EXPECT_GE(picture.height(), 1389);
    ASSERT_EQ(pages(pdf), 2);
    // Row 1025 is the last row of page 1 (its text ends above it).
    EXPECT_LE(DarkRows(pdf, 1, out.filePath("j1")).second, 38 + 1024);
}

}  // namespace
}  // namespace vrx::mainprog::testing
