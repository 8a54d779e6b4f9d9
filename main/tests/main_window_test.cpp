// The main menu: its accordion, its first placement, the show steps, the
// fixed buttons and the close question with the work files of one run.
#include "MainTestSupport.h"
#include "locale/DisplayFnc.h"
#include "locale/FixedTexts.h"
#include "startup/MainFixedTexts.h"
#include "menu/Pictures.h"
#include "persist/RunFiles.h"
#include "os/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

namespace vrx::mainprog::testing {
namespace {

// Snapshot of the accordion. `open` is the category `openCategory()` reports, 0 when none is open,
// and `backHeight` is the height of pnlBack. Tests compare it field by field, not as a whole.
struct AccordionState {
    int open;
    int titleTops[4];
    int containerTop, containerHeight;  // -1 when the container is hidden
    int backHeight;
};

// Each step acts on whatever the previous step left, so the order of the table matters. Titles are
// 33 pixels tall. With category 1 open, title 1 sits at 0, the container at 33 with height 231,
// title 2 at 33 + 231 = 264, and title 4 at 297. Title 3 is hidden and shares that top. The back
// panel is 297 + 33 = 330. With nothing open, the three visible titles stack at 0, 33 and 66, and
// the back panel is 99.
TEST_F(MainWindowTest, AccordionOpensOneCategoryAndStacksTheTitlesAroundIt) {
    showMain();
    auto* back = find<ui::TPanel>("pnlBack");
    auto* container = find<ui::TPanel>("pnlButtons");
    const auto state = [&] {
        // The container fields start at -1 and keep that value unless the container is visible.
        AccordionState s{w->openCategory(), {}, -1, -1, back->height()};
        for (int i = 0; i < 4; ++i)
            s.titleTops[i] = find<ui::TPanel>(QString("pnlTitle%1").arg(i + 1))->top();
        if (container->visible()) {
            s.containerTop = container->top();
            s.containerHeight = container->height();
        }
        return s;
    };
    const auto arrowIs = [&](int category, int glyph) {
        // Compares the arrow image's pixels with the glyph. The loop below expects glyph 0 on the
        // open category and glyph 1 on the others.
        auto* arrow = find<ui::TImage>(QString("imgArrow%1").arg(category));
        return arrow->picture().toImage() == ArrowGlyph(glyph).toImage();
    };
    const auto click = [&](int category, Qt::MouseButton button = Qt::LeftButton) {
        // Calls the title's mouse-down handler directly, so the right-button step reaches the
        // handler and is ignored there.
        w->TitleMouseDown(find<ui::TPanel>(QString("pnlTitle%1").arg(category)), button);
    };
    // Expected stacks: 33-pixel titles, the hidden third title takes no room.
    const struct {
        const char* step;
        std::function<void()> act;
        AccordionState expected;
        int openArrow;
    } steps[] = {
        {"created with category 1 open", [] {}, {1, {0, 264, 297, 297}, 33, 231, 330}, 1},
        {"category 1 clicked again closes it", [&] { click(1); }, {0, {0, 33, 66, 66}, -1, -1, 99}, 0},
        {"right button is ignored", [&] { click(2, Qt::RightButton); }, {0, {0, 33, 66, 66}, -1, -1, 99}, 0},
        {"category 1 reopens", [&] { click(1); }, {1, {0, 264, 297, 297}, 33, 231, 330}, 1},
        {"category 2 from 1", [&] { click(2); }, {2, {0, 33, 429, 429}, 66, 363, 462}, 2},
        {"category 4 from 2", [&] { click(4); }, {4, {0, 33, 66, 66}, 99, 66, 165}, 4},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.step);
        st.act();
        const AccordionState s = state();
        EXPECT_EQ(s.open, st.expected.open);
        // Index 2, the hidden third title, is skipped because its top is not part of the expected
        // layout.
        for (int i : {0, 1, 3})
            EXPECT_EQ(s.titleTops[i], st.expected.titleTops[i]) << "title " << i + 1;
        EXPECT_EQ(s.containerTop, st.expected.containerTop);
        EXPECT_EQ(s.containerHeight, st.expected.containerHeight);
        EXPECT_EQ(s.backHeight, st.expected.backHeight);
        // Category 3 has no arrow check because its title is hidden.
        for (int c : {1, 2, 4})
            EXPECT_TRUE(arrowIs(c, c == st.openArrow ? 0 : 1)) << "arrow " << c;
    }
    // The open category's buttons are the ones shown.
    EXPECT_TRUE(find<ui::TPanel>("pnlButton4")->visible());
    EXPECT_FALSE(find<ui::TPanel>("pnlButton1")->visible());
    EXPECT_FALSE(find<ui::TPanel>("pnlTitle3")->visible());
}

TEST_F(MainWindowTest, ShowLocalisesOpensTheDatabaseAndSetsTheFixedButtons) {
    // The version written here must come back on labVersion with the "Version: " prefix.
    os::IniFile(path("System.ini")).writeString("Version", "Version", "2.3.45");
    showMain();
    EXPECT_TRUE(dm->ADOC.connected());
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Unit Conversion");
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton3")->caption(), "Settings");
    EXPECT_EQ(find<ui::TPanel>("pnlTitle2")->caption(), "Ventrix Calc.");
    EXPECT_EQ(find<ui::TLabel>("labVersion")->caption(), "Version: 2.3.45");
    // The shared dialog caption and button texts are set while the window is shown, not only when
    // a message appears.
    EXPECT_EQ(State().dialogCaption, "Message");
    EXPECT_EQ(State().dialogButtons, "Yes;No;OK;Cancel");
    EXPECT_FALSE(find<frame::TSkinButton>("skbUpdate")->isEnabled());
    EXPECT_TRUE(find<frame::TSkinButton>("skbUpdate")->visible());
    for (const char* hidden : {"SkinButton4", "SkinButton5", "SkinButton7", "skbtn108"})
        EXPECT_FALSE(find<frame::TSkinButton>(hidden)->visible()) << hidden;
    EXPECT_TRUE(fake.messages().empty());
}

TEST_F(MainWindowTest, FirstActivationCentresTheWindowOnceOnScreensLargerThan1024By768) {
    // The offscreen screen is smaller than 1024 x 768: the window goes to the corner.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    w->setGeometry(100, 100, 500, 400);
    showMain();
    // Width is compared against 1024 and height against 768, but the vertical centring uses the
    // window's 739-pixel height. For example, a 1920 x 1080 screen gives left (1920 - 1024) / 2 =
    // 448 and top (1080 - 739) / 2 = 170 after integer division.
    const int left = screen.width() > 1024 ? (screen.width() - 1024) / 2 : 0;
    const int top = screen.height() > 768 ? (screen.height() - 739) / 2 : 0;
    EXPECT_EQ(w->geometry(), QRect(left, top, 1024, 739));
    // Later activations leave the window where it is.
    w->setGeometry(30, 40, 800, 600);
    w->hide();
    showMain();
    EXPECT_EQ(w->geometry(), QRect(30, 40, 800, 600));
}

TEST_F(MainWindowTest, ADatabaseThatCannotBeOpenedIsReportedWithTheFrameMessage) {
    // Replacing data with an empty folder leaves the database file missing, which produces exactly
    // one failure message.
    QFile::remove(path("data"));
    QDir().mkpath(path("data"));
    showMain();
    const auto messages = fake.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, frame::fixed::DatabaseOpenFailedText());
    EXPECT_EQ(messages[0].caption, frame::fixed::DatabaseOpenFailedTitle());
    // The window goes on with its English texts.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(find<frame::TSkinButton>("skbtn107")->caption(), "Air Consumption");
}

