// The currency editor in both its hosts (the stand-alone dialog and the
// settings dialog's currency page): choosing, updating, adding and
// deleting currencies in the database, and the section [Currency] of
// "System.ini" kept in line with the table.
#include "settings/CurrencyStore.h"
#include "SettingsTestSupport.h"
#include "settings/CurrencyDialog.h"
#include "settings/SettingsDialog.h"
#include "testkit/FileFaults.h"
#include "ui/Application.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <numeric>

namespace vrx::mainprog::testing {
namespace {

// Fixture for the currency editor tests, built on SettingsTest: it opens the stand-alone editor,
// switches the language, fills the input fields, and reads grid rows and the count of table rows.
// Each test starts from a table of nine currencies with ID 1 as both the current and the default
// currency.
class CurrencyEditorTest : public SettingsTest {
protected:
    // The stand-alone editor with `act` done in it.
    void openEditor(std::function<void(CurrencyEditor&, TfrmCurrency&)> act) {
        // The action is given to inDialog before the dialog opens. The static_cast assumes that
        // the form which appears is the stand-alone TfrmCurrency, so `act` gets both its embedded
        // editor and the dialog's own buttons.
        inDialog([act](ui::TForm& d) {
            auto& dialog = static_cast<TfrmCurrency&>(d);
            act(*dialog.editor, dialog);
        });
        // The button handler is called directly with no sender. This opens the dialog, and the
        // action registered just above runs inside it.
        w->SkinButton5Click(nullptr);
    }
    // Writes the language under [Version] and makes the program read it again. Tests call this
    // before opening a dialog, so the grid and the messages come up in that language.
    void setLanguage(const char* language) {
        ini().writeString("Version", "LanguageName", language);
        frame::ReadLanguageSetting(false);
    }
    // Sets the texts directly and picks the factor by list index. In these tests index 2 stores
    // 100, index 3 stores 1000 and index 4 stores 10000 (see the checks after each choose).
    static void typeValues(CurrencyEditor& e, const QString& country, const QString& s1, const QString& s2, int factor) {
        e.edtCountry->setText(country);
        e.edtSign1->setText(s1);
        e.edtSign2->setText(s2);
        choose(e.cboxFactor, factor);
    }
    // Reads six cells of one grid row. Column 0 is the row's running number, columns 1 to 4 hold
    // name, signs and factor, and column 5 holds the table ID. After deletions the two differ: row
    // 4 can hold ID 6.
    static QStringList gridRow(CurrencyEditor& e, int row) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << e.sgCurrency->cells(c, row);
        return cells;
    }
    // Counts rows in the database table, not in the grid. The grid has one extra heading row, so
    // nine currencies show as ten grid rows.
    int rowCount() { return value("SELECT count(*) FROM VrxCurrency").toInt(); }
};

// [Currency] Currency is written before showMain, so the editor opens with that ID's row selected
// and its values already in the fields.
TEST_F(CurrencyEditorTest, OpensOnTheCurrentCurrencyWithItsFactor) {
    ini().writeInteger("Currency", "Currency", 3);
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        EXPECT_EQ(d.lblTitle->caption(), "Currency");
        EXPECT_EQ(e.sgCurrency->rowCount(), 10);
        EXPECT_EQ(gridRow(e, 0).mid(0, 5),
                  QStringList({"No.", "Country / currency", "Currency sign", "Large-unit sign", "Factor"}));
        EXPECT_EQ(gridRow(e, 3), QStringList({"3", "Japan (yen)", "¥", "k¥", "1000", "3"}));
        EXPECT_EQ(e.sgCurrency->row(), 3);
        // The ID column stays in the grid for the editor's use, but with width 0 the user never
        // sees it.
        EXPECT_EQ(e.sgCurrency->colWidths(5), 0);
        EXPECT_EQ(e.edtCountry->getText(), "Japan (yen)");
        EXPECT_EQ(e.edtSign1->getText(), "¥");
        EXPECT_EQ(e.edtSign2->getText(), "k¥");
        EXPECT_EQ(e.cboxFactor->text(), "1000");
        EXPECT_FALSE(e.cbDefault->checked());  // the default is ID 1
        // The language choice is hidden in the stand-alone host, and its text still follows the
        // program's language.
        EXPECT_FALSE(e.cboxLanguage->visible());
        EXPECT_EQ(e.cboxLanguage->text(), "English");
        // Another row: its values, the default box of ID 1.
        clickRow(e.sgCurrency, 1);
        EXPECT_EQ(e.edtCountry->getText(), "United States (US dollar)");
        EXPECT_TRUE(e.cbDefault->checked());
        // Selecting a row already puts that row's signs into the in-memory settings. Here ID 1's
        // large-unit sign replaces Japan's, although System.ini waits for OK.
        EXPECT_EQ(frame::Settings().currency.CurrencySign2, "k$");
    });
}

