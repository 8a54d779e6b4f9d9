// What every export shares: the fault helpers, the debug log and window,
// arrays with a stored length, and no files written while the log is off.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "debug_log.h"
#include "engine_library.h"
#include "fault.h"
#include "simple_calc.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using tolvex_test::InTempDir;

// Each helper throws EngineFault where plain double arithmetic would give an infinity or a NaN:
// Div of 1e308 by 1e-308 overflows, and Sqrt of even a tiny negative number throws. Sqrt(0) is not
// a fault, and an ordinary quotient passes through unchanged.
TEST(FaultHelpers, RaiseWhereTheFloatingPointUnitWouldTrap) {
  using namespace tolvex;
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  EXPECT_THROW(Div(1, 0), EngineFault);
  EXPECT_THROW(Div(0, 0), EngineFault);
  EXPECT_THROW(Div(1e308, 1e-308), EngineFault);  // overflow
  EXPECT_THROW(Sqrt(-1e-300), EngineFault);
  EXPECT_THROW(Ln(0), EngineFault);
  EXPECT_THROW(Ln(-1), EngineFault);
  EXPECT_THROW(Exp(1000), EngineFault);
  // Fin throws on an infinity and on a NaN; Ord is checked here only on NaN.
  EXPECT_THROW(Fin(inf), EngineFault);
  EXPECT_THROW(Fin(nan), EngineFault);
  EXPECT_THROW(Ord(nan), EngineFault);
  EXPECT_EQ(Sqrt(0.0), 0.0);
  EXPECT_DOUBLE_EQ(Div(1, 4), 0.25);
}

// Pow(0, 0) and a negative base raised to 0 give 1, and a negative base with an integral exponent
// gives the integer power. A non-integral exponent on a negative base throws, as do 0 to a
// negative power (a 1/0) and a result beyond the largest double.
TEST(FaultHelpers, PowerFollowsTheHostRuntime) {
  using namespace tolvex;
  EXPECT_EQ(Pow(0.0, 0.0), 1.0);
  EXPECT_EQ(Pow(-2.0, 0.0), 1.0);
  EXPECT_EQ(Pow(-2.0, 3.0), -8.0);        // integral exponent: integer power
  EXPECT_EQ(Pow(0.0, 1.5), 0.0);
  EXPECT_DOUBLE_EQ(Pow(4.0, 0.5), 2.0);
  EXPECT_THROW(Pow(-2.0, 0.5), EngineFault);  // via ln of a negative number
  EXPECT_THROW(Pow(0.0, -1.0), EngineFault);  // 1/0
  EXPECT_THROW(Pow(10.0, 400.0), EngineFault);
}

// round_i32 rounds exact ties to the even neighbour (0.5 to 0, 1.5 to 2, 2.5 to 2, -2.5 to -2),
// and anything just past a tie rounds away from it. trunc_i32 cuts toward zero, clamps to the
// int32 range and maps NaN to 0.
TEST(FaultHelpers, RoundingIsHalfToEvenAndTruncationIsClamped) {
  using namespace tolvex;
  EXPECT_EQ(round_i32(0.5), 0);
  EXPECT_EQ(round_i32(1.5), 2);
  EXPECT_EQ(round_i32(2.5), 2);
  EXPECT_EQ(round_i32(-2.5), -2);
  EXPECT_EQ(round_i32(2.5000001), 3);
  EXPECT_EQ(trunc_i32(-1.9), -1);
  EXPECT_EQ(trunc_i32(1e20), 2147483647);
  EXPECT_EQ(trunc_i32(-1e20), -2147483647 - 1);
  EXPECT_EQ(trunc_i32(std::nan("")), 0);
}

// guarded returns the lambda's value, or the given code when any exception escapes it, whether an
// EngineFault or std::bad_alloc. The first lambda never returns because Div(1, 0) throws.
// or_fallback gives the same protection to a double result.
TEST(FaultHelpers, GuardTurnsAnyExceptionIntoTheCode) {
  EXPECT_EQ(tolvex::guarded(-7, []() -> int32_t { return tolvex::Div(1, 0) > 0; }), -7);
  EXPECT_EQ(tolvex::guarded(-7, []() -> int32_t { throw std::bad_alloc(); }), -7);
  EXPECT_EQ(tolvex::guarded(-7, []() -> int32_t { return 3; }), 3);
  EXPECT_EQ(tolvex::or_fallback(0.5, [] { return tolvex::Sqrt(-1); }), 0.5);
}

