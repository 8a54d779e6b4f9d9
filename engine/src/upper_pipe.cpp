// Upstream piping of a group of air-blow nozzles: required conductances,
// pipe conductances, and the pressures along a chosen or given circuit.
#include "tolvex/upper_pipe.h"

#include <numbers>
#include <string>

#include "debug_log.h"
#include "fault.h"
#include "flow_characteristic.h"
#include "upper_circuit.h"

namespace tolvex {
namespace {

constexpr double kPi = std::numbers::pi;

// Nozzle pressures are tried in steps of this until the supply is needed.
constexpr double kNozzlePressStep = 0.001;

// C = S / 5 of the nozzles of one end pipe, each of effective area
// 0.9 x pi/4 x d2.
double NozzleGroupC(const TUpperPipeInRec& in) {
  return Fin(Fin(Fin(Fin(in.NozzleDia * in.NozzleDia) * in.NozzlesPerEnd) * 0.9) * kPi) / 20.0;
}

double AllNozzlesC(const TUpperPipeInRec& in) { return Fin(NozzleGroupC(in) * in.EndCount); }

// A circuit feeds at least one end pipe of at least one nozzle: the
// conductance of all nozzles is divided by and the end pipes are walked.
bool FeedsNozzles(const TUpperPipeInRec& in) { return in.EndCount >= 1 && in.NozzlesPerEnd >= 1; }

// The jet spreads once the work is at least 5 nozzle diameters away
// (x = L / d, judged on x to four decimals): the impinging pressure is then
// the nozzle pressure divided by (0.14 x + 0.3)^2.
struct WorkDistance {
  bool far;
  double factor;  // (0.14 x + 0.3)^2 when far
};

WorkDistance JetSpread(const TUpperPipeInRec& in) {
  const double x = Div(in.Distance, in.NozzleDia);
  if (round_i32(Fin(x * 10000.0)) < 50000) return {false, 1.0};
  const double f = Fin(0.14 * x) + 0.3;
  return {true, Fin(f * f)};
}

double WorkPressure(const WorkDistance& d, double P4) { return d.far ? Div(P4, d.factor) : P4; }

// Pipe conductance C0 / sqrt(1000 K1 L' / d^1.31 + 1), C0 = pi/20 d2; a
// header (kinds 2 and 3) is as long as the segments between its branches.
// -2 for an unknown kind, -1 for a header without a branch; raises
// EngineFault on a fault.
double PipeConductance(int32_t kind, double length, double K1, double d, int32_t branches) {
  const bool header = kind == 2 || kind == 3;
  if (kind < 1 || kind > 4) return -2.0;
  if (header && branches < 1) return -1.0;
  const double C0 = Fin(kPi / 20.0 * d * d);
  if (header && branches == 1) return C0;
  double L = length;
  if (header) L = Fin(length * (static_cast<double>(branches) - 1.0));
  if (kind == 3) L = L / 2.0;
  const double term = Div(Fin(Fin(1000.0 * K1) * L), Pow(d, 1.31));
  return Div(C0, Sqrt(Fin(term + 1.0)));
}

// The walk's pressures and total flow into the output record.
void StorePressures(const TUpperPipeWork& w, TUpperPipeOutRec& out) {
  out.RES_MAIN_P = w.PMainOut;
  out.RES_EDA_MIN = w.PBranchMin;
  out.RES_EDA_MAX = w.PBranchMax;
  out.RES_NOZZLE_MIN = w.PNozzleMin;
  out.RES_NOZZLE_MAX = w.PNozzleMax;
}

void LogPressures(const TUpperPipeOutRec& out) {
  WriteDebugLog("減圧弁２次側圧力 or 供給圧力 : ", out.RES_PRESS);
  WriteDebugLog("主配管出口圧力 : ", out.RES_MAIN_P);
  WriteDebugLog("枝配管入口圧力（最小） : ", out.RES_EDA_MIN);
  WriteDebugLog("枝配管入口圧力（最大） : ", out.RES_EDA_MAX);
  WriteDebugLog("ノズル直前圧（最小） : ", out.RES_NOZZLE_MIN);
  WriteDebugLog("ノズル直前圧（最大） : ", out.RES_NOZZLE_MAX);
  WriteDebugLog("ワーク衝突圧（最小） : ", out.RES_WORKP_MIN);
  WriteDebugLog("ワーク衝突圧（最大） : ", out.RES_WORKP_MAX);
}

// Composition with the debug log off, as the nested calls run.
int32_t ComposeQuiet(int32_t mode, const TUpperPipeInRec& in, const TUpperPipeOutRec& out, const TUpperPipeWork& w,
                     double halfMidC, CircuitSolver& s, CondB& result) {
  DebugLogMute mute;
  return ComposeCircuit(mode, in, out, w, halfMidC, s, result);
}

// Hands the number of flow evaluations of a call to whoever asked, on every
// exit (the benchmarks measure the cost per evaluation).
class EvaluationReport {
 public:
  EvaluationReport(const CircuitSolver& s, int64_t* evaluations) : s_(s), evaluations_(evaluations) {}
  ~EvaluationReport() {
    if (evaluations_) *evaluations_ = s_.Evaluations();
  }
  EvaluationReport(const EvaluationReport&) = delete;
  EvaluationReport& operator=(const EvaluationReport&) = delete;