// With only IDs 1, 2 and 5 left, the new currency gets ID 6, which is one above the highest ID
// rather than the first gap. It lands on grid row 4, after the heading and the three remaining
// rows.
TEST_F(CurrencyEditorTest, AddingToATableWithIds125GivesId6AndItsSignsInEveryLanguage) {
    sql("DELETE FROM VrxCurrency WHERE ID NOT IN (1, 2, 5)");
    showMain();
    QStringList newRow;
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        typeValues(e, "Switzerland (franc)", "CHF", "kCHF", 2);
        e.btnAdd->click();
        newRow = gridRow(e, 4);
        EXPECT_EQ(e.sgCurrency->row(), 4);
        EXPECT_EQ(e.sgCurrency->rowCount(), 5);
        d.btnOk->click();
    });
    EXPECT_EQ(newRow, QStringList({"4", "Switzerland (franc)", "CHF", "kCHF", "100", "6"}));
    EXPECT_EQ(messageTexts(), QStringList{"Add a new currency with these values?"});
    // The name goes only into the current language's column, so German stays NULL. The signs and
    // the factor, by contrast, are copied into every language's columns (loop below).
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 6"), "Switzerland (franc)");
    EXPECT_TRUE(value("SELECT CountryName_German FROM VrxCurrency WHERE ID = 6").isNull());
    for (const char* language : {"English", "Japanese", "German", "Portuguese", "ChineseTraditional"}) {
        const QString l = QString::fromLatin1(language);
        EXPECT_EQ(value("SELECT Sign_1_" + l + " FROM VrxCurrency WHERE ID = 6"), "CHF") << language;
        EXPECT_EQ(value("SELECT Sign_2_" + l + " FROM VrxCurrency WHERE ID = 6"), "kCHF") << language;
        EXPECT_EQ(value("SELECT factor_" + l + " FROM VrxCurrency WHERE ID = 6").toInt(), 100) << language;
    }
    // OK: the new currency is the current one; the default stays.
    EXPECT_EQ(iniValue("Currency", "Currency"), "6");
    // Adding makes the new row current on OK but leaves the default ID untouched.
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "1");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "CHF");
    EXPECT_EQ(iniValue("Currency", "Factor"), "100");
}

// A database the disk refuses to change: Add says so in the suite's own
// words (no text of the database engine), and the table and the list stay
// as they were.
TEST_F(CurrencyEditorTest, AnAddTheDatabaseRefusesIsToldAndChangesNothing) {
    showMain();
    const int before = rowCount();
    int gridRows = 0, gridRowsBefore = 0;
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        gridRowsBefore = e.sgCurrency->rowCount();
        typeValues(e, "Switzerland (franc)", "CHF", "kCHF", 2);
        {
            // The zero file-size limit is held only around the click, so the add's write fails.
            // The guard is gone before Cancel, so nothing else in the dialog meets a full disk.
            vrx::testing::FileSizeLimit full(0);
            e.btnAdd->click();
        }
        gridRows = e.sgCurrency->rowCount();
        d.btnCancel->click();
    });
    EXPECT_EQ(gridRows, gridRowsBefore);
    EXPECT_EQ(rowCount(), before);
    const QStringList told = messageTexts();
    // Exactly two messages: the question answered Yes, then the program's own database error text,
    // with nothing passed through from the engine.
    ASSERT_EQ(told.size(), 2) << told.join(" / ").toStdString();
    EXPECT_EQ(told[0], "Add a new currency with these values?");
    EXPECT_EQ(told[1], ui::Application::ErrorText(ui::Application::ErrorKind::Database));
}

