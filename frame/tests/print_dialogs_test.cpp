// The print dialog base, the save-folder dialog's ordered checks and
// messages (from the built program database, in German), and the report
// form's localisation.
#include "locale/DisplayFnc.h"
#include "FrameTestSupport.h"
#include "print/FrmPrintSave.h"
#include "locale/MainDB.h"
#include "print/PrintRes.h"
#include "print/SetSavePath.h"

#include <QFileSystemModel>
#include <QTest>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

// German texts of the built database (data/db/10_frame_messages.sql, 12_print_messages.sql).
const QString kTitle = QStringLiteral("Fehler");
const QString kNoFolderName = QStringLiteral("Bitte geben Sie einen Namen für den neuen Ordner ein.");
const QString kFolderExists = QStringLiteral("Dieser Ordner existiert bereits. Trotzdem darin speichern?");
const QString kNoFileName =
    QStringLiteral("Der Dateiname ist leer oder die Datei ist keine Verlaufsdatei dieser Berechnung.");
const QString kFileExists = QStringLiteral("Die Datei existiert bereits. Überschreiben?");
const QString kBadName = QStringLiteral(
    "Dieser Name kann nicht verwendet werden. Ein Ordner- oder Dateiname darf nicht \".\" oder \"..\" sein "
    "und kein \"/\" oder \"\\\" enthalten.");

// Each test runs against copies of the built database and its settings file, with German as the
// language, and with out/existing already holding page.html so that both "already exists"
// questions can be reached.
class PrintDialogTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The macro must expand to a string literal, since QStringLiteral takes it; the copies are
        // asserted so a missing database stops the test before any dialog looks up its texts.
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        QDir().mkpath(path("data"));
        ASSERT_TRUE(QFile::copy(app + "/data/Vrx.mdb", path("data/Vrx.mdb")));
        ASSERT_TRUE(QFile::copy(app + "/data/Database.ini", path("data/Database.ini")));
        write("System.ini", "[Version]\nLanguageName=German\nFontName=DejaVu Sans\nCharset=1\n");
        // The settings are reset before the language is set, so the German choice is not
        // overwritten; the data module is created last, once the files it reads are in place.
        ResetSettings();
        Settings().languageName = QStringLiteral("German");
        CreateDataModuleIfNone();
        QDir().mkpath(path("out/existing"));
        write("out/existing/page.html", "old");
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the data module goes before the folder
        // fixture.
        FreeDataModule();
        ProgramFolderTest::TearDown();
    }
};

}  // namespace

// Each case fills the three entries, presses OK, and checks the messages in the order shown: each
// must have the German error caption, the information type and the expected buttons. It also
// checks the resulting flag; the first two cases fail without showing any message.
TEST_F(PrintDialogTest, SaveFolderChecksRunInOrderWithTheirMessages) {
    struct Step {
        QString message;
        TMsgDlgButtons buttons;
    };
    // Questions offer Yes and No; plain errors offer only OK.
    const Step noFolder{kNoFolderName, mbOK}, exists{kFolderExists, mbYes | mbNo}, noFile{kNoFileName, mbOK},
        fileExists{kFileExists, mbYes | mbNo}, badName{kBadName, mbOK};
    const QString out = path("out");
    const struct Case {
        const char* what;
        QString folder, dir, file;
        std::vector<int> answers;
        std::vector<Step> shown;
        bool ok;
    } cases[] = {
        {"missing folder", path("nowhere"), "new", "page", {}, {}, false},
        {"no folder chosen", "", "new", "page", {}, {}, false},
        {"blank folder name", out, "  ", "page", {}, {noFolder}, false},
        {"parent as folder name", out, "..", "page", {}, {badName}, false},
        {"pasted separator", out, "a/b", "page", {}, {badName}, false},
        {"folder exists, No", out, "existing", "page", {mrNo}, {exists}, false},
        {"folder exists, Yes, blank file", out, "existing", " ", {mrYes}, {exists, noFile}, false},
        {"new folder, file named dot", out, "new", ".", {}, {badName}, false},
        {"file exists, No", out, "existing", "page", {mrYes, mrNo}, {exists, fileExists}, false},
        {"file exists, Yes", out, "existing", "page", {mrYes, mrYes}, {exists, fileExists}, true},
        {"all new", out, "new", "page", {}, {}, true},
    };
    // Each case gets a new dialog, and the fake's recorded messages and queued answers are reset
    // so that nothing carries over from the case before.
    for (const Case& c : cases) {
        fake.shown.clear();
        // Answers are used up by the questions in order: "file exists, Yes" queues mrYes, mrYes,
        // where the first answers the folder question and the second the file question, so the
        // flag ends true.
        fake.messageAnswers.assign(c.answers.begin(), c.answers.end());
        TfrmSetSavePath dlg;
        dlg.setQuery(&DataModule()->QryTemp2);
        dlg.FormShow();
        dlg.ediPath->setText(c.folder);
        dlg.ediDir->setText(c.dir);
        dlg.ediFileName->setText(c.file);
        dlg.btnOk->click();
        const auto messages = fake.messages();
        // An assertion inside the loop ends the whole test, so any later cases do not run once a
        // count differs.
        ASSERT_EQ(messages.size(), c.shown.size()) << c.what;
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].text, c.shown[i].message) << c.what;
            EXPECT_EQ(messages[i].caption, kTitle) << c.what;
            EXPECT_EQ(messages[i].type, TMsgDlgType::mtInformation) << c.what;
            EXPECT_EQ(messages[i].buttons, c.shown[i].buttons) << c.what;
        }
        EXPECT_EQ(dlg.okFlag(), c.ok) << c.what;
        // A refusal keeps every entry as typed.
        EXPECT_EQ(dlg.ediDir->getText(), c.dir) << c.what;
        EXPECT_EQ(dlg.ediFileName->getText(), c.file) << c.what;
        if (c.ok) {
            // For "all new" this is out + "/new/page.html".
            EXPECT_EQ(dlg.pagePath(), out + "/" + c.dir + "/" + c.file + ".html") << c.what;
        }
    }
}