// Without its settings file, its program database or both the menu speaks
// English, with its title (the database's English texts, or the same texts
// built in when the database cannot be read), never its design captions.
TEST_F(MainWindowTest, WithoutSettingsOrDatabaseTheMenuSpeaksEnglishWithItsTitle) {
    const struct {
        const char* what;
        bool settings, database;
    } cases[] = {{"no System.ini", false, true}, {"no database", true, false}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting the fixture gives each case a fresh folder and window, so removals from one
        // case do not reach the next.
        TearDown();
        SetUp();
        fake.shown.clear();
        if (!c.settings) {
            ASSERT_TRUE(QFile::remove(path("System.ini")));
        }
        if (!c.database) {
            QFile::remove(path("data"));
            QDir().mkpath(path("data"));
        }
        showMain();
        EXPECT_EQ(find<ui::TLabel>("labMainTitle")->caption(), "Compressed-Air Engineering Calculators");
        EXPECT_EQ(w->windowTitle(), "Compressed-Air Engineering Calculators");
        EXPECT_EQ(find<ui::TPanel>("pnlTitle1")->caption(), "Basic Pneumatic Calculations");
        EXPECT_EQ(find<ui::TPanel>("pnlTitle4")->caption(), "Other Calculations");
        EXPECT_EQ(find<frame::TSkinButton>("SkinButton2")->caption(), "Exit");
        EXPECT_EQ(find<frame::TSkinButton>("SkinButton3")->caption(), "Settings");
        EXPECT_EQ(find<frame::TSkinButton>("skbtn106")->caption(), "Tank Charge and Discharge");
        EXPECT_EQ(State().dialogCaption, "Message");
        EXPECT_EQ(State().dialogButtons, "Yes;No;OK;Cancel");
        // A missing settings file alone raises no message; only the missing database reports one.
        EXPECT_EQ(fake.messages().size(), c.database ? 0u : 1u);
        // Every text key of the window has its built-in English text.
        for (ui::Component* k : w->components())
            if (k->tag() > 9999) {
                const QString key = frame::TextKeyOfTag(k->tag());
                EXPECT_FALSE(fixed::EnglishCaption(key).isEmpty()) << key.toStdString();
            }
        // The exit question in English too.
        fake.messageAnswers = {ui::mrNo};
        UserClicks(find<frame::TSkinButton>("SkinButton2"));
        EXPECT_EQ(fake.messages().back().text, "Do you want to exit the program?");
    }
}

