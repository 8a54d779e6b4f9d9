/*
 * Checks how windows are localised from a small database of item texts, messages and default
 * numbers, built for each test in its own program folder. LocalizeForm turns each control's tag
 * into a key and reads the caption and hint in the chosen language's column through the data
 * module's temporary query. It also applies the font named in System.ini and the heights for its
 * character set, and hooks the hint-line handler. LocalizeFormFixed sets captions from built-in
 * English texts. Further tests cover combo lists, messages, default values, pictures and help
 * pages by language, and a missing or unreadable database reported once while windows go on with
 * built-in texts.
 */
#include "locale/DisplayFnc.h"
#include "FrameTestSupport.h"
#include "locale/MainDB.h"
#include "locale/ProgramFolder.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QImage>

using namespace vrx::frame;
using namespace vrx::ui;
using vrx::db::Connection;

namespace {

// A control class added later, as the frame's skin button will be: the
// localisation finds it by its class name.
class TSkinButton : public TCustomControl {
    Q_OBJECT
public:
    using TCustomControl::TCustomControl;
    // The caption is kept in a field of its own, so the test reads back exactly what the
    // localisation set.
    QString caption() const override { return caption_; }
    void setCaption(const QString& c) override { caption_ = c; }

private:
    QString caption_;
};

// A program folder with a test database of its own (own key) in two
// languages.
class LocalizeTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    // The key written to Database.ini is the one makeDatabase encrypts the database with.
    // WrongKeyCountsAsAConnectionFailure rewrites it afterwards to show that a mismatch fails the
    // connection.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        write("data/Database.ini", "[Database]\nPassword=frame-test-key\n");
        // Two FactorDefVrx rows share category 16 and item 15, with StandardID 1 and 2. This makes
        // GetDefaultValue's choice between them visible: 1.5 against 9.9.
        makeDatabase(
            // Table order differs from key order on purpose.
            "INSERT INTO VenderItemMaster VALUES (2001, 3, '20010003', 'Calculation Start', '計算開始', "
            "'Check and calculate', '入力を確認して計算します');"
            "INSERT INTO VenderItemMaster VALUES (2001, 2, '20010002', 'Reset', 'リセット', 'Defaults', '初期値');"
            "INSERT INTO VenderItemMaster VALUES (2001, 10, '20010010', '  Input  ', '  入力  ', 'Page', 'ページ');"
            "INSERT INTO VenderItemMaster VALUES (1240, 1, '12400001', 'Double acting', '複動形', '', '');"
            "INSERT INTO VenderItemMaster VALUES (1240, 3, '12400003', 'Single acting', '単動形', '', '');"
            "INSERT INTO VenderMsgMaster VALUES ('R_MSG0020', 'Message', 'メッセージ');"
            "INSERT INTO FactorDefVrx VALUES (16, 15, 1, '10020001', 10, 0.1, 1.5, 2);"
            "INSERT INTO FactorDefVrx VALUES (16, 15, 2, '10020001', 10, 0.1, 9.9, 2);");
    }
    // Creates data/Vrx.mdb with the three tables the frame reads, then runs the given inserts.
    // Called with an empty string, it leaves every table without rows, which
    // AnEmptyTableChangesNothing relies on.
    void makeDatabase(const QString& rows) {
        Connection::CreateDatabase(
            path("data/Vrx.mdb"), path("data/Database.ini"),
            "CREATE TABLE VenderItemMaster (CTG_ID INTEGER, ITEM_ID INTEGER, ITEM_UID TEXT, "
            "ITEM_NAME_English TEXT, ITEM_NAME_Japanese TEXT, Hint_English TEXT, Hint_Japanese TEXT);"
            "CREATE TABLE VenderMsgMaster (MSG_ID TEXT, MSG_STR_English TEXT, MSG_STR_Japanese TEXT);"
            "CREATE TABLE FactorDefVrx (FactCtgID INTEGER, FactItemID INTEGER, StandardID INTEGER, "
            "UseUnitItemID TEXT, InputMax REAL, InputMin REAL, DefNum REAL, Avail_DecPoint INTEGER);" + rows);
    }
    // Writes the [Version] section that the localisation reads for the font face and character
    // set. A test calls it again to switch fonts between two localisations.
    void useFont(const char* face, int charset) {
        write("System.ini", QByteArray("[Version]\nFontName=") + face + "\nCharset=" + QByteArray::number(charset) + "\n");
    }

    // A window with tagged controls of every class the localisation treats.
    struct Window {
        TForm form;
        TLabel* label = new TLabel(&form, "lblStart");
        TButton* button = new TButton(&form, "btnReset");
        TBitBtn* bit = new TBitBtn(&form, "bbtnStart");
        TSpeedButton* speed = new TSpeedButton(&form, "sbtnStart");
        TCheckBox* check = new TCheckBox(&form, "chkStart");
        TRadioButton* radio = new TRadioButton(&form, "rbStart");
        TPanel* panel = new TPanel(&form, "pnlInput");
        TGroupBox* group = new TGroupBox(&form, "gbInput");
        TPageControl* pages = new TPageControl(&form, "pcMain");
        TTabSheet* sheet = new TTabSheet(pages, "tsInput");
        TMemo* memo = new TMemo(&form, "memInput");
        TEdit* edit = new TEdit(&form, "edtValue");
        TRichEdit* rich = new TRichEdit(&form, "reValue");
        TComboBox* combo = new TComboBox(&form, "cmbType");
        TLabel* unitLabel = new TLabel(&form, "lblUnit");     // unit-controller item: no text
        TLabel* noRow = new TLabel(&form, "lblNoRow");        // key without a row
        TLabel* shortTag = new TLabel(&form, "lblShortTag");  // a five-digit tag: key "2001"
        TPopupMenu* menu = new TPopupMenu(&form, "popTexts");
        TMenuItem* item9 = new TMenuItem(menu, "miNine");
        TMenuItem* item8 = new TMenuItem(menu, "miEight");
        TPopupMenu* lowMenu = new TPopupMenu(&form, "popLow");
        TMenuItem* lowItem = new TMenuItem(lowMenu, "miLow");

        // The key is the tag's digits after its first. So 820010003 reads row '20010003', and
        // 82001000 gives the seven-character '2001000', which matches no whole key.
        Window() {
            label->setTag(820010003);
            button->setTag(820010002);
            bit->setTag(820010003);
            speed->setTag(820010003);
            check->setTag(820010002);
            radio->setTag(820010002);
            panel->setTag(820010010);
            group->setTag(820010010);
            sheet->setTag(820010010);
            memo->setTag(820010010);
            edit->setTag(820010003);  // edits keep their text
            unitLabel->setTag(5);
            noRow->setTag(829999999);
            shortTag->setTag(82001);
            // The menu's own tag decides whether its items are localised. Items under this tag-800
            // menu take texts, while those under the tag-700 menu below keep 'design'.
            menu->setTag(800);
            item9->setTag(820010002);
            item8->setTag(82001000);  // seven-character key: caption kept
            lowMenu->setTag(700);
            lowItem->setTag(820010002);
            // Every component, menus and items included, starts with the caption 'design', so any
            // control the localisation leaves alone still reads 'design' afterwards.
            for (Component* c : form.components())
                c->setCaption("design");
            edit->setText("1.5");
        }
    };
};

