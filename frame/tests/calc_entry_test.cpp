// A calculator library built from the frame, entered through its export
// from the shared test host as the main program enters every calculator:
// it hides the host, takes over and hands back the window geometry,
// remembers its inputs, and saves a history file that reopens to the same
// inputs.
#include "locale/FixedTexts.h"
#include "persist/HistoryFiles.h"
#include "os/IniFile.h"
#include "testhost/CalcHostTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

extern "C" void ShowTestCaclForm(uintptr_t host);
extern "C" void ShowTestCaclForm2(uintptr_t host);
extern "C" void ShowTestCaclFormHandOver(uintptr_t host);
extern "C" void ShowTestOwnDataCaclForm(uintptr_t host);

namespace {

using vrx::testing::FindByName;

class CalcEntryTest : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        folder->write("System.ini",
                      "[Version]\r\nLanguageName=English\r\nBigFont=0\r\n"
                      "[FormState]\r\nMax=0\r\nLeft=40\r\nTop=50\r\nWidth=900\r\nHeight=700\r\n");
        host->closeButton = "skbtnMain";
    }
    int state(const char* key) { return vrx::os::IniFile(path("System.ini")).readInteger("FormState", key, -1); }
    // A press and release on a skinned button's face, as the mouse does.
    void press(const char* name) {
        QWidget* face = host->find<QWidget>(name)->findChild<QWidget*>("PaintBox");
        ASSERT_NE(face, nullptr) << name;
        QTest::mouseClick(face, Qt::LeftButton, {}, {5, 5});
        QApplication::processEvents();
    }
};

TEST_F(CalcEntryTest, EnteredThroughItsExportTheCalculatorTakesOverAndHandsBack) {
    const QString caseFile = path("case.H15");
    host->run(ShowTestCaclForm, "TestCaclForm", [&] {
        EXPECT_FALSE(host->host().isVisible());
        EXPECT_EQ(host->window->geometry(), QRect(40, 50, 900, 700));  // the host's geometry
        EXPECT_NE(host->find<QWidget>("skbtnSave"), nullptr);
        // The user types and drags the window by its title.
        host->type("edtBore", "63");
        host->find<QCheckBox>("chkDry")->setChecked(true);
        QWidget* title = host->find<QWidget>("imgTopMidLeft");
        QTest::mousePress(title, Qt::LeftButton, {}, {100, 10});
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 20), title->mapToGlobal(QPointF(120, 20)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
        QTest::mouseRelease(title, Qt::LeftButton, {}, {100, 10});
        // Saved at once, before any close.
        EXPECT_EQ(state("Left"), 60);
        EXPECT_EQ(state("Top"), 60);
        host->fileAnswers.push_back(caseFile);
        press("skbtnSave");
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + caseFile);
        EXPECT_EQ(host->boxes[0].title, "Message");
        press("skbtnMain");
    });
    // The window is gone; the geometry and the inputs stay behind.
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "TestCaclForm") << "window not freed";
    EXPECT_EQ(state("Max"), 0);
    EXPECT_EQ(QRect(state("Left"), state("Top"), state("Width"), state("Height")), QRect(60, 60, 900, 700));
    EXPECT_TRUE(QString::fromUtf8(folder->read("FormInfo.ini")).contains("edtBore.Text=63"));
    ASSERT_TRUE(QFile::exists(caseFile));
    host->host().show();  // the main program shows itself again

    host->run(ShowTestCaclForm, "TestCaclForm", [&] {
        EXPECT_FALSE(host->host().isVisible());
        EXPECT_EQ(host->window->geometry(), QRect(60, 60, 900, 700));
        EXPECT_EQ(host->text("edtBore"), "63");
        EXPECT_TRUE(host->find<QCheckBox>("chkDry")->isChecked());
        host->type("edtBore", "1");
        host->find<QCheckBox>("chkDry")->setChecked(false);
        host->fileAnswers.push_back(caseFile);
        press("skbtnDispay");
        EXPECT_EQ(host->text("edtBore"), "63");
        EXPECT_TRUE(host->find<QCheckBox>("chkDry")->isChecked());
        EXPECT_FALSE(QFile::exists(path("History.ini")));
        press("skbClose");  // the caption button this time
    });
}