// Update and Delete that the database refuses: told in the suite's own
// words, and the table, the list, its selection and the current currency
// stay as they were; once the disk takes writes again, they work.
TEST_F(CurrencyEditorTest, AnUpdateOrDeleteTheDatabaseRefusesIsToldAndChangesNothing) {
    showMain();
    // Snapshot of System.ini taken before either case, so the end of the loop can prove that no
    // byte of it was written. A missing file reads as empty.
    const QByteArray settingsBefore = [&] {
        QFile f(path("System.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const struct {
        const char* what;
        bool update;
        const char* question;
    } cases[] = {{"Update", true, "Save the changes to this currency?"},
                 {"Delete", false, "Delete the selected currency?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each pass, so messageTexts holds only this case's question and error.
        fake.shown.clear();
        std::vector<QStringList> gridBefore, gridAfter;
        int selected = 0;
        QString sign;
        openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
            // Grid row 2 is ID 2 (euro), whose values are checked afterwards as unchanged.
            clickRow(e.sgCurrency, 2);
            for (int r = 0; r < e.sgCurrency->rowCount(); ++r)
                gridBefore.push_back(gridRow(e, r));
            UserTypes(e.edtCountry, "Euro zone");
            UserTypes(e.edtSign1, "EUR");
            {
                // Only the Update or Delete click runs under the zero limit. The edits typed above
                // stay in the fields, but the grid copy must still equal the one taken before.
                vrx::testing::FileSizeLimit full(0);
                UserClicks(c.update ? e.btnUpdate : e.btnDelete);
            }
            for (int r = 0; r < e.sgCurrency->rowCount(); ++r)
                gridAfter.push_back(gridRow(e, r));
            selected = e.sgCurrency->row();
            sign = frame::Settings().currency.CurrencySign1;
            UserClicks(d.btnCancel);
        });
        EXPECT_EQ(gridAfter, gridBefore);
        EXPECT_EQ(selected, 2);
        // Still the euro sign that selecting row 2 put into the settings, not the typed "EUR",
        // because the failed update must not reach memory either.
        EXPECT_EQ(sign, "€");
        EXPECT_EQ(rowCount(), 9);
        EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 2"), "Euro area (euro)");
        EXPECT_EQ(value("SELECT Sign_1_English FROM VrxCurrency WHERE ID = 2"), "€");
        EXPECT_EQ(messageTexts(), QStringList({QString::fromUtf8(c.question),
                                               ui::Application::ErrorText(ui::Application::ErrorKind::Database)}));
    }
    QFile f(path("System.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both failed cases together left the settings file byte for byte as it was.
    EXPECT_EQ(f.readAll(), settingsBefore);

    // The disk takes writes again: the same Update is stored.
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        clickRow(e.sgCurrency, 2);
        UserTypes(e.edtCountry, "Euro zone");
        UserClicks(e.btnUpdate);
        EXPECT_EQ(gridRow(e, 2)[1], "Euro zone");
    });
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 2"), "Euro zone");
}

TEST_F(CurrencyEditorTest, UpdateInKoreanChangesOnlyTheKoreanColumns) {
    showMain();
    // Switching to Korean after showMain means the grid, the question and the written columns all
    // use the Korean set.
    setLanguage("Korean");
    QStringList updated;
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        EXPECT_EQ(gridRow(e, 1)[1], "미국(미국 달러)");
        clickRow(e.sgCurrency, 1);
        typeValues(e, "미합중국(달러)", "US$", "천US$", 4);
        e.btnUpdate->click();
        updated = gridRow(e, 1);
        // Factor index 4 gives 10000 in memory straight after Update, before any OK.
        EXPECT_EQ(frame::Settings().currency.Factor, 10000);
    });
    EXPECT_EQ(updated, QStringList({"1", "미합중국(달러)", "US$", "천US$", "10000", "1"}));
    EXPECT_EQ(messageTexts(), QStringList{"이 통화의 변경 내용을 저장하시겠습니까?"});
    EXPECT_EQ(value("SELECT CountryName_Korean FROM VrxCurrency WHERE ID = 1"), "미합중국(달러)");
    EXPECT_EQ(value("SELECT Sign_2_Korean FROM VrxCurrency WHERE ID = 1"), "천US$");
    EXPECT_EQ(value("SELECT factor_Korean FROM VrxCurrency WHERE ID = 1").toInt(), 10000);
    // The English columns of ID 1 keep their old name, sign and factor, so an update touches only
    // the active language's columns.
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 1"), "United States (US dollar)");
    EXPECT_EQ(value("SELECT Sign_1_English FROM VrxCurrency WHERE ID = 1"), "$");
    EXPECT_EQ(value("SELECT factor_English FROM VrxCurrency WHERE ID = 1").toInt(), 1000);
    // Cancelled: the update stays in the table, [Currency] is not written.
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "$");
}