TEST_F(LocalizeTest, CaptionsHintsAndFontsInTwoLanguages) {
    useFont("Noto Sans CJK JP", 128);
    TVrxDataModule& dm = CreateDataModuleIfNone();
    ASSERT_TRUE(dm.VrxConnection.connected());
    Window w;
    int moves = 0;
    // The handler only counts calls; the test checks that it is installed on controls, not that it
    // runs.
    TMouseMoveEvent hintLine = [&](Component*, Qt::KeyboardModifiers, int, int) { ++moves; };

    // Returns true here because rows were found; with an empty table it returns false.
    ASSERT_TRUE(LocalizeForm(w.form, 16, dm.QryTemp, "Japanese", hintLine));
    EXPECT_EQ(w.label->caption(), "計算開始");
    EXPECT_EQ(w.label->hint(), "入力を確認して計算します");
    EXPECT_TRUE(w.label->showHint());
    EXPECT_EQ(w.button->caption(), "リセット");
    EXPECT_EQ(w.bit->caption(), "計算開始");
    EXPECT_EQ(w.speed->caption(), "計算開始");
    EXPECT_EQ(w.check->caption(), "リセット");
    EXPECT_EQ(w.radio->caption(), "リセット");
    EXPECT_EQ(w.panel->caption(), " 入力");   // a blank, then the trimmed text
    EXPECT_EQ(w.panel->hint(), "ページ");
    EXPECT_EQ(w.sheet->caption(), " 入力");
    // The memo and the group box take the trimmed text without the leading blank that panels and
    // sheets get.
    EXPECT_EQ(w.memo->text(), "入力");
    EXPECT_EQ(w.group->caption(), "入力");
    EXPECT_EQ(w.edit->getText(), "1.5");
    EXPECT_EQ(w.unitLabel->caption(), "design");
    EXPECT_EQ(w.noRow->caption(), "design");
    EXPECT_EQ(w.shortTag->caption(), "計算開始");  // first row in table order beginning with "2001"
    EXPECT_EQ(w.item9->caption(), "リセット");
    EXPECT_EQ(w.item8->caption(), "design");
    EXPECT_EQ(w.lowItem->caption(), "design");
    // Fonts and the heights of the character set.
    EXPECT_EQ(w.label->tfont().name, "Noto Sans CJK JP");
    EXPECT_EQ(w.label->tfont().charset, 128);
    EXPECT_EQ(w.edit->tfont().name, "Noto Sans CJK JP");
    // With charset 128 the rich edit, edit and combo take heights 22, 16 and 16. Under charset 0
    // below they take 20, 19 and 18, and under charset 134 they take 23, 19 and 18.
    EXPECT_EQ(w.rich->height(), 22);
    EXPECT_EQ(w.edit->height(), 16);
    EXPECT_EQ(w.combo->height(), 16);
    // The hint-line handler on labels, buttons and panels, not on edits.
    EXPECT_TRUE(w.label->OnMouseMove && w.button->OnMouseMove && w.panel->OnMouseMove && w.pages->OnMouseMove);
    EXPECT_FALSE(w.edit->OnMouseMove);
    // LocalizeForm leaves the temporary query closed after reading from it.
    EXPECT_FALSE(dm.QryTemp.active());

    useFont("DejaVu Sans", 0);
    // The second pass over the same window replaces the Japanese texts with English ones and the
    // heights with those of charset 0.
    ASSERT_TRUE(LocalizeForm(w.form, 16, dm.QryTemp, "English", nullptr));
    EXPECT_EQ(w.label->caption(), "Calculation Start");
    EXPECT_EQ(w.panel->caption(), " Input");
    EXPECT_EQ(w.button->hint(), "Defaults");
    EXPECT_EQ(w.rich->height(), 20);
    EXPECT_EQ(w.edit->height(), 19);
    EXPECT_EQ(w.combo->height(), 18);
    EXPECT_FALSE(w.label->OnMouseMove);  // no handler clears theirs
    FreeDataModule();
}

