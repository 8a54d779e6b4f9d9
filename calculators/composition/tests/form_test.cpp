// The window as a user works it, entered through the library's exports.
#include "CompositionFixture.h"

#include "persist/HistoryFiles.h"
#include "testhost/HistoryFileText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vrx::composition::testing {
namespace {

const QStringList kSeries = {"0.757216", "3.786078", "0.197274"};
const QStringList kCAndS = {"0.965349", "4.826744", "0.231184"};

class CompositionWindow : public CompositionHost {
protected:
    // Part 2 given by S 10 and b 0.5, calculated and saved as a history file.
    void SaveTwoPartCase(const QString& file) {
        Run([&] {
            host->typeCell("SgList", 2, 2, "10");
            host->typeCell("SgList", 3, 2, "0.5");
            host->click("sbtnCalc");
            host->fileAnswers = {file};
            host->click("skbtnSave");
        });
    }
};

// (C 1, b 0.3) twice: in series x = 1/0.3 > 1, C = 0.757216, b = 1 - C^2 (0.7 + 0.7);
// in parallel C doubles and b stays.
TEST_F(CompositionWindow, TwoEqualPartsInSeriesAndInParallel) {
    QStringList series, cleared, parallel;
    Run([&] {
        EXPECT_EQ(Parts(), 2);
        for (int r : {1, 2}) {
            host->typeCell("SgList", 1, r, "1");
            host->typeCell("SgList", 3, r, "0.3");
        }
        host->click("sbtnCalc");
        series = Results();
        EXPECT_TRUE(host->enabled("skbtnPrint"));
        host->click("RbParallel");
        cleared = Results();
        EXPECT_FALSE(host->enabled("skbtnPrint"));
        host->click("sbtnCalc");
        parallel = Results();
    });
    EXPECT_EQ(series, kSeries);
    EXPECT_EQ(cleared, (QStringList{"0", "0", "0"}));
    EXPECT_EQ(parallel, (QStringList{"2", "10", "0.3"}));
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// (C 1, b 0.3) then (S 10 = C 2, b 0.5): x = 1/(2 x 0.3) = 5/3, a = 7/3,
// C = 2 x (0.7 sqrt(x^2 + a^2 - 1) + 0.3 x) x / (x^2 + a^2) = 0.965349.
TEST_F(CompositionWindow, ACPartAndAnSPartInSeries) {
    QStringList results, second;
    QString sField, cField;
    Run([&] {
        host->typeCell("SgList", 2, 2, "10");
        host->typeCell("SgList", 3, 2, "0.5");
        second = Row(2);
        sField = host->text("EdtEffeArea");
        cField = host->text("EdtSonicCond");
        EXPECT_FALSE(host->enabled("EdtSonicCond"));
        host->click("sbtnCalc");
        results = Results();
    });
    EXPECT_EQ(second, (QStringList{"2", "", "10", "0.5", "", ""}));
    EXPECT_EQ(sField, "10");
    EXPECT_EQ(cField, "");
    EXPECT_EQ(results, kCAndS);
}

// The same parts with C in L/(min.bar) (60 = 1 dm3/(s.bar)) and S in cm2
// (0.1 = 10 mm2): the parts shown follow each unit change, and the
// composition stays what it is.
TEST_F(CompositionWindow, PartsInOtherUnitsComposeTheSame) {
    QStringList results, afterC, afterS;
    QString cUnit, sUnit;
    Run([&] {
        ChooseUnit("BtnSonicCond", "n_1");
        afterC = {Cell("SgList", 1, 1), Cell("SgList", 1, 2)};
        cUnit = host->find<QLabel>("BtnSonicCond")->text();
        host->typeCell("SgList", 2, 2, "0.5");  // 50 mm2 in the default unit, then converted
        ChooseUnit("BtnEffeArea", "n_1");
        afterS = {Cell("SgList", 2, 2), host->text("EdtEffeArea")};
        sUnit = host->find<QLabel>("BtnEffeArea")->text();
        host->typeCell("SgList", 2, 2, "0.1");
        host->typeCell("SgList", 3, 2, "0.5");
        host->typeCell("SgList", 1, 1, "60");
        host->click("sbtnCalc");
        results = Results();
    });
    EXPECT_EQ(cUnit, QString::fromUtf8("L/(min·bar)"));
    EXPECT_EQ(afterC, (QStringList{"60", "60"}));
    EXPECT_EQ(sUnit, QString::fromUtf8("cm²"));
    EXPECT_EQ(afterS, (QStringList{"0.005", "0.005"}));
    EXPECT_EQ(results, kCAndS);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A part of the parts in use that the engine cannot take is reported with
// its place and shown, whichever row is current; nothing is calculated.
TEST_F(CompositionWindow, ABadCellInAnotherRowIsReportedWithItsPlace) {
    struct Case {
        int col;
        const char* text;
        const char* message;
        int focusCol;
    } cases[] = {
        {3, "1.5", "Part 2, column b:\nCritical pressure ratio b(0.01 ~ 0.99)", 3},
        {3, "", "Part 2, column b:\nThis part needs a value here: give C or S, and b.", 3},
        {1, "", "Part 2, column C:\nThis part needs a value here: give C or S, and b.", 1},
        {1, "0", "Part 2, column C:\nSonic conductance C(0.0001 ~ 10000)", 1},
    };
    for (const Case& k : cases) {
        QStringList results;
        QPoint focused;
        Run([&] {
            host->typeCell("SgList", k.col, 2, k.text);
            ClickCell("SgList", 3, 1);
            host->click("sbtnCalc");
            results = Results();
            auto* g = host->find<QTableWidget>("SgList");
            focused = {g->currentColumn(), g->currentRow()};
        });
        EXPECT_EQ(host->lastBox(), k.message);
        EXPECT_EQ(focused, QPoint(k.focusCol, 2)) << k.message;
        EXPECT_EQ(results, (QStringList{"0", "0", "0"}));
        host->boxes.clear();
        host->host().show();
        QFile::remove(path("FormInfo.ini"));  // each case from the defaults
    }
}

TEST_F(CompositionWindow, KeysThatMakeNoNumberAreDroppedInTheGrid) {
    QString c, no;
    Run([&] {
        host->typeCell("SgList", 1, 1, "1a2,");
        c = Cell("SgList", 1, 1);
        host->typeCell("SgList", 0, 1, "7");  // the number is never typed
        no = Cell("SgList", 0, 1);
    });
    EXPECT_EQ(c, "12,");
    EXPECT_EQ(no, "1");
}

// Raising the number from 2 to 3 adds part 3 with the defaults; lowering
// it back takes it away and leaves part 2 as it was.
TEST_F(CompositionWindow, TheNumberOfPartsAddsAndTakesAwayTheLastPart) {
    QStringList third, second;
    int raised = 0, lowered = 0;
    Run([&] {
        host->typeCell("SgList", 1, 2, "4");
        host->step("SpdNumber", 1);
        raised = Parts();
        third = Row(3);
        host->step("SpdNumber", -1);
        lowered = Parts();
        second = Row(2);
        host->step("SpdNumber", -5);  // not below one part
    });
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(third, (QStringList{"3", "1", "", "0.3", "", ""}));
    EXPECT_EQ(lowered, 2);
    EXPECT_EQ(second, (QStringList{"2", "4", "", "0.3", "", ""}));
}

TEST_F(CompositionWindow, ResetAsksFirstAndOnYesGivesTwoDefaultParts) {
    QStringList kept, reset;
    int parts = 0;
    Run([&] {
        host->step("SpdNumber", 2);
        host->typeCell("SgList", 1, 1, "5");
        host->answers = {QMessageBox::No};
        host->click("sbtnReset");
        kept = Row(1);
        host->answers = {QMessageBox::Yes};
        host->click("sbtnReset");
        reset = Row(1);
        parts = Parts();
    });
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, "Set every input back to its default value?");
    EXPECT_EQ(kept, (QStringList{"1", "5", "", "0.3", "", ""}));
    EXPECT_EQ(reset, (QStringList{"1", "1", "", "0.3", "", ""}));
    EXPECT_EQ(parts, 2);
}

// Ten parts, each given by C or S, saved and opened again after a reset:
// every part comes back with the values kept for it, and the case is
// calculated again.
TEST_F(CompositionWindow, AHistoryFileRestoresAllTenParts) {
    const QString file = path("ten.H14");
    std::vector<QStringList> before, after;
    QStringList results, again;
    QString keptS;
    Run([&] {
        host->step("SpdNumber", 8);
        for (int r = 1; r <= 10; ++r) {
            if (r % 2)
                host->typeCell("SgList", 1, r, QString::number(r));
            else
                host->typeCell("SgList", 2, r, QString::number(5 * r + 1));
            host->typeCell("SgList", 3, r, QString::number(0.1 + 0.05 * r));
        }
        host->click("sbtnCalc");
        results = Results();
        for (int r = 1; r <= 10; ++r)
            before.push_back(Row(r));
        host->fileAnswers = {file};
        host->click("skbtnSave");
        host->answers = {QMessageBox::Yes};
        host->click("sbtnReset");
        host->fileAnswers = {file};
        host->click("skbtnDispay");
        for (int r = 1; r <= 10; ++r)
            after.push_back(Row(r));
        again = Results();
        ClickCell("SgList", 2, 4);  // part 4 was given by S = 21: C = 4.2 is kept for it
        ClickCell("SgList", 1, 4);
        keptS = Cell("SgList", 1, 4);
    });
    EXPECT_EQ(after, before);
    EXPECT_EQ(again, results);
    EXPECT_NE(results.first(), "0");
    EXPECT_EQ(keptS, "4.2");
    EXPECT_FALSE(QFile::exists(path("History.ini")));
}

// A saved case with one cell or key damaged (b of part 1 beyond 1, far
// beyond or no number, a C of 1E308, a model of 5,000 characters, an array
// value beyond its bounds) is refused whole with one message naming the
// file, before anything is shown: the window keeps its parts and results.
// The sound case still opens.
TEST_F(CompositionWindow, ADamagedHistoryCaseIsRefusedWholeNamingTheFile) {
    const QString saved = path("sound.H14"), damaged = path("damaged.H14");
    SaveTwoPartCase(saved);
    const QString whole = QString::fromUtf8(vrx::testing::ReadHistoryFile(saved));
    ASSERT_TRUE(whole.contains("SgList.Cells[3,1]=0.3\r\n")) << whole.toStdString();
    auto with = [&](const char* key, const QString& to) {
        QString t = whole;
        return t.replace(QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) + "=[^\\r]*"),
                         QString::fromLatin1(key) + u'=' + to);
    };
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"b of 5", with("SgList.Cells[3,1]", "5")},
        {"b of 1E308", with("SgList.Cells[3,1]", "1E308")},
        {"b of letters", with("SgList.Cells[3,1]", "abc")},
        {"C of 1E308", with("SgList.Cells[1,1]", "1E308")},
        {"a model of 5,000 characters", with("SgList.Cells[4,1]", QString(5000, u'M'))},
        {"an array b of 1E308", with("P[2]", "1E308")},
        {"seven columns", with("SgList.ColCount", "7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text, whole);
        ASSERT_TRUE(vrx::testing::WriteHistoryFile(damaged, c.text.toUtf8()));
        host->boxes.clear();
        QStringList results, after, row;
        Run([&] {
            host->typeCell("SgList", 1, 1, "1");
            host->typeCell("SgList", 3, 1, "0.3");
            host->typeCell("SgList", 1, 2, "1");
            host->typeCell("SgList", 3, 2, "0.3");
            host->click("sbtnCalc");
            results = Results();
            row = Row(1);
            host->fileAnswers = {damaged};
            host->click("skbtnDispay");
            after = Results();
            EXPECT_EQ(Row(1), row);
            EXPECT_EQ(Parts(), 2);
        });
        EXPECT_EQ(results, kSeries);
        EXPECT_EQ(after, kSeries);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(damaged))) << host->boxes[0].text.toStdString();
    }
    host->boxes.clear();
    QStringList results;
    Run([&] {
        host->fileAnswers = {saved};
        host->click("skbtnDispay");
        results = Results();
    });
    EXPECT_EQ(results, kCAndS);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(CompositionWindow, TheLastPartsComeBackWhenTheWindowIsOpenedAgain) {
    std::vector<QStringList> rows;
    QStringList results;
    Run([&] {
        host->step("SpdNumber", 1);
        host->typeCell("SgList", 2, 3, "10");
        host->typeCell("SgList", 3, 3, "0.5");
        host->click("RbParallel");
    });
    // The values kept for the parts, beside the window's inputs.
    const QString remembered = QString::fromUtf8(folder->read("FormInfo.ini"));
    for (const char* key : {"CurParm.C[3]=2", "CurParm.S[3]=10", "CurParm.CDisp[3]=0", "CurParm.SDisp[3]=1",
                            "CurParm.P[3]=0.5", "CurParm.C[10]=1"})
        EXPECT_TRUE(remembered.contains(QLatin1String(key))) << key;
    Run([&] {
        for (int r = 1; r <= Parts(); ++r)
            rows.push_back(Row(r));
        results = Results();
        EXPECT_TRUE(host->find<QAbstractButton>("RbParallel")->isChecked());
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (QStringList{"3", "", "10", "0.5", "", ""}));
    // Calculated again at opening: 1 + 1 + 2 in parallel.
    EXPECT_EQ(results.first(), "4");
}

// A case asking for more parts than a composition holds, or with a part no
// part can be, is refused whole with one message: the window keeps its own.
TEST_F(CompositionWindow, AHandedOverCaseBeyondTenPartsOrWithImpossiblePartsIsRefused) {
    const QString file = path("case.H14");
    SaveTwoPartCase(file);
    const QByteArray whole = vrx::testing::ReadHistoryFile(file);
    const QRegularExpression rows("SgList\\.RowCount=\\d+");
    ASSERT_TRUE(QString::fromUtf8(whole).contains(rows));
    // The grid grown to `count` rows, every cell there (empty parts).
    const auto grown = [&](int count) {
        QString text = QString::fromUtf8(whole);
        const int had = QRegularExpression("SgList\\.RowCount=(\\d+)").match(text).captured(1).toInt();
        const int cols = QRegularExpression("SgList\\.ColCount=(\\d+)").match(text).captured(1).toInt();
        QString cells;
        for (int col = 0; col < cols; ++col)
            for (int row = had; row < count; ++row)
                cells += QString("SgList.Cells[%1,%2]=\r\n").arg(col).arg(row);
        return text.replace(rows, QString("SgList.RowCount=%1\r\n").arg(count) + cells.chopped(2));
    };
    ASSERT_FALSE(QString::fromUtf8(whole).contains("SgList.Cells[0,11]"));
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"eleven parts", grown(12)},
        {"two thousand parts", QString::fromUtf8(whole).replace(rows, "SgList.RowCount=2000")},
        {"a negative conductance", QString::fromUtf8(whole).replace(QRegularExpression("\\bC\\[2\\]=[^\\r]*"), "C[2]=-1")},
        {"a ratio of one", QString::fromUtf8(whole).replace(QRegularExpression("\\bP\\[2\\]=[^\\r]*"), "P[2]=1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text.toUtf8(), whole);
        ASSERT_TRUE(frame::WriteHistoryHandOver(c.text.toUtf8()));
        host->host().show();
        host->boxes.clear();
        std::vector<QStringList> rowsShown;
        Run([&] { rowsShown = {Row(1), Row(2)}; });
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.startsWith("The file name is empty or the file is not a history file"));
        ASSERT_EQ(rowsShown.size(), 2u);
        EXPECT_EQ(rowsShown[1], (QStringList{"2", "", "10", "0.5", "", ""}));  // the window's own, as left
    }
}