 private:
  const CircuitSolver& s_;
  int64_t* evaluations_;
};

std::string PipeLine(const char* name, double d, double K1, double C, double b) {
  return std::string(name) + " : 内径=" + DebugNum(d) + " 摩擦係数=" + DebugNum(K1) + " C=" + DebugNum(C) +
         " b=" + DebugNum(b);
}

int32_t Sentei1(TUpperPipeInRec& in, TUpperPipeOutRec& out) {
  StartDebugLog("GET_UPPERPIPESENTEI_1");
  if (!FeedsNozzles(in)) return -1;
  WriteDebugLog("dt = ", in.NozzleDia);
  if (in.PressKind == 1) {
    const WorkDistance d = JetSpread(in);
    in.NozzlePress = d.far ? Fin(in.WorkPress * d.factor) : in.WorkPress;
  }
  const double P4 = in.NozzlePress;
  const double P4a = P4 + 0.1;

  // Required ratio of upstream to nozzle conductance.
  double a;
  if (in.RequiredKind == 0)
    a = in.CondRatio;
  else if (Div(0.1, P4a) > Ord(in.NozzleB))
    a = Sqrt(Div(Fin(0.1 * P4), Fin(P4a * in.PressDrop)));
  else
    a = 0.5 * Sqrt(Div(P4a, in.PressDrop));
  WriteDebugLog("BaseConductanceHi = ", a);

  // The ratio the supply can reach.
  const double Pin = Fin(in.UseRegulator == 1 ? Fin(0.9 * in.SupplyPress) - 0.1 : in.SupplyPress);
  const double r1 = Div(P4a, Pin + 0.1);
  const double r2 = Div(0.1, P4a);
  const bool upperChoked = r1 <= Ord(in.UpperB);
  const bool nozzleChoked = r2 <= Ord(in.NozzleB);
  double r;
  if (upperChoked && nozzleChoked)
    r = r1;
  else if (upperChoked)
    r = Div(2.0 * Sqrt(Fin(0.1 * P4)), Pin + 0.1);
  else if (nozzleChoked)
    r = 0.5 * Sqrt(Div(P4a, Pin - P4));
  else
    r = Sqrt(Div(Fin(0.1 * P4), Fin((Pin - P4) * P4a)));
  WriteDebugLog("InConductanceHi = ", r);
  if (Ord(a) <= Ord(r)) return -101;

  const double Cs = Fin(a * AllNozzlesC(in));
  WriteDebugLog("Cs = ", Cs);
  const double Cr = in.EndCount < 2 ? Cs / 0.684 : Cs / 0.609;
  WriteDebugLog("Cr = ", Cr);
  in.RES_VALVE_C = in.ValveOnMain == 1 ? Cr : Div(Cr, in.EndCount);
  in.RES_MAINPIPE_C = Cr;
  in.RES_EDAKANPIPE_C = in.EndCount < 2 ? 0.0 : in.Symmetric != 0 ? Cr / 2.0 : Cr;
  in.RES_EDAPIPE_C = Div(Cr, in.EndCount);
  const double a4 = Fin(Fin(4.0 * a) * a);
  in.RES_VALVE_PRESS = Fin(Div(a4 + 1.0, a4) * P4a);
  in.NozzleC = NozzleGroupC(in);
  out.RES_PRESS = Pin;
  WriteDebugLog("RES_VALVE_C = ", in.RES_VALVE_C);
  WriteDebugLog("RES_MAINPIPE_C = ", in.RES_MAINPIPE_C);
  WriteDebugLog("RES_EDAKANPIPE_C = ", in.RES_EDAKANPIPE_C);
  WriteDebugLog("RES_EDAPIPE_C = ", in.RES_EDAPIPE_C);
  WriteDebugLog("RES_VALVE_PRESS = ", in.RES_VALVE_PRESS);
  WriteDebugLog("RES_PRESS = ", out.RES_PRESS);
  return 0;
}

int32_t Sentei2(TUpperPipeInRec& in, TUpperPipeOutRec& out, int64_t* evaluations, int64_t budget) {
  StartDebugLog("GET_UPPERPIPESENTEI_2");
  if (!FeedsNozzles(in)) return -1;
  if (DebugLogEnabled) WriteDebugLog("電磁弁 : C=" + DebugNum(out.ValveC) + " b=" + DebugNum(out.ValveB));
  TUpperPipeWork w{};
  w.CEnd = PipeConductance(1, in.LengthC, out.EndK1, out.EndDia, 0);
  if (DebugLogEnabled) WriteDebugLog(PipeLine("枝配管", out.EndDia, out.EndK1, w.CEnd, out.EndB));
  w.CMain = PipeConductance(1, in.LengthA, out.MainK1, out.MainDia, 0);
  if (DebugLogEnabled) WriteDebugLog(PipeLine("主配管", out.MainDia, out.MainK1, w.CMain, out.MainB));
  double halfMid = 0.0;
  if (in.EndCount >= 2) {
    w.CMid = PipeConductance(1, in.LengthB, out.MidK1, out.MidDia, 0);
    halfMid = PipeConductance(1, in.LengthB / 2.0, out.MidK1, out.MidDia, 0);
  }
  if (DebugLogEnabled) WriteDebugLog(PipeLine("枝間配管", out.MidDia, out.MidK1, w.CMid, out.MidB));

  CircuitSolver s(in.Temp, budget);
  const EvaluationReport report(s, evaluations);
  CondB upstream;
  if (ComposeQuiet(CIRCUIT_WITH_VALVE, in, out, w, halfMid, s, upstream) != 0) {
    WriteDebugLog("Error 1");
    return -1;
  }
  if (DebugLogEnabled)
    WriteDebugLog("上流合成コンダクタンス : C=" + DebugNum(upstream.C) + " b=" + DebugNum(upstream.b));
  if (PressureWalk(CIRCUIT_WITH_VALVE, in, out, w, halfMid, DebugLogEnabled, s) != 0) {
    WriteDebugLog("Error 2");
    return -1;
  }

  out.RES_PRESS = w.PSupplyCalc;
  out.Consumption = w.FlowTotal;
  out.ConductanceRatio = Div(upstream.C, AllNozzlesC(in));
  StorePressures(w, out);
  // A distance of 0 leaves the nozzle pressures.
  const WorkDistance d = JetSpread(in);
  out.RES_WORKP_MIN = WorkPressure(d, out.RES_NOZZLE_MIN);
  out.RES_WORKP_MAX = WorkPressure(d, out.RES_NOZZLE_MAX);
  WriteDebugLog("消費流量 : ", out.Consumption);
  WriteDebugLog("コンダクタンス比 : ", out.ConductanceRatio);
  LogPressures(out);
  return 0;
}

int32_t SpCalc(TUpperPipeInRec& in, TUpperPipeOutRec& out, int64_t* evaluations, int64_t budget) {
  StartDebugLog("GET_UPPERPIPE_SPCALC");
  if (!FeedsNozzles(in)) return -1;
  TUpperPipeWork w{};
  w.CMain = in.RES_MAINPIPE_C;
  w.CMid = in.RES_EDAKANPIPE_C;
  w.CEnd = in.RES_EDAPIPE_C;
  const double halfMid = in.EndCount >= 2 ? in.RES_EDAKANPIPE_C / 0.8 : 0.0;
  in.NozzleC = NozzleGroupC(in);
  WriteDebugLog("ノズルコンダクタンス : ", in.NozzleC);
  in.Temp = 20.0;

  CircuitSolver s(in.Temp, budget);
  const EvaluationReport report(s, evaluations);
  CondB circuit;
  if (const int32_t rc = ComposeQuiet(CIRCUIT_WITH_NOZZLES, in, out, w, halfMid, s, circuit); rc != 0) {
    WriteDebugLog("Error 1");
    return rc;
  }
  WriteDebugLog("回路合成コンダクタンス : ", circuit.C);

  // Consumption of the whole circuit at the supply pressure, until the
  // walk gives the real one.
  const double Psa = in.SupplyPress + 0.1;
  double Q = Fin(Fin(600.0 * circuit.C) * Psa);
  const double r = Div(0.1, Psa);
  if (r > Ord(in.NozzleB)) {
    const double x = Div(r - in.NozzleB, 1.0 - in.NozzleB);
    Q = Fin(Q * Sqrt(1.0 - Fin(x * x)));
  }
  out.Consumption = Q;
  WriteDebugLog("消費流量(20-28) : ", Q);

  // The nozzle pressure at which the circuit needs the whole supply.
  WriteDebugLog("**圧力分布計算**");
  const double supply = Ord(in.SupplyPress);
  const bool log = DebugLogEnabled;
  in.NozzlePress = 0.0;
  // No walk can need more than the flow solver's searches reach: a higher
  // supply ends in the failure below, without walking to it.
  if (supply > kPressSearchMax) {
    WriteDebugLog("Error -101");
    return -101;
  }
  for (;;) {
    in.NozzlePress += kNozzlePressStep;
    const bool failed = PressureWalk(CIRCUIT_WITH_NOZZLES, in, out, w, halfMid, log, s) != 0;
    if (failed) w.PSupplyCalc = -1.0;
    if (log) {
      WriteDebugLog("NozzlePress : ", in.NozzlePress);
      WriteDebugLog("Pm0 : ", w.PSupplyCalc);
    }
    if (failed || w.PSupplyCalc >= supply || in.NozzlePress > supply) break;
  }
  if (in.NozzlePress > supply || w.PSupplyCalc < 0.0) {
    WriteDebugLog("Error -101");
    return -101;
  }

  out.RES_PRESS = w.PSupplyCalc;
  out.Consumption = w.FlowTotal;
  StorePressures(w, out);
  out.PressLoss = out.RES_PRESS - out.RES_NOZZLE_MIN;
  WriteDebugLog("圧力降下 : ", out.PressLoss);

  CondB upstream;
  if (ComposeQuiet(CIRCUIT_UPSTREAM, in, out, w, halfMid, s, upstream) != 0) {
    WriteDebugLog("Error 102");
    return -102;
  }
  out.ConductanceRatio = Div(upstream.C, AllNozzlesC(in));
  WriteDebugLog("上流合成コンダクタンス : ", upstream.C);
  WriteDebugLog("コンダクタンス比 : ", out.ConductanceRatio);

  if (Ord(in.Distance) > 0.0) {
    const WorkDistance d = JetSpread(in);
    out.RES_WORKP_MIN = WorkPressure(d, out.RES_NOZZLE_MIN);
    out.RES_WORKP_MAX = WorkPressure(d, out.RES_NOZZLE_MAX);
  } else {
    out.RES_WORKP_MIN = out.RES_WORKP_MAX = 0.0;
  }
  LogPressures(out);
  return 0;
}

}  // namespace

int32_t UpperPipeSentei2(TUpperPipeInRec* In, TUpperPipeOutRec* Out, int64_t* evaluations,
                         int64_t budget) noexcept {
  return guarded(-1, [&]() -> int32_t { return In && Out ? Sentei2(*In, *Out, evaluations, budget) : -1; });
}

int32_t UpperPipeSpCalc(TUpperPipeInRec* In, TUpperPipeOutRec* Out, int64_t* evaluations, int64_t budget) noexcept {
  return guarded(-1, [&]() -> int32_t { return In && Out ? SpCalc(*In, *Out, evaluations, budget) : -1; });
}

}  // namespace tolvex