// With no file name typed, the folder-exists question still comes first, and the queued No ends
// the checks, so exactly one message is recorded, carrying its localised Yes and No captions.
TEST_F(PrintDialogTest, SaveFolderButtonsAndQuestionsAreLocalised) {
    fake.messageAnswers = {mrNo};
    TfrmSetSavePath dlg;
    dlg.setQuery(&DataModule()->QryTemp2);
    dlg.FormShow();
    EXPECT_EQ(dlg.lblTitle->caption(), QStringLiteral("Speicherordner"));
    EXPECT_EQ(dlg.Label1->caption(), QStringLiteral("Ordner"));
    EXPECT_EQ(dlg.btnCancel->caption(), QStringLiteral("Abbrechen"));
    dlg.ediPath->setText(path("out"));
    dlg.ediDir->setText(QStringLiteral("existing"));
    dlg.btnOk->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    const MessageRequest m = fake.messages()[0];
    EXPECT_EQ(m.buttonCaptions.at(mbYes), QStringLiteral("Ja"));
    EXPECT_EQ(m.buttonCaptions.at(mbNo), QStringLiteral("Nein"));
}

// No query is set on this dialog, so the fallback texts are checked.
TEST_F(PrintDialogTest, RootFolderTreeChoiceAndTypedSeparators) {
    TfrmSetSavePath dlg;
    dlg.FormShow();
    // Without a query the built-in English texts stand in.
    dlg.ediPath->setText(path("out"));
    dlg.btnOk->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text, QStringLiteral("Please enter a name for the new folder."));
    EXPECT_EQ(fake.messages()[0].caption, QStringLiteral("Error"));

    // The root folder: the page goes to a folder directly under "/".
    dlg.ediPath->setText(QStringLiteral("/"));
    dlg.ediDir->setText(QStringLiteral("vrx-no-such-folder"));
    dlg.ediFileName->setText(QStringLiteral("p"));
    dlg.btnOk->click();
    EXPECT_TRUE(dlg.okFlag());
    // After accepting "/" the path entry reads empty, while pagePath still starts at the root.
    EXPECT_EQ(dlg.ediPath->getText(), QString());
    EXPECT_EQ(dlg.pagePath(), QStringLiteral("/vrx-no-such-folder/p.html"));

    // Choosing a folder in the tree shows its path.
    const QModelIndex index = qobject_cast<QFileSystemModel*>(dlg.tvPath->model())->index(path("out"));
    dlg.tvPath->setCurrentIndex(index);
    EXPECT_EQ(dlg.ediPath->getText(), path("out"));

    // Backslashes and slashes typed into the names are dropped.
    QTest::keyClicks(dlg.ediDir, QStringLiteral("a\\b/c"));
    EXPECT_EQ(dlg.ediDir->getText(), QStringLiteral("vrx-no-such-folderabc"));
    dlg.ediFileName->setText(QString());
    QTest::keyClicks(dlg.ediFileName, QStringLiteral("\\x/y"));
    EXPECT_EQ(dlg.ediFileName->getText(), QStringLiteral("xy"));

    // Cancel clears the flag.
    dlg.btnCancel->click();
    EXPECT_FALSE(dlg.okFlag());
}