TEST_F(MainWindowTest, HelpOpensThePageOfTheLanguageOrTheEnglishOne) {
    showMain();
    // The first document opens from the Help button under the default language; the second opens
    // from F1 after the setting is re-read as Korean.
    find<frame::TSkinButton>("SkinButton6")->click();
    os::IniFile(path("System.ini")).writeString("Version", "LanguageName", "Korean");
    frame::ReadLanguageSetting(false);
    QTest::keyClick(w.get(), Qt::Key_F1);
    std::vector<QString> opened;
    // Only document openings count; other entries in `fake.shown` are ignored.
    for (const auto& s : fake.shown)
        if (s.kind == ui::FakeDialogProvider::Shown::Document)
            opened.push_back(s.text);
    ASSERT_EQ(opened.size(), 2u);
    // No Korean page is shipped: the English one opens.
    EXPECT_EQ(opened[0], path("help/english.html"));
    EXPECT_EQ(opened[1], path("help/english.html"));
}

TEST_F(MainWindowTest, TheMenuButtonsTakeTheFocusWithTabAndArePressedWithSpaceOrEnter) {
    showMain();
    auto* exit = find<frame::TSkinButton>("SkinButton2");
    exit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(exit->hasFocus());
    // Tab moves on to another button, Shift+Tab comes back.
    QTest::keyClick(exit, Qt::Key_Tab);
    QWidget* next = w->focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, exit);
    EXPECT_TRUE(vrx::testing::ClassNameOf(next) == "TSkinButton") << qPrintable(next->objectName());
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), exit);
    // The focused button shows a frame.
    const QImage unfocused = [&] {
        next->setFocus();
        return exit->grab().toImage();
    }();
    exit->setFocus();
    EXPECT_NE(exit->grab().toImage(), unfocused);
    // Space and Enter press it: the exit question, answered No each time.
    fake.messageAnswers = {ui::mrNo, ui::mrNo};
    QTest::keyClick(exit, Qt::Key_Space);
    QTest::keyClick(exit, Qt::Key_Return);
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].text, "Do you want to exit the program?");
}

