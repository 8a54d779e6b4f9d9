// The history browser: categories, calculators and their masks, the
// folders and files, and OK restoring a saved case for the calculator
// that the main menu then launches.
#include "history/HistoryBrowser.h"
#include "history/HistoryCatalog.h"
#include "persist/HistoryFiles.h"
#include "CalculatorWatch.h"
#include "HistoryTreeHands.h"
#include "SettingsTestSupport.h"
#include "testhost/CalcHost.h"

#include <QFileSystemModel>
#include <QTableWidget>
#include <QTextEdit>

namespace vrx::mainprog::testing {
namespace {

// ------------------------------------------------------------ catalogue

TEST(HistoryCatalog, EachCalculatorOfTheMenuHasItsMask) {
    // Each row gives a category and a calculator, both counted from zero, and the mask the
    // catalogue must return; {1, 10} still has a mask while {1, 11} has none, so category 1 holds
    // eleven calculators, and negative or too-large indices give an empty mask.
    const struct {
        int category, calculator;
        const char* mask;
    } cases[] = {
        {0, 0, "*.H10"}, {0, 3, "*.H13"}, {0, 6, "*.H16"}, {0, 7, "*.H30"}, {1, 0, "*.H31"},
        {1, 4, "*.H35"},  // the fifth calculator of category 1
        {1, 10, "*.H41"}, {2, 5, "*.H55"}, {3, 1, "*.H71"},
        {1, 11, ""},      {4, 0, ""},      {-1, 0, ""}, {0, -1, ""},  // outside the table
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryMask(c.category, c.calculator), QString::fromLatin1(c.mask)) << c.category << "/" << c.calculator;

    // The name keys form one flat list of 31; the checks fix where each block begins and ends
    // (positions 4–11, 12–22 and 23–30, with four keys before them), so a key added or removed in
    // any block shifts a checked position.
    const QStringList& keys = HistoryNameKeys();
    ASSERT_EQ(keys.size(), 31);
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"20000003", "20000004", "20000005", "20000006"}));
    EXPECT_EQ(keys[4], "00010001");
    EXPECT_EQ(keys[11], "00010008");
    EXPECT_EQ(keys[12], "00020001");
    EXPECT_EQ(keys[22], "00020011");
    EXPECT_EQ(keys[23], "00030001");
    EXPECT_EQ(keys[30], "00040002");
    // Positions of a category index into that flat list: category 3 owns the last two, category 0
    // owns eight, as many as its calculators shown in the browser below, and category 4 lies past
    // the table.
    EXPECT_EQ(HistoryPositionsOf(3), (QList<int>{29, 30}));
    EXPECT_EQ(HistoryPositionsOf(0).size(), 8);
    EXPECT_TRUE(HistoryPositionsOf(4).isEmpty());
}

TEST(HistoryCatalog, TheLastTwoCharactersNameTheCalculator) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"/cases/Tank.H15", 15}, {"Net.H36", 36}, {"/My.Cases/a.H16", 16},
                 {"*.*", 0},              {"a.Hx5", 0},    {"", 0}};
    // The number comes from the end of the name, so a dot inside a folder name ("/My.Cases/") does
    // not confuse it, while a non-digit ("Hx5"), a wildcard or an empty name all give 0.
    for (const auto& c : cases)
        EXPECT_EQ(HistoryNumberOf(QString::fromLatin1(c.name)), c.number) << c.name;
    // The case is exact and the suffix must end the name: "a.h36", a ".bak" copy and a file inside
    // a folder named like a case are all treated as scrambled.
    for (const char* plain : {"a.H36", "a.H38", "/x/a.H71"})
        EXPECT_TRUE(IsPlainHistoryFile(QString::fromLatin1(plain))) << plain;
    for (const char* scrambled : {"a.H16", "a.h36", "a.H36.bak", "/x.H36/a.H13"})
        EXPECT_FALSE(IsPlainHistoryFile(QString::fromLatin1(scrambled))) << scrambled;
}

// ------------------------------------------------------------- restoring

const QByteArray kCase = "[History]\r\nEdtPressure.Text=0.5\r\nDecimalSeparator=.\r\n";