// doCreate drops left-over text, sets today's date and sets the fixed size checked below.
TEST_F(PrintDialogTest, PrintDialogFieldsStartEmptyAndKeepTheirLimits) {
    TFrmPrintSave dlg;
    dlg.edtTitle->setText(QStringLiteral("left over"));
    dlg.doCreate();
    EXPECT_EQ(dlg.edtTitle->getText(), QString());
    EXPECT_EQ(dlg.edtReg->getText(), QString());
    EXPECT_EQ(dlg.memComment->text(), QString());
    EXPECT_EQ(dlg.dtpDate->date(), QDate::currentDate());
    EXPECT_EQ(dlg.width(), 443);
    EXPECT_EQ(dlg.height(), 352);

    // Typing past each limit stops at it: 30 keys keep 23, 25 keep 20, and 120 keep 100.
    QTest::keyClicks(dlg.edtTitle, QString(30, u'T'));
    EXPECT_EQ(dlg.edtTitle->getText(), QString(23, u'T'));
    QTest::keyClicks(dlg.edtReg, QString(25, u'R'));
    EXPECT_EQ(dlg.edtReg->getText(), QString(20, u'R'));
    QTest::keyClicks(dlg.memComment, QString(120, u'C'));
    EXPECT_EQ(dlg.memComment->text(), QString(100, u'C'));

    dlg.dtpDate->setDate(QDate(2026, 3, 4));
    // dateText gives the year-month-day form with zero-padded fields.
    EXPECT_EQ(dlg.dateText(), QStringLiteral("2026-03-04"));

    // Localising directly with the query and the language from the settings must report success.
    ASSERT_TRUE(LocalizeForm(dlg, 3000, DataModule()->QryTemp, Settings().languageName, nullptr));
    EXPECT_EQ(dlg.lblPrintTitle->caption(), QStringLiteral("Titel"));
    EXPECT_EQ(dlg.btnSave->caption(), QStringLiteral("Als HTML exportieren"));
}

// What a calculator's print dialog does when it shows: its texts in the
// language of the settings, and a layout file it cannot read left aside.
TEST_F(PrintDialogTest, PrintDialogLocalisesItselfAndSurvivesADamagedLayoutFile) {
    // The layout entry holds a value that is not a whole number; the test only requires that
    // localisation still happens after it.
    write("FontSetL.ini", "[frmPrint9]\r\nlblPrintTitle.Left=1.5\r\n");
    TFrmPrintSave dlg;
    dlg.setObjectName(QStringLiteral("frmPrint9"));
    dlg.doCreate();
    dlg.LocalizeAndApplyFontSet();
    EXPECT_EQ(dlg.lblPrintTitle->caption(), QStringLiteral("Titel"));
    EXPECT_EQ(dlg.btnClose->caption(), QStringLiteral("Schließen"));
}

TEST_F(PrintDialogTest, ReportFormTakesTheFontOfTheLanguage) {
    TPrintResForm form;
    // The label sits on a page-header band; doCreate gives it the FontName written to System.ini
    // in SetUp.
    auto* band = new vrx::report::TQRBand(form.QuickRep1, vrx::report::TQRBandType::rbPageHeader);
    auto* title = new vrx::report::TQRLabel(band, QStringLiteral("LblTitle"));
    title->setTag(830000001);
    title->setCaption(QStringLiteral("filled by the calculator"));
    form.doCreate();
    EXPECT_EQ(title->font().family(), QStringLiteral("DejaVu Sans"));
    // Report labels keep their captions; the calculators fill them.
    EXPECT_EQ(title->caption(), QStringLiteral("filled by the calculator"));
    // Clearing empties the captions that doCreate left untouched.
    form.ClearReportLabels();
    EXPECT_EQ(title->caption(), QString());
}

