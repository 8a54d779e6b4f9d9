// What the characteristic window says when the engine finds no pressure
// distribution for a circuit that the items' limits let through: the
// engine's code, and what it refused in the user's words; the input page
// stays, and the next circuit the engine can work out is shown.
#include "FormHost.h"

namespace vrx::charact::testing {
namespace {

const QString kNoDistribution = QStringLiteral(
    "ErrorCode=-101\nNo pressure distribution was found for this circuit. The pipes are either so narrow for the "
    "nozzles that the calculation cannot reach the pressures they would need, or so wide that they lose less than "
    "0.001 MPa, the smallest step of the calculation. Check the sonic conductances of the pipes against the nozzle "
    "diameter and the number of nozzles.");

class CharacteristicEngineFailure : public FormHost {};

// The engine raises the nozzle pressure by 0.001 MPa until the circuit
// needs the whole supply. Two nozzles of 20 mm (C = 20^2 x 2 x 0.9 pi / 20
// = 113 per end pipe) take at 0.001 MPa about 600 x 113 x 0.101 x 0.198 =
// 1357 dm3/min at each of the three end pipes, which a main pipe of C
// 0.001 passes only from 4071 / (600 x 0.001) = 6785 MPa on. Nozzles of
// 0.1 mm (C 0.0028 per end pipe) lose less than 0.001 MPa in pipes of C 5:
// the nozzle pressure passes the supply first. The window's defaults
// (2 mm) find theirs.
TEST_F(CharacteristicEngineFailure, NoPressureDistributionIsToldInWords) {
    QStringList pages;
    Run([&] {
        Type("EdtNozzle", "20");
        Type("EdtSonic_A", "0.001");
        Click("BtnCalculation");
        pages << PageName("Notebook1");
        Type("EdtNozzle", "0.1");
        Type("EdtSonic_A", "5");
        Click("BtnCalculation");
        pages << PageName("Notebook1");
        Type("EdtNozzle", "2");
        Click("BtnCalculation");
        pages << PageName("Notebook1");
    });
    ASSERT_EQ(host->boxes.size(), 2u) << host->lastBox().toStdString();
    EXPECT_EQ(host->boxes[0].text, kNoDistribution);
    EXPECT_EQ(host->boxes[1].text, kNoDistribution);
    EXPECT_EQ(pages, (QStringList{"Input", "Input", "Result"}));
}

}  // namespace
}  // namespace vrx::charact::testing
