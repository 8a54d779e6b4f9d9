// What the flow window says when the engine finds no pressure for a flow
// that the items' limits and the window's checks let through: the
// engine's code, and what it refused in the user's words; the results
// stay as they were, and the next case the engine can solve is shown.
#include "FormHost.h"

namespace vrx::flow::testing {
namespace {

const QString kNoUpstreamPressure = QStringLiteral(
    "ErrorCode=-1\nNo upstream pressure P1 up to 100 MPa passes this flow, or the downstream pressure P2 is a full "
    "vacuum (-0.1 MPa), from which P1 cannot be searched. Lower the flow Q, raise the sonic conductance, or raise "
    "P2 above -0.1 MPa.");
const QString kNoDownstreamPressure = QStringLiteral(
    "ErrorCode=-1\nNo downstream pressure P2 above a full vacuum (-0.1 MPa) gives this flow: it is the largest flow "
    "the element can pass at P1, which with a critical pressure ratio b of 0 it reaches only at a full vacuum. "
    "Lower the flow Q a little, or raise P1 or b.");

class FlowEngineFailure : public FlowHost {};

// P1 sought: the search starts at P2 and steps up to 100 MPa. From a full
// vacuum (P2 at its lower bound, -0.1) it cannot start; with C at its
// lower bound 0.0001 the choked flow at 100 MPa is 600 x 0.0001 x 100.1 =
// 6.006 dm3/min, below a flow of 10.
TEST_F(FlowEngineFailure, NoUpstreamPressureForTheFlowIsToldInWords) {
    QStringList results;
    Run([&] {
        Click("RbP1");
        Type("EdtQ", "100");
        Type("EdtP2", "-0.1");
        Calculate();
        results << Text("EdtRes_P1");
        Type("EdtP2", "0.3");
        Calculate();
        results << Text("EdtRes_P1");
        Type("EdtC", "0.0001");
        Type("EdtQ", "10");
        Calculate();
        results << Text("EdtRes_P1");
    });
    ASSERT_EQ(host->boxes.size(), 2u) << host->lastBox().toStdString();
    EXPECT_EQ(host->boxes[0].text, kNoUpstreamPressure);
    EXPECT_EQ(host->boxes[1].text, kNoUpstreamPressure);
    EXPECT_EQ(host->boxes[0].title, "Message");
    // Refused: the fields still read 0; solved in between: 100 dm3/min
    // from 0.3 MPa needs P1 above P2.
    EXPECT_EQ(results[0], "0");
    EXPECT_GT(results[1].toDouble(), 0.3);
    EXPECT_EQ(results[2], "0");
}

// P2 sought with b = 0: the flow through C and b is 600 C P1a sqrt(1 - r^2)
// (r = P2a / P1a), below the choked flow 600 C P1a at every P2 above a full
// vacuum. The window lets the choked flow itself through (C 1, P1 0.5,
// 20 degC: 360); a flow just below it has its P2.
TEST_F(FlowEngineFailure, NoDownstreamPressureAboveAVacuumIsToldInWords) {
    QStringList results;
    Run([&] {
        Click("RbP2");
        Type("EdtB", "0");
        Type("EdtQ", "360");
        Calculate();
        results << Text("EdtRes_P2");
        Type("EdtQ", "359");
        Calculate();
        results << Text("EdtRes_P2");
    });
    ASSERT_EQ(host->boxes.size(), 1u) << host->lastBox().toStdString();
    EXPECT_EQ(host->boxes[0].text, kNoDownstreamPressure);
    EXPECT_EQ(results[0], "0");
    // 359 = 360 sqrt(1 - r^2): r = 0.0745, P2 = 0.6 r - 0.1 = -0.0553.
    EXPECT_NEAR(results[1].toDouble(), 0.6 * std::sqrt(1 - std::pow(359.0 / 360.0, 2)) - 0.1, 0.0005);
}

}  // namespace
}  // namespace vrx::flow::testing