// The fixture writes case files as the calculators store them, reads back the files that a restore
// hands over, and drives the browser's tree and list as a user would.
class HistoryBrowserTest : public SettingsTest {
protected:
    // `bytes` is taken by value, so scrambling in place leaves the caller's array unchanged;
    // `scramble` is off for the plain kinds and for files meant to be raw.
    void write(const QString& file, QByteArray bytes, bool scramble = true) {
        if (scramble)
            frame::ScrambleBytes(bytes);
        // Without this, writing into a fresh subfolder such as "later/" would fail the open below.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty, so tests that must tell a missing file from an empty one
    // check QFile::exists instead.
    QByteArray read(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The user picks a folder of the tree.
    static void selectFolder(TDispHistoryForm& d, const QString& folder) {
        // Setting the current index through the selection model, rather than calling a browser
        // method, lets the browser's own reaction to a folder change refill the file list and
        // clear the chosen name.
        auto* model = static_cast<QFileSystemModel*>(d.tvPath->model());
        d.tvPath->selectionModel()->setCurrentIndex(model->index(folder), QItemSelectionModel::ClearAndSelect);
    }
    // The user clicks (or double-clicks) a file of the list.
    static void clickFile(TDispHistoryForm& d, const QString& name, bool twice = false) {
        // Pending events are handled first so the list shows the folder just selected before the
        // row is looked up; a name that is not listed fails the assert and leaves the helper
        // early.
        QApplication::processEvents();
        const int row = static_cast<int>(d.FlbFileName->items().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        const QPoint p = d.FlbFileName->visualItemRect(d.FlbFileName->item(row)).center();
        QTest::mouseClick(d.FlbFileName->viewport(), Qt::LeftButton, {}, p);
        if (twice)
            QTest::mouseDClick(d.FlbFileName->viewport(), Qt::LeftButton, {}, p);
    }
    // Opens the browser from the main menu; `act` works in it.
    int browse(const std::function<void(TDispHistoryForm&)>& act) {
        // inDialog arms `act` for the browser's modal showing; the returned value is 0 after
        // Cancel or a refusal and the restored calculator's number (for example 36) after OK.
        inDialog([act](ui::TForm& f) { act(static_cast<TDispHistoryForm&>(f)); });
        return ShowHistoryList(w.get());
    }
};

TEST_F(HistoryBrowserTest, RestoringUnscramblesAllButThePlainFilesAndRefusesWhatIsNoCase) {
    // A scrambled ".H15" case comes back unscrambled as History.ini, and since it is not an
    // air-consumption case no list part is written.
    write(path("cases/Tank.H15"), kCase);
    EXPECT_EQ(RestoreHistoryFile(path("cases/Tank.H15")).number, 15);
    EXPECT_EQ(read("History.ini"), kCase);
    EXPECT_FALSE(QFile::exists(path("HistoryPart.dat")));

    write(path("cases/Net.H36"), kCase, false);
    EXPECT_EQ(RestoreHistoryFile(path("cases/Net.H36")).number, 36);
    EXPECT_EQ(read("History.ini"), kCase);

    // An air-consumption file: the inputs and the list part apart.
    write(path("cases/Grip.H16"), frame::JoinHistoryBytes(kCase, "<list of systems/>"));
    EXPECT_EQ(RestoreHistoryFile(path("cases/Grip.H16")).number, 16);
    EXPECT_EQ(read("History.ini"), kCase);
    EXPECT_EQ(read("HistoryPart.dat"), "<list of systems/>");

    // A case of 65536 bytes is stored as it stands, as the scrambler leaves
    // that size alone when saving: it opens as it was saved.
    const QByteArray big = kCase + QByteArray(65536 - kCase.size(), ' ');
    write(path("cases/Big.H15"), big);
    EXPECT_EQ(RestoreHistoryFile(path("cases/Big.H15")).number, 15);
    EXPECT_EQ(read("History.ini"), big);

    // Nothing to hand over: empty, damaged, missing, a folder; an earlier
    // hand-over does not stay behind either.
    write(path("cases/Empty.H15"), {}, false);
    write(path("cases/Damaged.H15"), "not a case at all");
    // After each refused file, both hand-over files must be absent; the good H16 restore at the
    // loop's end recreates them, so the next refused entry proves that a refusal also removes an
    // earlier hand-over.
    for (const char* bad : {"cases/Empty.H15", "cases/Damaged.H15", "cases/Missing.H15", "cases"}) {
        EXPECT_EQ(RestoreHistoryFile(path(bad)).number, 0) << bad;
        EXPECT_FALSE(QFile::exists(path("History.ini"))) << bad;
        EXPECT_FALSE(QFile::exists(path("HistoryPart.dat"))) << bad;
        write(path("cases/Grip.H16"), frame::JoinHistoryBytes(kCase, "<list/>"));
        RestoreHistoryFile(path("cases/Grip.H16"));
    }
}

// ---------------------------------------------------------------- window

TEST_F(HistoryBrowserTest, ShowsTheNamesOfTheMenuAndTheMaskOfTheChosenCalculator) {
    showMain();
    QStringList categories, calculators, second;
    QString title, mask, fifthMask;
    bool closeShown = true;
    const int result = browse([&](TDispHistoryForm& d) {
        title = d.lblTitle->caption();
        closeShown = d.skbClose->isVisible();
        categories = d.CmbBigModalName->items();
        calculators = d.CmbSmallModalName->items();
        mask = d.FlbFileName->mask();
        // Choosing category 1 swaps in its eleven calculators; its fifth (index 4) then sets the
        // list mask to "*.H35", the same as catalogue row {1, 4}.
        choose(d.CmbBigModalName, 1);
        second = d.CmbSmallModalName->items();
        choose(d.CmbSmallModalName, 4);
        fifthMask = d.FlbFileName->mask();
        d.btnCancel->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(title, "History List");
    EXPECT_FALSE(closeShown);
    EXPECT_EQ(categories, (QStringList{"Basic Pneumatic Calculations", "Ventrix Calc.", "Component Selection",
                                       "Other Calculations"}));
    ASSERT_EQ(calculators.size(), 8);
    EXPECT_EQ(calculators.first(), "Humidity Conversion");
    EXPECT_EQ(calculators[6], "Air Consumption");
    EXPECT_EQ(mask, "*.H10");
    ASSERT_EQ(second.size(), 11);
    EXPECT_EQ(second.first(), "Compressed Air Cost");
    EXPECT_EQ(fifthMask, "*.H35");
}

TEST_F(HistoryBrowserTest, AChosenFileShowsItsFullPathUntilTheFolderOrCalculatorChanges) {
    // c.H11 lies outside the "*.H10" mask of the first calculator, so only a.H10 and b.H10 are
    // listed.
    write(path("cases/a.H10"), kCase);
    write(path("cases/b.H10"), kCase);
    write(path("cases/c.H11"), kCase);
    write(path("other/d.H10"), kCase);
    showMain();
    QStringList files, others;
    QString chosen, afterFolder, afterSecondChoice, afterCalculator;
    browse([&](TDispHistoryForm& d) {
        selectFolder(d, path("cases"));
        files = d.FlbFileName->items();
        clickFile(d, "b.H10");
        chosen = d.edtFileName->getText();
        // Both a folder change and a calculator change must empty the chosen path, so OK cannot
        // take a file that the current list no longer shows.
        selectFolder(d, path("other"));
        afterFolder = d.edtFileName->getText();
        others = d.FlbFileName->items();
        clickFile(d, "d.H10");
        afterSecondChoice = d.edtFileName->getText();
        choose(d.CmbSmallModalName, 1);
        afterCalculator = d.edtFileName->getText();
        d.btnCancel->click();
    });
    EXPECT_EQ(files, (QStringList{"a.H10", "b.H10"}));
    EXPECT_EQ(chosen, path("cases/b.H10"));
    EXPECT_EQ(afterFolder, "");
    EXPECT_EQ(others, QStringList{"d.H10"});
    EXPECT_EQ(afterSecondChoice, path("other/d.H10"));
    EXPECT_EQ(afterCalculator, "");
}

TEST_F(HistoryBrowserTest, OkWithoutAFileOrWithAFileThatIsNoCaseSaysSoAndStays) {
    write(path("cases/Broken.H15"), "garbage");
    showMain();
    QStringList stillOpen;
    // Each refused OK leaves modalResult at 0, so the dialog stays open for the next try; Cancel
    // then closes it with 0.
    const int result = browse([&](TDispHistoryForm& d) {
        d.btnOk->click();
        stillOpen << QString::number(d.modalResult());
        d.edtFileName->setText("*.*");  // a text that names no file
        d.btnOk->click();
        stillOpen << QString::number(d.modalResult());
        // Calculator 5 of category 0 shows "*.H15", so Broken.H15 is listed; its scrambled garbage
        // is then refused on OK.
        choose(d.CmbSmallModalName, 5);
        selectFolder(d, path("cases"));
        clickFile(d, "Broken.H15");
        d.btnOk->click();
        stillOpen << QString::number(d.modalResult());
        d.btnCancel->click();
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stillOpen, (QStringList{"0", "0", "0"}));
    const auto messages = fake.messages();
    ASSERT_EQ(messages.size(), 3u);
    // A file refused is named; an empty name has none to name.
    const QString refused = "The file name is empty or the file is not a history file of this calculation.";
    EXPECT_EQ(messages[0].text, refused);
    // The refused name follows the fixed text on a line of its own: nothing for an empty field,
    // the typed "*.*", or the full path of a file chosen from the list.
    EXPECT_EQ(messages[1].text, refused + "\n*.*");
    EXPECT_EQ(messages[2].text, refused + "\n" + path("cases/Broken.H15"));
    for (const auto& m : messages) {
        EXPECT_TRUE(m.text.startsWith(refused));
        EXPECT_EQ(m.caption, "Error");
        EXPECT_EQ(m.buttons, ui::mbOK);
        EXPECT_EQ(m.type, ui::TMsgDlgType::mtInformation);
    }
    EXPECT_FALSE(QFile::exists(path("History.ini")));
}

// The tree is read afresh at each showing: a folder made while the
// browser was away is listed, and the folder chosen before stays chosen.
TEST_F(HistoryBrowserTest, AFolderMadeAfterTheBrowserWasShownIsListedAtItsNextShowing) {
    write(path("cases/a.H10"), kCase);
    showMain();
    QStringList first, second, files;
    QString kept;
    browse([&](TDispHistoryForm& d) {
        first = FoldersUnder(d, folder->dir.path(), "cases");
        ClickFolder(d, folder->dir.path(), "cases");
        UserClicks(d.btnCancel);
    });
    write(path("later/b.H10"), kCase);
    browse([&](TDispHistoryForm& d) {
        // The second showing must already stand on "cases", so its list holds a.H10 before "later"
        // is chosen and its b.H10 is appended.
        kept = d.tvPath->path();
        files = d.FlbFileName->items();
        second = FoldersUnder(d, folder->dir.path(), "later");
        ClickFolder(d, folder->dir.path(), "later");
        files << d.FlbFileName->items();
        UserClicks(d.btnCancel);
    });
    EXPECT_TRUE(first.contains("cases"));
    EXPECT_FALSE(first.contains("later"));
    EXPECT_TRUE(second.contains("later")) << second.join(", ").toStdString();
    EXPECT_EQ(kept, path("cases"));
    EXPECT_EQ(files, (QStringList{"a.H10", "b.H10"}));
}

TEST_F(HistoryBrowserTest, CancelKeepsAnEarlierHandOverAndADoubleClickActsAsOk) {
    // Written raw as an earlier hand-over; Cancel must leave it byte for byte.
    write(path("History.ini"), "[History]\r\nEarlier=1\r\n", false);
    showMain();
    EXPECT_EQ(browse([](TDispHistoryForm& d) { d.btnCancel->click(); }), 0);
    EXPECT_EQ(read("History.ini"), "[History]\r\nEarlier=1\r\n");

    write(path("cases/Net.H36"), kCase, false);
    QString chosen;
    const int result = browse([&](TDispHistoryForm& d) {
        // Category 1, calculator 5 lists the plain "*.H36" files; the double click alone closes
        // the browser, and no OK button is pressed.
        choose(d.CmbBigModalName, 1);
        choose(d.CmbSmallModalName, 5);
        selectFolder(d, path("cases"));
        clickFile(d, "Net.H36", true);
        chosen = d.chosenFileName();
    });
    EXPECT_EQ(result, 36);
    EXPECT_EQ(chosen, path("cases/Net.H36"));
    EXPECT_EQ(read("History.ini"), kCase);  // copied as it stands
}

// --------------------------------------------- through the main menu

void Type(QWidget* window, const char* name, const QString& text) {
    // Only a QTextEdit qualifies; any other widget, or none, fails the test instead of crashing
    // it.
    if (auto* e = qobject_cast<QTextEdit*>(vrx::testing::FindByName(window, name)))
        e->setPlainText(text);
    else
        ADD_FAILURE() << "no edit " << name;
}

void Click(QWidget* window, const char* name) {
    QObject* o = vrx::testing::FindByName(window, name);
    // Widgets that are not QAbstractButton are clicked through a "click" invoked by name;
    // processing events afterwards lets each click's effects finish before the next step.
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->click();
    else if (o)
        QMetaObject::invokeMethod(o, "click");
    else
        ADD_FAILURE() << "no button " << name;
    QApplication::processEvents();
}

TEST_F(HistoryBrowserTest, ASavedAirConsumptionCaseReopensWithItsInputsAndItsList) {
    showMain();
    const QString file = path("cases/grip.H16");
    QDir().mkpath(path("cases"));
    vrx::testing::Answerer answerer;  // the calculator's own boxes and file dialog
    // The calculator's file dialog is answered with this path, so BtnSave writes the case there.
    answerer.fileAnswers = {file};
    const QStringList edits = {"EdtNt0_Cylinder", "EdtNt0_Stroke", "EdtNumber"};

    // A case saved in the calculator; then other inputs and an empty list.
    Seen saving;
    WatchCalculator(saving, "AirConsumptionForm", path("History.ini"), edits, [&answerer](QWidget* calc) {
        Click(calc, "BtnCylinder");
        Type(calc, "EdtNumber", "2");
        Type(calc, "EdtNt0_Cylinder", "40");
        Type(calc, "EdtNt0_Rod", "16");
        Type(calc, "EdtNt0_Stroke", "100");
        Click(calc, "BtnCalculation");
        Click(calc, "BtnSave");
        // After saving, the list is emptied (Yes to the delete question) and the inputs are
        // changed, so the reopened values 40, 100, 2 and the row "Type1" can only come from the
        // saved file.
        Click(calc, "cbAll");
        answerer.answers = {QMessageBox::Yes};
        Click(calc, "BtnDelete");
        Click(calc, "BtnReturn");
        Type(calc, "EdtNt0_Cylinder", "63");
        Type(calc, "EdtNt0_Stroke", "250");
    });
    w->SkinButton1Click(find<frame::TSkinButton>("skbtn107"));
    ASSERT_TRUE(saving.shown);
    ASSERT_TRUE(QFile::exists(file)) << answerer.lastBox().toStdString();

    // Reopened from the browser.
    Seen reopened;
    WatchCalculator(reopened, "AirConsumptionForm", path("History.ini"), edits);
    inDialog([&](ui::TForm& f) {
        auto& d = static_cast<TDispHistoryForm&>(f);
        // Calculator 6 of category 0 is Air Consumption, whose "*.H16" mask lists grip.H16.
        choose(d.CmbSmallModalName, 6);
        selectFolder(d, path("cases"));
        clickFile(d, "grip.H16");
        d.btnOk->click();
    });
    // The armed callback answers the browser that this opens; the calculator named by the restored
    // case is then launched and watched.
    w->SkinButton4Click(nullptr);
    ASSERT_TRUE(reopened.shown);
    EXPECT_EQ(reopened.texts["EdtNt0_Cylinder"], "40");
    EXPECT_EQ(reopened.texts["EdtNt0_Stroke"], "100");
    EXPECT_EQ(reopened.texts["EdtNumber"], "2");
    // The row comes back from the list part of the case, although the list was empty when the
    // calculator closed.
    EXPECT_EQ(reopened.rows, QStringList{"Type1"});
    // The hand-over is gone once the calculator has returned.
    EXPECT_FALSE(QFile::exists(path("History.ini")));
    EXPECT_FALSE(QFile::exists(path("HistoryPart.dat")));
    EXPECT_TRUE(w->isVisible());
}

// The case reaches the calculator's entry point as the hand-over it reads
// at its showing; a library that still stands in for its calculator logs
// which entry point was called.
TEST_F(HistoryBrowserTest, FlowAndTankCasesAreHandedToTheirCalculatorsEntries) {
    const struct {
        const char* file;
        int category, calculator;
        const char* entry;
    } cases[] = {{"nozzle.H13", 0, 3, "ShowFlowCaclForm"}, {"Tank.H15", 0, 5, "ShowChargeCaclForm"}};
    showMain();
    vrx::testing::Answerer answerer;  // boxes of a calculator that replays the case
    int standIns = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write(path("cases/") + c.file, kCase);
        Seen seen;
        // No form name is given, so the window of whichever calculator shows is watched.
        WatchCalculator(seen, {}, path("History.ini"), {});
        inDialog([&](ui::TForm& f) {
            auto& d = static_cast<TDispHistoryForm&>(f);
            choose(d.CmbBigModalName, c.category);
            choose(d.CmbSmallModalName, c.calculator);
            selectFolder(d, path("cases"));
            clickFile(d, c.file);
            d.btnOk->click();
        });
        w->SkinButton4Click(nullptr);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.handOver, QString::fromLatin1(kCase));
        if (seen.standIn) {
            EXPECT_EQ(folder->standInCalls().value(standIns++),
                      QString::fromLatin1(c.entry) + ' ' + QString::number(w->hostHandle()));
        }
        // Checked for each case, so the first case's hand-over cannot carry over into the second.
        EXPECT_FALSE(QFile::exists(path("History.ini")));
    }
}

}  // namespace
}  // namespace vrx::mainprog::testing