TEST_F(LocalizeTest, ClassesAddedLaterAreTreatedByTheirName) {
    useFont("DejaVu Sans", 0);
    TVrxDataModule& dm = CreateDataModuleIfNone();
    TForm form;
    auto* skin = new TSkinButton(&form, "skbtnCalc");
    skin->setTag(820010003);
    EXPECT_EQ(skin->className(), "TSkinButton");
    // Caption, hint, font and hint-line handler all reach the skin button, as they do for the
    // built-in button classes.
    ASSERT_TRUE(LocalizeForm(form, 0, dm.QryTemp, "English", [](Component*, Qt::KeyboardModifiers, int, int) {}));
    EXPECT_EQ(skin->caption(), "Calculation Start");
    EXPECT_EQ(skin->hint(), "Check and calculate");
    EXPECT_EQ(skin->tfont().name, "DejaVu Sans");
    EXPECT_TRUE(skin->OnMouseMove);
    FreeDataModule();
}

TEST_F(LocalizeTest, HeightsOfTheSimplifiedChineseCharset) {
    useFont("Noto Sans CJK SC", 134);
    TVrxDataModule& dm = CreateDataModuleIfNone();
    Window w;
    ASSERT_TRUE(LocalizeForm(w.form, 0, dm.QryTemp, "English", nullptr));
    EXPECT_EQ(w.rich->height(), 23);
    EXPECT_EQ(w.edit->height(), 19);
    EXPECT_EQ(w.combo->height(), 18);
    FreeDataModule();
}

TEST_F(LocalizeTest, AnEmptyTableChangesNothing) {
    makeDatabase("");
    useFont("Noto Sans CJK JP", 128);
    TVrxDataModule& dm = CreateDataModuleIfNone();
    Window w;
    const QString face = w.label->tfont().name;
    // With no rows, LocalizeForm returns false and changes neither captions nor font, even though
    // System.ini names a face.
    EXPECT_FALSE(LocalizeForm(w.form, 0, dm.QryTemp, "Japanese", nullptr));
    EXPECT_EQ(w.label->caption(), "design");
    EXPECT_EQ(w.label->tfont().name, face);
    w.combo->setItems({"kept"});
    // The range 812400001 to 812400003 finds no rows. The call returns false and the combo keeps
    // its list rather than being emptied.
    EXPECT_FALSE(FillComboFromItems(*w.combo, 16, 812400001, 812400003, dm.QryTemp));
    EXPECT_EQ(w.combo->items(), QStringList({"kept"}));
    FreeDataModule();
}