TOLVEX_API int32_t GET_UPPERPIPESENTEI_1(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept {
  return tolvex::guarded(-1, [&]() -> int32_t { return In && Out ? tolvex::Sentei1(*In, *Out) : -1; });
}

// Any fault inside gives -1, like a failed composition or walk.
TOLVEX_API int32_t GET_UPPERPIPESENTEI_2(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept {
  return tolvex::UpperPipeSentei2(In, Out, nullptr);
}

TOLVEX_API int32_t GET_UPPERPIPESENTEI_3(void* /*Unused*/, TUpperPipeOutRec* Out) noexcept {
  return tolvex::guarded(-1, [&]() -> int32_t {
    if (!Out) return -1;
    // A loss that is not finite is no result.
    Out->PressLoss = tolvex::Fin(Out->RES_PRESS - Out->RES_NOZZLE_MIN);
    tolvex::WriteDebugLog("圧力降下 : ", Out->PressLoss);
    return 0;
  });
}

TOLVEX_API double GET_UPPERPIPE_COND(int32_t Kind, double Length, double K1, double InnerDia,
                                     int32_t Branches) noexcept {
  try {
    return tolvex::PipeConductance(Kind, Length, K1, InnerDia, Branches);
  } catch (...) {
    return -1.0;
  }
}

TOLVEX_API int32_t GET_UPPERPIPE_SPCALC(TUpperPipeInRec* In, TUpperPipeOutRec* Out) noexcept {
  return tolvex::UpperPipeSpCalc(In, Out, nullptr);
}
