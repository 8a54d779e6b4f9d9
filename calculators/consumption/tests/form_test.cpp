// The window as a user works it, entered through the library's export.
#include "FormHost.h"

#include <QTableWidget>
#include <QToolButton>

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
