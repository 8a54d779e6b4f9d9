// The window as a user works it, entered through the library's export.
#include "FormHost.h"

#include <QTableWidget>
#include <QToolButton>
#include <QLabel>
#include <QAction>

namespace vrx::consumption::testing {
namespace {

class ConsumptionWindow : public FormHost {
protected:
    QString Cell(const char* grid, int col, int row) {
        auto* g = qobject_cast<QTableWidget*>(Widget(grid));
        if (!g || !g->item(row, col))
            return {};
        return g->item(row, col)->text();
    }
    int Rows(const char* grid) {
        auto* g = qobject_cast<QTableWidget*>(Widget(grid));
        return g ? g->rowCount() : 0;
    }
    double Number(const QString& text) { return text.toDouble(); }
    // The tubes and the common fields of every actuator case.
    void CommonInputs() {
        Type("EdtAmbient", "20");
        Type("EdtNumber", "2");
        Type("EdtActuationg", "3");
        for (const char* f : {"EdtLeft_Inner", "EdtRigth_Inner"})
            Type(f, "4");
        for (const char* f : {"EdtLeft_Length", "EdtRigth_Length"})
            Type(f, "1");
        for (const char* f : {"EdtLeft_Supply", "EdtRigth_Supply"})
            Type(f, "0.5");
    }
    void Cylinder(int type) {
        Click("BtnCylinder");
        Choose("CmbNt0_Type", type);
        CommonInputs();
        Type("EdtNt0_Cylinder", "40");
        if (Enabled("EdtNt0_Rod"))
            Type("EdtNt0_Rod", "16");
        Type("EdtNt0_Stroke", "100");
    }
    // The air consumption of the last system of the list (dm3 ANR).
    double LastAir() {
        const int rows = Rows("StringGridList");
        return Number(Cell("StringGridList", 6, rows - 1));
    }
};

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
            Click("BtnCalculation");
            got.push_back(LastAir());
            Click("BtnReturn");
        }
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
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
        Click("BtnRotary");
        CommonInputs();
        Type("EdtNt1_LeftVolume", "10");
        Type("EdtNt1_RigheVolume", "20");
        Click("BtnCalculation");
        got.push_back(LastAir());
        Click("BtnReturn");

        Click("BtnAirgripper");
        Choose("CmbNt2_Type", 1);
        CommonInputs();
        EXPECT_FALSE(Enabled("EdtRigth_Inner"));
        EXPECT_FALSE(Enabled("EdtNt2_RightVolume"));
        EXPECT_FALSE(Enabled("BtnCopy"));
        Type("EdtNt2_LeftVolume", "10");
        Click("BtnCalculation");
        got.push_back(LastAir());
        Click("BtnReturn");
        Choose("CmbNt2_Type", 2);
        EXPECT_FALSE(Enabled("EdtLeft_Inner"));
        EXPECT_TRUE(Enabled("EdtRigth_Inner"));
        Type("EdtNt2_RightVolume", "20");
        Type("EdtRigth_Inner", "4");
        Type("EdtRigth_Length", "1");
        Type("EdtRigth_Supply", "0.5");
        Click("BtnCalculation");
        got.push_back(LastAir());
        Click("BtnReturn");

