// The debug lines of the aftercooler, dryer and pipe network calculations
// with the log switched on (white-box: the engine copy linked into the test
// program, run in an empty folder).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "debug_log.h"
#include "temp_dir.h"
#include "tolvex/TolvexHeader.h"

namespace fs = std::filesystem;

namespace {

using LogOn = tolvex_test::DebugLogOn;

// Fills only column A: IN_TEMP 60 and TEMP 30 each sit at the second table entry (logged as #2),
// where T0 is 40 and K is 1.0.
TAftercoolerRec OneColumn() {
  TAftercoolerRec r{};
  r.AIR_Q = r.AQ = 1000, r.BQ = 2000, r.CQ = 3000;
  r.IN_TEMP = 60, r.TEMP = 30, r.MaxOutTemp = 45;
  const double inTemp[4] = {40, 60, 80, 100}, t0[4] = {30, 40, 50, 60};
  const double temp[5] = {20, 30, 35, 40, 45}, k[5] = {1.2, 1.0, 0.9, 0.8, 0.7};
  for (int i = 0; i < 4; ++i) r.ColA.InTemp[i] = inTemp[i], r.ColA.T0[i] = t0[i];
  for (int i = 0; i < 5; ++i) r.ColA.Temp[i] = temp[i], r.ColA.K[i] = k[i];
  return r;
}

TEST_F(LogOn, AftercoolerWritesAFreshLogOfItsSteps) {
  TAftercoolerRec r = OneColumn();
  ASSERT_EQ(GET_AFTERCOOLER_SENTEI(&r), 0);
  ASSERT_EQ(GET_AFTERCOOLER_SENTEI(&r), 0);  // the second call starts anew
  // The list holds a single header and a single run, so the second call must have rewritten the
  // file rather than appended to it.
  const std::vector<std::string> expected = {
      "** Tolvex engine DLL Debug Log File.",
      "GET_AFTERCOOLER_SENTEI",
      "AIR_Q = 1000 dm3/min(ANR)",
      "AQ = 1000 dm3/min(ANR)",
      "BQ = 2000 dm3/min(ANR)",
      "CQ = 3000 dm3/min(ANR)",
      "Qin=AQ",
      "IN_TEMP=#2",
      "TEMP=#2",
      "T0 = 40",
      "K  = 1",
      "Tro  = 40",
      "SELECT OK",
      "ERROR CODE=0",
  };
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(LogOn, AftercoolerLogsItsFailureCode) {
  TAftercoolerRec r = OneColumn();
  // TEMP 50 lies above the column's Temp span of 20 to 45, so the selection fails with -5 after
  // logging that span.
  r.TEMP = 50;
  ASSERT_EQ(GET_AFTERCOOLER_SENTEI(&r), -5);
  const auto lines = LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Bat K_RANGE TEMP=50 RANGE=20 To 45");
  EXPECT_EQ(lines.back(), "ERROR CODE=-5");
}

TEST_F(LogOn, ALogThatCannotBeWrittenFailsTheSelection) {
  // A directory at the log file's path keeps the log from opening, and both the aftercooler and
  // pipe network calls below must then return -1.
  fs::create_directory(tolvex::kDebugLogFile);
  TAftercoolerRec r = OneColumn();
  // Setting Verdict to 1 first shows that the failed call resets it to 0.
  r.Verdict = 1;
  EXPECT_EQ(GET_AFTERCOOLER_SENTEI(&r), -1);
  EXPECT_EQ(r.Verdict, 0);
  tolvex::TDynArrayF64 db(1), lb(1), rm(1), q(2), p(2);
  tolvex::TDynArrayI32 ea(1), eb(1);
  db[0] = 0.025, lb[0] = 100, rm[0] = 0.02, ea[0] = 1, eb[0] = 2;
  TKanroRec k{0, 0, db.data(), lb.data(), rm.data(), q.data(), p.data(), ea.data(), eb.data(), nullptr, nullptr, nullptr};
  EXPECT_EQ(GET_KANROCALC(&k), -1);
}

TEST_F(LogOn, DryerAppendsToTheLog) {
  TAirdryerRec r{};
  r.DryerType = 4;
  ASSERT_EQ(GET_AIRDRYER_CHECK(&r), -1);
  // No file header is expected: the dryer writes its lines onto whatever log exists instead of
  // starting a fresh one.
  const std::vector<std::string> expected = {"##### AIRDRYER CALC #####", "Err=-1"};
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(LogOn, PipeNetworkLogsItsInputsStepsAndResults) {
  tolvex::TDynArrayF64 db(1), lb(1), rm(1), q(2), p(2);
  tolvex::TDynArrayI32 ea(1), eb(1);
  // These values trace to the init lines: -600 dm3/min becomes -10 dm3/s, node 2 takes the
  // balancing +10, and 0 and 0.6 MPa become 100000 and 700000 Pa absolute.
  db[0] = 0.025, lb[0] = 100, rm[0] = 0.02, q[0] = -600, p[1] = 0.6, ea[0] = 1, eb[0] = 2;
  TKanroRec k{0, 0, db.data(), lb.data(), rm.data(), q.data(), p.data(), ea.data(), eb.data(), nullptr, nullptr, nullptr};
  ASSERT_EQ(GET_KANROCALC(&k), 0);
  const auto lines = LogLines();
  const std::vector<std::string> head = {
      "** Tolvex engine DLL Debug Log File.",
      "GET_KANROCALC TYPEID=0",
      "****In Values****",
      "Q01:-600",
      "Q02:0",
      "P01:0",
      "P02:0.6",
      "Db01:0.025",
      "Lb01:100",
      "Ea01:1",
      "Eb01:2",
      "****After Init Values****",
      "Q01:-10",
      "Q02:10",
      "P01:100000",
      "P02:700000",
      "No.1",
      "2-1 Start",
  };
  ASSERT_GT(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_EQ(lines[head.size()].rfind("YA01:", 0), 0u);
  // Ten steps, then the results.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "No.10"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "No.11"), 0);
  auto result = std::find(lines.begin(), lines.end(), "set Result");
  ASSERT_NE(result, lines.end());
  ASSERT_EQ(lines.end() - result, 7);
  EXPECT_EQ(result[1], "Q01:-600");
  EXPECT_EQ(result[2], "Q02:600");
  EXPECT_EQ(result[5].rfind("PAV01:", 0), 0u);
  // The settled estimate is -10 + 0.2^9 x 11 dm3/s, about -9.9999944, which is -599.99966 dm3/min.
  EXPECT_EQ(result[6].rfind("QR01:-599.99", 0), 0u) << result[6];
}

}  // namespace
