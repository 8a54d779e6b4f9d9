// History files of the pipe selection window: saved with the pressures of
// the chart as extra keys, reopened onto the result page from the file's
// cells without calculating again, at opening as from the window.
#include "CircuitEngine.h"
#include "PipeHost.h"

#include "persist/HistoryFiles.h"
#include "os/IniFile.h"

#include <QChartView>
#include <QLineSeries>
#include <QMessageBox>
#include <optional>

namespace vrx::pipesel::testing {
namespace {

class PipeHistory : public PipeHost {
protected:
    QStringList ResultCells() {
        QStringList out;
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c < 4; ++c)
                out << Cell("StringGridResult", c, r);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out << Cell("StringGridResult2", c, r);
        return out;
    }
    QList<QPointF> MaxLine() {
        auto* view = host->find<QChartView>("Chart1");
        const auto all = view ? view->chart()->series() : QList<QAbstractSeries*>();
        auto* line = all.size() > 1 ? qobject_cast<QLineSeries*>(all[1]) : nullptr;
        return line ? line->points() : QList<QPointF>();
    }
    void Rewrite(const QString& file, const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = vrx::testing::ReadHistoryFile(file);
        ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
        ASSERT_TRUE(vrx::testing::WriteHistoryFile(file, bytes.replace(from, to)));
    }
};

TEST_F(PipeHistory, ASavedCaseReopensOnItsResultPageFromTheFileWithoutCalculating) {
    const QString file = path("blow.H40");
    QStringList saved, reopened;
    QList<QPointF> savedChart, reopenedChart;
    QString supply, page;
    Run([&] {
        Walk();
        saved = ResultCells();
        savedChart = MaxLine();
        host->fileAnswers = {file};
        host->click("BtnSave");
        // Another case on the input page.
        host->click("BtnReturn");
        host->type("EdtSupply", "0.7");
        host->fileAnswers = {file};
        host->click("BtnDispay");
        page = Page();
        reopened = ResultCells();
        reopenedChart = MaxLine();
        supply = host->text("EdtSupply");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_EQ(page, "Result");
    EXPECT_EQ(reopened, saved);
    EXPECT_EQ(supply, "0.5");
    ASSERT_EQ(savedChart.size(), 5);
    EXPECT_EQ(reopenedChart, savedChart);
    EXPECT_FALSE(QFile::exists(path("History.ini")));

    // The eight pressures close the [History] section, before its separator.
    const QStringList lines = QString::fromUtf8(vrx::testing::ReadHistoryFile(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.first(), "[History]");
    EXPECT_TRUE(lines.last().startsWith("DecimalSeparator="));
    const QStringList keys = {"RES_PRESS", "RES_MAIN_P", "RES_EDA_MAX", "RES_NOZZLE_MAX",
                              "RES_WORKP_MAX", "RES_EDA_MIN", "RES_NOZZLE_MIN", "RES_WORKP_MIN"};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(lines[lines.size() - 9 + i].startsWith("CalcParm2." + keys[i] + "=")) << i;
    // The file's format: three places, whatever the grid shows.
    const QString p1Line = lines[lines.size() - 9];
    EXPECT_EQ(p1Line, "CalcParm2.RES_PRESS=" + QString::number(saved[2].toDouble(), 'f', 3));

    // What is shown comes from the file: changed there, it shows changed.
    Rewrite(file, p1Line.toUtf8(), "CalcParm2.RES_PRESS=0.444");
    Rewrite(file, "StringGridResult.Cells[2,1]=" + saved[2].toUtf8(), "StringGridResult.Cells[2,1]=0.444");
    QString p1;
    Run([&] {
        host->fileAnswers = {file};
        host->click("BtnDispay");
        p1 = Cell("StringGridResult", 2, 1);
        reopenedChart = MaxLine();
    });
    EXPECT_EQ(p1, "0.444");
    ASSERT_EQ(reopenedChart.size(), 5);
    EXPECT_DOUBLE_EQ(reopenedChart[0].y(), 0.444);
}

TEST_F(PipeHistory, ADeclinedOverwriteLeavesTheFileAsItWas) {
    const QString file = path("keep.H40");
    QByteArray before;
    Run([&] {
        Walk();
        host->fileAnswers = {file};
        host->click("BtnSave");
        before = vrx::testing::ReadHistoryFile(file);
        host->click("BtnReturn");
        host->type("EdtSupply", "0.6");
        Walk();
        host->fileAnswers = {file};
        host->answers = {QMessageBox::No};
        host->click("BtnSave");
    });
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(vrx::testing::ReadHistoryFile(file), before);
}

// A case whose result pressures are no pressures (letters, beyond any
// line, below a vacuum, missing) is refused with one message naming the
// file; the window keeps the case it showed.
TEST_F(PipeHistory, ACaseWithDamagedPressuresIsRefusedWhole) {
    const QString file = path("damaged.H40");
    const QByteArray whole = SavedCase({0.45, 0.4, 0.38, 0.35, 0.12, 0.3, 0.25, 0.08});
    const struct {
        const char* what;
        QByteArray from, to;
    } cases[] = {
        {"letters", "CalcParm2.RES_MAIN_P=0.4", "CalcParm2.RES_MAIN_P=abc"},
        {"beyond any line", "CalcParm2.RES_MAIN_P=0.4", "CalcParm2.RES_MAIN_P=1e308"},
        {"below a vacuum", "CalcParm2.RES_WORKP_MIN=0.08", "CalcParm2.RES_WORKP_MIN=-5"},
        {"missing", "CalcParm2.RES_EDA_MAX=0.38\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(whole.contains(c.from));
        ASSERT_TRUE(vrx::testing::WriteHistoryFile(file, QByteArray(whole).replace(c.from, c.to)));
        host->boxes.clear();
        QStringList before, after;
        QString page;
        Run([&] {
            Walk();
            before = ResultCells();
            host->fileAnswers = {file};
            host->click("BtnDispay2");
            after = ResultCells();
            page = Page();
        });
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(file))) << host->boxes[0].text.toStdString();
        EXPECT_EQ(after, before);
        EXPECT_EQ(page, "Result");
    }
}

// The history browser hands a case over as "History.ini": the window
// opens on its result page, its chart from the keys the file has.
TEST_F(PipeHistory, ACaseHandedOverAtOpeningShowsItsResultPage) {
    // Saved where the decimal separator is a comma.
    QString text = QString::fromUtf8(SavedCase({0.31, 0.3, 0.29, 0.28, 0.27, 0, 0, 0}));
    text.replace(QRegularExpression("StringGridResult\\.Cells\\[2,1\\]=[^\\r]*"), "StringGridResult.Cells[2,1]=0,31");
    text.replace("CalcParm2.RES_PRESS=0.31", "CalcParm2.RES_PRESS=0,31");
    text.replace("CalcParm2.RES_MAIN_P=0.3", "CalcParm2.RES_MAIN_P=0,3");
    text.replace("DecimalSeparator=.", "DecimalSeparator=,");
    // Saved with one piping: pipe B takes no length.
    text.replace(QRegularExpression("EdtNumberPiping\\.Text=\\d+"), "EdtNumberPiping.Text=1");
    folder->write("History.ini", text.toUtf8());
    QString page, p1, unit;
    bool bEnabled = true;
    QList<QPointF> chart;
    Run([&] {
        page = Page();
        p1 = Cell("StringGridResult", 2, 1);
        unit = Cell("StringGridResult", 3, 1);
        chart = MaxLine();
        bEnabled = host->enabled("EdtB");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(page, "Result");
    EXPECT_EQ(p1, "0.31");
    EXPECT_EQ(unit, "MPa(G)");
    ASSERT_EQ(chart.size(), 5);
    EXPECT_DOUBLE_EQ(chart[0].y(), 0.31);
    EXPECT_DOUBLE_EQ(chart[1].y(), 0.3);
    EXPECT_FALSE(bEnabled);
    // The main program removes the handed-over file once the window has returned.
    EXPECT_TRUE(QFile::exists(path("History.ini")));
}

// A case saved with P4 in kPa reopens in kPa, and the row's unit menu
// starts from there.
TEST_F(PipeHistory, RestoredRowsKeepTheUnitTheyWereSavedIn) {
    const QString file = path("kpa.H40");
    QString savedP4, backToMpa;
    Run([&] {
        Walk();
        const QString mpa = Cell("StringGridResult", 2, 4);
        QTableWidget* g = Grid("StringGridResult");
        auto choose = [&](const char* unit) {
            const QRect r = g->visualRect(g->model()->index(4, 3));
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
            QApplication::processEvents();
            host->find<QAction>(unit)->trigger();
            QApplication::processEvents();
            host->find<QWidget>("popShellMenu")->hide();
        };
        choose("n_1");
        savedP4 = Cell("StringGridResult", 2, 4);
        host->fileAnswers = {file};
        host->click("BtnSave");
        choose("n_0");  // back to MPa, then the kPa case again
        host->fileAnswers = {file};
        host->click("BtnDispay2");
        EXPECT_EQ(Cell("StringGridResult", 2, 4), savedP4);
        choose("n_0");
        backToMpa = Cell("StringGridResult", 2, 4);
        EXPECT_EQ(backToMpa, mpa);
    });
    EXPECT_GT(savedP4.toDouble(), 100);
}

// A case saved with P4 in kPa in one language reopens in each other with P4
// in kPa, named in that language, its numbers the engine's pressures and
// the chart's P4 the same pressure in MPa; a file written before the rows
// kept their units by number reopens the same way from the unit's name.
TEST_F(PipeHistory, ARowSavedInOneLanguageReopensInItsUnitInEveryOther) {
    QStringList chosen;
    std::optional<TUpperPipeOutRec> engine;
    SaveAndOpenInEachLanguage(
        ".H40",
        [&](const QString& file) {
            Run([&] {
                host->click("BtnCalculation");
                for (int step = 0; step < 5; ++step) {
                    if (!engine && chosen.size() < 5)
                        chosen << ChosenModel();
                    host->click("BtnStepNext");
                }
                ChooseUnit("StringGridResult", 3, 4, "n_1");
                host->fileAnswers = {file};
                host->click("BtnSave");
            });
        },
        [&](const QString& language, const QString& file) {
            if (!engine) {
                ASSERT_EQ(chosen.size(), 5);
                engine = Engine(DefaultCircuit(3, true), chosen[0], chosen[1], chosen[2], chosen[3]);
            }
            const TUpperPipeOutRec& e = *engine;
            P4Row p4;
            double chartP4 = 0;
            Run([&] {
                host->fileAnswers = {file};
                host->click("BtnDispay");
                // The chart in MPa, read before the row is switched.
                chartP4 = MaxLine().value(3).y();
                p4 = ReadP4ThenInMPa();
            });
            ExpectP4InKPaThenMPa(p4, language, e);
            EXPECT_NEAR(chartP4, e.RES_NOZZLE_MAX, 0.0005);
        });
    EXPECT_EQ(host->boxes.size(), static_cast<size_t>(UnitNameLanguages().size())) << host->lastBox().toStdString();
}

// The units picked for result rows come back when the window reopens:
// P4 in kPa, the consumption in m3/h (dm3/min x 60 / 1000).
TEST_F(PipeHistory, TheResultRowsUnitsComeBackWhenTheWindowReopens) {
    QStringList chosen, units;
    QString pressureUnit, flowUnit;
    double max = 0, flow = 0;
    Run([&] {
        Walk();
        ChooseUnit("StringGridResult", 3, 4, "n_1");
        ChooseUnit("StringGridResult2", 2, 2, "n_4");
        pressureUnit = Cell("StringGridResult", 3, 4);
        flowUnit = Cell("StringGridResult2", 2, 2);
    });
    Run([&] {
        host->click("BtnCalculation");
        for (int step = 0; step < 5; ++step) {
            chosen << ChosenModel();
            host->click("BtnStepNext");
        }
        units << Cell("StringGridResult", 3, 4) << Cell("StringGridResult2", 2, 2);
        max = Number("StringGridResult", 2, 4);
        flow = Number("StringGridResult2", 1, 2);
    });
    ASSERT_EQ(chosen.size(), 5);
    const TUpperPipeOutRec e = Engine(DefaultCircuit(3, true), chosen[0], chosen[1], chosen[2], chosen[3]);
    EXPECT_EQ(pressureUnit, "kPa(G)");
    EXPECT_TRUE(flowUnit.startsWith(QString::fromUtf8("m³/h"))) << flowUnit.toStdString();
    EXPECT_EQ(units, (QStringList{pressureUnit, flowUnit}));
    EXPECT_NEAR(max, e.RES_NOZZLE_MAX * 1000, 0.0005);
    EXPECT_NEAR(flow, e.Consumption * 60 / 1000, 0.0051);
}

TEST_F(PipeHistory, UnitChoicesAreNotKeptInIndexIni) {
    Run([&] { Walk(); });
    EXPECT_FALSE(os::IniFile(path("Index.ini")).valueExists("UnitInfo", "40_UnitItem"));
}

}  // namespace
}  // namespace vrx::pipesel::testing