// The name typed is the French name of ID 2, padded with spaces, while the program runs in
// English. The duplicate check therefore compares across every language column and ignores the
// padding.
TEST_F(CurrencyEditorTest, ANameThatAnotherLanguageHoldsIsAddedOnlyAfterConfirming) {
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        // The French name of ID 2, typed while the language is English.
        typeValues(e, "  Zone euro (euro) ", "€", "k€", 3);
        // Answers are used in order: Yes to "add?", then No to the duplicate warning, so no row is
        // added. The next click answers Yes twice and the row count goes from 9 to 10.
        fake.messageAnswers = {ui::mrYes, ui::mrNo};
        e.btnAdd->click();
        EXPECT_EQ(rowCount(), 9);
        fake.messageAnswers = {ui::mrYes, ui::mrYes};
        e.btnAdd->click();
        EXPECT_EQ(rowCount(), 10);
    });
    EXPECT_EQ(messageTexts(), QStringList({"Add a new currency with these values?",
                                           "A currency with this name already exists. Add it anyway?",
                                           "Add a new currency with these values?",
                                           "A currency with this name already exists. Add it anyway?"}));
    // The name as typed.
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 10"), "  Zone euro (euro) ");
}

TEST_F(CurrencyEditorTest, QuestionsAnsweredNoChangeNothing) {
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        clickRow(e.sgCurrency, 2);
        typeValues(e, "Changed", "X", "kX", 0);
        // One No for each of Update, Add and Delete. Each action asks exactly once and stops at
        // No, which gives three messages and no change to the table.
        fake.messageAnswers = {ui::mrNo, ui::mrNo, ui::mrNo};
        e.btnUpdate->click();
        e.btnAdd->click();
        e.btnDelete->click();
    });
    EXPECT_EQ(messageTexts().size(), 3);
    EXPECT_EQ(rowCount(), 9);
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 2"), "Euro area (euro)");
    EXPECT_EQ(value("SELECT factor_English FROM VrxCurrency WHERE ID = 2").toInt(), 1000);
}

TEST_F(CurrencyEditorTest, DeletingTheDefaultMakesTheNewFirstRowDefaultAndCurrentOnOk) {
    showMain();
    QStringList first;
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        // Grid row 1 is ID 1, both current and default. Deleting it moves the euro (ID 2) up to
        // row 1, which becomes selected and ticked as default.
        clickRow(e.sgCurrency, 1);
        UserClicks(e.btnDelete);
        first = gridRow(e, 1);
        EXPECT_EQ(e.sgCurrency->row(), 1);
        EXPECT_EQ(e.edtCountry->getText(), "Euro area (euro)");
        EXPECT_TRUE(e.cbDefault->checked());
        // Nothing is written before OK.
        EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "1");
        EXPECT_EQ(iniValue("Currency", "Currency"), "1");
        UserClicks(d.btnOk);
    });
    EXPECT_EQ(messageTexts(),
              QStringList({"Delete the selected currency?",
                           "The deleted currency was the current and the default currency. \"Euro area (euro)\" "
                           "takes its place as both when you confirm with OK."}));
    EXPECT_TRUE(value("SELECT ID FROM VrxCurrency WHERE ID = 1").isNull());
    // The running number restarts at 1 while the hidden ID column keeps 2.
    EXPECT_EQ(first, QStringList({"1", "Euro area (euro)", "€", "k€", "1000", "2"}));
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "2");
    EXPECT_EQ(iniValue("Currency", "Currency"), "2");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "€");
}