// The Update button is greyed out: a real mouse click on its face opens
// nothing, and it never takes the focus for Space or Enter.
TEST_F(MainWindowTest, TheGreyedUpdateButtonNeverActs) {
    showMain();
    auto* update = find<frame::TSkinButton>("skbUpdate");
    ASSERT_FALSE(update->isEnabled());
    // Clicks go to the painted face child, the widget a real mouse would hit, rather than through
    // `click()`.
    QWidget* face = update->findChild<QWidget*>("PaintBox");
    ASSERT_NE(face, nullptr);
    int modals = 0;
    // Any modal form opened by the button would be counted here and dismissed with Cancel.
    fake.onModal = [&](ui::TForm&) {
        ++modals;
        return static_cast<int>(ui::mrCancel);
    };
    QTest::mouseClick(face, Qt::LeftButton, {}, {5, 5});
    QTest::mouseDClick(face, Qt::LeftButton, {}, {5, 5});
    update->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(update->hasFocus());
    QTest::keyClick(update, Qt::Key_Space);
    QTest::keyClick(update, Qt::Key_Return);
    // Queued events are processed before counting, so a late reaction would still be seen.
    QApplication::processEvents();
    EXPECT_EQ(modals, 0);
    EXPECT_TRUE(fake.messages().empty());
}

TEST_F(MainWindowTest, ExitAsksFirstAndDeletesTheWorkFilesOfTheRunOnlyWhenConfirmed) {
    showMain();
    w->setGeometry(60, 70, 900, 640);
    // Work files of the run, registered by the windows that wrote them.
    const QStringList runFiles = {"History.ini", "FormInfo.ini", "tmpdata.xml"};
    // Each work file is created on disk and registered as a file of this run, which makes it a
    // candidate for deletion on exit.
    for (const QString& f : runFiles) {
        QFile file(path(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        frame::RegisterRunFile(f);
    }
    // Index.ini is created but never registered, so it must survive a confirmed exit.
    QFile keep(path("Index.ini"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    // The first attempt is answered No: the window stays, the restart flag stays false, and no
    // file is touched.
    fake.messageAnswers = {ui::mrNo};
    find<frame::TSkinButton>("SkinButton2")->click();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text, "Do you want to exit the program?");
    EXPECT_EQ(fake.messages()[0].buttons, ui::mbYes | ui::mbNo);
    EXPECT_EQ(fake.messages()[0].buttonCaptions.at(ui::mbYes), "Yes");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->restartFlag());
    for (const QString& f : runFiles)
        EXPECT_TRUE(QFile::exists(path(f))) << qPrintable(f);

    // The spy is attached before the confirmed exit so the single `finished` emission is caught.
    QSignalSpy finished(w.get(), &QDialog::finished);
    fake.messageAnswers = {ui::mrYes};
    find<frame::TSkinButton>("SkinButton2")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->restartFlag());
    EXPECT_EQ(finished.count(), 1);  // the program's loop ends on it
    for (const QString& f : runFiles)
        EXPECT_FALSE(QFile::exists(path(f))) << qPrintable(f);
    EXPECT_TRUE(QFile::exists(path("Index.ini")));
    // Reading the saved form state back shows that exit stored the window's last geometry, not
    // maximised.
    int l, t, wd, h;
    bool max;
    frame::TfrmVrxMainformFrame::LoadFormState(l, t, wd, h, max);
    EXPECT_FALSE(max);
    EXPECT_EQ(QRect(l, t, wd, h), QRect(60, 70, 900, 640));
}

TEST_F(MainWindowTest, EscapeDoesNotCloseTheMainWindow) {
    showMain();
    // Escape must neither close the window nor raise the exit question.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(fake.messages().empty());
}

}  // namespace
}  // namespace vrx::mainprog::testing
