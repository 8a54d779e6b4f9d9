// The cost window as a user works it.
#include "CostHost.h"
#include "GoldenCase.h"
#include "testhost/HistoryFileText.h"
#include "os/IniFile.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace vrx::air_cost::testing {
namespace {

// (1 + 2 + 3 + 4) thousand a year over 10 000 m3 a year: 1 per m3.
TEST_F(CostWindow, CostsOneToFourOverTenThousandCubicMetresGiveOnePerCubicMetre) {
    bool printAtStart = true, saveAtStart = true, printAfter = false, saveAfter = false;
    QString result, cleared, costUnit, resultUnit;
    bool printStale = true;
    Run([&] {
        printAtStart = host->enabled("skbtnPrint");
        saveAtStart = host->enabled("skbtnSave");
        Calculate({"1", "2", "3", "4"}, "10000");
        result = host->text("edtValueM3");
        printAfter = host->enabled("skbtnPrint");
        saveAfter = host->enabled("skbtnSave");
        costUnit = Label("lblUnitAk1");
        resultUnit = Label("lblUnitM3");
        // A changed input: the result goes, and Print and Save with it.
        host->type("ComboBox3", "5");
        cleared = host->text("edtValueM3");
        printStale = host->enabled("skbtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(printAtStart);
    EXPECT_FALSE(saveAtStart);
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(printAfter);
    EXPECT_TRUE(saveAfter);
    EXPECT_EQ(costUnit, "k$/year");
    EXPECT_EQ(resultUnit, QString::fromUtf8("$/m³(ANR)"));
    EXPECT_EQ(cleared, "0");
    EXPECT_FALSE(printStale);
}

// 1 m3/min for 8760 h is 525 600 m3; 10 000 kWh at 0.1 per kWh is 1 thousand.
TEST_F(CostWindow, PopUpsWorkOutTheYearlyAirAndTheElectricityCost) {
    QString air, power, title, afterCancel, afterSame, resultAfterSame;
    bool validAfterCancel = false, validAfterSame = false, validAfterNew = true;
    Run([&] {
        Popup("SpeedButton2", [&] {
            title = FindAnywhere<QWidget>("frmNewGetValue")->findChild<QLabel*>("lblTitle")->text();
            host->type("ComboBox6", "1");
            host->type("ComboBox7", "8760");
            host->click("sbtnOk_Q");
        });
        air = host->text("ComboBox5");
        WorkOutPowerCost("10000", "0.1");
        power = host->text("ComboBox1");

        host->click("sbtnCalc");
        // Cancel leaves the electricity cost and the result as they were.
        Popup("SpeedButton1", [&] {
            host->type("ComboBox8", "20000");
            host->click("sbtnCancel_E");
        });
        afterCancel = host->text("ComboBox1");
        validAfterCancel = host->enabled("skbtnPrint");
        // The same value again keeps the result.
        WorkOutPowerCost({}, {});
        afterSame = host->text("ComboBox1");
        resultAfterSame = host->text("edtValueM3");
        validAfterSame = host->enabled("skbtnPrint");
        // Another value: the result goes.
        WorkOutPowerCost({}, "0.2");
        validAfterNew = host->enabled("skbtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(title, "Air consumption per year");
    EXPECT_EQ(air, "525600");
    EXPECT_EQ(power, "1");
    EXPECT_EQ(afterCancel, "1");
    EXPECT_TRUE(validAfterCancel);
    EXPECT_EQ(afterSame, "1");
    EXPECT_TRUE(validAfterSame);
    // (1 + 1 + 2 + 3) thousand over 525 600 m3 = 0.0133181..., four
    // significant digits.
    EXPECT_EQ(resultAfterSame, "0.01332");
    EXPECT_FALSE(validAfterNew);
}

// A bad field of a pop-up is reported there; the fields of the pop-ups take
// no part in the window's own checks.
TEST_F(CostWindow, APopUpChecksItsOwnFieldsOnlyWhileItIsOpen) {
    QString air;
    Run([&] {
        Popup("SpeedButton2", [&] {
            host->type("ComboBox7", "9000");  // more hours than a year has
            host->click("sbtnOk_Q");
            host->click("sbtnCancel_Q");
        });
        air = host->text("ComboBox5");
        Calculate({"1", "2", "3", "4"}, "10000");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Operating time per year(0 ~ 8784)");
    EXPECT_EQ(air, "1320000");
}

// The cost shown per dm3 is stored per m3, the air-consumption window's unit.
TEST_F(CostWindow, ACostStoredFromAnotherUnitOpensTheSameInTheAirConsumptionWindow) {
    QString shown, dialog, after;
    bool valid = false;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        ChooseUnit("lblUnitM3", "n_1");  // per dm3(ANR)
        shown = host->text("edtValueM3");
        StoreCost(&dialog);
        after = host->text("edtValueM3");
        valid = host->enabled("skbtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(shown, "0.001");
    EXPECT_EQ(dialog, QString::fromUtf8("0.001 $/dm³(ANR)"));
    EXPECT_EQ(after, "0.001");
    EXPECT_TRUE(valid);
    for (double d : StoredDefaults())
        EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(StoredDefaults().size(), 2);

    QString unit;
    EXPECT_EQ(ConsumptionCost(&unit), "1");
    EXPECT_EQ(unit, QString::fromUtf8("$/m³(ANR)"));
}

// A currency whose second sign is ten thousand of its first: costs in
// ten-thousands a year, the cost per m3 in ones, stored as shown.
TEST_F(CostWindow, ACurrencyOfFactorTenThousandShowsAndStoresWithoutASlip) {
    {
        os::IniFile ini(path("System.ini"));
        ini.writeString("Currency", "CurrencySign1", "Y");
        ini.writeString("Currency", "CurrencySign2", "MY");
        ini.writeInteger("Currency", "Factor", 10000);
    }
    QString result, costUnit, resultUnit, power;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        result = host->text("edtValueM3");
        costUnit = Label("lblUnitAk1");
        resultUnit = Label("lblUnitM3");
        StoreCost();
        // 10 000 kWh at 0.1 Y per kWh: 0.1 MY.
        WorkOutPowerCost("10000", "0.1");
        power = host->text("ComboBox1");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(result, "10");
    EXPECT_EQ(costUnit, "MY/year");
    EXPECT_EQ(resultUnit, QString::fromUtf8("Y/m³(ANR)"));
    EXPECT_EQ(power, "0.1");
    for (double d : StoredDefaults())
        EXPECT_DOUBLE_EQ(d, 10.0);
    EXPECT_EQ(ConsumptionCost(), "10");
}

// A cost typed in the dialog instead of the result: stored, shown, and the
// result no longer printed as the inputs' own.
TEST_F(CostWindow, ATypedCostIsStoredButIsNoLongerTheResult) {
    QString after;
    bool valid = true;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        StoreCost(nullptr, "0.05");
        after = host->text("edtValueM3");
        valid = host->enabled("skbtnPrint");
    });
    EXPECT_EQ(after, "0.05");
    EXPECT_FALSE(valid);
    for (double d : StoredDefaults())
        EXPECT_DOUBLE_EQ(d, 0.05);
}

// A database that refuses the write: the message, nothing changed.
TEST_F(CostWindow, ADefaultThatCannotBeWrittenIsReportedAndNothingChanges) {
    {
        db::Connection c = Database();
        c.open();
        c.execute("CREATE TRIGGER keep_costs BEFORE UPDATE ON FactorDefVrx "
                  "BEGIN SELECT RAISE(ABORT, 'the table is read-only'); END");
    }
    QString after;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        host->dialogs["frmAirCompressed"] = [&](QWidget* d) {
            QMetaObject::invokeMethod(FindByName(d, "btnOk"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(FindByName(d, "btnCancel"), "click");
        };
        host->click("btn1");
        after = host->text("edtValueM3");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.contains("read-only")) << host->boxes[0].text.toStdString();
    EXPECT_EQ(after, "1");
    for (double d : StoredDefaults())
        EXPECT_DOUBLE_EQ(d, 0.02);
}

// Without System.ini the window works in English from the English-only
// database; the default still goes to the program database.
TEST_F(CostWindow, WithoutTheSettingsFileTheEnglishDatabaseServesAndTheDefaultGoesToTheProgramDatabase) {
    ASSERT_TRUE(QFile::remove(path("System.ini")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx_English.mdb"), path("data/Vrx_English.mdb")));
    QString caption, result;
    Run([&] {
        caption = Label("lblNameEPC");
        Calculate({"1", "2", "3", "4"}, "10000");
        result = host->text("edtValueM3");
        StoreCost();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(caption, "Electricity cost per year");
    EXPECT_EQ(result, "1");
    for (double d : StoredDefaults())
        EXPECT_DOUBLE_EQ(d, 1.0);
    for (double d : StoredDefaults("data/Vrx_English.mdb"))
        EXPECT_DOUBLE_EQ(d, 0.02);
}

TEST_F(CostWindow, ResetAsksAndPutsTheDefaultsBackWithoutAResult) {
    QString cost, result;
    bool print = true;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        host->answers = {QMessageBox::Yes};
        host->click("sbtnReset");
        cost = host->text("ComboBox1");
        result = host->text("edtValueM3");
        print = host->enabled("skbtnPrint");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Set every input back to its default value?");
    EXPECT_EQ(cost, "15");
    EXPECT_EQ(result, "0");
    EXPECT_FALSE(print);
}

// A saved case reopens with its result as saved, ready to print, without a
// new calculation; the window's last inputs come back at the next opening.
TEST_F(CostWindow, AHistoryFileReopensWithItsResultAndTheLastInputsComeBack) {
    const QString file = path("case.H31");
    QString reopened, reopenedAir, reopenedUnit, nextCost, nextResult;
    bool printReopened = false, printNext = true;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        ChooseUnit("lblUnitM3", "n_1");
        host->fileAnswers.push_back(file);
        host->click("skbtnSave");
        host->type("ComboBox5", "20000");
        host->fileAnswers.push_back(file);
        host->click("skbtnDispay");
        reopened = host->text("edtValueM3");
        reopenedAir = host->text("ComboBox5");
        reopenedUnit = Label("lblUnitM3");
        printReopened = host->enabled("skbtnPrint");
    });
    Run([&] {
        nextCost = host->text("ComboBox1");
        nextResult = host->text("edtValueM3");
        printNext = host->enabled("skbtnPrint");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_EQ(reopened, "0.001");
    EXPECT_EQ(reopenedAir, "10000");
    EXPECT_EQ(reopenedUnit, QString::fromUtf8("$/dm³(ANR)"));
    EXPECT_TRUE(printReopened);
    EXPECT_FALSE(QFile::exists(path("History.ini")));
    EXPECT_EQ(nextCost, "1");
    EXPECT_EQ(nextResult, "0.001");
    EXPECT_FALSE(printNext);
}

// A case that is not whole (its result no price, missing or of letters,
// an input of letters or beyond its limits) is refused with one message
// naming the file; the window keeps the case it showed.
TEST_F(CostWindow, ADamagedHistoryFileIsRefusedWhole) {
    const QString saved = path("case.H31"), damaged = path("damaged.H31");
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        host->fileAnswers.push_back(saved);
        host->click("skbtnSave");
    });
    const QString whole = QString::fromUtf8(vrx::testing::ReadHistoryFile(saved));
    ASSERT_FALSE(whole.isEmpty());
    auto with = [&](const char* pattern, const char* to) {
        QString t = whole;
        return t.replace(QRegularExpression(QString::fromLatin1(pattern)), QString::fromLatin1(to));
    };
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a negative result", with("ResultValue=[^\\r]*", "ResultValue=-1")},
        {"a result of letters", with("ResultValue=[^\\r]*", "ResultValue=abc")},
        {"no result", with("ResultValue=[^\\r]*\\r\\n", "")},
        {"air of letters", with("ComboBox5\\.Text=[^\\r]*", "ComboBox5.Text=abc")},
        {"a cost beyond its limits", with("ComboBox1\\.Text=[^\\r]*", "ComboBox1.Text=1e308")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text, whole);
        ASSERT_TRUE(vrx::testing::WriteHistoryFile(damaged, c.text.toUtf8()));
        host->boxes.clear();
        QString result, air;
        Run([&] {
            Calculate({"2", "2", "3", "4"}, "11000");
            host->fileAnswers.push_back(damaged);
            host->click("skbtnDispay");
            result = host->text("edtValueM3");
            air = host->text("ComboBox5");
        });
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(damaged))) << host->boxes[0].text.toStdString();
        EXPECT_EQ(result, "1");  // 11 thousand over 11 000 m3
        EXPECT_EQ(air, "11000");
    }
}

// A saved result the saved inputs do not give (1E308 for 10 thousand a
// year over 10 000 m3) is never shown: the case shows what its inputs give,
// 1 a m3, without a word.
TEST_F(CostWindow, AHistoryCaseShowsTheResultItsInputsGive) {
    const QString saved = path("case.H31");
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        host->fileAnswers.push_back(saved);
        host->click("skbtnSave");
    });
    QString text = QString::fromUtf8(vrx::testing::ReadHistoryFile(saved));
    text.replace(QRegularExpression("ResultValue=[^\\r]*"), "ResultValue=1E308");
    ASSERT_TRUE(text.contains("ResultValue=1E308"));
    ASSERT_TRUE(vrx::testing::WriteHistoryFile(saved, text.toUtf8()));
    host->boxes.clear();
    QString result, air;
    Run([&] {
        Calculate({"2", "2", "3", "4"}, "11000");
        host->fileAnswers.push_back(saved);
        host->click("skbtnDispay");
        result = host->text("edtValueM3");
        air = host->text("ComboBox5");
    });
    EXPECT_EQ(air, "10000");
    EXPECT_EQ(result, "1");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The report: printed into a PDF with the window's texts, and exported as
// the HTML page written by hand.
TEST_F(CostWindow, TheReportPrintsToPdfAndExportsTheGoldenPage) {
    const QString pdf = path("report.pdf");
    QDir().mkpath(path("out"));
    bool printed = false;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        vrx::testing::WhenWindowShows([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
                                      [&](QWidget* w) {
                                          auto* d = static_cast<QPrintDialog*>(w);
                                          d->printer()->setOutputFormat(QPrinter::PdfFormat);
                                          d->printer()->setOutputFileName(pdf);
                                          printed = true;
                                          d->done(QDialog::Accepted);
                                      },
                                      [] { ADD_FAILURE() << "no print dialog"; });
        host->answerEachShowing("frmSetSavePath", [&](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "ediPath"))->setText(path("out"));
            qobject_cast<QLineEdit*>(FindByName(d, "ediDir"))->setText("cost");
            qobject_cast<QLineEdit*>(FindByName(d, "ediFileName"))->setText("report");
            QMetaObject::invokeMethod(FindByName(d, "btnOk"), "click");
        });
        host->answerEachShowing("frmPrint2_1", [&](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "edtTitle"))->setText("Plant <B> & Co");
            qobject_cast<QLineEdit*>(FindByName(d, "edtReg"))->setText("J. Smith");
            FindByName(d, "memComment")->setProperty("plainText", "a b\nc");
            FindByName(d, "dtpDate")->setProperty("date", QDate(2026, 12, 14));
            QMetaObject::invokeMethod(FindByName(d, "btnPrint"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(FindByName(d, "btnSave"), "click");
            QApplication::processEvents();
            QMetaObject::invokeMethod(FindByName(d, "btnClose"), "click");
        });
        host->click("skbtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_TRUE(printed);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* s : {"Calculation Report", "Title:Plant <B> & Co", "Registrant:J. Smith", "Date:2026-12-14",
                          "Compressed Air Cost", "Electricity cost per year", "Air consumption per year", "10000",
                          "Compressed-air cost", "\"a b\",c", "Version:"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s << "\n" << page.toStdString();

    QFile written(path("out/cost/report.html")), golden(GoldenPage());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), golden.readAll().toStdString());
}

// The unit picked for the result comes back when the window reopens: 1 per
// m3 is 0.001 per dm3.
TEST_F(CostWindow, TheResultsUnitComesBackWhenTheWindowReopens) {
    QString picked, again, result;
    Run([&] {
        Calculate({"1", "2", "3", "4"}, "10000");
        ChooseUnit("lblUnitM3", "n_1");  // per dm3(ANR)
        picked = Label("lblUnitM3");
    });
    Run([&] {
        again = Label("lblUnitM3");
        Calculate({"1", "2", "3", "4"}, "10000");
        result = host->text("edtValueM3");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(picked, QString::fromUtf8("$/dm³(ANR)"));
    EXPECT_EQ(again, picked);
    EXPECT_EQ(result, "0.001");
}

}  // namespace
}  // namespace vrx::air_cost::testing
