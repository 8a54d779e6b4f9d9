// A case saved as a history file and reopened, and the report printed and
// exported as an HTML page with the chart beside it.
#include "FormHost.h"

#include <QDate>
#include <QImage>
#include <QProcess>

namespace vrx::charge::testing {
namespace {

class ChargeFiles : public ChargeHost {
protected:
    // The engine's run of the window's defaults: charge from 0.3 to 0.5 MPa
    // into 10 dm3 at 20 degC through C 1, b 0.3.
    static TTankInOutInRec DefaultCharge() {
        EngineRun run;
        TTankInOutInRec& r = run.r;
        r.TYPEID = 0, r.P0 = 0.3, r.V = 10, r.T = 20, r.J_PRESS = 0.5, r.C = 1, r.b = 0.3;
        EXPECT_EQ(run.run(), 0);
        return r;
    }
    QStringList Results() const {
        QStringList out;
        for (int r = 0; r < 2; ++r)
            out << Cell("StringGridResult", 1, r) << Cell("StringGridResult", 2, r);
        return out;
    }
};

TEST_F(ChargeFiles, AHistoryFileReopensTheCaseAndCalculatesItAgain) {
    const QString file = path("case.H15");
    QStringList saved, reopened, viewRows;
    QString p1, reopenedP1;
    int pageAfter = -1, tabAfter = -1;
    Run([&] {
        host->chooseTab("PageControl1", 2);
        Type("EdtTT_P1", "0.7");
        Click("RbTT_S");
        Type("EdtTT_S", "4");
        Click("BtnCalculation");
        saved = Results();
        host->fileAnswers.push_back(file);
        Click("BtnSave");
        Click("BtnReturn");
        Type("EdtTT_P1", "0.4");
        Click("RbTT_C");
        host->chooseTab("PageControl1", 0);
        host->fileAnswers.push_back(file);
        Click("BtnDispay");
        pageAfter = PageIndex("Notebook1");
        tabAfter = PageIndex("PageControl1");
        reopened = Results();
        reopenedP1 = Text("EdtTT_P1");
        for (int r = 0; r < 4; ++r)
            viewRows << Cell("SGViewPoint", 0, r);
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(path("History.ini")));
    EXPECT_EQ(pageAfter, 1);
    EXPECT_EQ(tabAfter, 2);
    EXPECT_EQ(reopenedP1, "0.7");
    EXPECT_EQ(reopened, saved);
    EXPECT_EQ(viewRows, QStringList({"Tank 1 isothermal", "Tank 1 adiabatic", "Tank 2 isothermal", "Tank 2 adiabatic"}));
}

// A case saved with its pressure row in kPa in one language reopens in each
// other with the row in kPa, named in that language: charged from 0.3 to
// the supply's 0.5 MPa, the tank ends near 500 kPa (the engine's pressures
// of that run), and back in MPa reads the same pressures. A file written
// before the rows kept their units by number reopens the same way from the
// unit's name.
TEST_F(ChargeFiles, ARowSavedInOneLanguageReopensInItsUnitInEveryOther) {
    const TTankInOutInRec e = DefaultCharge();
    SaveAndOpenInEachLanguage(
        ".H15",
        [&](const QString& file) {
            Run([&] {
                Click("BtnCalculation");
                ChooseUnit("StringGridResult", 3, 1, "n_1");
                host->fileAnswers = {file};
                Click("BtnSave");
            });
        },
        [&](const QString& language, const QString& file) {
            QStringList row, mpa;
            Run([&] {
                host->fileAnswers = {file};
                Click("BtnDispay");
                row = Rows().at(1);
                ChooseUnit("StringGridResult", 3, 1, "n_0");
                mpa = Rows().at(1);
            });
            ASSERT_EQ(row.size(), 3);
            EXPECT_NEAR(Number(row[0]), e.ResIsoPress * 1000, 0.0005);
            EXPECT_NEAR(Number(row[1]), e.ResAdiaPress * 1000, 0.0005);
            EXPECT_EQ(row[2], PressureUnitName(language, 1));
            ASSERT_EQ(mpa.size(), 3);
            EXPECT_NEAR(Number(mpa[0]), e.ResIsoPress, 0.00005);
            EXPECT_NEAR(Number(mpa[1]), e.ResAdiaPress, 0.00005);
            EXPECT_EQ(mpa[2], PressureUnitName(language, 0));
        });
}

// The unit picked for a result row comes back when the window reopens.
TEST_F(ChargeFiles, AResultRowsUnitComesBackWhenTheWindowReopens) {
    QString picked;
    QStringList row;
    Run([&] {
        Click("BtnCalculation");
        ChooseUnit("StringGridResult", 3, 1, "n_4");  // bar(G)
        picked = Cell("StringGridResult", 3, 1);
    });
    Run([&] {
        Click("BtnCalculation");
        row = Rows().at(1);
    });
    const TTankInOutInRec e = DefaultCharge();
    EXPECT_EQ(picked, "bar(G)");
    ASSERT_EQ(row.size(), 3);
    EXPECT_NEAR(Number(row[0]), e.ResIsoPress * 10, 0.0005);
    EXPECT_NEAR(Number(row[1]), e.ResAdiaPress * 10, 0.0005);
    EXPECT_EQ(row[2], "bar(G)");
}

TEST_F(ChargeFiles, TheReportPrintsTheCaseAndExportsThePageWithItsChart) {
    const QString pdf = path("report.pdf");
    QDir().mkpath(path("out"));
    host->printFiles.push_back(pdf);
    host->dialogs["frmSetSavePath"] = [this](QWidget* d) {
        qobject_cast<QLineEdit*>(FindByName(d, "ediPath"))->setText(path("out"));
        qobject_cast<QLineEdit*>(FindByName(d, "ediDir"))->setText("tank");
        qobject_cast<QLineEdit*>(FindByName(d, "ediFileName"))->setText("report");
        QMetaObject::invokeMethod(FindByName(d, "btnOk"), "click");
    };
    host->dialogs["frmPrint1_6"] = [](QWidget* d) {
        qobject_cast<QLineEdit*>(FindByName(d, "edtTitle"))->setText("Tank <T1> & T2");
        qobject_cast<QLineEdit*>(FindByName(d, "edtReg"))->setText("J. Smith");
        FindByName(d, "dtpDate")->setProperty("date", QDate(2026, 12, 14));
        QMetaObject::invokeMethod(FindByName(d, "btnPrint"), "click");
        QApplication::processEvents();
        QMetaObject::invokeMethod(FindByName(d, "btnSave"), "click");
        QApplication::processEvents();
        QMetaObject::invokeMethod(FindByName(d, "btnClose"), "click");
    };
    QString time;
    Run([&] {
        host->chooseTab("PageControl1", 2);
        Click("BtnCalculation");
        time = Cell("StringGridResult", 1, 0);
        Click("BtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    ASSERT_EQ(host->printDialogs, 1);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& s : {QStringLiteral("Calculation Report"), QStringLiteral("Title:Tank <T1> & T2"),
                             QStringLiteral("Date:2026-12-14"), QStringLiteral("Tank Charge and Discharge"),
                             QStringLiteral("Tank to Tank"), QStringLiteral("Tank 2 volume V2"),
                             QStringLiteral("Balancing time"), time, QStringLiteral("Tank 2 adiabatic"),
                             QStringLiteral("Version:")})
        EXPECT_TRUE(printed.contains(s)) << s.toStdString() << "\n" << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("\f")), 1) << "one page";

    QFile page(path("out/tank/report.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("Title:Tank &lt;T1&gt; &amp; T2"));
    EXPECT_TRUE(html.contains("<img border=\"0\" src=\"Chart.bmp\">"));
    EXPECT_TRUE(html.contains(">Tank 2 volume V2</td>"));
    EXPECT_TRUE(html.contains(">" + time + "</td>"));
    // Every number beside its unit: the view point's columns name theirs.
    EXPECT_TRUE(html.contains(">Time (s)</td>")) << html.toStdString();
    EXPECT_TRUE(html.contains(">Pressure (MPa)</td>"));
    EXPECT_TRUE(printed.contains("Time (s)"));
    const QImage chart(path("out/tank/Chart.bmp"));
    EXPECT_EQ(chart.size(), QSize(629, 383));
}

}  // namespace
}  // namespace vrx::charge::testing