// Deleting a currency changes no setting the user did not choose: another
// currency's deletion keeps the current one selected; a deleted current or
// default currency is replaced by the first row, which the user is told;
// "System.ini" is written only by OK (with Cancel it stays as it was, for
// the next start too). Current currency ID 3 (Japan), default ID 1.
TEST_F(CurrencyEditorTest, DeletingACurrencyChangesTheSettingsOnlyOnOk) {
    // Messages told after deleting only the current or only the default currency. The replacement
    // is always the new first grid row: US dollar when Japan (3) goes, euro when ID 1 goes.
    const QString replacesCurrent = "The deleted currency was the current currency. \"United States (US dollar)\" "
                                    "takes its place when you confirm with OK.";
    const QString replacesDefault = "The deleted currency was the default currency. \"Euro area (euro)\" takes "
                                    "its place when you confirm with OK.";
    // Per case: which row is deleted, whether OK or Cancel closes the dialog, the extra message
    // expected, the row left selected with its default tick, and the three [Currency] keys after a
    // simulated restart.
    const struct {
        const char* name;
        int deletedRow;      // grid row clicked and deleted (ID = row)
        bool ok;             // confirmed with OK, else Cancel
        QString told;        // after the question; empty: nothing
        QString country;     // the row selected afterwards
        bool defaultTicked;  // its default box
        const char *currency, *defaultCurrency, *sign1;  // [Currency] afterwards
    } cases[] = {
        {"another currency, Cancel", 5, false, "", "Japan (yen)", false, "3", "1", "¥"},
        {"another currency, OK", 5, true, "", "Japan (yen)", false, "3", "1", "¥"},
        {"the current one, Cancel", 3, false, replacesCurrent, "United States (US dollar)", true, "3", "1", "¥"},
        {"the current one, OK", 3, true, replacesCurrent, "United States (US dollar)", true, "1", "1", "$"},
        {"the default one, Cancel", 1, false, replacesDefault, "Japan (yen)", false, "3", "1", "¥"},
        {"the default one, OK", 1, true, replacesDefault, "Japan (yen)", false, "3", "2", "¥"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown and SetUp run between cases, so every case starts from the full table and fresh
        // files.
        TearDown();
        SetUp();
        ini().writeInteger("Currency", "Currency", 3);
        showMain();
        ASSERT_EQ(iniValue("Currency", "CurrencySign1"), "¥");
        const QByteArray settingsBefore = [&] {
            QFile f(path("System.ini"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        fake.shown.clear();
        QString country;
        bool ticked = false;
        QByteArray settingsBeforeOk;
        openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
            clickRow(e.sgCurrency, c.deletedRow);
            UserClicks(e.btnDelete);
            country = e.edtCountry->getText();
            ticked = e.cbDefault->checked();
            QFile f(path("System.ini"));
            if (f.open(QIODevice::ReadOnly))
                settingsBeforeOk = f.readAll();
            UserClicks(c.ok ? d.btnOk : d.btnCancel);
        });
        // The file is read inside the dialog, before OK or Cancel, to prove that the delete itself
        // wrote nothing.
        EXPECT_EQ(settingsBeforeOk, settingsBefore) << "written before OK";
        QStringList told{"Delete the selected currency?"};
        if (!c.told.isEmpty())
            told << c.told;
        EXPECT_EQ(messageTexts(), told);
        EXPECT_EQ(country, c.country);
        EXPECT_EQ(ticked, c.defaultTicked);
        // The table row is gone in every case, with Cancel as well. Only the ini keys depend on
        // OK.
        EXPECT_TRUE(value(QString("SELECT ID FROM VrxCurrency WHERE ID = %1").arg(c.deletedRow)).isNull());
        if (!c.ok) {
            QFile f(path("System.ini"));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), settingsBefore);
        }
        // The next start reads what the dialog left.
        RefreshCurrencyInfo();
        EXPECT_EQ(iniValue("Currency", "Currency"), c.currency);
        EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), c.defaultCurrency);
        EXPECT_EQ(iniValue("Currency", "CurrencySign1"), c.sign1);
    }
}

// The settings dialog's currency page: the same, written by the dialog's
// OK; its close button writes nothing.
TEST_F(CurrencyEditorTest, TheSettingsDialogWritesADeletionsReplacementOnlyOnItsOk) {
    // Runs once closed and once confirmed; TearDown and SetUp give each run the untouched table.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "closed");
        TearDown();
        SetUp();
        showMain();
        inDialog([&](ui::TForm& d) {
            auto& dialog = static_cast<TfrmLanguage&>(d);
            CurrencyEditor& e = *dialog.currency;
            // BitBtnCurrency switches the settings dialog to its currency page before the grid is
            // used.
            UserClicks(dialog.BitBtnCurrency);
            clickRow(e.sgCurrency, 1);
            UserClicks(e.btnDelete);
            EXPECT_EQ(e.edtCountry->getText(), "Euro area (euro)");
            UserClicks(ok ? dialog.btnOk : dialog.skbClose);
        });
        // Clicking SkinButton3 opens the settings dialog that the action above runs in. As in
        // openEditor, the action is registered first.
        UserClicks(find<frame::TSkinButton>("SkinButton3"));
        EXPECT_TRUE(value("SELECT ID FROM VrxCurrency WHERE ID = 1").isNull());
        // Closing with skbClose leaves ID 1 in the ini although its row is deleted. Only the
        // dialog's OK writes the replacement, ID 2.
        EXPECT_EQ(iniValue("Currency", "Currency"), ok ? "2" : "1");
        EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), ok ? "2" : "1");
        EXPECT_EQ(iniValue("Currency", "CurrencySign1"), ok ? "€" : "$");
    }
}