// Built-in texts for a database that cannot be read: each class takes its
// text as LocalizeForm gives it; no hint, no font; keys without a text,
// unit items and edits keep what they had.
TEST_F(LocalizeTest, FixedTextsSetTheCaptionsByClass) {
    Window w;
    const QString face = w.label->tfont().name;
    // ' Inputs ' follows the same rule as database texts: panels and sheets get one blank plus the
    // trimmed text, group boxes and memos the trimmed text alone. The '2001' entry serves the
    // five-digit tag.
    const std::vector<fixed::EnglishText> texts = {{"20010003", "Start"}, {"20010010", " Inputs "}, {"2001", "x"}};
    LocalizeFormFixed(w.form, texts);
    EXPECT_EQ(w.label->caption(), "Start");
    EXPECT_EQ(w.speed->caption(), "Start");
    EXPECT_EQ(w.panel->caption(), " Inputs");
    EXPECT_EQ(w.sheet->caption(), " Inputs");
    EXPECT_EQ(w.group->caption(), "Inputs");
    EXPECT_EQ(w.memo->caption(), "Inputs");
    EXPECT_EQ(w.button->caption(), "design");  // 20010002: no text
    EXPECT_EQ(w.noRow->caption(), "design");
    EXPECT_EQ(w.shortTag->caption(), "x");
    EXPECT_EQ(w.unitLabel->caption(), "design");
    EXPECT_EQ(w.edit->getText(), "1.5");
    // Fixed texts carry no hint, so showHint stays off.
    EXPECT_EQ(w.label->hint(), "");
    EXPECT_FALSE(w.label->showHint());
    EXPECT_EQ(w.label->tfont().name, face);
}

TEST_F(LocalizeTest, ListEntriesMessagesAndDefaults) {
    TVrxDataModule& dm = CreateDataModuleIfNone();
    // FillComboFromItems and GetMessageText take no language argument, so the language is set in
    // Settings before they run.
    Settings().languageName = "Japanese";
    TComboBox combo(nullptr);
    combo.setItems({"old"});
    ASSERT_TRUE(FillComboFromItems(combo, 16, 812400001, 812400003, dm.QryTemp));
    EXPECT_EQ(combo.items(), QStringList({"複動形", "単動形"}));  // 812400002 has no row
    EXPECT_EQ(GetMessageText("R_MSG0020", dm.QryMessage), "メッセージ");
    QString text = "stale";
    // The form with an out parameter overwrites 'stale' with an empty string when the id has no
    // row.
    GetMessageText("R_MSG9999", dm.QryMessage, text);
    EXPECT_EQ(text, "");
    // A quote in an id stays a value.
    EXPECT_EQ(GetMessageText("R_MSG0020' OR '1'='1", dm.QryMessage), "");
    EXPECT_DOUBLE_EQ(dm.GetDefaultValue(16, 15), 1.5);  // the StandardID 1 row
    // A category and item with no row give 0.
    EXPECT_DOUBLE_EQ(dm.GetDefaultValue(16, 99), 0.0);
    FreeDataModule();
}

TEST_F(LocalizeTest, AMissingDatabaseIsReportedOnceWithBuiltInTexts) {
    // With the database removed, the connection fails when the module is created. Exactly one
    // information message is shown, and it never contains the password from Database.ini.
    QFile::remove(path("data/Vrx.mdb"));
    TVrxDataModule& dm = CreateDataModuleIfNone();
    EXPECT_FALSE(dm.VrxConnection.connected());
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_TRUE(fake.messages()[0].text.startsWith("The program database (data/Vrx.mdb) is missing or damaged"));
    EXPECT_EQ(fake.messages()[0].caption, "Database connection failed");
    EXPECT_EQ(fake.messages()[0].type, TMsgDlgType::mtInformation);
    EXPECT_FALSE(fake.messages()[0].text.contains("frame-test-key"));
    // The window goes on without data: queries give no rows, messages
    // their built-in English texts.
    EXPECT_EQ(GetMessageText("R_MSG0020", dm.QryMessage), "Message");
    EXPECT_EQ(GetMessageText("R_MSG9999", dm.QryMessage), "");
    EXPECT_DOUBLE_EQ(dm.GetDefaultValue(16, 15), 0.0);
    Window w;
    // On a disconnected module LocalizeForm returns false and shows no further message.
    EXPECT_FALSE(LocalizeForm(w.form, 0, dm.QryTemp, "English", nullptr));
    EXPECT_EQ(&CreateDataModuleIfNone(), &dm);  // not a second one
    EXPECT_EQ(fake.messages().size(), 1u);
    FreeDataModule();
    EXPECT_EQ(DataModule(), nullptr);
    // Once in the run: another module (another library's) tells nothing new.
    CreateDataModuleIfNone();
    EXPECT_EQ(fake.messages().size(), 1u);
    FreeDataModule();
}

