// A program folder the disk refuses to write (every write of the process
// fails as on a full disk, which stops the superuser too): each setting the
// user makes is told once, names the file, and still holds for the rest of
// the run; a history file opened in the browser is never taken for one
// that is no case.
#include "agreement/Agreement.h"
#include "CalculatorWatch.h"
#include "history/HistoryBrowser.h"
#include "startup/FirstRun.h"
#include "history/HistoryCatalog.h"
#include "persist/HistoryFiles.h"
#include "HistoryTreeHands.h"
#include "settings/LanguageSettings.h"
#include "SettingsTestSupport.h"
#include "agreement/AgreementDialog.h"
#include "testkit/FileFaults.h"
#include "settings/FirstSettings.h"
#include "settings/SettingsDialog.h"

#include <optional>


namespace vrx::mainprog::testing {
namespace {

class UnwritableFolderTest : public SettingsTest {
protected:
    QByteArray bytes(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The database's English text of a message.
    QString english(const char* id) {
        return value(QStringLiteral("SELECT MSG_STR_English FROM VenderMsgMaster WHERE MSG_ID = '%1'")
                         .arg(QString::fromLatin1(id)))
            .toString();
    }
    // What the user is told about a file the full disk refused.
    QString refusedText(const QString& relative) {
        return english("R_MSG0093") + u'\n' + QDir::toNativeSeparators(path(relative)) + u'\n' + english("R_MSG0094");
    }
    // Every message shown so far is that one about the file.
    void expectToldOnce(const QString& relative) {
        const auto messages = fake.messages();
        ASSERT_EQ(messages.size(), 1u) << messageTexts().join(" / ").toStdString();
        EXPECT_EQ(messages[0].text, refusedText(relative));
        EXPECT_EQ(messages[0].caption, english("R_MSG0009"));
        EXPECT_EQ(messages[0].type, ui::TMsgDlgType::mtWarning);
    }
    static int row(const char* language) { return LanguageRowOf(QString::fromLatin1(language)); }
};

TEST_F(UnwritableFolderTest, SettingsAreToldOnceNamingTheFileAndHoldForTheRun) {
    showMain();
    const QByteArray before = bytes("System.ini");
    {
        vrx::testing::FileSizeLimit full(0);
        // German, and the euro as the current currency.
        inDialog([&](ui::TForm& f) {
            auto& d = static_cast<TfrmLanguage&>(f);
            clickRow(d.lvLanguage, row("German"));
            UserClicks(d.BitBtnCurrency);
            clickRow(d.currency->sgCurrency, 2);
            EXPECT_EQ(d.currency->edtCountry->getText(), "Euro area (euro)");
            UserClicks(d.btnOk);
        });
        UserClicks(find<frame::TSkinButton>("SkinButton3"));
        expectToldOnce("System.ini");

        // The menu speaks German for this run, the calculators get the euro.
        EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Einheitenumrechnung");
        EXPECT_EQ(State().dialogButtons, "Ja;Nein;OK;Abbrechen");
        EXPECT_EQ(frame::Settings().currency.CurrencySign1, "€");
        EXPECT_EQ(iniValue("Version", "LanguageName"), "German");
        EXPECT_EQ(iniValue("Currency", "Currency"), "2");

        // Reopened, the dialog shows the choices of this run; a further
        // change is not told again.
        int selected = -1;
        QString country;
        inDialog([&](ui::TForm& f) {
            auto& d = static_cast<TfrmLanguage&>(f);
            selected = d.lvLanguage->itemIndex();
            UserClicks(d.BitBtnCurrency);
            country = d.currency->edtCountry->getText();
            UserClicks(d.BitBtnLanguage);
            clickRow(d.lvLanguage, row("French"));
            UserClicks(d.btnOk);
        });
        UserClicks(find<frame::TSkinButton>("SkinButton3"));
        EXPECT_EQ(selected, row("German"));
        EXPECT_EQ(country, "Euroraum (Euro)");  // the currency page in German
        EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Conversion d'unités");
        EXPECT_EQ(fake.messages().size(), 1u);
    }
    // Nothing reached the file.
    EXPECT_EQ(bytes("System.ini"), before);
}

TEST_F(UnwritableFolderTest, NotShowingTheTermsAgainIsToldAndHoldsForTheRun) {
    const QByteArray before = bytes("System.ini");
    int shown = 0;
    inDialog([&](ui::TForm& f) {
        ++shown;
        UserClicks(static_cast<TFrmAgreement&>(f).skbAgree);
    });
    fake.messageAnswers = {ui::mrNo};  // not again at the next start
    {
        vrx::testing::FileSizeLimit full(0);
        EXPECT_TRUE(AgreementAllowsStart());
    }
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[0].caption, "Confirmation");
    EXPECT_EQ(fake.messages()[1].text, refusedText("System.ini"));
    // Not shown again in this run; the file still asks for it.
    EXPECT_FALSE(ReadDisplayAgree());
    EXPECT_TRUE(AgreementAllowsStart());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(bytes("System.ini"), before);
}

TEST_F(UnwritableFolderTest, TheFirstRunLanguageHoldsForTheRunAndTheInstallersFileStaysForTheNextStart) {
    {
        QFile f(path("VrxLanguage.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1031\r\n");
    }
    const QByteArray before = bytes("System.ini");
    inDialog([&](ui::TForm& f) {
        auto& d = static_cast<TfrmFirstSet&>(f);
        choose(d.cbArea, 1);
        UserClicks(d.btnOk);
    });
    {
        vrx::testing::FileSizeLimit full(0);
        w.reset();
        dm.reset();
        frame::ResetSettings();
        State().firstRun = ApplyFirstRunLanguage();
        EXPECT_TRUE(State().firstRun);
        w = std::make_unique<TfrmNewVrxMain>();
        dm = std::make_unique<TDM>();
        showMain();
    }
    expectToldOnce("System.ini");
    EXPECT_EQ(modalNames, QStringList{"frmFirstSet"});
    EXPECT_EQ(find<frame::TSkinButton>("SkinButton1")->caption(), "Einheitenumrechnung");
    EXPECT_EQ(iniValue("Version", "DefaultLanguageName"), "German");
    EXPECT_EQ(iniValue("Version", "UseArea"), "2");
    EXPECT_EQ(bytes("System.ini"), before);
    // The first run is not on record: the next start takes the language again.
    EXPECT_TRUE(QFile::exists(path("VrxLanguage.txt")));
}

// A calculator opened from the menu cannot remember its inputs when it
// closes: said so, naming the file, never dropped without a word.
TEST_F(UnwritableFolderTest, InputsACalculatorCannotRememberAreToldWhenItCloses) {
    showMain();
    const QByteArray before = bytes("FormInfo.ini");
    Seen seen;
    vrx::testing::Answerer answerer;  // the calculator's own boxes
    std::optional<vrx::testing::FileSizeLimit> full;
    WatchCalculator(seen, "AirConsumptionForm", path("History.ini"), {}, [&](QWidget*) { full.emplace(0); });
    UserClicks(find<frame::TSkinButton>("skbtn107"));
    full.reset();
    ASSERT_TRUE(seen.shown);
    QStringList told;
    for (const auto& m : fake.messages())
        told << m.text;
    for (const auto& b : answerer.boxes)
        told << b.text;
    EXPECT_TRUE(told.contains(refusedText("FormInfo.ini"))) << told.join(" / ").toStdString();
    EXPECT_EQ(told.count(refusedText("FormInfo.ini")), 1);
    EXPECT_EQ(bytes("FormInfo.ini"), before);
}

// ------------------------------------------------------ history browser

const QByteArray kCase = "[History]\r\nEdtPressure.Text=0.5\r\nDecimalSeparator=.\r\n";

// Opening a case never depends on writing into the program folder: a good
// file the folder cannot take is handed to the calculator in memory,
// without a word, as if the files had been written.
TEST_F(UnwritableFolderTest, AGoodHistoryFileTheFolderCannotTakeIsHandedOverInMemory) {
    QByteArray scrambled = kCase;
    frame::ScrambleBytes(scrambled);
    QDir().mkpath(path("cases"));
    {
        QFile f(path("cases/Tank.H15"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scrambled);
    }
    showMain();
    inDialog([&](ui::TForm& f) {
        auto& d = static_cast<TDispHistoryForm&>(f);
        choose(d.CmbSmallModalName, 5);
        FoldersUnder(d, folder->dir.path(), "cases");
        ClickFolder(d, folder->dir.path(), "cases");
        const QPoint p = d.FlbFileName->visualItemRect(d.FlbFileName->item(0)).center();
        QTest::mouseClick(d.FlbFileName->viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(d.edtFileName->getText(), path("cases/Tank.H15"));
        vrx::testing::FileSizeLimit full(0);
        UserClicks(d.btnOk);
    });
    EXPECT_EQ(ShowHistoryList(w.get()), 15);
    EXPECT_TRUE(fake.messages().empty());
    EXPECT_FALSE(QFile::exists(path("History.ini")));
    QByteArray ini, part;
    ASSERT_TRUE(frame::TakeHeldHistoryHandOver(ini, part));
    EXPECT_EQ(ini, kCase);
    EXPECT_TRUE(part.isEmpty());
    EXPECT_FALSE(frame::TakeHeldHistoryHandOver(ini, part));  // taken once
}

}  // namespace
}  // namespace vrx::mainprog::testing