// TempFactor(t) is sqrt(293 / (t + 273)), so 20 degrees gives 1 and an absolute temperature of
// 73.25 gives sqrt(4) = 2.
TEST(TempFactor, IsTheRootOfTheAbsoluteTemperatureRatio) {
  EXPECT_DOUBLE_EQ(tolvex::TempFactor(20), 1.0);
  EXPECT_DOUBLE_EQ(tolvex::TempFactor(-273 + 293.0 / 4), 2.0);  // sqrt(293 / 73.25)
  // Absolute zero, temperatures below it and NaN all give 0 rather than a fault.
  EXPECT_EQ(tolvex::TempFactor(-273), 0.0);
  EXPECT_EQ(tolvex::TempFactor(-400), 0.0);
  EXPECT_EQ(tolvex::TempFactor(std::nan("")), 0.0);
  EXPECT_EQ(tolvex::TempFactor(-273 + 1e-310), 0.0);  // 293 / tiny overflows: a fault gives 0
}

// data() points at element zero, which is aligned for double, and the length is stored just in
// front of it, where DynArrayLength reads it. New elements start at 0. SetLength(0) releases the
// buffer and leaves a null pointer, whose length reads as 0.
TEST(DynArray, CarriesItsLengthInFrontOfElementZero) {
  tolvex::TDynArrayF64 a(5);
  EXPECT_EQ(tolvex::DynArrayLength(a.data()), 5);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a.data()) % alignof(double), 0u);
  EXPECT_EQ(a[4], 0.0);
  a.SetLength(0);
  EXPECT_EQ(a.data(), nullptr);
  EXPECT_EQ(tolvex::DynArrayLength(nullptr), 0);
}

