// The window as a user works it, entered through the library's export.
#include "FormHost.h"
#include "testkit/Pixels.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QLabel>
#include <QAction>
#include "persist/HistoryFiles.h"
#include "testhost/HistoryFileText.h"
#include "persist/RunFiles.h"
#include "db/Database.h"

namespace vrx::consumption::testing {
namespace {

// Worked by hand: tube 4 mm x 1 m at 0.5 MPa(G) and 20 degC gives
// 16 pi/4 * 1 * 5 * 1e-3 = 0.0628319 dm3; chambers count with (0.5+0.1)/0.1 = 6;
// bore 40, rod 16, stroke 100; 2 systems x 3 cycles.
TEST_F(ConsumptionWindow, CylindersOfEveryTypeGiveTheHandWorkedConsumption) {
    const double expected[] = {9.077946131813063, 8.354123184425976, 4.900884539600076, 4.177061592212988,
                               17.401910026764575, 15.954264131990403, 9.801769079200152};
    std::vector<double> got;
    Run([&] {
        for (int type = 0; type < 7; ++type) {
            Cylinder(type);
            host->click("BtnCalculation");
            got.push_back(LastAir());
            host->click("BtnReturn");
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->boxes.front().text.toStdString();
    ASSERT_EQ(got.size(), 7u);
    for (int t = 0; t < 7; ++t)
        EXPECT_NEAR(got[static_cast<size_t>(t)], expected[t], 0.0005) << "type " << t;
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

class ConsumptionCases : public ConsumptionWindow {};

// Rotary actuator: volumes 10 and 20 cm3 at ratio 6 give 0.18 dm3 besides
// both tubes. Gripper type 1 uses the left side only (10 cm3), type 2 the
// right side only (20 cm3). Blow nozzle 1 mm, 2 nozzles, 1 s: choked at
// 0.5 MPa (0.1/0.6 < 0.5) with sqrt(293/313) at 40 degC; subsonic at
// 0.05 MPa (r = 2/3): 0.15 sqrt(1 - (1/3)^2).
TEST_F(ConsumptionCases, RotaryGripperAndBlowNozzleGiveTheHandWorkedConsumption) {
    std::vector<double> got;
    QString leftTubeOfType2, volumeOfType1;
    Run([&] {
        host->click("BtnRotary");
        CommonInputs();
        host->type("EdtNt1_LeftVolume", "10");
        host->type("EdtNt1_RigheVolume", "20");
        host->click("BtnCalculation");
        got.push_back(LastAir());
        host->click("BtnReturn");

        host->click("BtnAirgripper");
        host->choose("CmbNt2_Type", 1);
        CommonInputs();
        EXPECT_FALSE(host->enabled("EdtRigth_Inner"));
        EXPECT_FALSE(host->enabled("EdtNt2_RightVolume"));
        EXPECT_FALSE(host->enabled("BtnCopy"));
        host->type("EdtNt2_LeftVolume", "10");
        host->click("BtnCalculation");
        got.push_back(LastAir());
        host->click("BtnReturn");
        host->choose("CmbNt2_Type", 2);
        EXPECT_FALSE(host->enabled("EdtLeft_Inner"));
        EXPECT_TRUE(host->enabled("EdtRigth_Inner"));
        host->type("EdtNt2_RightVolume", "20");
        host->type("EdtRigth_Inner", "4");
        host->type("EdtRigth_Length", "1");
        host->type("EdtRigth_Supply", "0.5");
        host->click("BtnCalculation");
        got.push_back(LastAir());
        host->click("BtnReturn");

        // Fields of the other kinds take no part: a bore left bad on the
        // cylinder page does not stop the air blow.
        host->click("BtnCylinder");
        host->paste("EdtNt0_Cylinder", "abc");
        host->click("BtnAirblow");
        EXPECT_FALSE(host->widget("PlLeft")->isVisible());
        EXPECT_FALSE(host->widget("BtnCopy")->isVisible());
        host->type("EdtAmbient", "40");
        host->type("EdtNumber", "2");
        host->type("EdtActuationg", "3");
        host->type("EdtNt3_NozzleDiameter", "1");
        host->type("EdtNt3_Nozzleinletpress", "0.5");
        host->type("EdtNt3_BlowTime", "1");
        host->type("EdtNt3_NumberofNozzle", "2");
        host->click("BtnCalculation");
        got.push_back(LastAir());
        host->click("BtnReturn");
        host->type("EdtAmbient", "20");
        host->type("EdtNt3_Nozzleinletpress", "0.05");
        host->click("BtnCalculation");
        got.push_back(LastAir());
        leftTubeOfType2 = Cell("StringGridList", 3, 1);
    });
    EXPECT_TRUE(host->boxes.empty()) << (host->boxes.empty() ? "" : host->boxes.front().text.toStdString());
    const double expected[] = {1.8339822368615504, 0.7369911184307751, 1.096991118430775, 9.8481923925052,
                               2.3991567866055172};
    ASSERT_EQ(got.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(got[i], expected[i], 0.0005) << i;
}

TEST_F(ConsumptionCases, ABadFieldIsReportedAndFocusedAndNothingIsAdded) {
    QStringList focus;
    int rowsAfter = 0;
    Run([&] {
        Cylinder(0);
        host->paste("EdtNt0_Cylinder", "4a");
        host->click("BtnCalculation");
        focus << host->focusName();
        host->type("EdtNt0_Cylinder", "40");
        host->type("EdtNt0_Stroke", "0");  // below its minimum of 0.1
        host->click("BtnCalculation");
        focus << host->focusName();
        host->type("EdtNt0_Stroke", "100");
        host->type("EdtLeft_Length", "");  // a used field left empty
        host->click("BtnCalculation");
        focus << host->focusName();
        host->type("EdtLeft_Length", "1");
        host->type("EdtNt0_Rod", "40");  // rod = bore
        host->click("BtnCalculation");
        focus << host->focusName();
        host->type("EdtNt0_Rod", "50");
        host->click("BtnCalculation");
        focus << host->focusName();
        host->type("EdtNumber", "2.5");
        host->type("EdtNt0_Rod", "16");
        host->click("BtnCalculation");
        rowsAfter = Cell("StringGridList", 1, 1).isEmpty() ? 0 : Rows("StringGridList") - 1;
        // Type 6 has no rod: its old value is not checked against the bore.
        host->type("EdtNumber", "2");
        host->choose("CmbNt0_Type", 6);
        EXPECT_FALSE(host->enabled("EdtNt0_Rod"));
        host->click("BtnCalculation");
    });
    ASSERT_EQ(host->boxes.size(), 6u);
    EXPECT_EQ(host->boxes[0].text, "Cylinder bore: '4a' is not a valid number.");
    EXPECT_EQ(host->boxes[0].title, "Message");
    EXPECT_EQ(host->boxes[1].text, "Stroke(0.1 ~ 5000)");
    EXPECT_EQ(host->boxes[2].text, "Tube length (left): '' is not a valid number.");
    EXPECT_EQ(host->boxes[3].text, "The rod diameter must be smaller than the cylinder bore.");
    EXPECT_EQ(host->boxes[4].text, "The rod diameter must be smaller than the cylinder bore.");
    EXPECT_EQ(host->boxes[5].text, "Number of systems: '2.5' is not a whole number.");
    EXPECT_EQ(focus, (QStringList{"EdtNt0_Cylinder", "EdtNt0_Stroke", "EdtLeft_Length", "EdtNt0_Rod", "EdtNt0_Rod"}));
    EXPECT_EQ(rowsAfter, 0);
}

TEST_F(ConsumptionCases, SwitchesKeepTheSharedFieldsAndAHalfTypedNumber) {
    Run([&] {
        Cylinder(0);
        host->type("EdtLeft_Inner", "6");
        host->type("EdtLeft_Length", "2.5");
        host->choose("CmbNt0_Type", 2);
        EXPECT_EQ(host->text("EdtLeft_Inner"), "");
        EXPECT_FALSE(host->enabled("EdtLeft_Inner"));
        host->choose("CmbNt0_Type", 0);
        EXPECT_EQ(host->text("EdtLeft_Inner"), "6");
        EXPECT_EQ(host->text("EdtLeft_Length"), "2.5");
        host->type("EdtRigth_Supply", "-");
        host->click("BtnRotary");
        EXPECT_EQ(host->text("EdtRigth_Supply"), "0.5");
        host->click("BtnCylinder");
        EXPECT_EQ(host->text("EdtLeft_Inner"), "6");
    });
    EXPECT_TRUE(host->boxes.empty());
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

class SystemsList : public ConsumptionWindow {};

TEST_F(SystemsList, DeleteRenameEditAndOverwriteKeepNumbersAndTotals) {
    QStringList names, airs, components;
    QString total, totalAfterDelete, summaryRows, renamed, overwritten;
    Run([&] {
        ThreeSystems();
        names = Column(3);
        airs = Column(4);
        components = Column(2);
        total = host->text("EdtAirconsumptionTotal");
        EXPECT_EQ(Rows("StringGridInput2"), 10);  // the air blow's summary, selected

        Mark(1);
        Mark(3);
        host->answers = {QMessageBox::Yes};
        host->click("BtnDelete");
        EXPECT_EQ(Column(1), QStringList{"1"});
        EXPECT_EQ(Column(3), QStringList{"Type2"});
        totalAfterDelete = host->text("EdtAirconsumptionTotal");

        Select(1);
        EXPECT_EQ(Rows("StringGridInput2"), 22);
        // Editable, so drawn white as every field that is on (not in the
        // grey of the page it sits on).
        EXPECT_EQ(vrx::testing::DrawnColour(host->widget("EdtSysName")).name(), QColor(Qt::white).name());
        host->type("EdtSysName", "Turntable");
        QTest::keyClick(host->widget("EdtSysName"), Qt::Key_A);
        host->type("EdtSysName", "Turntable");
        EXPECT_TRUE(host->enabled("BtnOk"));
        host->click("BtnOk");
        renamed = Cell("StringGridList", 3, 1);

        // Edit: the rotary actuator comes back into the inputs, its result
        // is replaced by the next calculation and its name stays.
        host->click("BtnEdit");
        EXPECT_EQ(host->text("EdtNt1_LeftVolume"), "10");
        EXPECT_TRUE(host->find<QToolButton>("BtnRotary")->isChecked());
        host->type("EdtNt1_LeftVolume", "40");
        host->click("BtnCalculation");
        overwritten = Cell("StringGridList", 4, 1);
        EXPECT_EQ(Column(1), QStringList{"1"});

        // Select All then Delete leaves an empty list, summary cleared, totals 0.
        host->click("cbAll");
        host->answers = {QMessageBox::Yes};
        host->click("BtnDelete");
        EXPECT_EQ(Cell("StringGridList", 1, 1), "");
        EXPECT_EQ(Cell("StringGridInput2", 1, 0), "");
        EXPECT_EQ(host->text("EdtAirconsumptionTotal"), "0");
        EXPECT_FALSE(host->enabled("BtnDelete"));
    });
    EXPECT_EQ(names, (QStringList{"Type1", "Type2", "Type3"}));
    EXPECT_EQ(components, (QStringList{"Cylinder", "Rotary actuator", "Air blow"}));
    ASSERT_EQ(airs.size(), 3);
    EXPECT_EQ(airs[0], "9.078");
    EXPECT_EQ(airs[1], "1.834");
    EXPECT_EQ(airs[2], "10.179");
    EXPECT_NEAR(total.toDouble(), 9.078 + 1.834 + 10.179, 1e-9);
    EXPECT_EQ(totalAfterDelete, "1.834");
    EXPECT_EQ(renamed, "Turntable");
    // 40 and 20 cm3: 1e-3 x 6 x 60 + 2 x 0.0628319 = 0.4856637, x 6.
    EXPECT_NEAR(overwritten.toDouble(), 2.9139822, 0.0005);
    ASSERT_GE(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, "Delete the checked systems?");
}

TEST_F(SystemsList, TheListComesBackWhenTheWindowIsOpenedAgain) {
    QStringList before, after;
    Run([&] {
        ThreeSystems();
        Select(2);
        host->type("EdtSysName", "Second");
        QTest::keyClick(host->widget("EdtSysName"), Qt::Key_D);
        host->type("EdtSysName", "Second");
        host->click("BtnOk");
        before = Column(3) + Column(4);
    });
    Run([&] { after = Column(3) + Column(4); });
    EXPECT_EQ(before, (QStringList{"Type1", "Second", "Type3", "9.078", "1.834", "10.179"}));
    EXPECT_EQ(after, before);
}

TEST_F(SystemsList, TheTotalsUnitSwitchesTheColumnAndTotalAndBack) {
    QString m3Total, m3Column, backTotal, backColumn, label;
    Run([&] {
        ThreeSystems();
        auto choose = [&](const char* entry) {
            QTest::mousePress(host->widget("lblNew1"), Qt::LeftButton);
            QApplication::processEvents();
            auto* a = host->find<QAction>(entry);
            ASSERT_TRUE(a) << entry;
            a->trigger();
            QApplication::processEvents();
            if (auto* m = host->find<QWidget>("popShellMenu"))
                m->hide();
        };
        choose("n_0");  // m3(ANR)
        m3Total = host->text("EdtAirconsumptionTotal");
        m3Column = Cell("StringGridList", 4, 1);
        label = host->find<QLabel>("lblNew1")->text();
        // Renaming keeps the unit.
        Select(1);
        host->type("EdtSysName", "Press");
        QTest::keyClick(host->widget("EdtSysName"), Qt::Key_S);
        host->type("EdtSysName", "Press");
        host->click("BtnOk");
        EXPECT_EQ(Cell("StringGridList", 4, 1), m3Column);
        choose("n_1");  // dm3(ANR)
        backTotal = host->text("EdtAirconsumptionTotal");
        backColumn = Cell("StringGridList", 4, 1);
    });
    EXPECT_EQ(label, "m³(ANR)");
    // 9.077946 + 1.833982 + 10.178760 = 21.090689 dm3(ANR), four significant digits in m3.
    EXPECT_EQ(m3Total, "0.02109");
    EXPECT_EQ(m3Column, "0.009078");
    EXPECT_EQ(backTotal, "21.091");
    EXPECT_EQ(backColumn, "9.078");
}

TEST_F(SystemsList, ACostAppliedToTheListPricesEverySystem) {
    QStringList costs;
    QString costTotal, dialogDefault;
    Run([&] {
        ThreeSystems();
        host->type("EdtCompressedcost", "2");
        host->click("BtnModifyCost");
        costs = Column(5);
        costTotal = host->text("EdtCostTotal");
        // The suite-wide default: 0.05 per m3(ANR) is stored and shown.
        host->dialogs["frmAirCompressed"] = [&](QWidget* d) {
            auto* e = qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "edt1"));
            dialogDefault = e->text();
            e->setText("0.05");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnOk"), "click");
        };
        host->click("btn1");
        EXPECT_EQ(host->text("EdtCompressedcost"), "0.05");
        host->answers = {QMessageBox::Yes};
        host->click("BtnReturn");
        host->click("BtnReset");
        EXPECT_EQ(host->text("EdtCompressedcost"), "0.05");
        // The air blow at its defaults (0.848230 dm3) for 100 systems.
        host->type("EdtNumber", "100");
        host->click("BtnCalculation");
        EXPECT_EQ(Cell("StringGridList", 5, 4), "0.004241");  // 0.05 x 84.823 / 1000
    });
    // 2 per m3 x 9.077946 dm3 / 1000 = 0.018156, with four significant digits.
    EXPECT_EQ(costs, (QStringList{"0.01816", "0.003668", "0.02036"}));
    EXPECT_EQ(costTotal, "0.04218");  // 2 x 21.090689 / 1000
    EXPECT_EQ(dialogDefault, "0.02");
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

TEST_F(SystemsList, AHistoryFileReopensIntoTheSameInputsKindAndList) {
    const QString file = path("cases/blow.H16");
    QDir().mkpath(path("cases"));
    QStringList savedList, reopenedList;
    QString savedAir, reopenedAir;
    bool blowDown = false, resultPage = false;
    QString nozzle, pressure;
    Run([&] {
        ThreeSystems();
        host->click("BtnReturn");
        host->type("EdtNt3_NozzleDiameter", "1.5");
        host->type("EdtNt3_Nozzleinletpress", "0.4");
        host->click("BtnCalculation");
        savedList = Column(3) + Column(4);
        savedAir = host->text("EdtAirconsumption");
        host->fileAnswers = {file};
        host->click("BtnSave");
        EXPECT_TRUE(QFile::exists(file));

        // Another case, then the saved one again.
        host->answers = {QMessageBox::Yes};
        host->click("BtnReturn");
        host->click("BtnReset");
        host->click("BtnCylinder");
        host->click("BtnCalculation");
        host->click("cbAll");
        Mark(1);
        host->answers = {QMessageBox::Yes};
        host->click("BtnDelete");
        host->fileAnswers = {file};
        host->click("SkinButton1");
        reopenedList = Column(3) + Column(4);
        reopenedAir = host->text("EdtAirconsumption");
        blowDown = host->find<QToolButton>("BtnAirblow")->isChecked();
        resultPage = host->find<QTabWidget>("Notebook1")->currentIndex() == 1;
        nozzle = host->text("EdtNt3_NozzleDiameter");
        pressure = host->text("EdtNt3_Nozzleinletpress");
    });
    ASSERT_EQ(host->boxes.size(), 3u);
    EXPECT_EQ(host->boxes[0].text, "The history file has been saved.\n" + file);
    EXPECT_EQ(savedList.size(), 8);
    EXPECT_EQ(reopenedList, savedList);
    EXPECT_EQ(reopenedAir, savedAir);
    EXPECT_TRUE(blowDown);
    EXPECT_TRUE(resultPage);
    EXPECT_EQ(nozzle, "1.5");
    EXPECT_EQ(pressure, "0.4");
    EXPECT_FALSE(QFile::exists(path("History.ini")));
    // Only the list kept for the next opening in this run, registered for removal.
    EXPECT_EQ(QDir(path(".")).entryList({"*.xml", "*.dat"}, QDir::Files), QStringList{"tmpdata.xml"});
    EXPECT_TRUE(frame::RegisteredRunFiles().contains("tmpdata.xml"));
}

// A case whose list part or inputs are damaged is refused with one message
// naming the file: neither its inputs nor its list are applied, the window
// keeps what it showed.
TEST_F(SystemsList, ADamagedCaseIsRefusedWholeWithOneMessage) {
    const QString saved = path("saved.H16"), damaged = path("damaged.H16");
    QByteArray ini, part;
    Run([&] {
        ThreeSystems();
        host->fileAnswers = {saved};
        host->click("BtnSave");
    });
    ASSERT_TRUE(frame::SplitHistoryBytes(vrx::testing::ReadHistoryFile(saved), ini, part));
    ASSERT_TRUE(part.contains("</"));
    const QByteArray typedPressure = "EdtNt3_Nozzleinletpress.Text=0.5\r\n";
    ASSERT_TRUE(ini.contains(typedPressure));
    auto pressure = [&](const char* text) {
        return QByteArray(ini).replace(typedPressure, QByteArray("EdtNt3_Nozzleinletpress.Text=") + text + "\r\n");
    };
    const struct {
        const char* what;
        QByteArray ini, part;
    } cases[] = {
        {"list cut in half", ini, part.left(part.size() / 2)},
        {"list of garbage", ini, QByteArray(200, 'x')},
        {"a pressure beyond its limits", pressure("1e308"), part},
        {"a pressure below its limits", pressure("-0.5"), part},
        {"a pressure of letters", pressure("abc"), part},
        {"a type beyond its list", QByteArray(ini).replace("CmbNt0_Type.ItemIndex=0", "CmbNt0_Type.ItemIndex=2147483647"),
         part},
        {"a consumption of 1E308 in the list",
         ini, QString::fromUtf8(part)
                  .replace(QRegularExpression("<AirConsumption[^>]*>[^<]*</AirConsumption>"),
                           "<AirConsumption>1E308</AirConsumption>")
                  .toUtf8()},
        {"a name of 5,000 characters in the list",
         ini, QString::fromUtf8(part)
                  .replace(QRegularExpression("<SystemName>[^<]*</SystemName>"),
                           "<SystemName>" + QString(5000, u'n') + "</SystemName>")
                  .toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.ini != ini || c.part != part);
        ASSERT_TRUE(vrx::testing::WriteHistoryFile(damaged, frame::JoinHistoryBytes(c.ini, c.part)));
        host->boxes.clear();
        QStringList before, after;
        QString pressureBefore, pressureAfter;
        Run([&] {
            host->click("BtnAirblow");
            host->type("EdtNt3_Nozzleinletpress", "0.45");
            before = Column(3) + Column(4);
            pressureBefore = host->text("EdtNt3_Nozzleinletpress");
            host->fileAnswers = {damaged};
            host->click("BtnDispay");
            after = Column(3) + Column(4);
            pressureAfter = host->text("EdtNt3_Nozzleinletpress");
        });
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(damaged))) << host->boxes[0].text.toStdString();
        EXPECT_EQ(after, before);
        EXPECT_EQ(pressureAfter, pressureBefore);
        EXPECT_EQ(pressureAfter, "0.45");
    }
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

using Remembering = ConsumptionWindow;

// The nozzle's default of 1 mm, written at a reset while the field shows
// inches, is 1/25.4 in.
TEST_F(Remembering, AResetWritesTheDefaultInTheFieldsUnit) {
    QString inches, unit;
    Run([&] {
        host->click("BtnAirblow");
        ChooseUnit("BtnNt3_NozzleDiameter", "n_4");
        unit = host->find<QLabel>("BtnNt3_NozzleDiameter")->text();
        host->type("EdtNt3_NozzleDiameter", "0.5");
        host->answers = {QMessageBox::Yes};
        host->click("BtnReset");
        inches = host->text("EdtNt3_NozzleDiameter");
    });
    EXPECT_EQ(unit, "in");
    EXPECT_EQ(inches, "0.03937");  // 1 / 25.4, four significant digits
}

TEST_F(Remembering, InputsAndUnitsComeBackWhenTheWindowIsOpenedAgain) {
    QString stroke, bore, unit, kindPage;
    Run([&] {
        Cylinder(3);
        host->type("EdtNt0_Stroke", "250");
        ChooseUnit("BtnNt0_Cylinder", "n_4");
        host->type("EdtNt0_Cylinder", "2");
        host->click("BtnCalculation");
    });
    Run([&] {
        stroke = host->text("EdtNt0_Stroke");
        bore = host->text("EdtNt0_Cylinder");
        unit = host->find<QLabel>("BtnNt0_Cylinder")->text();
        // A calculation with the restored inputs: 2 in bore.
        host->click("BtnCalculation");
    });
    EXPECT_EQ(stroke, "250");
    EXPECT_EQ(bore, "2");
    EXPECT_EQ(unit, "in");
    EXPECT_TRUE(host->boxes.empty()) << (host->boxes.empty() ? "" : host->boxes.front().text.toStdString());
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// The history browser hands a case over as "History.ini" and its list part:
// the window opens on the replayed case, its kind, type and list.
TEST_F(SystemsList, ACaseHandedOverAtOpeningIsReplayedWithItsKindAndType) {
    const QString file = path("grip.H16");
    QString savedAir;
    Run([&] {
        Cylinder(0);
        host->click("BtnCalculation");
        host->click("BtnReturn");
        host->click("BtnAirgripper");
        host->choose("CmbNt2_Type", 2);
        host->type("EdtNt2_RightVolume", "20");
        host->click("BtnCalculation");
        savedAir = host->text("EdtAirconsumption");
        host->fileAnswers = {file};
        host->click("BtnSave");
        // Another list at the next opening.
        host->click("cbAll");
        host->answers = {QMessageBox::Yes};
        host->click("BtnDelete");
    });
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    frame::UnscrambleBytes(bytes);
    ASSERT_TRUE(frame::WriteHistoryHandOver(bytes));

    host->boxes.clear();
    QString type;
    QStringList rows;
    bool gripperDown = false, resultPage = false, leftOff = false;
    Run([&] {
        rows = Column(3) + Column(4);
        gripperDown = host->find<QToolButton>("BtnAirgripper")->isChecked();
        resultPage = host->find<QTabWidget>("Notebook1")->currentIndex() == 1;
        type = host->text("CmbNt2_Type");
        leftOff = !host->enabled("EdtLeft_Inner");
    });
    EXPECT_TRUE(host->boxes.empty()) << (host->boxes.empty() ? "" : host->boxes.front().text.toStdString());
    // The replay adds nothing to the list it brought.
    EXPECT_EQ(rows, (QStringList{"Type1", "Type2", "9.078", savedAir}));
    EXPECT_TRUE(gripperDown);
    EXPECT_TRUE(resultPage);
    EXPECT_EQ(type, "Single acting, normally closed");
    EXPECT_TRUE(leftOff);
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// The header row of a long list stays in place while the systems scroll
// under it, and the system the user moves to is never hidden under it.
TEST_F(SystemsList, TheHeaderRowStaysWhenALongListIsScrolled) {
    constexpr QRgb kHeader = qRgb(0xD8, 0xDE, 0xE8);  // the header row's fill
    struct Seen {
        int rows = 0, scroll = 0;
        QRgb headerAt = 0, below = 0;
        bool lastVisible = false, selectedClear = false;
    };
    std::vector<Seen> seen;
    Run([&] {
        ThreeSystems();
        for (int i = 3; i < 30; ++i) {
            host->click("BtnReturn");
            host->click("BtnCalculation");
        }
        QTableWidget* g = Grid("StringGridList");
        // The left edge of the name column: the header's fill, no text.
        const int x = g->viewport()->x() + g->columnViewportPosition(3) + 2;
        const int headerHeight = g->rowHeight(0);
        auto look = [&](int selectRow) {
            Select(selectRow);
            QApplication::processEvents();
            const QImage shot = g->grab().toImage();
            const int top = g->viewport()->y();
            const QRect sel = g->visualRect(g->model()->index(selectRow, 3));
            seen.push_back({g->rowCount(), g->verticalScrollBar()->value(),
                            shot.pixel(x, top + headerHeight / 2) & 0xFFFFFF,
                            shot.pixel(x, top + headerHeight + g->rowHeight(1) / 2) & 0xFFFFFF,
                            g->visualRect(g->model()->index(g->rowCount() - 1, 3)).bottom() <
                                g->viewport()->height(),
                            sel.top() >= headerHeight && sel.bottom() < g->viewport()->height()});
        };
        look(30);  // the end of the list
        look(2);   // back up: the second system sits just under the header
        look(1);
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rows, 31);
    EXPECT_GT(seen[0].scroll, 0);
    EXPECT_TRUE(seen[0].lastVisible);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.headerAt, kHeader & 0xFFFFFF);
        EXPECT_NE(s.below, kHeader & 0xFFFFFF);
        EXPECT_TRUE(s.selectedClear);
    }
    EXPECT_EQ(seen[2].scroll, 0);
}

TEST_F(SystemsList, AnUnchangedAirBlowSystemCalculatedAgainKeepsItsResult) {
    QStringList before, after;
    QString cycles;
    Run([&] {
        ThreeSystems();
        before = Column(3) + Column(4);
        host->click("BtnReturn");
        host->type("EdtActuationg", "7");
        host->click("BtnCylinder");
        host->click("BtnCalculation");
        before = Column(3) + Column(4);
        Select(3);
        host->click("BtnEdit");
        cycles = host->text("EdtActuationg");
        host->click("BtnCalculation");
        after = Column(3) + Column(4);
    });
    EXPECT_EQ(cycles, "3");
    EXPECT_EQ(after, before);
}

// The engine refuses a blow nozzle at absolute zero; the window says so and
// keeps what it showed. (The shipped limits never let it come to that.)
TEST_F(SystemsList, AnEngineFailureShowsItsCodeAndKeepsThePreviousResults) {
    {
        db::Connection c(db::Connection::MakeConnectionString(path("data/Vrx.mdb"),
                                                              path("data/Database.ini")));
        c.open();
        c.execute("UPDATE FactorDefVrx SET InputMin = -400 WHERE FactCtgID = 16 AND FactItemID = 1");
    }
    QStringList before, after;
    QString total;
    Run([&] {
        ThreeSystems();
        before = Column(4);
        total = host->text("EdtAirconsumptionTotal");
        host->click("BtnReturn");
        host->type("EdtAmbient", "-273");
        host->click("BtnCalculation");
        after = Column(4);
        EXPECT_EQ(host->text("EdtAirconsumptionTotal"), total);
        host->answers = {QMessageBox::Yes};
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "ErrorCode=-1");
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// The last field typed may be left bad (entering another field would
// have reported it): not a number, or below its minimum.
TEST_F(Remembering, LeavingWithABadFieldNeitherNagsNorChangesWhatWasTyped) {
    const struct {
        const char* field;
        QString typed;
    } cases[] = {{"EdtNt0_Cylinder", "4a"}, {"EdtNt0_Stroke", "0"}};  // the stroke's minimum is 0.1
    for (const auto& c : cases) {
        // Each case in a program folder of its own: the first one's bad
        // field would be reported on entering any field of the second.
        folder.reset();
        folder = std::make_unique<vrx::testing::ProgramFolder>(QStringLiteral(VRX_APP_DIR_FOR_TESTS));
        Run([&] {
            Cylinder(0);
            host->paste(c.field, c.typed);
            host->click("BtnMain");
        });
        EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
        const QString saved = QString::fromUtf8(folder->read("FormInfo.ini"));
        EXPECT_TRUE(saved.contains(QString("%1.Text=%2\r\n").arg(c.field, c.typed))) << c.field;
        QString shown;
        Run([&] { shown = host->text(c.field); });
        EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
        EXPECT_EQ(shown, c.typed);
    }
}

// A list saved under another language carries type texts the lists do
// not hold: editing takes the type by its index.
TEST_F(SystemsList, EditTakesTheTypeByItsIndexWhateverTheLanguageOfTheText) {
    Run([&] {
        host->click("BtnAirgripper");
        host->choose("CmbNt2_Type", 2);
        CommonInputs();
        host->type("EdtNt2_RightVolume", "20");
        host->click("BtnCalculation");
    });
    QByteArray list = folder->read("tmpdata.xml");
    ASSERT_TRUE(list.contains("<Nt2_Type>Single acting, normally closed</Nt2_Type>"));
    list.replace("<Nt2_Type>Single acting, normally closed</Nt2_Type>", "<Nt2_Type>Einfachwirkend</Nt2_Type>");
    folder->write("tmpdata.xml", list);
    QString type;
    bool leftOff = false;
    Run([&] {
        host->click("BtnAirgripper");
        host->choose("CmbNt2_Type", 0);
        host->click("BtnCalculation");  // a second system, then back to the first
        Select(1);
        host->click("BtnEdit");
        type = host->text("CmbNt2_Type");
        leftOff = !host->enabled("EdtLeft_Inner");
    });
    EXPECT_EQ(type, "Single acting, normally closed");
    EXPECT_TRUE(leftOff);
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// D40/d16/s100 at 0.5 MPa with 4 mm x 1 m tubes, one system, one cycle:
// 9.077946 / 6 = 1.512991 dm3(ANR), whatever unit the bore is shown in.
TEST_F(Remembering, ABoreShownInInchesIsCalculatedSavedAndRestoredExactly) {
    QString shown, again;
    double first = 0, reopened = 0;
    Run([&] {
        Cylinder(0);
        host->type("EdtNumber", "1");
        host->type("EdtActuationg", "1");
        ChooseUnit("BtnNt0_Cylinder", "n_4");  // in
        shown = host->text("EdtNt0_Cylinder");
        host->click("BtnCalculation");
        first = host->text("EdtAirconsumption").toDouble();
    });
    Run([&] {
        again = host->text("EdtNt0_Cylinder");
        host->click("BtnCalculation");
        reopened = host->text("EdtAirconsumption").toDouble();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(shown, "1.575");  // 40 / 25.4 = 1.5748..., at least 4 significant digits
    EXPECT_EQ(again, "1.575");
    EXPECT_NEAR(first, 1.512991, 0.0005);
    EXPECT_NEAR(reopened, 1.512991, 0.0005);
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

// Each system keeps its values in the units they were entered in: the
// summary says so, a history brings them back, Edit converts them into the
// units the fields show now.
TEST_F(Remembering, SystemsKeepTheUnitsTheirValuesWereEnteredIn) {
    const QString file = path("units.H16");
    QStringList firstRow, afterHistory;
    QString editedBore;
    double air1 = 0, air2 = 0, airEdited = 0;
    Run([&] {
        Cylinder(0);
        host->type("EdtNumber", "1");
        host->type("EdtActuationg", "1");
        host->click("BtnCalculation");  // bore 40 mm
        air1 = host->text("EdtAirconsumption").toDouble();
        host->click("BtnReturn");
        ChooseUnit("BtnNt0_Cylinder", "n_4");  // in
        host->type("EdtNt0_Cylinder", "2");
        host->click("BtnCalculation");  // bore 2 in
        air2 = host->text("EdtAirconsumption").toDouble();
        Select(1);
        firstRow = {Cell("StringGridInput2", 0, 8), Cell("StringGridInput2", 1, 8), Cell("StringGridInput2", 2, 8)};
        host->fileAnswers = {file};
        host->click("BtnSave");
        host->fileAnswers = {file};
        host->click("SkinButton1");
        Select(2);
        afterHistory = {Cell("StringGridInput2", 1, 8), Cell("StringGridInput2", 2, 8),
                        Cell("StringGridInput2", 1, 16), Cell("StringGridInput2", 2, 16)};
        EXPECT_EQ(host->find<QTableWidget>("StringGridList")->columnCount(), 6);
        // Edit the 40 mm system while the bore shows inches: 40 mm = 1.575 in.
        Select(1);
        host->click("BtnEdit");
        editedBore = host->text("EdtNt0_Cylinder");
        host->click("BtnCalculation");
        airEdited = host->text("EdtAirconsumption").toDouble();
    });
    EXPECT_EQ(firstRow, (QStringList{"Cylinder bore", "40", "mm"}));
    EXPECT_EQ(afterHistory, (QStringList{"2", "in", "0.5", "MPa(G)"}));
    EXPECT_EQ(editedBore, "1.575");
    EXPECT_NEAR(air1, 1.512991, 0.0005);
    EXPECT_GT(air2, air1);
    EXPECT_NEAR(airEdited, air1, 0.0005);  // the edited system is the same 40 mm bore
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

TEST_F(SystemsList, DeleteWithNothingCheckedSaysSoAndAsksNothing) {
    QString title;
    Run([&] {
        ThreeSystems();
        host->click("BtnDelete");
        EXPECT_EQ(Column(1), (QStringList{"1", "2", "3"}));
        title = host->window->windowTitle();
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "No system is checked. Check the systems to delete in the first column.");
    EXPECT_EQ(title, "Air Consumption");  // the calculator's name, for the window manager
}

TEST_F(SystemsList, TheSuiteWideCostIsCheckedAgainstTheItemsLimits) {
    QString shown;
    Run([&] {
        ThreeSystems();
        QStringList typed = {"abc", "-5", "0.04"};
        host->dialogs["frmAirCompressed"] = [&](QWidget* d) {
            auto* e = qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "edt1"));
            for (const QString& t : typed) {
                e->setText(t);
                QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnOk"), "click");
                QApplication::processEvents();
            }
        };
        host->click("btn1");
        shown = host->text("EdtCompressedcost");
        host->click("BtnReturn");
        host->click("BtnCalculation");  // the new default passes every check
    });
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text, "Compressed-air cost: 'abc' is not a valid number.");
    EXPECT_EQ(host->boxes[1].text, "Compressed-air cost(0 ~ 1000)");
    EXPECT_EQ(host->boxes[0].title, "Message");
    EXPECT_EQ(shown, "0.04");
}

// A default stored outside the limits (an older database) does not stop the checks.
TEST_F(SystemsList, AStoredCostOutsideItsLimitsDoesNotStopTheCalculations) {
    {
        db::Connection c(db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
        c.open();
        c.execute("UPDATE FactorDefVrx SET DefNum = -5 WHERE UseUnitItemID = '10240000'");
    }
    QString cost;
    Run([&] {
        cost = host->text("EdtCompressedcost");
        ThreeSystems();
        EXPECT_EQ(Column(1), (QStringList{"1", "2", "3"}));
    });
    EXPECT_EQ(cost, "0");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::consumption::testing

#include <QClipboard>
#include <QGuiApplication>

namespace vrx::consumption::testing {
namespace {

TEST_F(ConsumptionCases, TabEnterAndTheEditingKeysWorkInTheNumberFields) {
    QString bore, rod, focusAfterTab, pasted;
    QStringList costs;
    Run([&] {
        Cylinder(0);
        auto* field = host->widget("EdtNt0_Cylinder");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "50");

        QTest::keyClick(field, Qt::Key_Tab);

        focusAfterTab = host->focusName();
        QTest::keyClick(host->window->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(host->window->focusWidget(), "20");
        bore = host->text("EdtNt0_Cylinder");
        rod = host->text("EdtNt0_Rod");
        // Copy and paste between fields.
        QGuiApplication::clipboard()->setText("125\n");
        auto* stroke = host->widget("EdtNt0_Stroke");
        stroke->setFocus();
        QTest::keyClick(stroke, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(stroke, Qt::Key_V, Qt::ControlModifier);
        pasted = host->text("EdtNt0_Stroke");
        host->click("BtnCalculation");
        // Enter in the cost field applies it (its default button).
        auto* cost = host->widget("EdtCompressedcost");
        cost->setFocus();
        QTest::keyClick(cost, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cost, "2");
        QTest::keyClick(cost, Qt::Key_Return);
        costs = Column(5);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(bore, "50");
    EXPECT_EQ(focusAfterTab, "EdtNt0_Rod");
    EXPECT_EQ(rod, "20");
    EXPECT_EQ(pasted, "125");  // one line
    ASSERT_EQ(costs.size(), 1);
    EXPECT_NE(costs[0], "0.0000");
}

}  // namespace
}  // namespace vrx::consumption::testing