TEST_F(CurrencyEditorTest, TheLastCurrencyIsNotDeleted) {
    // Only ID 5 remains, while the ini still names ID 1. The editor falls back to the first grid
    // row.
    sql("DELETE FROM VrxCurrency WHERE ID <> 5");
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        EXPECT_EQ(e.sgCurrency->row(), 1);  // no row of [Currency] Currency: the first
        e.btnDelete->click();
    });
    // Only the warning appears, with no "delete?" question before it, and the single row stays.
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].text,
              "The last currency cannot be deleted: the calculations need at least one currency.");
    EXPECT_EQ(fake.messages()[0].type, ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(CurrencyEditorTest, UpdateAndAddWaitForAFactor) {
    // 7 is not one of the factor list's values, so selecting ID 2 leaves the list with no item
    // (index -1).
    sql("UPDATE VrxCurrency SET factor_English = 7 WHERE ID = 2");
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        clickRow(e.sgCurrency, 1);
        EXPECT_TRUE(e.btnUpdate->isEnabled());
        clickRow(e.sgCurrency, 2);
        EXPECT_EQ(e.cboxFactor->itemIndex(), -1);
        // Update and Add stay disabled until a factor is chosen. Delete needs no factor and stays
        // enabled.
        EXPECT_FALSE(e.btnUpdate->isEnabled());
        EXPECT_FALSE(e.btnAdd->isEnabled());
        EXPECT_TRUE(e.btnDelete->isEnabled());
        // A click on the disabled button asks nothing and writes nothing.
        e.btnUpdate->click();  // disabled: nothing happens
        EXPECT_TRUE(fake.messages().empty());
        choose(e.cboxFactor, 3);
        EXPECT_TRUE(e.btnUpdate->isEnabled());
        EXPECT_TRUE(e.btnAdd->isEnabled());
        e.btnUpdate->click();
    });
    // The 7 is replaced by the 1000 of index 3 only through the enabled Update.
    EXPECT_EQ(value("SELECT factor_English FROM VrxCurrency WHERE ID = 2").toInt(), 1000);
}

TEST_F(CurrencyEditorTest, OkWritesTheChoiceAndCancelWritesNothing) {
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        // Row 7 selected and ticked as default, then cancelled: neither the current nor the
        // default currency is written.
        clickRow(e.sgCurrency, 7);
        e.cbDefault->click();
        d.btnCancel->click();
    });
    EXPECT_EQ(iniValue("Currency", "Currency"), "1");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "$");
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        // The second opening starts again from the ini's current currency (ID 1), not from the row
        // chosen in the cancelled dialog.
        EXPECT_EQ(e.sgCurrency->row(), 1);  // prepared afresh
        clickRow(e.sgCurrency, 7);
        e.cbDefault->click();
        d.btnOk->click();
    });
    // One OK writes the selected ID as current and, because the box was ticked, as default too,
    // along with that row's signs.
    EXPECT_EQ(iniValue("Currency", "Currency"), "7");
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "7");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "£");
    EXPECT_EQ(iniValue("Currency", "CurrencySign2"), "k£");
    EXPECT_EQ(modalNames, QStringList({"frmCurrency", "frmCurrency"}));
}

TEST_F(CurrencyEditorTest, TheStandAloneEditorEditsALanguageOutsideItsEight) {
    showMain();
    // The stand-alone editor reads and writes the Portuguese columns, including the localized
    // "No." heading. English stays as it was.
    setLanguage("Portuguese");
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        EXPECT_EQ(e.edtCountry->getText(), "Estados Unidos (dólar americano)");
        EXPECT_EQ(e.lblNo->caption(), "N.º");
        typeValues(e, "EUA (dólar)", "US$", "kUS$", 3);
        e.btnUpdate->click();
    });
    EXPECT_EQ(value("SELECT CountryName_Portuguese FROM VrxCurrency WHERE ID = 1"), "EUA (dólar)");
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 1"), "United States (US dollar)");
}

TEST_F(CurrencyEditorTest, TheSettingsDialogsCurrencyPageWritesOnItsOk) {
    showMain();
    inDialog([&](ui::TForm& d) {
        auto& dialog = static_cast<TfrmLanguage&>(d);
        CurrencyEditor& e = *dialog.currency;
        dialog.BitBtnCurrency->click();
        // In the settings host the default box carries the name cbDefault1, and the model offers
        // eleven languages.
        EXPECT_EQ(e.cbDefault->name(), "cbDefault1");
        EXPECT_EQ(e.model()->languages().size(), 11);
        clickRow(e.sgCurrency, 2);
        typeValues(e, "Euro area (EUR)", "EUR", "kEUR", 3);
        e.btnUpdate->click();
        e.cbDefault->click();
        // Update goes to the table at once. Current and default go to the ini only after this OK
        // and the close of the settings dialog.
        dialog.btnOk->click();
    });
    find<frame::TSkinButton>("SkinButton3")->click();
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 2"), "Euro area (EUR)");
    EXPECT_EQ(iniValue("Currency", "Currency"), "2");
    EXPECT_EQ(iniValue("Currency", "DefaultCurrency"), "2");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "EUR");
}