// A case handed over by the history browser opens whole; one it cannot
// use whole (cut short, a key missing or unreadable) is refused with one
// message and the window keeps the inputs it opened with.
TEST_F(CalcEntryTest, AHandedOverCaseOpensWholeOrNotAtAll) {
    const QString caseFile = path("case.H15");
    host->run(ShowTestCaclForm, "TestCaclForm", [&] {
        host->type("edtBore", "80");
        host->click("chkDry");
        host->fileAnswers.push_back(caseFile);
        press("skbtnSave");
        host->type("edtBore", "63");
        host->click("chkDry");  // the last inputs: 63, not dry
        press("skbtnMain");
    });
    ASSERT_TRUE(QFile::copy(caseFile, path("whole.ini")));
    ASSERT_TRUE(vrx::frame::UnscrambleFile(path("whole.ini")));
    const QString whole = QString::fromUtf8(folder->read("whole.ini"));
    ASSERT_TRUE(whole.contains("edtBore.Text=80")) << whole.toStdString();
    const QStringList lines = whole.split("\r\n", Qt::SkipEmptyParts);

    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"cut in half", lines.mid(0, lines.size() / 2).join("\r\n") + "\r\n"},
        {"no separator line", lines.mid(0, lines.size() - 1).join("\r\n") + "\r\n"},
        {"a key missing", QString(whole).remove("chkDry.Checked=True\r\n")},
        {"a check unreadable", QString(whole).replace("chkDry.Checked=True", "chkDry.Checked=maybe")},
        {"a choice unreadable", QString(whole).replace(QRegularExpression("cmbKind.ItemIndex=\\d+"), "cmbKind.ItemIndex=x")},
        {"held in memory", whole},  // the program folder could not take it
        {"whole", whole},  // last: it leaves the case's inputs behind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool held = QString(c.what) == "held in memory";
        if (held) {
            QFile::remove(path("History.ini"));
            vrx::frame::HoldHistoryHandOver(c.text.toUtf8(), {});
        } else {
            folder->write("History.ini", c.text.toUtf8());
        }
        host->host().show();
        host->boxes.clear();
        const bool opens = QString(c.what) == "whole" || held;
        host->run(ShowTestCaclForm, "TestCaclForm", [&] {
            EXPECT_EQ(host->text("edtBore"), opens ? "80" : "63");
            EXPECT_EQ(host->find<QCheckBox>("chkDry")->isChecked(), opens);
            press("skbClose");
        });
        if (opens) {
            EXPECT_TRUE(host->boxes.empty());
        } else {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_TRUE(host->boxes[0].text.startsWith("The file name is empty or the file is not a history file"))
                << host->boxes[0].text.toStdString();
        }
    }
}

TEST_F(CalcEntryTest, UnitChoicesGoToIndexIniOnlyForCalculatorsThatKeepThem) {
    host->run(ShowTestCaclForm, "TestCaclForm", [] {});
    host->closeButton = "skbClose";
    host->run(ShowTestCaclForm2, "TestCaclForm2", [] {});
    const vrx::os::IniFile ini(path("Index.ini"));
    EXPECT_TRUE(ini.valueExists("UnitInfo", "15_UnitItem"));
    EXPECT_FALSE(ini.valueExists("UnitInfo", "17_UnitItem"));
    EXPECT_FALSE(ini.valueExists("UnitInfo", "17_ItemStr"));
}

TEST_F(CalcEntryTest, AWindowThatHandsAValueBackNeitherShowsNorKeepsTheLastInputs) {
    const QByteArray remembered = "[TestCaclForm]\r\nedtBore.Text=63\r\nDecimalSeparator=.\r\n";
    folder->write("FormInfo.ini", remembered);
    host->run(ShowTestCaclFormHandOver, "TestCaclForm", [&] {
        EXPECT_EQ(host->text("edtBore"), "");
        host->type("edtBore", "12");
    });
    EXPECT_EQ(folder->read("FormInfo.ini"), remembered);
    host->host().show();
    host->run(ShowTestCaclForm, "TestCaclForm", [&] { EXPECT_EQ(host->text("edtBore"), "63"); });
}

TEST_F(CalcEntryTest, TheHostReportsAWindowThatNeverAppears) {
    QStringList failures;
    host->fail = [&](const QString& what) { failures << what; };
    host->appearTimeoutMs = 300;
    host->run(ShowTestCaclForm, "NoSuchForm", [] {});
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures.first().contains("NoSuchForm"));
}