// A case handed over by the history browser: the parts and the values kept
// for them come from "History.ini", and the case is calculated.
TEST_F(CompositionWindow, ACaseHandedOverInHistoryIniIsShownAndCalculated) {
    const QString file = path("case.H14");
    SaveTwoPartCase(file);
    ASSERT_TRUE(frame::WriteHistoryHandOver(vrx::testing::ReadHistoryFile(file)));  // as the browser hands it over
    QFile::remove(path("FormInfo.ini"));
    host->host().show();
    QStringList results;
    QString c;
    Run([&] {
        results = Results();
        ClickCell("SgList", 1, 2);
        c = Cell("SgList", 1, 2);
    });
    EXPECT_EQ(results, (QStringList{"0.965349", "4.826744", "0.231184"}));
    EXPECT_EQ(c, "2");  // the C kept for the S part
}

// The current row's fields write into the row as they are typed, and the
// radios switch the row between C and S given (S = 5 C).
TEST_F(CompositionWindow, TheCurrentRowsFieldsAndRadiosChangeTheRow) {
    QStringList typed, asS, asC;
    QString banner;
    Run([&] {
        ClickCell("SgList", 3, 2);
        host->type("EdtSonicCond", "3");
        host->type("EdtCritPress", "0.4");
        typed = Row(2);
        host->click("RbEffeArea");
        asS = Row(2);
        banner = host->find<QLabel>("LblSonic")->text();
        EXPECT_TRUE(host->enabled("EdtEffeArea"));
        EXPECT_FALSE(host->enabled("EdtSonicCond"));
        host->type("EdtEffeArea", "20");
        host->click("RbSonicCond");
        asC = Row(2);
    });
    EXPECT_EQ(typed, (QStringList{"2", "3", "", "0.4", "", ""}));
    EXPECT_EQ(asS, (QStringList{"2", "", "15", "0.4", "", ""}));
    EXPECT_EQ(banner, "Effective area S");
    EXPECT_EQ(asC, (QStringList{"2", "4", "", "0.4", "", ""}));
}

// The unit picked for a result comes back when the window reopens: two
// parts (C 1, b 0.3) in series compose C 0.757216 dm3/(s.bar), 45.43296
// L/(min.bar).
TEST_F(CompositionWindow, AResultsUnitComesBackWhenTheWindowReopens) {
    QString initial, picked, again;
    double c = 0;
    auto compose = [this] {
        for (int r : {1, 2}) {
            host->typeCell("SgList", 1, r, "1");
            host->typeCell("SgList", 3, r, "0.3");
        }
        host->click("sbtnCalc");
    };
    Run([&] {
        initial = Label("BtnC");
        compose();
        ChooseUnit("BtnC", "n_1");
        picked = Label("BtnC");
    });
    Run([&] {
        again = Label("BtnC");
        compose();
        c = FieldNumber("EdtC");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_NE(picked, initial);
    EXPECT_EQ(again, picked);
    EXPECT_NEAR(c, 0.757216 * 60, 0.0005);
}

}  // namespace
}  // namespace vrx::composition::testing