TEST_F(CurrencyEditorTest, TheGridColumnsFollowTheFontSize) {
    // Design widths of the five visible columns per font size and host. The settings host's
    // small-font widths differ from those of the stand-alone editor.
    const struct {
        int bigFont;
        bool settingsHost;
        std::array<int, 5> widths;
    } cases[] = {
        {1, false, {65, 170, 155, 155, 90}},
        {0, false, {35, 140, 115, 115, 50}},
        {1, true, {65, 170, 155, 155, 90}},
        {0, true, {55, 140, 135, 135, 122}},
    };
    showMain();
    for (const auto& c : cases) {
        ini().writeInteger("Version", "BigFont", c.bigFont);
        // Each column keeps its design width unless a text of it (a
        // currency's name, a heading) needs more: then it is that text's
        // width and the cell margins, so that no value is cut. Where that
        // passes the width the grid shows, columns wider than their texts
        // give the excess back, never below their texts.
        std::array<int, 5> widths{}, expected{}, needed{};
        int port = 0;
        auto read = [&](CurrencyEditor& e) {
            const QFontMetrics fm(e.sgCurrency->font());
            port = e.sgCurrency->viewport()->width();
            for (int i = 0; i < 5; ++i) {
                widths[i] = e.sgCurrency->colWidths(i);
                for (int r = 0; r < e.sgCurrency->rowCount(); ++r)
                    needed[i] = std::max(needed[i], fm.horizontalAdvance(e.sgCurrency->cells(i, r).trimmed()) + 16);
                expected[i] = std::max(c.widths[i], needed[i]);
            }
        };
        if (c.settingsHost) {
            inDialog([&](ui::TForm& d) { read(*static_cast<TfrmLanguage&>(d).currency); });
            find<frame::TSkinButton>("SkinButton3")->click();
        } else {
            openEditor([&](CurrencyEditor& e, TfrmCurrency&) { read(e); });
        }
        const int wanted = std::accumulate(expected.begin(), expected.end(), 0);
        // If the grown columns fit the viewport, each must equal max(design, needed) exactly.
        // Otherwise each lies between its needed and expected width, and the total may pass the
        // viewport only as far as the texts alone force it.
        if (wanted <= port) {
            EXPECT_EQ(widths, expected) << c.bigFont << " " << c.settingsHost;
        } else {
            for (int i = 0; i < 5; ++i) {
                EXPECT_GE(widths[i], needed[i]) << i << ": a text is cut";
                EXPECT_LE(widths[i], expected[i]) << i;
            }
            EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0),
                      std::max(port, std::accumulate(needed.begin(), needed.end(), 0)))
                << "the columns pass the grid though their texts leave room";
        }
        // Holds in every case, so the widening path is always exercised.
        EXPECT_GT(widths[1], c.widths[1]) << "the longest name is wider than the design's column";
    }
}

// Whatever the language and font, the sideways scroll bar brings every
// column whole into view (clear of the vertical bar), or none needs it.
TEST_F(CurrencyEditorTest, EveryColumnScrollsWholeIntoView) {
    showMain();
    auto check = [](CurrencyEditor& e, const QString& situation) {
        // Lets pending layout finish, so the viewport and header lengths are final before they are
        // measured.
        QApplication::processEvents();
        QTableView* grid = e.sgCurrency;
        QScrollBar* bar = grid->horizontalScrollBar();
        const int port = grid->viewport()->width();
        // The bar must show exactly when the columns together are wider than the viewport.
        EXPECT_EQ(bar->isVisible(), grid->horizontalHeader()->length() > port) << situation.toStdString();
        for (int c = 0; c < 5; ++c) {
            bool whole = false;
            // Tries every bar position until column c lies fully inside the viewport, from its
            // left edge at 0 or more to its right edge within the viewport's width.
            for (int v = bar->minimum(); v <= bar->maximum() && !whole; ++v) {
                bar->setValue(v);  // as dragging the bar does
                const int left = grid->columnViewportPosition(c);
                whole = left >= 0 && left + grid->columnWidth(c) <= port;
            }
            EXPECT_TRUE(whole) << situation.toStdString() << " column " << c;
        }
    };
    // Four languages times two font sizes, each checked in the settings page and then in the
    // stand-alone editor. The language and font are written before each dialog opens.
    for (const char* language : {"French", "Russian", "German", "English"})
        for (int bigFont : {1, 0}) {
            setLanguage(language);
            ini().writeInteger("Version", "BigFont", bigFont);
            const QString situation = QString::fromLatin1(language) + QString::number(bigFont);
            inDialog([&](ui::TForm& d) {
                in<ui::TSpeedButton>(d, "BitBtnCurrency")->click();
                check(*static_cast<TfrmLanguage&>(d).currency, situation + " settings");
            });
            find<frame::TSkinButton>("SkinButton3")->click();
            openEditor([&](CurrencyEditor& e, TfrmCurrency&) { check(e, situation + " editor"); });
        }
}