// Numbers print with at most 15 significant digits, so 1/3 gives fifteen threes. Very small and
// very large values use a capital E, with no plus sign and no leading zeros in the exponent.
TEST(DebugNum, PrintsLikeTheHostsFloatToStr) {
  using tolvex::DebugNum;
  EXPECT_EQ(DebugNum(0), "0");
  EXPECT_EQ(DebugNum(1.5), "1.5");
  EXPECT_EQ(DebugNum(-0.25), "-0.25");
  EXPECT_EQ(DebugNum(0.1), "0.1");
  EXPECT_EQ(DebugNum(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(DebugNum(123456789012345.0), "123456789012345");
  EXPECT_EQ(DebugNum(1.5e-6), "1.5E-6");
  EXPECT_EQ(DebugNum(2e20), "2E20");
}

TEST(DebugWindow, KeepsABoundedMemoClearedOnlyByClosing) {
  tolvex::DebugWindow w;
  // Writing kMaxLines + 5 lines keeps only the newest kMaxLines, so the five oldest are dropped
  // and "5" comes first.
  for (std::size_t i = 0; i < tolvex::DebugWindow::kMaxLines + 5; ++i) w.Add(std::to_string(i));
  ASSERT_EQ(w.Lines().size(), tolvex::DebugWindow::kMaxLines);
  EXPECT_EQ(w.Lines().front(), "5");
  // A label and a number are joined with the number formatted as DebugNum formats it.
  w.Add("Q = ", 2.5);
  EXPECT_EQ(w.Lines().back(), "Q = 2.5");
  w.FormClose();
  EXPECT_TRUE(w.Lines().empty());
  // Form2 hands back the same window on every call, and Form2Exists reports it once it has been
  // created.
  EXPECT_EQ(&tolvex::Form2(), &tolvex::Form2());  // created once, kept
  EXPECT_TRUE(tolvex::Form2Exists());
}

using DebugLog = InTempDir;

// StartDebugLog truncates the file, writes the header line and then its own text, so "old run"
// does not survive. Each WriteDebugLog call appends one line.
TEST_F(DebugLog, StartsAFreshFileWithItsHeaderAndAppends) {
  tolvex::DebugLogEnabled = true;
  tolvex::StartDebugLog("old run");
  tolvex::StartDebugLog("first");
  tolvex::WriteDebugLog("second");
  tolvex::WriteDebugLog("P1 = ", 0.5);
  EXPECT_EQ(Slurp("tolvex_debug.txt"), "** Tolvex engine DLL Debug Log File.\nfirst\nsecond\nP1 = 0.5\n");
}

// Writing without a prior StartDebugLog creates the file with no header.
TEST_F(DebugLog, AppendingCreatesAMissingFile) {
  tolvex::DebugLogEnabled = true;
  tolvex::WriteDebugLog("alone");
  EXPECT_EQ(Slurp("tolvex_debug.txt"), "alone\n");
}

TEST_F(DebugLog, AFileErrorIsAFaultOfTheCaller) {
  tolvex::DebugLogEnabled = true;
  // A directory under the log file's name makes every open fail. Both calls turn that failure into
  // an EngineFault instead of ignoring it.
  fs::create_directory("tolvex_debug.txt");  // cannot be opened as a file
  EXPECT_THROW(tolvex::StartDebugLog("x"), tolvex::EngineFault);
  EXPECT_THROW(tolvex::WriteDebugLog("x"), tolvex::EngineFault);
}

TEST_F(DebugLog, MuteSavesClearsAndRestoresTheSwitch) {
  tolvex::DebugLogEnabled = true;
  {
    // The guard saves the switch and clears it on construction, then restores it on destruction.
    // The write inside its scope therefore leaves no file behind.
    tolvex::DebugLogMute mute;
    EXPECT_FALSE(tolvex::DebugLogEnabled);
    tolvex::WriteDebugLog("nested");
  }
  EXPECT_TRUE(tolvex::DebugLogEnabled);
  EXPECT_FALSE(fs::exists("tolvex_debug.txt"));
}

using LogOff = InTempDir;

// With the log off no export leaves a file behind in the current folder.
TEST_F(LogOff, ExportsWriteNoFile) {
  // DebugLogEnabled is left off for all of these calls, both those expected to succeed and those
  // expected to fail with a known code, so that the emptiness check at the end covers every
  // export.
  TKuukiSyouhiInRec k{};
  k.Kind = 3;
  k.NozzleDia = 1;
  k.NozzlePress = 0.5;
  k.BlowTime = 1;
  k.NozzleCount = k.SystemCount = k.ActuatingCycle = 1;
  double r = 0;
  EXPECT_EQ(TOLVEX_EXPORT(GET_KUUKISYOUHI)(&k, &r), 0);

  TUnitConvertRec src{0, 20, 1, 0, 0}, dst{0, 0, 3, 0, 0};
  EXPECT_EQ(TOLVEX_EXPORT(GET_UNITCONVERT)(&src, &dst, 2), 0);
  EXPECT_TRUE(TOLVEX_EXPORT(CHECK_CONVERTRANGE)(&src, 2));

  EXPECT_NE(TOLVEX_EXPORT(GET_DENRYOKUHI)(1, 2, 3), 0.0);
  EXPECT_NE(TOLVEX_EXPORT(GET_PRESSAIR)(1, 2), 0.0);
  const TAirPressCostInRec cost{1, 1, 1, 1, 10, 1};
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRPRESSCOST)(&cost, &r), 0);
  TPipeCRec pipe{10, 1, 1, 0};
  EXPECT_EQ(TOLVEX_EXPORT(GET_PIPE_C)(&pipe), 0);
  const TMainPipeDropRec drop{100, 50, 0.7, 3000, 0.02};
  EXPECT_EQ(TOLVEX_EXPORT(GET_MEINPIPE_AK)(&drop, &r), 0);
  const TMainPipeFlowRec flow{25, 0.6};
  EXPECT_EQ(TOLVEX_EXPORT(GET_MEINPIPE_SR)(&flow, &r), 0);
  const TEnergyConvertInRec energyIn{0, 120, 0, 30, 1, 1, 1};
  TEnergyConvertOutRec energyOut{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_ENERGYCONVERT)(&energyIn, &energyOut), 0);
  const TPressEnergyInRec pressIn{1, 1.4, 0.7, 0, 10, 0.8};
  TPressEnergyOutRec pressOut{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_PRESS_ENERGY)(&pressIn, &pressOut), 0);
  TAirLostCostInRec lostIn{0, 1, 0, 0, 0, 0.5, 1, 1, 1, 20, 1, 0};
  TAirLostCostOutRec lostOut{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRLOSTCOST)(&lostIn, &lostOut), 0);

  const THumidityInRec humIn{1, 0, 50, 0, 0, 0.5, 20};
  THumidityOutRec humOut{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_HUMIDITYCONVERT)(&humIn, &humOut), 0);

  // Ten entries per curve match StepCount. The TDynArrayF64 objects own the buffers, and the
  // record holds only raw pointers into them, so the arrays must outlive the call.
  tolvex::TDynArrayF64 curves[5] = {tolvex::TDynArrayF64(10), tolvex::TDynArrayF64(10), tolvex::TDynArrayF64(10),
                                    tolvex::TDynArrayF64(10), tolvex::TDynArrayF64(10)};
  TTankInOutInRec tank{};
  tank.TYPEID = 2;
  tank.StepCount = 10;
  tank.P0 = 0.5;
  tank.P0B = 0.1;
  tank.V = tank.VB = 10;
  tank.T = 20;
  tank.C = 1;
  tank.b = 0.3;
  // Pointers to the record's pointer fields let one loop attach each buffer to its slot.
  double** slots[5] = {&tank.CurveTime, &tank.CurveIso, &tank.CurveAdia, &tank.CurveIsoB, &tank.CurveAdiaB};
  for (int i = 0; i < 5; ++i) *slots[i] = curves[i].data();
  EXPECT_EQ(TOLVEX_EXPORT(GET_TANKINOUT)(&tank), 0);

  TAirtankRec at{};
  at.ConsumptionGiven = 1;
  at.PressHigh = 0.7;
  at.PressLow = 0.5;
  at.Supply = 100;
  at.Consumption = 200;
  at.Time = at.SupplyTime = 60;
  at.TankVolume = 50;
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRTANK_VOLRANGE)(&at), 0);
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRTANK_RESULT)(&at), 0);

  TAirblowSenteiInRec jet{};
  jet.SolveFor = 2;
  jet.InletPress = 0.5;
  jet.Diameter = 2;
  jet.PipeLength = 100;
  jet.TargetPress = 0.02;
  jet.Distance = 8;
  jet.AirTemp = 20;
  jet.CriticalRatio = 0.5;
  // The profile length for this diameter and distance comes from the library itself, and the
  // profile arrays below are sized to it.
  const int32_t n = TOLVEX_EXPORT(GET_AIRBLOW_USECOUNT)(jet.Diameter, jet.Distance);
  EXPECT_EQ(n, 153);
  tolvex::TDynArrayF64 a[10];
  // The first four arrays are the pressure and velocity curves, each holding CurvePoints = 2. The
  // other six are profiles holding n values.
  for (int i = 0; i < 10; ++i) a[i].SetLength(i < 4 ? 2 : n);
  TAirblowSenteiOutRec out{};
  out.CurvePoints = out.VelCurvePoints = 2;
  out.ProfilePoints = out.ProfileCapacity = n;
  double** arrays[10] = {&out.PressCurveX, &out.PressCurveY, &out.VelCurveX, &out.VelCurveY, &out.PressProfile,
                         &out.PressProfileY, &out.PressProfileSection, &out.VelProfile, &out.VelProfileY,
                         &out.VelProfileSection};
  for (int i = 0; i < 10; ++i) *arrays[i] = a[i].data();
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRBLOW_CALC)(&jet, &out), 0);
  // Running the calculation again with NozzleType 1 exercises a second nozzle branch on the same
  // buffers.
  jet.NozzleType = 1;
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRBLOW_CALC)(&jet, &out), 0);
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRBLOW_SENTEI)(&jet, &out), 0);
  tolvex::TDynArrayF64 curveQ(4), curveP(4);
  TRyuryoCondInRec f{};
  f.Fluid = 2;  // steam through a P2 search: the longest path of the export
  f.Kind = 1;
  f.Target = 4;
  f.Av = 1e-6;
  f.P1 = 0.5;
  f.Q = 2;
  f.Points = 4;
  f.CurveQ = curveQ.data();
  f.CurveP = curveP.data();
  EXPECT_EQ(TOLVEX_EXPORT(GET_RYURYOCOND)(&f, &r), 0);

  TCondMixInRec m{};
  // In Mode 1 C is taken as S / 5 and b becomes 0.5 when it is not above 0, so setting S alone is
  // enough to give two valid elements.
  m.Mode = 1;
  m.Count = 2;
  m.Elements[0].S = m.Elements[1].S = 10;
  TCondMixOutRec mo{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_CONDMIX)(&m, &mo), 0);
  // Calls that reach the exports' debug lines, failures included.
  TAftercoolerRec ac{};
  // The comma expressions assign several fields in a single statement.
  ac.AIR_Q = ac.AQ = 1000, ac.BQ = 2000, ac.CQ = 3000, ac.IN_TEMP = 5;
  EXPECT_EQ(TOLVEX_EXPORT(GET_AFTERCOOLER_SENTEI)(&ac), -3);
  TAirdryerRec dr{};
  dr.DryerType = 2;
  dr.Band[0].P = 0.3, dr.Band[1].P = 0.5, dr.Band[2].P = 0.7;
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRDRYER_CHECK)(&dr), -301);
  TZouatubenRec zb{};
  zb.FIRST_PRESS = 0.5, zb.Press = 0.9, zb.MAX_DAISU = 1, zb.CheckMode = 1;
  EXPECT_EQ(TOLVEX_EXPORT(GET_ZOUATUBEN_CYLQ)(&zb, &r), 0);
  EXPECT_EQ(TOLVEX_EXPORT(GET_ZOUATUBEN_CHECK)(&zb), 0);
  // Each TDynArray stores its length ahead of its data, so the lengths travel with the raw
  // pointers placed in the record.
  tolvex::TDynArrayF64 db(1), lb(1), rm(1), q(2), p(2);
  tolvex::TDynArrayI32 ea(1), eb(1);
  db[0] = 0.025, lb[0] = 100, rm[0] = 0.02, q[0] = -600, p[1] = 0.6, ea[0] = 1, eb[0] = 2;
  TKanroRec kr{0, 0, db.data(), lb.data(), rm.data(), q.data(), p.data(), ea.data(), eb.data(), nullptr, nullptr, nullptr};
  EXPECT_EQ(TOLVEX_EXPORT(GET_KANROCALC)(&kr), 0);
  TDrainInRec dn{};
  double two[2];
  EXPECT_EQ(TOLVEX_EXPORT(GET_DORENCONVERT)(&dn, two), 0);
  TStateChangeInRec sc{};
  TStateChangeOutRec so{};
  // Process 0 with Sought 0 is not an allowed combination, so the zero record returns -1.
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRSTATECHANGE)(&sc, &so), -1);
  TFilterCheckRec fc{};
  // PointCount 0 leaves no curve to look up, which gives -3.
  EXPECT_EQ(TOLVEX_EXPORT(GET_AIRFILTER_CHECK)(&fc), -3);

  TGenatubenCheckRec reg{};
  reg.InPress = 0.6;
  reg.SetPress = 0.35;
  reg.FlowQ = 500;
  reg.MAX_PRESS = reg.MAX_SET_PRESS = 1;
  reg.DATA_IN_PRESS1 = reg.DATA_IN_PRESS2 = reg.DATA_IN_PRESS3 = 0.7;
  reg.DATA_SET_PRESS1 = reg.DATA_SET_PRESS2 = reg.DATA_SET_PRESS3 = 0.4;
  reg.DATA_SET_PRESS4 = reg.DATA_SET_PRESS5 = reg.DATA_SET_PRESS6 = 0.3;
  reg.SELECT_MIN = 0.5;
  reg.SELECT_MAX = 1.2;
  reg.P_IN[0] = 0.7;
  reg.P_SET[0] = 0.3;
  reg.MAX_Q[0] = 1000;
  EXPECT_EQ(TOLVEX_EXPORT(GET_GENATUBEN_CHECK)(&reg), 0);

  // Selection steps 1 to 3 of a single end pipe, then its distribution at a
  // small supply pressure.
  TUpperPipeInRec up{};
  up.NozzleDia = 1;
  up.NozzlesPerEnd = 2;
  up.EndCount = 1;
  up.NozzlePress = 0.05;
  up.CondRatio = 3;
  up.NozzleB = up.UpperB = 0.5;
  up.Temp = 20;
  up.SupplyPress = 0.5;
  up.ValveOnMain = 1;
  up.LengthA = 3;
  up.LengthC = 1;
  TUpperPipeOutRec upOut{};
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_1)(&up, &upOut), 0);
  EXPECT_GT(TOLVEX_EXPORT(GET_UPPERPIPE_COND)(1, 3, 0.02, 4, 0), 0.0);
  // The output record is given valve, pipe and coefficient values by hand before step 2 runs on
  // it.
  upOut.ValveC = 0.8;
  upOut.ValveB = 0.4;
  upOut.MainDia = 4;
  upOut.EndDia = 3;
  upOut.MainK1 = upOut.EndK1 = 0.02;
  upOut.MainB = upOut.MidB = upOut.EndB = 0.5;
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_2)(&up, &upOut), 0);
  // Step 3 is called with no input record and works from upOut alone.
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPESENTEI_3)(nullptr, &upOut), 0);
  up.SupplyPress = 0.02;
  EXPECT_EQ(TOLVEX_EXPORT(GET_UPPERPIPE_SPCALC)(&up, &upOut), 0);
  // Nothing run above, whether it succeeded or failed, may have left a file, the debug log
  // included, in the temporary folder.
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

}  // namespace