TEST_F(PrintDialogTest, HtmlExportWritesThePageIntoItsFolderOrSaysWhyItCannot) {
    // The same holder is passed to every export call in this test.
    std::unique_ptr<TfrmSetSavePath> dialog;
    auto confirm = [&](const QString& folder, const QString& dir) {
        // onModal acts as the user, filling and confirming whichever dialog is shown modally; it
        // returns mrOk only when the dialog's own checks passed.
        fake.onModal = [=, this](TForm& form) {
            auto& d = static_cast<TfrmSetSavePath&>(form);
            d.FormShow();
            d.ediPath->setText(folder);
            d.ediDir->setText(dir);
            d.ediFileName->setText(QStringLiteral("page"));
            d.btnOk->click();
            return d.okFlag() ? mrOk : mrCancel;
        };
    };
    // Counting the builder calls shows that the page is built only after the dialog is confirmed.
    int built = 0;
    auto page = [&] {
        ++built;
        return QStringList{QStringLiteral("<html>"), QStringLiteral("</html>")};
    };

    // Cancelled: nothing is built or written.
    fake.onModal = [](TForm&) { return mrCancel; };
    EXPECT_FALSE(ExportHtmlPage(dialog, &DataModule()->QryTemp2, page));
    EXPECT_EQ(built, 0);

    // Confirmed: the new folder is made and the page written into it.
    confirm(path("out"), QStringLiteral("new"));
    EXPECT_TRUE(ExportHtmlPage(dialog, &DataModule()->QryTemp2, page));
    // Each returned line is written followed by a newline.
    EXPECT_EQ(read("out/new/page.html"), QByteArray("<html>\n</html>\n"));
    EXPECT_TRUE(fake.messages().empty());

    // A file where the folder should be: the folder cannot be made.
    write("out/blocked", "a file");
    confirm(path("out"), QStringLiteral("blocked"));
    EXPECT_FALSE(ExportHtmlPage(dialog, &DataModule()->QryTemp2, page));
    ASSERT_EQ(fake.messages().size(), 1u);
    const MessageRequest m = fake.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Die Seite konnte nicht geschrieben werden:\n") + path("out/blocked"));
    EXPECT_EQ(m.caption, kTitle);
    EXPECT_EQ(m.type, TMsgDlgType::mtWarning);
    EXPECT_EQ(read("out/blocked"), QByteArray("a file"));
}

// The callback receives the page name, which is the typed file name plus ".html", and returns
// every file to write beside it, the picture included.
TEST_F(PrintDialogTest, HtmlExportWithPicturesWritesThemAllBesideThePageOrNone) {
    std::unique_ptr<TfrmSetSavePath> dialog;
    auto confirm = [&](const QString& dir) {
        fake.onModal = [=, this](TForm& form) {
            auto& d = static_cast<TfrmSetSavePath&>(form);
            d.FormShow();
            d.ediPath->setText(path("out"));
            d.ediDir->setText(dir);
            d.ediFileName->setText(QStringLiteral("page"));
            d.btnOk->click();
            return d.okFlag() ? mrOk : mrCancel;
        };
    };
    QString named;
    auto files = [&](const QString& pageName) {
        named = pageName;
        return std::vector<ExportFile>{{pageName, "<html>\n"}, {QStringLiteral("Chart.bmp"), "BM"}};
    };

    fake.onModal = [](TForm&) { return mrCancel; };
    EXPECT_FALSE(ExportHtmlFiles(dialog, &DataModule()->QryTemp2, files));
    // After a cancel the callback is never called, so no name is recorded.
    EXPECT_TRUE(named.isEmpty());

    confirm(QStringLiteral("new"));
    EXPECT_TRUE(ExportHtmlFiles(dialog, &DataModule()->QryTemp2, files));
    EXPECT_EQ(named, QStringLiteral("page.html"));
    EXPECT_EQ(read("out/new/page.html"), QByteArray("<html>\n"));
    EXPECT_EQ(read("out/new/Chart.bmp"), QByteArray("BM"));
    EXPECT_TRUE(fake.messages().empty());

    // A file where the folder should be: nothing is written.
    write("out/blocked", "a file");
    confirm(QStringLiteral("blocked"));
    // When the folder cannot be made, neither the page nor the picture is written, and a single
    // warning is shown.
    EXPECT_FALSE(ExportHtmlFiles(dialog, &DataModule()->QryTemp2, files));
    EXPECT_EQ(read("out/blocked"), QByteArray("a file"));
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.startsWith(QStringLiteral("Die Seite konnte nicht geschrieben werden:\n")));
    EXPECT_EQ(fake.messages()[0].type, TMsgDlgType::mtWarning);
}