        Click("BtnAirblow");
        EXPECT_FALSE(Widget("PlLeft")->isVisible());
        EXPECT_FALSE(Widget("BtnCopy")->isVisible());
        // Fields of the other kinds take no part.
        Type("EdtNt0_Cylinder", "abc");
        Type("EdtAmbient", "40");
        Type("EdtNumber", "2");
        Type("EdtActuationg", "3");
        Type("EdtNt3_NozzleDiameter", "1");
        Type("EdtNt3_Nozzleinletpress", "0.5");
        Type("EdtNt3_BlowTime", "1");
        Type("EdtNt3_NumberofNozzle", "2");
        Click("BtnCalculation");
        got.push_back(LastAir());
        Click("BtnReturn");
        Type("EdtAmbient", "20");
        Type("EdtNt3_Nozzleinletpress", "0.05");
        Click("BtnCalculation");
        got.push_back(LastAir());
        leftTubeOfType2 = Cell("StringGridList", 3, 1);
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text.toStdString());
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
        Type("EdtNt0_Cylinder", "4a");
        Click("BtnCalculation");
        focus << FocusName();
        Type("EdtNt0_Cylinder", "40");
        Type("EdtNt0_Stroke", "0");  // below its minimum of 0.1
        Click("BtnCalculation");
        focus << FocusName();
        Type("EdtNt0_Stroke", "100");
        Type("EdtLeft_Length", "");  // a used field left empty
        Click("BtnCalculation");
        focus << FocusName();
        Type("EdtLeft_Length", "1");
        Type("EdtNt0_Rod", "40");  // rod = bore
        Click("BtnCalculation");
        focus << FocusName();
        Type("EdtNt0_Rod", "50");
        Click("BtnCalculation");
        focus << FocusName();
        Type("EdtNumber", "2.5");
        Type("EdtNt0_Rod", "16");
        Click("BtnCalculation");
        rowsAfter = Cell("StringGridList", 1, 1).isEmpty() ? 0 : Rows("StringGridList") - 1;
        // Type 6 has no rod: its old value is not checked against the bore.
        Type("EdtNumber", "2");
        Choose("CmbNt0_Type", 6);
        EXPECT_FALSE(Enabled("EdtNt0_Rod"));
        Click("BtnCalculation");
    });
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].text, "'4a' is not a valid number.");
    EXPECT_EQ(boxes[0].title, "Message");
    EXPECT_EQ(boxes[1].text, "Stroke(0.1 ~ 5000)");
    EXPECT_TRUE(boxes[2].text.startsWith("''")) << boxes[2].text.toStdString();
    EXPECT_EQ(boxes[3].text, "The rod diameter must be smaller than the cylinder bore.");
    EXPECT_EQ(boxes[4].text, "The rod diameter must be smaller than the cylinder bore.");
    EXPECT_EQ(boxes[5].text, "'2.5' is not a valid integer value");
    EXPECT_EQ(focus, (QStringList{"EdtNt0_Cylinder", "EdtNt0_Stroke", "EdtLeft_Length", "EdtNt0_Rod", "EdtNt0_Rod"}));
    EXPECT_EQ(rowsAfter, 0);
}

