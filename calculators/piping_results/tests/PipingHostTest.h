#pragma once
// The shared calculator host as both piping calculators' tests (pipe
// selection and characteristic) work it: what they read alike on the
// result page the two share.
#include "testhost/CalcHostTest.h"

#include <tolvex/upper_pipe.h>

namespace vrx::piping::testing {

class PipingHostTest : public vrx::testing::CalcHostTest {
protected:
    // The P4 row of the result grid: its unit, Min. and Max. as shown, then
    // Min. and Max. with the row switched to MPa.
    struct P4Row {
        QString unit;
        double min = 0, max = 0, minMPa = 0, maxMPa = 0;
    };
    // Inside a run, on the result page.
    P4Row ReadP4ThenInMPa() {
        P4Row p4;
        p4.unit = Cell("StringGridResult", 3, 4);
        p4.min = Number("StringGridResult", 1, 4);
        p4.max = Number("StringGridResult", 2, 4);
        ChooseUnit("StringGridResult", 3, 4, "n_0");
        p4.minMPa = Number("StringGridResult", 1, 4);
        p4.maxMPa = Number("StringGridResult", 2, 4);
        return p4;
    }
    // The row of a case saved with P4 in kPa, reopened in `language`: kPa
    // named in that language, the engine's nozzle pressures `e` in kPa,
    // then the same pressures in MPa.
    static void ExpectP4InKPaThenMPa(const P4Row& p4, const QString& language, const TUpperPipeOutRec& e) {
        EXPECT_EQ(p4.unit, PressureUnitName(language, 1));
        EXPECT_NEAR(p4.min, e.RES_NOZZLE_MIN * 1000, 0.0005);
        EXPECT_NEAR(p4.max, e.RES_NOZZLE_MAX * 1000, 0.0005);
        EXPECT_NEAR(p4.minMPa, e.RES_NOZZLE_MIN, 0.00005);
        EXPECT_NEAR(p4.maxMPa, e.RES_NOZZLE_MAX, 0.00005);
    }
};

}  // namespace vrx::piping::testing