// The host's hands reach only what a user reaches: typing into a disabled,
// hidden or read-only field, clicking a disabled or hidden button and
// choosing in a disabled list each fail the test and change nothing; what
// is enabled and shown works, key by key through the field's key filter.
TEST_F(CalcEntryTest, TheHostRefusesWhatNoUserCanDo) {
    QStringList failures;
    host->fail = [&](const QString& what) { failures << what; };
    QString typed, pasted, afterRefusals;
    bool dry = false;
    host->run(ShowTestCaclForm, "TestCaclForm", [&] {
        auto* bore = host->find<QLineEdit>("edtBore");
        bore->setEnabled(false);
        host->type("edtBore", "12");
        bore->setEnabled(true);
        bore->setReadOnly(true);
        host->type("edtBore", "13");
        bore->setReadOnly(false);
        bore->hide();
        host->type("edtBore", "14");
        bore->show();
        host->find<QWidget>("chkDry")->setEnabled(false);
        host->click("chkDry");
        host->find<QWidget>("chkDry")->setEnabled(true);
        host->find<QWidget>("cmbKind")->setEnabled(false);
        host->choose("cmbKind", 1);
        host->find<QWidget>("cmbKind")->setEnabled(true);
        afterRefusals = bore->text();
        host->type("edtBore", "40");
        typed = bore->text();
        host->paste("edtBore", "4a");
        pasted = bore->text();
        host->click("chkDry");
        dry = host->find<QCheckBox>("chkDry")->isChecked();
    });
    ASSERT_EQ(failures.size(), 5) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures[0].contains("edtBore is disabled"));
    EXPECT_TRUE(failures[1].contains("edtBore is read-only"));
    EXPECT_TRUE(failures[2].contains("edtBore is hidden"));
    EXPECT_TRUE(failures[3].contains("chkDry is disabled"));
    EXPECT_TRUE(failures[4].contains("cmbKind is disabled"));
    EXPECT_EQ(afterRefusals, "");
    EXPECT_EQ(typed, "40");
    EXPECT_EQ(pasted, "4a");
    EXPECT_TRUE(dry);
}

// Without System.ini the frame's own data module keeps a window from
// working; a module the window makes itself (here on the English-only
// database) lets it work, and the program database is not opened.
TEST_F(CalcEntryTest, AWindowWithADataModuleOfItsOwnWorksWithoutTheSettingsFile) {
    ASSERT_TRUE(QFile::remove(path("System.ini")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx_English.mdb"), path("data/Vrx_English.mdb")));
    ASSERT_TRUE(QFile::remove(path("data/Vrx.mdb")));
    QString caption;
    bool open = false;
    host->run(ShowTestOwnDataCaclForm, "TestOwnDataCaclForm", [&] {
        QTest::qWait(50);
        caption = host->find<QLabel>("lblReturn")->text();
        open = host->window->isVisible();
    });
    EXPECT_EQ(caption, "Return");
    EXPECT_TRUE(open);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();

    // The frame's own module (the window's close wrote a settings file, but
    // there is no database): the window says so and does not open.
    bool shown = false;
    host->fail = [](const QString&) {};
    host->run(ShowTestCaclForm, "TestCaclForm", [&] { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(host->lastBox(), vrx::frame::fixed::CalculatorDataUnreadableText());
}

}  // namespace

namespace {

// A damaged case stops its replay with a message; the window closed while
// that message is up (the main program can close it) ends the showing
// without touching what closing freed.
TEST_F(CalcEntryTest, AWindowClosedDuringAMessageOfItsShowingEndsCleanly) {
    folder->write("History.ini", "[History]\r\ncmbKind.ItemIndex=abc\r\nDecimalSeparator=.\r\n");
    bool boxSeen = false;
    host->dialogs["frmMessageDlg"] = [&](QWidget* box) {
        boxSeen = true;
        if (QWidget* w = vrx::testing::FindAnywhere<QWidget>("TestCaclForm"))
            w->close();
        QMetaObject::invokeMethod(vrx::testing::FindByName(box, "btnOK"), "click");
    };
    host->appearTimeoutMs = 2000;
    QStringList failures;
    host->fail = [&](const QString& what) { failures << what; };
    host->run(ShowTestCaclForm, "TestCaclForm", [] {});
    EXPECT_TRUE(boxSeen);
}

}  // namespace