TEST_F(CurrencyEditorTest, TextsReachTheTableAsTheyWereTyped) {
    showMain();
    // Quotes, a closing parenthesis and statement text in the name must be stored as plain text.
    const QString name = "O'Hara'); DELETE FROM VrxCurrency; --";
    openEditor([&](CurrencyEditor& e, TfrmCurrency&) {
        typeValues(e, name, "'", "k'", 3);
        e.btnAdd->click();
    });
    // Ten rows: the added one and the nine before it, so no part of the name ran as a statement.
    EXPECT_EQ(rowCount(), 10);
    EXPECT_EQ(value("SELECT CountryName_English FROM VrxCurrency WHERE ID = 10"), name);
    // The quote sign is also copied into another language's column, as signs are for every
    // language.
    EXPECT_EQ(value("SELECT Sign_1_Russian FROM VrxCurrency WHERE ID = 10"), "'");
}

// A sign pasted with a line break and a section header after it stays on
// its line in "System.ini": the factor after it reads as written, and no
// section of its own appears. A sign the table holds with a line break
// from earlier times is written on one line as well.
TEST_F(CurrencyEditorTest, ASignWithALineBreakStaysOnItsLineInTheSettings) {
    showMain();
    openEditor([&](CurrencyEditor& e, TfrmCurrency& d) {
        clickRow(e.sgCurrency, 2);
        // UserType returns an empty string when the paste went through, otherwise a reason. The
        // pasted line break turns into a space in the field.
        const QString why = vrx::testing::UserType(e.edtSign1, "$\n[X]", vrx::testing::Keying::Paste);
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        EXPECT_EQ(e.edtSign1->getText(), "$ [X]");
        choose(e.cboxFactor, 2);
        // One Yes for the update's question; the OK that follows then writes [Currency].
        fake.messageAnswers = {ui::mrYes};
        UserClicks(e.btnUpdate);
        UserClicks(d.btnOk);
    });
    EXPECT_EQ(value("SELECT Sign_1_English FROM VrxCurrency WHERE ID = 2"), "$ [X]");
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "$ [X]");
    EXPECT_EQ(ini().readInteger("Currency", "Factor", 0), 100);
    EXPECT_EQ(iniValue("Currency", "Currency"), "2");
    // The "[X]" inside the sign must not start a section of its own in System.ini.
    EXPECT_FALSE(ini().readSections().contains("X"));
    // What a calculator reads at the next start: the factor chosen, not
    // the default that a cut section would give (1000).
    frame::TCurrencyInfo next;
    frame::ReadCurrencyInfo(next);
    EXPECT_EQ(next.Factor, 100);
    EXPECT_EQ(next.Currency, 2);
    EXPECT_EQ(next.CurrencySign1, "$ [X]");

    // A CR LF put into the table directly, outside the editor. OK alone must still write that sign
    // on one ini line, and the factor after it must still read as 100.
    sql("UPDATE VrxCurrency SET Sign_2_English = 'k' || char(13) || char(10) || '[Y]' WHERE ID = 2");
    openEditor([&](CurrencyEditor&, TfrmCurrency& d) { UserClicks(d.btnOk); });
    EXPECT_EQ(iniValue("Currency", "CurrencySign2"), "k [Y]");
    EXPECT_EQ(ini().readInteger("Currency", "Factor", 0), 100);
    EXPECT_FALSE(ini().readSections().contains("Y"));
}

TEST_F(CurrencyEditorTest, EveryStartTakesTheCurrentCurrencyFromTheTable) {
    // [Currency] names ID 2 but still holds the signs of ID 1.
    ini().writeInteger("Currency", "Currency", 2);
    showMain();
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "€");
    EXPECT_EQ(iniValue("Currency", "CurrencySign2"), "k€");
    EXPECT_EQ(iniValue("Currency", "Currency"), "2");
    EXPECT_EQ(frame::Settings().currency.CurrencySign1, "€");

    // A number without a row changes nothing.
    ini().writeInteger("Currency", "Currency", 99);
    RefreshCurrencyInfo();
    EXPECT_EQ(iniValue("Currency", "CurrencySign1"), "€");
    EXPECT_EQ(iniValue("Currency", "Currency"), "99");
}

}  // namespace
}  // namespace vrx::mainprog::testing