// A database opened with a different key is reported like a missing one: not connected, and a
// single message.
TEST_F(LocalizeTest, WrongKeyCountsAsAConnectionFailure) {
    write("data/Database.ini", "[Database]\nPassword=some-other-key\n");
    TVrxDataModule& dm = CreateDataModuleIfNone();
    EXPECT_FALSE(dm.VrxConnection.connected());
    EXPECT_EQ(fake.messages().size(), 1u);
    FreeDataModule();
}

TEST_F(LocalizeTest, PicturesByIdAndLanguage) {
    // Pictures are found as Img/UsePictLib/PICT_DATA_<id>.jpg, or with the language name before
    // the id when the language flag is set. The two files differ in size so the test can tell
    // which one was loaded.
    QDir().mkpath(path("Img/UsePictLib"));
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path("Img/UsePictLib/PICT_DATA_160001.jpg"), "JPG"));
    QImage wide(8, 2, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(path("Img/UsePictLib/PICT_DATA_Japanese_160001.jpg"), "JPG"));
    TVrxDataModule& dm = CreateDataModuleIfNone();
    Settings().languageName = "Japanese";
    TImage image(nullptr);
    EXPECT_EQ(TVrxDataModule::PicturePath("160001", false), path("Img/UsePictLib/PICT_DATA_160001.jpg"));
    EXPECT_EQ(TVrxDataModule::PicturePath("160001", true), path("Img/UsePictLib/PICT_DATA_Japanese_160001.jpg"));
    // The third argument says whether the picture is shown; the fourth asks for the language's own
    // version.
    dm.LoadPicture("160001", &image, true, false);
    EXPECT_EQ(image.picture().size(), QSize(4, 3));
    dm.LoadPicture("160001", &image, true, true);
    EXPECT_EQ(image.picture().size(), QSize(8, 2));
    dm.LoadPicture("160099", &image, false, false);  // not shown: unchanged
    EXPECT_TRUE(image.hasPicture());
    dm.LoadPicture("160099", &image, true, false);  // missing: cleared
    EXPECT_FALSE(image.hasPicture());
    // An id that climbs out of the picture folder is treated as missing and clears the image.
    dm.LoadPicture("../160001", &image, true, false);
    EXPECT_FALSE(image.hasPicture());
    EXPECT_TRUE(fake.shown.empty());  // nothing reported
    FreeDataModule();
}

// A language without a page, such as Russian, and a name that is not a plain file name both fall
// back to help/english.html. Every call reports success to its callback and shows one document.
TEST_F(LocalizeTest, HelpPageOfTheLanguageOrEnglish) {
    write("help/english.html", "<html></html>");
    write("help/Japanese.html", "<html></html>");
    std::vector<bool> opened;
    for (const char* language : {"Russian", "Japanese", "../../x"})
        ShowHelp(language, [&](bool ok) { opened.push_back(ok); });
    EXPECT_EQ(opened, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(fake.shown.size(), 3u);
    EXPECT_EQ(fake.shown[0].kind, FakeDialogProvider::Shown::Document);
    EXPECT_EQ(fake.shown[0].text, path("help/english.html"));
    EXPECT_EQ(fake.shown[1].text, path("help/Japanese.html"));
    EXPECT_EQ(fake.shown[2].text, path("help/english.html"));
}

}  // namespace

namespace {

// Reopening with the module's own string succeeds. With a path to a database that does not exist,
// it returns false, leaves the connection closed and shows nothing.
TEST_F(LocalizeTest, ReopenConnectionReportsOnlyThroughItsResult) {
    TVrxDataModule& dm = CreateDataModuleIfNone();
    EXPECT_TRUE(vrx::frame::ReopenConnection(dm.VrxConnection, TVrxDataModule::ConnectionString()));
    EXPECT_TRUE(dm.VrxConnection.connected());
    EXPECT_FALSE(vrx::frame::ReopenConnection(
        dm.VrxConnection, Connection::MakeConnectionString(path("data/none.mdb"), path("data/Database.ini"))));
    EXPECT_FALSE(dm.VrxConnection.connected());
    EXPECT_TRUE(fake.shown.empty());
    FreeDataModule();
}

}  // namespace

#include "localize_test.moc"
