// The window as a user works it, entered through the library's export.
#include "ExpectedGrids.h"
#include "BlowHost.h"
#include "persist/HistoryFiles.h"
#include "os/NumberText.h"

#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <map>

namespace vrx::blow::testing {
namespace {

// The units each result column offers, in menu order, as the amount of its
// engine unit (MPa, mm, m/s, dm3/min) in one of them; pressures measured
// from the standard atmosphere (gauge) or from vacuum.
struct Unit {
    double factor;
    bool absolute = false;
};
// kAtm is the standard atmosphere in MPa. kPsi is 0.45359237 kg × 9.80665 over 25.4² mm², about
// 0.006895 MPa. kMmHg is 13.5951 × 9.80665e-6, about 1.333e-4 MPa.
constexpr double kAtm = 0.101325, kPsi = 0.45359237 * 9.80665 / (25.4 * 25.4), kMmHg = 13.5951 * 9.80665e-6;
// Sixteen pressure units, with the engine's MPa gauge at 0 and kPa(G) at 1. Entries 5 and 8 count
// from vacuum among the gauge ones; entries 9 to 15 repeat factors as absolute.
const std::vector<Unit> kPressureUnits{{1},         {1e-3},       {1e-6},        {0.0980665},       {0.1},
                                       {kAtm, true}, {kPsi},       {kMmHg},       {kAtm / 760, true}, {1, true},
                                       {1e-3, true}, {1e-6, true}, {0.0980665, true}, {0.1, true},    {kPsi, true},
                                       {kMmHg, true}};
// Lengths in mm: entry 2 is the engine unit, entry 0 is the metre the diameter test picks, and
// 25.4 and 304.8 are the inch and the foot.
const std::vector<Unit> kLengthUnits{{1000}, {10}, {1}, {1e6}, {25.4}, {304.8}, {914.4}, {1609344}};
// Velocities in m/s at entry 1; entry 2, 1/3.6, is the km/h the tests pick.
const std::vector<Unit> kVelocityUnits{{1e-3}, {1}, {1 / 3.6}, {0.0254}, {0.3048}, {0.44704}};
// Flows in dm3/min at entry 1. Entries 1 and 2 have the same size. Entry 4, 1000/60, is the m³/h
// the tests pick, and 28.316846592 dm3 is a cubic foot.
const std::vector<Unit> kFlowUnits{{1000}, {1}, {1}, {60000}, {1000.0 / 60}, {28.316846592}, {28.316846592 / 60}};

// Goes through absolute MPa, adding the atmosphere for a gauge source and taking it off for a
// gauge target. For example, 0.5 MPa(G) to entry 1: (0.601325 − 0.101325) / 1e-3 = 500.
double Convert(double v, const Unit& from, const Unit& to) {
    const double inEngineUnit = v * from.factor + (from.absolute ? 0 : kAtm);
    return (inEngineUnit - (to.absolute ? 0 : kAtm)) / to.factor;
}
// Lengths, velocities and flows have no zero offset, so only the factors matter.
double ConvertPlain(double v, const Unit& from, const Unit& to) { return v * from.factor / to.factor; }

class BlowWindow : public BlowHost {
protected:
    void Calculate() { host->click("sbtnCalc"); }
    // Compares texts, not numbers, so the five-place formatting of ExpectedGrids must match
    // exactly.
    void ExpectGrids(const Expected& e) {
        EXPECT_EQ(Column(0), e.dist);
        EXPECT_EQ(Column(1), e.press);
        EXPECT_EQ(Column(2), e.vel);
        EXPECT_EQ(Column(3), e.diam);
        EXPECT_EQ(Cell("sgResult3", 1, 0), e.consumption);
    }
    // Entries 0 to 3 are the sgResult1 columns at rows 2 to 4; entry 4 is the consumption value
    // alone.
    std::vector<double> Shown(int entry) {
        if (entry == 4)
            return {Number("sgResult3", 1, 0)};
        std::vector<double> v;
        for (int r = 2; r <= 4; ++r)
            v.push_back(Number("sgResult1", entry, r));
        return v;
    }
    // The save-folder dialog, when it shows, answered with <folder>/Report/blow.html.
    void ExportInto(const QString& folder) {
        host->dialogs["frmSetSavePath"] = [folder](QWidget* d) {
            vrx::testing::FindByName(d, "ediPath")->setProperty("text", folder);
            vrx::testing::FindByName(d, "ediDir")->setProperty("text", "Report");
            vrx::testing::FindByName(d, "ediFileName")->setProperty("text", "blow");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnOk"), "click");
        };
    }
    // Opens the window, calculates and opens the print dialog.
    void CalculateAndPrint() {
        Run([&] {
            Calculate();
            host->click("skbtnPrint");
        });
    }
    // Empty means all twelve section cells and the consumption value are blank.
    bool ResultsEmpty() {
        for (int c = 0; c < 4; ++c)
            if (Column(c) != QStringList{"", "", ""})
                return false;
        return Cell("sgResult3", 1, 0).isEmpty();
    }
};

// The flags are read inside the run but checked after it, so a failure does not leave the window
// open.
TEST_F(BlowWindow, ASingleHoleAndAPipeShowTheJetOfTheirFormulas) {
    bool printBefore = true, saveBefore = true, printAfter = false, saveAfter = false;
    Run([&] {
        printBefore = host->enabled("skbtnPrint");
        saveBefore = host->enabled("skbtnSave");
        EXPECT_TRUE(ResultsEmpty());
        // The defaults: 2 mm at 0.5 MPa over 100 mm.
        EXPECT_EQ(host->text("ComboBox1"), "0.5");
        EXPECT_EQ(host->text("ComboBox2"), "2");
        EXPECT_EQ(host->text("ComboBox4"), "100");
        // The pipe length is greyed for a single hole.
        EXPECT_FALSE(host->enabled("ComboBox3"));
        Calculate();
        printAfter = host->enabled("skbtnPrint");
        saveAfter = host->enabled("skbtnSave");
        ExpectGrids(Jet(0.5, 2, 100));
        EXPECT_EQ(Cell("sgResult1", 1, 1), "MPa(G)");
        EXPECT_EQ(Cell("sgResult3", 2, 0), "L/min(ANR)");

        host->click("rbtnType2");
        EXPECT_TRUE(host->enabled("ComboBox3"));
        host->type("ComboBox3", "1000");
        Calculate();
        // A pipe is expected to blow like a single hole at the pipe end's pressure, found in 0.001
        // MPa steps by PipeEndPressure.
        ExpectGrids(Jet(PipeEndPressure(0.5, 2, 1000), 2, 100));
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(printBefore);
    EXPECT_FALSE(saveBefore);
    EXPECT_TRUE(printAfter);
    EXPECT_TRUE(saveAfter);
}

// The engine's values of a column (entry 4: the consumption) for 2 mm at
// 0.5 MPa over 100 mm, in the engine's units, from the formulas.
std::vector<double> EngineColumn(int entry) {
    if (entry == 4)
        return {HoleFlow(2, 0.5)};
    std::vector<double> v;
    for (int s = 1; s <= 3; ++s) {
        const double x = 100.0 * s / 3;
        const double values[] = {x, CentrePressure(0.5, x, 2), CentreVelocity(0.5, x, 2),
                                 2 * (std::nearbyint(FarRadius(x, 2) * 1e5) / 1e5)};
        v.push_back(values[entry]);
    }
    return v;
}

// The diameter column uses the length units as well. engineUnit gives the index of each column's
// engine unit in its list: mm at 2, MPa at 0, m/s, mm and dm3/min at 1, 2 and 1.
TEST_F(BlowWindow, EveryOfferedUnitShowsTheEnginesValuesConverted) {
    const std::vector<Unit>* units[5] = {&kLengthUnits, &kPressureUnits, &kVelocityUnits, &kLengthUnits, &kFlowUnits};
    const int engineUnit[5] = {2, 0, 1, 2, 1};
    Run([&] {
        Calculate();
        for (int entry = 0; entry < 5; ++entry) {
            SCOPED_TRACE(entry);
            const char* grid = entry == 4 ? "sgResult3" : "sgResult1";
            // Section columns have their unit cell at row 1 of their own column; the consumption's
            // unit cell is at column 2, row 0.
            const int col = entry == 4 ? 2 : entry, row = entry == 4 ? 0 : 1;
            const QStringList offered = host->cellUnitMenu(grid, col, row);
            ASSERT_EQ(offered.size(), static_cast<qsizetype>(units[entry]->size()));
            const std::vector<double> engine = EngineColumn(entry);
            const Unit& from = (*units[entry])[static_cast<size_t>(engineUnit[entry])];
            for (int u = 0; u < offered.size(); ++u) {
                // The menu entries are named n_0, n_1 and so on, in list order.
                ASSERT_EQ(offered[u], QStringLiteral("n_%1").arg(u));
                ChooseUnit(grid, col, row, offered[u]);
                const std::vector<double> after = Shown(entry);
                const Unit& to = (*units[entry])[static_cast<size_t>(u)];
                ASSERT_EQ(after.size(), engine.size());
                for (size_t i = 0; i < after.size(); ++i) {
                    // Only pressure (entry 1) needs the atmosphere offset between gauge and
                    // absolute.
                    const double expected =
                        entry == 1 ? Convert(engine[i], from, to) : ConvertPlain(engine[i], from, to);
                    // At least five places (unrounded when that would be 0).
                    EXPECT_NEAR(after[i], expected, 0.51e-5 + 1e-9 * std::fabs(expected))
                        << "unit " << u << " row " << i;
                }
            }
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// Units switched back and forth many times: each shows what the engine's
// values give in it, the same texts every time; nothing drifts.
TEST_F(BlowWindow, ColumnsSwitchedBackAndForthKeepTheEnginesValues) {
    // For each column: its grid, its unit cell, the units to cycle through and the name of its
    // engine unit.
    const struct {
        const char* grid;
        int col, row;
        std::vector<const char*> units;
        const char* engineUnit;
    } columns[] = {{"sgResult1", 1, 1, {"n_1", "n_6", "n_9", "n_2", "n_7"}, "n_0"},  // pressure
                   {"sgResult1", 2, 1, {"n_2", "n_4", "n_0", "n_5"}, "n_1"},          // velocity
                   {"sgResult1", 3, 1, {"n_4", "n_0", "n_7", "n_1"}, "n_2"},          // jet diameter
                   {"sgResult3", 2, 0, {"n_5", "n_3", "n_0", "n_6"}, "n_1"}};         // consumption
    Run([&] {
        Calculate();
        const Expected engine = Jet(0.5, 2, 100);
        for (const auto& c : columns) {
            SCOPED_TRACE(c.col);
            auto shown = [&] {
                return QString(c.grid) == "sgResult3" ? QStringList{Cell("sgResult3", 1, 0)} : Column(c.col);
            };
            std::map<QString, QStringList> first;
            // Round 0 records each unit's texts, and rounds 1 to 5 must repeat them exactly.
            // Switching back and forth must therefore convert from kept values, not from the shown
            // text.
            for (int round = 0; round < 6; ++round)
                for (const char* u : c.units) {
                    ChooseUnit(c.grid, c.col, c.row, u);
                    const QStringList now = shown();
                    if (round == 0)
                        first[u] = now;
                    else
                        EXPECT_EQ(now, first[u]) << "round " << round << " " << u;
                }
            // Back in the engine unit, the texts must equal the formulas' texts exactly.
            ChooseUnit(c.grid, c.col, c.row, c.engineUnit);
            const QStringList back = shown();
            const QStringList expected = c.col == 1   ? engine.press
                                         : c.col == 3 ? engine.diam
                                         : QString(c.grid) == "sgResult3" ? QStringList{engine.consumption}
                                                                          : engine.vel;
            EXPECT_EQ(back, expected);
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// A new distance empties the results, but the chosen kPa(G) stays for the next calculation. L 90
// gives sections at 30, 60 and 90.
TEST_F(BlowWindow, ColumnsKeepTheirUnitsWhenCalculatedAgain) {
    QStringList kPa, unitCell;
    Run([&] {
        Calculate();
        ChooseUnit("sgResult1", 1, 1, "n_1");  // kPa(G)
        host->type("ComboBox4", "90");
        EXPECT_TRUE(ResultsEmpty());
        Calculate();
        kPa = Column(1);
        unitCell << Cell("sgResult1", 1, 1);
    });
    ASSERT_EQ(kPa.size(), 3);
    for (int s = 1; s <= 3; ++s)
        EXPECT_NEAR(kPa[s - 1].toDouble(), CentrePressure(0.5, 30.0 * s, 2) * 1000, 0.51e-5) << s;
    EXPECT_EQ(unitCell, QStringList{"kPa(G)"});
}

// What is typed stays as typed, through leaving the field, a unit picked
// before and the nozzle type switched away and back, and is what is used.
TEST_F(BlowWindow, TypedValuesStayAsTypedAndAreTheValuesUsed) {
    QStringList seen;
    Run([&] {
        // With the diameter in m, the default 2 mm reads 0.002; a typed 0.006 m is calculated as 6
        // mm.
        host->chooseUnit("Label9", "n_0");  // the diameter in m
        seen << host->text("ComboBox2");
        host->type("ComboBox2", "");
        host->type("ComboBox2", "0.006");
        host->type("ComboBox4", "100");  // leaves the diameter: it is checked
        seen << host->text("ComboBox2");
        Calculate();
        seen << host->text("ComboBox2");
        ExpectGrids(Jet(0.5, 6, 100));

        host->click("rbtnType2");
        host->type("ComboBox3", "1234.5678");
        host->click("rbtnType1");
        // While the single hole is picked, the greyed pipe length field shows nothing; the typed
        // 1234.5678 comes back with the pipe.
        seen << host->text("ComboBox3");
        host->click("rbtnType2");
        seen << host->text("ComboBox3");
        Calculate();
        ExpectGrids(Jet(PipeEndPressure(0.5, 6, 1234.5678), 6, 100));
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(seen, (QStringList{"0.002", "0.006", "0.006", "", "1234.5678"}));
}

// Greyed Print and Save take neither a real mouse press nor a key, before
// any calculation and once the results are stale: no dialog opens, nothing
// is printed or saved; the keyboard's way round the window passes them by.
TEST_F(BlowWindow, GreyedPrintAndSaveOpenNoDialogByMouseOrKeyboard) {
    int printShown = 0, printWhileGreyed = -1;
    size_t fileDialogsWhileGreyed = 99;
    // Counts print dialogs and closes each at once, so printShown shows whether a press got
    // through.
    host->dialogs["frmPrint2_9"] = [&](QWidget* d) {
        ++printShown;
        d->close();
    };
    QStringList focused;
    Run([&] {
        // Clicks the button's PaintBox child at its centre, then sends Space, Return and Enter to
        // the button itself.
        auto pressEverywhere = [&](const char* button) {
            QWidget* b = host->widget(button);
            auto* drawing = b->findChild<QWidget*>("PaintBox");
            ASSERT_NE(drawing, nullptr);
            QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->rect().center());
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(b, key);
            QApplication::processEvents();
        };
        for (const char* b : {"skbtnPrint", "skbtnSave"})
            pressEverywhere(b);
        Calculate();
        host->type("ComboBox1", "0.4");
        for (const char* b : {"skbtnPrint", "skbtnSave"})
            pressEverywhere(b);
        // Up to 40 Tab presses, recording each control that takes focus, to check that the greyed
        // buttons are skipped.
        for (int i = 0; i < 40; ++i) {
            QWidget* f = host->window->focusWidget();
            if (!f)
                break;
            QTest::keyClick(f, Qt::Key_Tab);
            focused << host->focusName();
        }
        printWhileGreyed = printShown;
        fileDialogsWhileGreyed = host->fileDialogs.size();
        // The same press on a live button opens its dialog.
        Calculate();
        // After a fresh calculation the same mouse press opens the dialog once. printDialogs stays
        // 0 because the handler closes the dialog without printing.
        QWidget* print = host->widget("skbtnPrint")->findChild<QWidget*>("PaintBox");
        QTest::mouseClick(print, Qt::LeftButton, {}, print->rect().center());
    });
    EXPECT_EQ(printWhileGreyed, 0);
    EXPECT_EQ(fileDialogsWhileGreyed, 0u);
    EXPECT_EQ(printShown, 1);
    EXPECT_EQ(host->printDialogs, 0);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_FALSE(focused.contains("skbtnPrint")) << focused.join(',').toStdString();
    EXPECT_FALSE(focused.contains("skbtnSave")) << focused.join(',').toStdString();
    // Their neighbours, skin buttons too, are on the way.
    EXPECT_TRUE(focused.contains("skbtnDispay") && focused.contains("sbtnCalc")) << focused.join(',').toStdString();
}

// With d 2 mm, L 1000 is exactly 500 d and is calculated. 1000.001 is 500.0005 d: one message,
// empty grids and Print greyed.
TEST_F(BlowWindow, TheDistanceMayBe500DiametersAndNoMore) {
    bool validAt500 = false, printAfter = true, emptyAfter = false;
    Run([&] {
        host->type("ComboBox4", "1000");
        Calculate();
        validAt500 = host->enabled("skbtnPrint") && !Column(1).contains("");
        host->type("ComboBox4", "1000.001");
        Calculate();
        printAfter = host->enabled("skbtnPrint");
        emptyAfter = ResultsEmpty();
    });
    EXPECT_TRUE(validAt500);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Distance/Nozzle diameter<=500");
    EXPECT_EQ(host->boxes[0].title, "Message");
    EXPECT_FALSE(printAfter);
    EXPECT_TRUE(emptyAfter);
}

TEST_F(BlowWindow, AnotherNozzleTypeOrResetEmptiesTheResultsAtOnce) {
    Run([&] {
        Calculate();
        host->click("rbtnType2");
        EXPECT_TRUE(ResultsEmpty());
        EXPECT_FALSE(host->enabled("skbtnPrint"));
        EXPECT_FALSE(host->enabled("skbtnSave"));
        host->type("ComboBox1", "0.3");
        Calculate();
        EXPECT_FALSE(ResultsEmpty());
        // Reset asks first; the queued Yes answers that question.
        host->answers.push_back(QMessageBox::Yes);
        host->click("sbtnReset");
        EXPECT_TRUE(ResultsEmpty());
        EXPECT_FALSE(host->enabled("skbtnPrint"));
        EXPECT_TRUE(host->find<QRadioButton>("rbtnType1")->isChecked());
        EXPECT_EQ(host->text("ComboBox1"), "0.5");
        EXPECT_FALSE(host->enabled("ComboBox3"));
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "Set every input back to its default value?");
}

// The edge series 7 and 8 are read from the profile charts. Twice an edge's y, in five places,
// must match the grid's diameter column.
TEST_F(BlowWindow, TheChartsMarkTheJetDiametersOfTheGrid) {
    QStringList grid;
    QList<QPointF> pressureEdge, velocityEdge, lowerEdge, axial;
    int red = 0;
    Run([&] {
        Calculate();
        grid = Column(3);
        pressureEdge = Series("ChartPB1", 7);
        lowerEdge = Series("ChartPB1", 8);
        velocityEdge = Series("ChartVB1", 7);
        axial = Series("ChartP1", 0);
        // The chart is drawn: its red curve shows in its picture.
        auto* view = host->find<QChartView>("ChartP1");
        const QImage picture = view->grab().toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Counts strongly red pixels in ChartP1's grabbed picture; more than 100 shows the
                // red curve was drawn.
                red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
    });
    ASSERT_EQ(pressureEdge.size(), 3);
    ASSERT_EQ(velocityEdge.size(), 3);
    ASSERT_EQ(lowerEdge.size(), 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(Places5(2 * pressureEdge[s].y()), grid[s]) << s;
        EXPECT_EQ(Places5(2 * velocityEdge[s].y()), grid[s]) << s;
        EXPECT_DOUBLE_EQ(lowerEdge[s].y(), -pressureEdge[s].y());
        EXPECT_NEAR(pressureEdge[s].x(), 100.0 * (s + 1) / 3, 1e-5);
    }
    EXPECT_EQ(axial.size(), 400);
    EXPECT_GT(red, 100);
}

// The case is saved with a 1.5 mm diameter, recalculated at 3 mm, then opened again. The opened
// case shows 1.5, the first results and a full 400-point curve.
TEST_F(BlowWindow, ACaseOpenedHereIsCalculatedAgain) {
    const QString caseFile = path("nozzle.H39");
    QStringList before, after;
    QString pressureAfter;
    int curveAfter = 0;
    Run([&] {
        host->type("ComboBox2", "1.5");
        Calculate();
        before = Column(1);
        host->fileAnswers.push_back(caseFile);
        host->click("skbtnSave");
        host->type("ComboBox2", "3");
        Calculate();
        host->fileAnswers.push_back(caseFile);
        host->click("skbtnDispay");
        pressureAfter = host->text("ComboBox2");
        after = Column(1);
        curveAfter = static_cast<int>(Series("ChartP1", 0).size());
        EXPECT_TRUE(host->enabled("skbtnPrint"));
    });
    EXPECT_EQ(pressureAfter, "1.5");
    EXPECT_EQ(after, before);
    EXPECT_EQ(curveAfter, 400);
    // Opening a case this way leaves no History.ini behind.
    EXPECT_FALSE(QFile::exists(path("History.ini")));
}

TEST_F(BlowWindow, ACaseHandedOverShowsItsSavedResultsWithoutCharts) {
    const QString caseFile = path("nozzle.H39");
    QStringList saved;
    Run([&] {
        Calculate();
        ChooseUnit("sgResult1", 1, 1, "n_1");  // kPa(G)
        saved = Column(1);
        host->fileAnswers.push_back(caseFile);
        host->click("skbtnSave");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + caseFile);
    // The history browser's hand-over: the file unscrambled as History.ini.
    ASSERT_TRUE(QFile::copy(caseFile, path("History.ini")));
    ASSERT_TRUE(frame::UnscrambleFile(path("History.ini")));

    QStringList shown, inMPa;
    QString unit;
    bool print = false;
    int curve = -1;
    Run([&] {
        shown = Column(1);
        unit = Cell("sgResult1", 1, 1);
        print = host->enabled("skbtnPrint");
        curve = static_cast<int>(Series("ChartP1", 0).size());
        // The column is in the unit its cell names.
        ChooseUnit("sgResult1", 1, 1, "n_0");
        inMPa = Column(1);
    });
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(unit, "kPa(G)");
    EXPECT_TRUE(print);
    // The curve has no points: the results come from the file, not from the engine.
    EXPECT_EQ(curve, 0);
    ASSERT_EQ(inMPa.size(), 3);
    for (int s = 0; s < 3; ++s)
        EXPECT_NEAR(inMPa[s].toDouble(), saved[s].toDouble() / 1000, 0.51e-5) << s;
}

// Two runs in one process. Inputs and column units carry over, but results do not, and Print
// starts greyed. km/h is m/s × 3.6 at sections of 20, 40 and 60.
TEST_F(BlowWindow, ReopenedInTheSameRunTheInputsAndColumnUnitsStay) {
    QString velocityUnit, distance, type;
    QStringList kmh;
    bool emptyAtOpening = false, printAtOpening = true;
    Run([&] {
        host->type("ComboBox4", "60");
        Calculate();
        ChooseUnit("sgResult1", 2, 1, "n_2");  // km/h
    });
    Run([&] {
        velocityUnit = Cell("sgResult1", 2, 1);
        distance = host->text("ComboBox4");
        emptyAtOpening = ResultsEmpty();
        printAtOpening = host->enabled("skbtnPrint");
        Calculate();
        kmh = Column(2);
    });
    EXPECT_EQ(velocityUnit, "km/h");
    EXPECT_EQ(distance, "60");
    EXPECT_TRUE(emptyAtOpening);
    EXPECT_FALSE(printAtOpening);
    ASSERT_EQ(kmh.size(), 3);
    for (int s = 1; s <= 3; ++s)
        EXPECT_NEAR(kmh[s - 1].toDouble(), CentreVelocity(0.5, 20.0 * s, 2) * 3.6, 0.51e-5);
}

// Every unit picked in a result cell comes back when the window reopens:
// the consumption's as the section columns'. 0.5 MPa through a 2 mm hole,
// the flow and the centre pressures by their formulas.
TEST_F(BlowWindow, ReopenedTheConsumptionUnitPickedComesBackWithTheColumns) {
    QString flowUnit, pressureUnit, flowUnitAgain, pressureUnitAgain;
    std::vector<double> flow, pressure;
    Run([&] {
        host->type("ComboBox4", "60");
        Calculate();
        ChooseUnit("sgResult3", 2, 0, "n_4");  // m3/h
        ChooseUnit("sgResult1", 1, 1, "n_1");  // kPa(G)
        flowUnit = Cell("sgResult3", 2, 0);
        pressureUnit = Cell("sgResult1", 1, 1);
    });
    Run([&] {
        flowUnitAgain = Cell("sgResult3", 2, 0);
        pressureUnitAgain = Cell("sgResult1", 1, 1);
        Calculate();
        flow = Shown(4);
        pressure = Shown(1);
    });
    EXPECT_TRUE(flowUnit.startsWith(QString::fromUtf8("m³/h"))) << flowUnit.toStdString();
    EXPECT_EQ(pressureUnit, "kPa(G)");
    EXPECT_EQ(flowUnitAgain, flowUnit);
    EXPECT_EQ(pressureUnitAgain, pressureUnit);
    ASSERT_EQ(flow.size(), 1u);
    // m³/h is dm3/min × 60 / 1000.
    EXPECT_NEAR(flow[0], HoleFlow(2, 0.5) * 60 / 1000, 0.00051);
    ASSERT_EQ(pressure.size(), 3u);
    for (int s = 1; s <= 3; ++s)
        EXPECT_NEAR(pressure[s - 1], CentrePressure(0.5, 20.0 * s, 2) * 1000, 0.006) << s;
}

// A case saved with the pressure column in kPa in one language reopens in
// each other with the column in kPa, named in that language, and is
// calculated again; back in MPa it reads the same pressures. A file written before the columns kept their units by
// number reopens the same way from the unit's name.
TEST_F(BlowWindow, AColumnSavedInOneLanguageReopensInItsUnitInEveryOther) {
    // Saves once, then reopens the file in each language. The pressure unit's name must be that
    // language's kPa(G), and switching to MPa must divide by 1000.
    SaveAndOpenInEachLanguage(
        ".H39",
        [&](const QString& file) {
            Run([&] {
                host->type("ComboBox4", "60");
                Calculate();
                ChooseUnit("sgResult1", 1, 1, "n_1");
                host->fileAnswers = {file};
                host->click("skbtnSave");
            });
        },
        [&](const QString& language, const QString& file) {
            QString unit;
            std::vector<double> pressure, mpa;
            Run([&] {
                host->fileAnswers = {file};
                host->click("skbtnDispay");
                unit = Cell("sgResult1", 1, 1);
                pressure = Shown(1);
                ChooseUnit("sgResult1", 1, 1, "n_0");
                mpa = Shown(1);
            });
            EXPECT_EQ(unit, PressureUnitName(language, 1));
            ASSERT_EQ(pressure.size(), 3u);
            ASSERT_EQ(mpa.size(), 3u);
            for (int s = 1; s <= 3; ++s) {
                EXPECT_NEAR(pressure[s - 1], CentrePressure(0.5, 20.0 * s, 2) * 1000, 0.006) << s;
                EXPECT_NEAR(mpa[s - 1], CentrePressure(0.5, 20.0 * s, 2), 0.000006) << s;
            }
        });
}

TEST_F(BlowWindow, TheReportPrintsToPdfAndTheExportIsThePageWrittenByHand) {
    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    host->printFiles.push_back(pdf);
    host->dialogs["frmPrint2_9"] = [&](QWidget* d) {
        vrx::testing::FindByName(d, "edtTitle")->setProperty("text", "Nozzle <A> & B");
        vrx::testing::FindByName(d, "edtReg")->setProperty("text", "J. \"Jo\" Smith");
        qobject_cast<QDateEdit*>(vrx::testing::FindByName(d, "dtpDate"))->setDate(QDate(2026, 12, 14));
        qobject_cast<QPlainTextEdit*>(vrx::testing::FindByName(d, "memComment"))->setPlainText("line 1\nline <2>");
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPrint"), "click");
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnSave"), "click");
        d->close();
    };
    ExportInto(out.path());
    CalculateAndPrint();
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(host->printDialogs, 1);

    // The report: the inputs, the sections and the consumption.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The numbers come from the defaults. Section 1's pressure is 0.5 / (0.14 × 16.667 + 0.3)² ≈
    // 0.072104 and its diameter 2 × 5.09267 = 10.18534. Section 3's diameter is 2 × 13.278 =
    // 26.556. The consumption is 84.823 × 4 × 0.6 ≈ 203.5752.
    for (const char* s : {"Characteristics of Air Blow Nozzle", "Title:Nozzle <A> & B", "Nozzle inlet pressure",
                          "Centre pressure[MPa(G)]", "0.072104", "10.18534", "26.556", "203.5752", "L/min(ANR)",
                          "line 1"})
        EXPECT_TRUE(printed.contains(QLatin1String(s))) << s;
    // A single hole: no pipe length, the distance in its place.
    EXPECT_FALSE(printed.contains("Pipe length"));

    // The page, but for the two section titles (texts shared by every report).
    QFile page(out.filePath("Report/blow.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QList<QByteArray> got = page.readAll().split('\n');
    const QList<QByteArray> golden = GoldenPage().split('\n');
    ASSERT_EQ(got.size(), golden.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        if (i != 6 && i != 13) {
            EXPECT_EQ(got[i].toStdString(), golden[i].toStdString()) << "line " << i + 1;
        }
    // The four charts beside it.
    for (const char* name : {"ChartP1.bmp", "ChartV1.bmp", "ChartPB1.bmp", "ChartVB1.bmp"}) {
        const QImage chart(out.filePath(QStringLiteral("Report/") + QLatin1String(name)));
        // Each chart is written beside the page as a 400 × 294 bitmap.
        EXPECT_EQ(chart.size(), QSize(400, 294)) << name;
    }
}

// A column in another unit prints and exports that unit with its values.
TEST_F(BlowWindow, AColumnInKilopascalPrintsAndExportsItsUnitWithItsValues) {
    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    host->printFiles.push_back(pdf);
    host->dialogs["frmPrint2_9"] = [&](QWidget* d) {
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnPrint"), "click");
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnSave"), "click");
        d->close();
    };
    ExportInto(out.path());
    Run([&] {
        Calculate();
        ChooseUnit("sgResult1", 1, 1, "n_1");   // kPa(G)
        ChooseUnit("sgResult3", 2, 0, "n_4");   // m3/h
        host->click("skbtnPrint");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    // kPa and m³/h show in both print and export, with the values converted: flow × 60 / 1000 and
    // pressures × 1000.
    QStringList expected{"Centre pressure[kPa(G)]", Text5(HoleFlow(2, 0.5) * 60 / 1000)};
    for (int s = 1; s <= 3; ++s)
        expected << Text5(CentrePressure(0.5, 100.0 * s / 3, 2) * 1000);
    const QString printed = vrx::testing::PdfText(pdf);
    QFile page(out.filePath("Report/blow.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const QString& e : expected) {
        EXPECT_TRUE(printed.contains(e)) << e.toStdString();
        // In the page, each value must fill a whole cell, between > and <.
        EXPECT_TRUE(html.contains(u'>' + e + u'<')) << e.toStdString();
    }
    EXPECT_TRUE(html.contains(QString::fromUtf8(">m³/h(ANR)<"))) << html.toStdString();
}

TEST_F(BlowWindow, AnExportThatCannotBeWrittenSaysSoAndWritesNothing) {
    QTemporaryDir out;
    // A folder named like a chart picture stops that picture from being written.
    QDir(out.path()).mkpath("Report/ChartV1.bmp");  // a folder where a picture goes
    host->answers = {QMessageBox::Yes, QMessageBox::Ok};  // into the folder that is there
    host->dialogs["frmPrint2_9"] = [&](QWidget* d) {
        QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnSave"), "click");
        d->close();
    };
    ExportInto(out.path());
    CalculateAndPrint();
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[1].text.startsWith("The report could not be exported; nothing was written.\n"))
        << host->boxes[1].text.toStdString();
    EXPECT_TRUE(host->boxes[1].text.contains("ChartV1.bmp"));
    // After the failure only the blocking folder remains: neither the page nor the other pictures
    // are left in Report.
    EXPECT_EQ(QDir(out.filePath("Report")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"ChartV1.bmp"});
}

// Without System.ini and the default database, the window uses the English one. The captions are
// read from it, and the calculation is unchanged.
TEST_F(BlowWindow, WithoutSystemIniTheEnglishDatabase) {
    QFile::remove(path("System.ini"));
    QFile::remove(path("data/Vrx.mdb"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx_English.mdb"), path("data/Vrx_English.mdb")));
    QString caption;
    Run([&] {
        caption = host->find<QRadioButton>("rbtnType2")->text();
        Calculate();
        ExpectGrids(Jet(0.5, 2, 100));
    });
    EXPECT_EQ(caption, "Pipe");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::blow::testing