TEST_F(ConsumptionCases, SwitchesKeepTheSharedFieldsAndAHalfTypedNumber) {
    Run([&] {
        Cylinder(0);
        Type("EdtLeft_Inner", "6");
        Type("EdtLeft_Length", "2.5");
        Choose("CmbNt0_Type", 2);
        EXPECT_EQ(Text("EdtLeft_Inner"), "");
        EXPECT_FALSE(Enabled("EdtLeft_Inner"));
        Choose("CmbNt0_Type", 0);
        EXPECT_EQ(Text("EdtLeft_Inner"), "6");
        EXPECT_EQ(Text("EdtLeft_Length"), "2.5");
        Type("EdtRigth_Supply", "-");
        Click("BtnRotary");
        EXPECT_EQ(Text("EdtRigth_Supply"), "0.5");
        Click("BtnCylinder");
        EXPECT_EQ(Text("EdtLeft_Inner"), "6");
    });
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

class SystemsList : public ConsumptionWindow {
protected:
    // Three systems: cylinder type 0 (9.078), rotary (1.834), air blow at
    // 20 degC, 0.5 MPa (2 x 0.848230 x 6 = 10.17876).
    void ThreeSystems() {
        Cylinder(0);
        Click("BtnCalculation");
        Click("BtnReturn");
        Click("BtnRotary");
        Type("EdtNt1_LeftVolume", "10");
        Type("EdtNt1_RigheVolume", "20");
        Click("BtnCalculation");
        Click("BtnReturn");
        Click("BtnAirblow");
        Type("EdtNt3_NozzleDiameter", "1");
        Type("EdtNt3_Nozzleinletpress", "0.5");
        Type("EdtNt3_BlowTime", "1");
        Type("EdtNt3_NumberofNozzle", "2");
        Click("BtnCalculation");
    }
    QStringList Column(int col) {
        QStringList out;
        for (int r = 1; r < Rows("StringGridList"); ++r)
            out << Cell("StringGridList", col, r);
        return out;
    }
    void Select(int row) {
        auto* g = qobject_cast<QTableWidget*>(Widget("StringGridList"));
        g->setCurrentCell(row, 3);
        QMetaObject::invokeMethod(g, "cellClicked", Qt::DirectConnection, Q_ARG(int, row), Q_ARG(int, 3));
    }
    void Mark(int row) {
        auto* g = qobject_cast<QTableWidget*>(Widget("StringGridList"));
        const QRect r = g->visualItemRect(g->item(row, 0));
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(SystemsList, DeleteRenameEditAndOverwriteKeepNumbersAndTotals) {
    QStringList names, airs, components;
    QString total, totalAfterDelete, summaryRows, renamed, overwritten;
    Run([&] {
        ThreeSystems();
        names = Column(3);
        airs = Column(6);
        components = Column(2);
        total = Text("EdtAirconsumptionTotal");
        EXPECT_EQ(Rows("StringGridInput2"), 10);  // the air blow's summary, selected

        Mark(1);
        Mark(3);
        answers = {QMessageBox::Yes};
        Click("BtnDelete");
        EXPECT_EQ(Column(1), QStringList{"1"});
        EXPECT_EQ(Column(3), QStringList{"Type2"});
        EXPECT_EQ(Column(0), QStringList{"NoCheckStr"});
        totalAfterDelete = Text("EdtAirconsumptionTotal");

        Select(1);
        EXPECT_EQ(Rows("StringGridInput2"), 22);
        Type("EdtSysName", "Turntable");
        QTest::keyClick(Widget("EdtSysName"), Qt::Key_A);
        Type("EdtSysName", "Turntable");
        EXPECT_TRUE(Enabled("BtnOk"));
        Click("BtnOk");
        renamed = Cell("StringGridList", 3, 1);

        // Edit: the rotary actuator comes back into the inputs, its result
        // is replaced by the next calculation and its name stays.
        Click("BtnEdit");
        EXPECT_EQ(Text("EdtNt1_LeftVolume"), "10");
        EXPECT_TRUE(Find<QToolButton>("BtnRotary")->isChecked());
        Type("EdtNt1_LeftVolume", "40");
        Click("BtnCalculation");
        overwritten = Cell("StringGridList", 6, 1);
        EXPECT_EQ(Column(1), QStringList{"1"});

        // Select All then Delete leaves an empty list, summary cleared, totals 0.
        Click("cbAll");
        answers = {QMessageBox::Yes};
        Click("BtnDelete");
        EXPECT_EQ(Cell("StringGridList", 1, 1), "");
        EXPECT_EQ(Cell("StringGridInput2", 1, 0), "");
        EXPECT_EQ(Text("EdtAirconsumptionTotal"), "0");
        EXPECT_FALSE(Enabled("BtnDelete"));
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
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Delete the checked systems?");
}

TEST_F(SystemsList, TheListComesBackWhenTheWindowIsOpenedAgain) {
    QStringList before, after;
    Run([&] {
        ThreeSystems();
        Select(2);
        Type("EdtSysName", "Second");
        QTest::keyClick(Widget("EdtSysName"), Qt::Key_D);
        Type("EdtSysName", "Second");
        Click("BtnOk");
        before = Column(3) + Column(6);
    });
    Run([&] { after = Column(3) + Column(6); });
    EXPECT_EQ(before, (QStringList{"Type1", "Second", "Type3", "9.078", "1.834", "10.179"}));
    EXPECT_EQ(after, before);
}

TEST_F(SystemsList, TheTotalsUnitSwitchesTheColumnAndTotalAndBack) {
    QString m3Total, m3Column, backTotal, backColumn, label;
    Run([&] {
        ThreeSystems();
        auto choose = [&](const char* entry) {
            QTest::mousePress(Widget("lblNew1"), Qt::LeftButton);
            QApplication::processEvents();
            auto* a = Find<QAction>(entry);
            ASSERT_TRUE(a) << entry;
            a->trigger();
            QApplication::processEvents();
            if (auto* m = Find<QWidget>("popShellMenu"))
                m->hide();
        };
        choose("n_0");  // m3(ANR)
        m3Total = Text("EdtAirconsumptionTotal");
        m3Column = Cell("StringGridList", 4, 1);
        label = Find<QLabel>("lblNew1")->text();
        // Renaming keeps the unit.
        Select(1);
        Type("EdtSysName", "Press");
        QTest::keyClick(Widget("EdtSysName"), Qt::Key_S);
        Type("EdtSysName", "Press");
        Click("BtnOk");
        EXPECT_EQ(Cell("StringGridList", 4, 1), m3Column);
        choose("n_1");  // dm3(ANR)
        backTotal = Text("EdtAirconsumptionTotal");
        backColumn = Cell("StringGridList", 4, 1);
    });
    EXPECT_EQ(label, "m³(ANR)");
    EXPECT_NEAR(m3Total.toDouble(), (9.078 + 1.834 + 10.179) / 1000, 1e-12);
    EXPECT_EQ(m3Column, "0.009078");
    EXPECT_NEAR(backTotal.toDouble(), 9.078 + 1.834 + 10.179, 1e-9);
    EXPECT_EQ(backColumn, "9.078");
}

TEST_F(SystemsList, ACostAppliedToTheListPricesEverySystem) {
    QStringList costs;
    QString costTotal, dialogDefault;
    Run([&] {
        ThreeSystems();
        Type("EdtCompressedcost", "2");
        Click("BtnModifyCost");
        costs = Column(5);
        costTotal = Text("EdtCostTotal");
        // The suite-wide default: 0.05 per m3(ANR) is stored and shown.
        dialogs["frmAirCompressed"] = [&](QWidget* d) {
            auto* e = qobject_cast<QLineEdit*>(vrx::testing::FindByName(d, "edt1"));
            dialogDefault = e->text();
            e->setText("0.05");
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, "btnOk"), "click");
        };
        Click("btn1");
        EXPECT_EQ(Text("EdtCompressedcost"), "0.05");
        answers = {QMessageBox::Yes};
        Click("BtnReturn");
        Click("BtnReset");
        EXPECT_EQ(Text("EdtCompressedcost"), "0.05");
        // The air blow at its defaults (0.848230 dm3) for 100 systems.
        Type("EdtNumber", "100");
        Click("BtnCalculation");
        EXPECT_EQ(Cell("StringGridList", 5, 4), "0.0042");  // 0.05 x 84.823 / 1000
    });
    // 2 per m3 x 9.078 dm3 / 1000 = 0.018156.
    EXPECT_EQ(costs, (QStringList{"0.0182", "0.0037", "0.0204"}));
    EXPECT_NEAR(costTotal.toDouble(), 0.0182 + 0.0037 + 0.0204, 1e-12);
    EXPECT_EQ(dialogDefault, "0.02");
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

TEST_F(SystemsList, AHistoryFileReopensIntoTheSameInputsKindAndList) {
    const QString file = dir.filePath("cases/blow.H16");
    QDir().mkpath(dir.filePath("cases"));
    QStringList savedList, reopenedList;
    QString savedAir, reopenedAir;
    bool blowDown = false, resultPage = false;
    QString nozzle, pressure;
    Run([&] {
        ThreeSystems();
        Click("BtnReturn");
        Type("EdtNt3_NozzleDiameter", "1.5");
        Type("EdtNt3_Nozzleinletpress", "0.4");
        Click("BtnCalculation");
        savedList = Column(3) + Column(6);
        savedAir = Text("EdtAirconsumption");
        fileAnswers = {file};
        Click("BtnSave");
        EXPECT_TRUE(QFile::exists(file));

        // Another case, then the saved one again.
        answers = {QMessageBox::Yes};
        Click("BtnReturn");
        Click("BtnReset");
        Click("BtnCylinder");
        Click("BtnCalculation");
        Click("cbAll");
        Mark(1);
        answers = {QMessageBox::Yes};
        Click("BtnDelete");
        fileAnswers = {file};
        Click("SkinButton1");
        reopenedList = Column(3) + Column(6);
        reopenedAir = Text("EdtAirconsumption");
        blowDown = Find<QToolButton>("BtnAirblow")->isChecked();
        resultPage = Find<QTabWidget>("Notebook1")->currentIndex() == 1;
        nozzle = Text("EdtNt3_NozzleDiameter");
        pressure = Text("EdtNt3_Nozzleinletpress");
    });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "The history file has been saved.");
    EXPECT_EQ(savedList.size(), 8);
    EXPECT_EQ(reopenedList, savedList);
    EXPECT_EQ(reopenedAir, savedAir);
    EXPECT_TRUE(blowDown);
    EXPECT_TRUE(resultPage);
    EXPECT_EQ(nozzle, "1.5");
    EXPECT_EQ(pressure, "0.4");
    EXPECT_FALSE(QFile::exists(dir.filePath("History.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Tmp.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath("tmp.xml")));
}

}  // namespace
}  // namespace vrx::consumption::testing

namespace vrx::consumption::testing {
namespace {

class Remembering : public ConsumptionWindow {
protected:
    void ChooseUnit(const char* label, const char* entry) {
        QTest::mousePress(Widget(label), Qt::LeftButton);
        QApplication::processEvents();
        auto* a = Find<QAction>(entry);
        ASSERT_TRUE(a) << entry;
        a->trigger();
        QApplication::processEvents();
        if (auto* m = Find<QWidget>("popShellMenu"))
            m->hide();
    }
};

// The nozzle's default of 1 mm, written at a reset while the field shows
// inches, is 1/25.4 in.
TEST_F(Remembering, AResetWritesTheDefaultInTheFieldsUnit) {
    QString inches, unit;
    Run([&] {
        Click("BtnAirblow");
        ChooseUnit("BtnNt3_NozzleDiameter", "n_4");
        unit = Find<QLabel>("BtnNt3_NozzleDiameter")->text();
        Type("EdtNt3_NozzleDiameter", "0.5");
        answers = {QMessageBox::Yes};
        Click("BtnReset");
        inches = Text("EdtNt3_NozzleDiameter");
    });
    EXPECT_EQ(unit, "in");
    EXPECT_NEAR(inches.toDouble(), 1 / 25.4, 1e-12);
}

TEST_F(Remembering, InputsAndUnitsComeBackWhenTheWindowIsOpenedAgain) {
    QString stroke, bore, unit, kindPage;
    Run([&] {
        Cylinder(3);
        Type("EdtNt0_Stroke", "250");
        ChooseUnit("BtnNt0_Cylinder", "n_4");
        Type("EdtNt0_Cylinder", "2");
        Click("BtnCalculation");
    });
    Run([&] {
        stroke = Text("EdtNt0_Stroke");
        bore = Text("EdtNt0_Cylinder");
        unit = Find<QLabel>("BtnNt0_Cylinder")->text();
        // A calculation with the restored inputs: 2 in bore.
        Click("BtnCalculation");
    });
    EXPECT_EQ(stroke, "250");
    EXPECT_EQ(bore, "2");
    EXPECT_EQ(unit, "in");
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text.toStdString());
}

}  // namespace
}  // namespace vrx::consumption::testing

#include "HistoryFiles.h"

namespace vrx::consumption::testing {
namespace {

// The history browser hands a case over as "History.ini" and "Tmp.xml":
// the window opens on the replayed case, its kind, type and list.
TEST_F(SystemsList, ACaseHandedOverAtOpeningIsReplayedWithItsKindAndType) {
    const QString file = dir.filePath("grip.H16");
    QString savedAir;
    Run([&] {
        Cylinder(0);
        Click("BtnCalculation");
        Click("BtnReturn");
        Click("BtnAirgripper");
        Choose("CmbNt2_Type", 2);
        Type("EdtNt2_RightVolume", "20");
        Click("BtnCalculation");
        savedAir = Text("EdtAirconsumption");
        fileAnswers = {file};
        Click("BtnSave");
        // Another list at the next opening.
        Click("cbAll");
        answers = {QMessageBox::Yes};
        Click("BtnDelete");
    });
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    frame::UnscrambleBytes(bytes);
    const QByteArray tail = bytes.right(4);
    const uint32_t length = static_cast<uint8_t>(tail[0]) | static_cast<uint8_t>(tail[1]) << 8 |
                            static_cast<uint8_t>(tail[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(tail[3])) << 24;
    ASSERT_LT(length, static_cast<uint32_t>(bytes.size()));
    QFile ini(dir.filePath("History.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(bytes.left(length));
    ini.close();
    QFile list(dir.filePath("Tmp.xml"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(bytes.mid(length, bytes.size() - 4 - length));
    list.close();

    boxes.clear();
    QString type;
    QStringList rows;
    bool gripperDown = false, resultPage = false, leftOff = false;
    Run([&] {
        rows = Column(3) + Column(6);
        gripperDown = Find<QToolButton>("BtnAirgripper")->isChecked();
        resultPage = Find<QTabWidget>("Notebook1")->currentIndex() == 1;
        type = Text("CmbNt2_Type");
        leftOff = !Enabled("EdtLeft_Inner");
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text.toStdString());
    // The replay adds nothing to the list it brought.
    EXPECT_EQ(rows, (QStringList{"Type1", "Type2", "9.078", savedAir}));
    EXPECT_TRUE(gripperDown);
    EXPECT_TRUE(resultPage);
    EXPECT_EQ(type, "Single acting, normally closed");
    EXPECT_TRUE(leftOff);
}

}  // namespace
}  // namespace vrx::consumption::testing

#include "db/Database.h"

namespace vrx::consumption::testing {
namespace {

TEST_F(SystemsList, AnUnchangedAirBlowSystemCalculatedAgainKeepsItsResult) {
    QStringList before, after;
    QString cycles;
    Run([&] {
        ThreeSystems();
        before = Column(3) + Column(6);
        Click("BtnReturn");
        Type("EdtActuationg", "7");
        Click("BtnCylinder");
        Click("BtnCalculation");
        before = Column(3) + Column(6);
        Select(3);
        Click("BtnEdit");
        cycles = Text("EdtActuationg");
        Click("BtnCalculation");
        after = Column(3) + Column(6);
    });
    EXPECT_EQ(cycles, "3");
    EXPECT_EQ(after, before);
}

// The engine refuses a blow nozzle at absolute zero; the window says so and
// keeps what it showed. (The shipped limits never let it come to that.)
TEST_F(SystemsList, AnEngineFailureShowsItsCodeAndKeepsThePreviousResults) {
    {
        db::Connection c(db::Connection::MakeConnectionString(dir.filePath("data/Vrx.mdb"),
                                                              dir.filePath("data/Database.ini")));
        c.open();
        c.execute("UPDATE FactorDefVrx SET InputMin = -400 WHERE FactCtgID = 16 AND FactItemID = 1");
    }
    QStringList before, after;
    QString total;
    Run([&] {
        ThreeSystems();
        before = Column(6);
        total = Text("EdtAirconsumptionTotal");
        Click("BtnReturn");
        Type("EdtAmbient", "-273");
        Click("BtnCalculation");
        after = Column(6);
        EXPECT_EQ(Text("EdtAirconsumptionTotal"), total);
        answers = {QMessageBox::Yes};
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ErrorCode=-1");
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vrx::consumption::testing
