// The product pickers as a user works them (the design keeps them hidden;
// the lists are chosen from all the same): a chosen model fills and locks
// its fields, the calculation uses its values, types and sides switch them
// as they switch the fields, and a system keeps its products.
#include "FormHost.h"

#include "os/IniFile.h"

#include <QComboBox>
#include <QMessageBox>
#include <cmath>

namespace vrx::consumption::testing {
namespace {

// The engine's terms at 20 degC (temperature factor 1), in dm3: a tube
// counts with gauge pressure, a chamber with absolute pressure.
double Tube(double d, double lengthM, double p) { return d * d * M_PI / 4 * lengthM * (p / 0.1) * 1e-3; }
double Ratio(double p) { return (p + 0.1) / 0.1; }
double DoubleActing(double bore, double rod, double stroke, double p) {
    return 1e-6 * (Ratio(p) * (bore * bore - rod * rod) + Ratio(p) * bore * bore) * M_PI / 4 * stroke;
}
// The common inputs: two systems of three cycles, 4 mm x 1 m tubes at 0.5 MPa.
constexpr double kRuns = 6;
const double kTube = Tube(4, 1, 0.5);

class Pickers : public ConsumptionWindow {
protected:
    // A field as the user sees it: its text, and whether it takes typing.
    QString Field(const char* name) {
        return host->text(QString::fromLatin1(name)) + (host->enabled(QString::fromLatin1(name)) ? "" : " (locked)");
    }
};

TEST_F(Pickers, ACylinderModelFillsAndLocksBoreAndRodAndTheCalculationUsesThem) {
    QStringList series, models;
    QString bore, rod, stroke, summarySeries, summaryModel, boreCleared, rodCleared;
    bool unitLabel = true;
    double air = 0;
    Run([&] {
        Cylinder(0);
        series = Items("CmbNt0_Series");
        Choose("CmbNt0_Series", "CA ISO cylinder");
        models = Items("CmbNt0_Model");
        Choose("CmbNt0_Model", "CA63-[]");
        bore = Field("EdtNt0_Cylinder");
        rod = Field("EdtNt0_Rod");
        stroke = Field("EdtNt0_Stroke");
        unitLabel = host->enabled("BtnNt0_Cylinder");
        host->click("BtnCalculation");
        air = LastAir();
        summarySeries = Cell("StringGridInput2", 1, 6);
        summaryModel = Cell("StringGridInput2", 1, 7);
        host->click("BtnReturn");
        // The clear button gives the fields back, with the model's values.
        ClearPicker("BitBtn3");
        boreCleared = Field("EdtNt0_Cylinder");
        rodCleared = Field("EdtNt0_Rod");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(series, (QStringList{"CA ISO cylinder", "CM round cylinder", "CQ compact cylinder"}));
    EXPECT_EQ(models.size(), 7);
    EXPECT_EQ(models.first(), "CA32-[]");
    EXPECT_EQ(bore, "63 (locked)");
    EXPECT_EQ(rod, "20 (locked)");
    EXPECT_EQ(stroke, "100");
    EXPECT_FALSE(unitLabel);
    EXPECT_NEAR(air, (DoubleActing(63, 20, 100, 0.5) + 2 * kTube) * kRuns, 0.0005);
    EXPECT_EQ(summarySeries, "CA ISO cylinder");
    EXPECT_EQ(summaryModel, "CA63-[]");
    EXPECT_EQ(boreCleared, "63");
    EXPECT_EQ(rodCleared, "20");
}

// A new type offers its own series and no model: what the model held is
// the user's again. The rodless type leaves the rod off, model or not.
TEST_F(Pickers, ATypeSwitchOffersItsSeriesAndGivesTheFieldsBack) {
    QStringList springSeries, springModels, rodlessModels;
    QString bore, rod, rodlessBore, rodlessRod, resetBore;
    double rodless = 0;
    Run([&] {
        Cylinder(0);
        Pick("CmbNt0_Series", "CA ISO cylinder", "CmbNt0_Model", "CA50-[]");
        host->choose("CmbNt0_Type", 2);
        springSeries = Items("CmbNt0_Series");
        springModels = Items("CmbNt0_Model");
        bore = Field("EdtNt0_Cylinder");
        rod = Field("EdtNt0_Rod");
        host->choose("CmbNt0_Type", 6);
        Choose("CmbNt0_Series", "CY rodless cylinder");
        rodlessModels = Items("CmbNt0_Model");
        Choose("CmbNt0_Model", "CY[]25-[]");
        rodlessBore = Field("EdtNt0_Cylinder");
        rodlessRod = Field("EdtNt0_Rod");
        host->click("BtnCalculation");
        rodless = LastAir();
        host->click("BtnReturn");
        host->answers = {QMessageBox::Yes};
        host->click("BtnReset");
        resetBore = Field("EdtNt0_Cylinder");
    });
    ASSERT_EQ(host->boxes.size(), 1u);  // the reset's question only
    EXPECT_EQ(host->lastBox(), "Set every input back to its default value?");
    EXPECT_EQ(springSeries, (QStringList{"CM round cylinder", "CQ compact cylinder"}));
    EXPECT_TRUE(springModels.isEmpty());
    EXPECT_EQ(bore, "50");
    EXPECT_EQ(rod, "20");
    EXPECT_EQ(rodlessModels.first(), "CY[]10-[]");
    EXPECT_EQ(rodlessBore, "25 (locked)");
    EXPECT_EQ(rodlessRod, " (locked)");
    EXPECT_EQ(resetBore, "40");  // the default, typable again
    // Rodless: both chambers are the whole bore.
    EXPECT_NEAR(rodless, (1e-6 * 2 * Ratio(0.5) * 625 * M_PI / 4 * 100 + 2 * kTube) * kRuns, 0.0005);
}

// Rotary actuator RV20-180 (7.1 cm3 each side), single-acting gripper
// GP20S (closing chamber 2.513 cm3, left side only), nozzle of 1.5 mm.
TEST_F(Pickers, RotaryGripperAndNozzleModelsFillTheirVolumesAndDiameter) {
    QString volumeA, volumeB, gripLeft, gripRight, nozzle;
    QStringList gripperSeries;
    std::vector<double> air;
    Run([&] {
        host->click("BtnRotary");
        CommonInputs();
        Pick("CmbNt1_Series", "RV vane actuator", "CmbNt1_Model", "RV20-180");
        volumeA = Field("EdtNt1_LeftVolume");
        volumeB = Field("EdtNt1_RigheVolume");
        host->click("BtnCalculation");
        air.push_back(LastAir());
        host->click("BtnReturn");

        host->click("BtnAirgripper");
        host->choose("CmbNt2_Type", 1);
        gripperSeries = Items("CmbNt2_Series");
        Pick("CmbNt2_Series", "GP parallel gripper", "CmbNt2_Model", "GP20S");
        gripLeft = Field("EdtNt2_LeftVolume");
        gripRight = Field("EdtNt2_RightVolume");
        host->click("BtnCalculation");
        air.push_back(LastAir());
        host->click("BtnReturn");

        host->click("BtnAirblow");
        BlowInputs();
        Choose("CmbNt3_Model", "KN-R1/8-15");
        nozzle = Field("EdtNt3_NozzleDiameter");
        host->click("BtnCalculation");
        air.push_back(LastAir());
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(volumeA, "7.1 (locked)");
    EXPECT_EQ(volumeB, "7.1 (locked)");
    EXPECT_EQ(gripperSeries, (QStringList{"GP parallel gripper", "GT 3-finger gripper"}));
    EXPECT_EQ(gripLeft, "2.513 (locked)");
    EXPECT_EQ(gripRight, " (locked)");  // normally open: the right side is off
    ASSERT_EQ(air.size(), 3u);
    EXPECT_NEAR(air[0], (1e-3 * Ratio(0.5) * (7.1 + 7.1) + 2 * kTube) * kRuns, 0.0005);
    EXPECT_NEAR(air[1], (1e-3 * Ratio(0.5) * 2.513 + kTube) * kRuns, 0.0005);
    // Choked at 0.5 MPa: 1.5^2 pi/4 x 0.9 x 120 x 0.6 dm3/min for 1 s, 2 nozzles.
    EXPECT_EQ(nozzle, "1.5 (locked)");
    EXPECT_NEAR(air[2], 1.5 * 1.5 * M_PI / 4 * 0.9 * 120 * 0.6 / 60 * 2 * kRuns, 0.0005);
}

// A tube model locks its side's inner diameter through every switch that
// leaves the side on, and Copy hands it to the other side.
TEST_F(Pickers, ATubeModelHoldsItsInnerDiameterThroughSwitchesAndCopy) {
    QStringList tubes;
    QString chosen, sideOff, sideBack, kindBack, copied, copiedModel;
    double air = 0;
    Run([&] {
        Cylinder(0);
        Choose("CmbLeft_Series", "TN nylon tube");
        tubes = Items("CmbLeft_Model");
        Choose("CmbLeft_Model", "TN0806");
        chosen = Field("EdtLeft_Inner");
        host->choose("CmbNt0_Type", 2);  // no rod-side supply
        sideOff = Field("EdtLeft_Inner");
        host->choose("CmbNt0_Type", 0);
        sideBack = Field("EdtLeft_Inner");
        host->click("BtnRotary");
        host->click("BtnCylinder");
        kindBack = Field("EdtLeft_Inner");
        host->click("BtnCopy");
        copied = Field("EdtRigth_Inner");
        copiedModel = host->text("CmbRigth_Model");
        host->type("EdtNt0_Cylinder", "40");
        host->type("EdtNt0_Rod", "16");
        host->click("BtnCalculation");
        air = LastAir();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(tubes, (QStringList{"TN0425", "TN0604", "TN0806", "TN1075", "TN1209", "TN1612"}));
    EXPECT_EQ(chosen, "6 (locked)");
    EXPECT_EQ(sideOff, " (locked)");
    EXPECT_EQ(sideBack, "6 (locked)");
    EXPECT_EQ(kindBack, "6 (locked)");
    EXPECT_EQ(copied, "6 (locked)");
    EXPECT_EQ(copiedModel, "TN0806");
    EXPECT_NEAR(air, (DoubleActing(40, 16, 100, 0.5) + 2 * Tube(6, 1, 0.5)) * kRuns, 0.0005);
}

// A model's values are the item's in its calculation unit: shown in the
// unit the field shows, calculated exactly, kept by the system with that
// unit, and Edit brings back the system's products and locks.
TEST_F(Pickers, AModelInAnotherUnitIsExactAndEditBringsBackTheSystemsProducts) {
    QString inches, summaryBore, summaryUnit, editedSeries, editedModel, editedBore, editedRod;
    double first = 0, second = 0, edited = 0;
    Run([&] {
        Cylinder(0);
        host->chooseUnit("BtnNt0_Cylinder", "n_4");  // in
        Pick("CmbNt0_Series", "CA ISO cylinder", "CmbNt0_Model", "CA63-[]");
        inches = host->text("EdtNt0_Cylinder");
        host->click("BtnCalculation");
        first = LastAir();
        summaryBore = Cell("StringGridInput2", 1, 8);
        summaryUnit = Cell("StringGridInput2", 2, 8);
        host->click("BtnReturn");
        ClearPicker("BitBtn3");
        host->type("EdtNt0_Cylinder", "2");
        host->click("BtnCalculation");
        second = LastAir();
        Select(1);
        host->click("BtnEdit");
        editedSeries = host->text("CmbNt0_Series");
        editedModel = host->text("CmbNt0_Model");
        editedBore = Field("EdtNt0_Cylinder");
        editedRod = Field("EdtNt0_Rod");
        host->click("BtnCalculation");
        edited = host->text("EdtAirconsumption").toDouble();
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    const double ca63 = (DoubleActing(63, 20, 100, 0.5) + 2 * kTube) * kRuns;
    EXPECT_EQ(inches, "2.48");  // 63 / 25.4 = 2.4803...
    EXPECT_NEAR(first, ca63, 0.0005);
    EXPECT_EQ(summaryBore, "2.48");
    EXPECT_EQ(summaryUnit, "in");
    EXPECT_NEAR(second, (DoubleActing(50.8, 20, 100, 0.5) + 2 * kTube) * kRuns, 0.0005);
    EXPECT_EQ(editedSeries, "CA ISO cylinder");
    EXPECT_EQ(editedModel, "CA63-[]");
    EXPECT_EQ(editedBore, "2.48 (locked)");
    EXPECT_EQ(editedRod, "20 (locked)");
    EXPECT_NEAR(edited, ca63, 0.0005);
}

// A series name longer than the list keeps it is stored cut; editing the
// system finds the series it was cut from.
TEST_F(Pickers, ASeriesNameCutInTheListIsFoundAgainByEdit) {
    os::IniFile ini(path("System.ini"));
    ini.writeString("Version", "LanguageName", "German");
    QString stored, editedSeries, editedBore;
    Run([&] {
        Cylinder(6);
        Pick("CmbNt0_Series", "CY stangenloser Zylinder", "CmbNt0_Model", "CY[]32-[]");
        host->click("BtnCalculation");
        stored = Cell("StringGridInput2", 1, 6);
        host->click("BtnEdit");
        editedSeries = host->text("CmbNt0_Series");
        editedBore = Field("EdtNt0_Cylinder");
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    EXPECT_EQ(stored, "CY stangenloser Zyli");
    EXPECT_EQ(editedSeries, "CY stangenloser Zylinder");
    EXPECT_EQ(editedBore, "32 (locked)");
}

// The area of the settings decides what is offered; an area without a
// column of its own offers the default area's products.
TEST_F(Pickers, TheSettingsAreaDecidesTheOfferAndAnUnknownAreaReadsTheDefault) {
    QStringList americas, unknown, nozzles;
    os::IniFile ini(path("System.ini"));
    ini.writeString("Version", "UseArea", "3");
    ini.writeString("Version", "AreaName", "NORTHAMERICA");
    Run([&] {
        americas = Items("CmbNt0_Series");
        nozzles = Items("CmbNt3_Model");
    });
    ini.writeString("Version", "UseArea", "9");
    ini.writeString("Version", "AreaName", "ATLANTIS");
    Run([&] { unknown = Items("CmbNt0_Series"); });
    EXPECT_TRUE(americas.contains("CN inch cylinder"));
    EXPECT_TRUE(nozzles.contains("KN-N1/8-10"));
    EXPECT_FALSE(nozzles.contains("KN-R1/8-10"));
    EXPECT_EQ(unknown, (QStringList{"CA ISO cylinder", "CM round cylinder", "CQ compact cylinder"}));
}

}  // namespace
}  // namespace vrx::consumption::testing
