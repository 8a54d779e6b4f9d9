// Pressure of an air tank over time: charging, discharging, tank to tank and
// a supply/consumption cycle, each isothermal and adiabatic, stepped in time
// with a mass balance (and an energy balance for the adiabatic tank).
#include "tolvex/tank_charge.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "debug_fixed.h"
#include "debug_log.h"
#include "fault.h"
#include "simple_calc.h"

namespace tolvex {
namespace {

constexpr double kR = 288.0;   // gas constant of air, J/(kg K)
constexpr double kCv = 720.0;  // specific heat at constant volume, J/(kg K)

// Mass flow (kg/s) through an element of conductance C and critical ratio b
// at upstream temperature theta, from Pup to Pdown (gauge). Subsonic above
// b; where the subsonic root cannot be taken (Pdown above Pup, b = 1) no
// air flows: the flow never reverses.
double MassFlow(double theta, double C, double b, double Pup, double Pdown) {
  const double M0 = Fin(TempFactor(theta) * C * 0.01 * 1.185 * (Pup + 0.1));
  Ord(b);
  return or_fallback(0.0, [&] {
    const double r = Div(Pdown + 0.1, Pup + 0.1);
    if (r > b) {
      const double x = Div(r - b, 1.0 - b);
      return Fin(M0 * Sqrt(1.0 - x * x));
    }
    return M0;
  });
}

// A flow in dm3/min (ANR) as kg/s.
double MassFlowOf(double Q) { return Fin(Q * 1.185) / 60000.0; }

// Mass factor of the tank: (theta + 273) R / (p V), p in Pa, V in m3.
double MassFactor(double theta, double P, double V) {
  return Div((theta + 273.0) * kR, Fin(1e6 * (P + 0.1) * V) / 1000.0);
}

// Tank temperature after dt with inflow M at thetaIn.
double ChargeTemp(double theta, double thetaIn, double M, double P, double V, double dt) {
  const double K = MassFactor(theta, P, V);
  return Fin(theta + dt * K * ((thetaIn - theta) * M + (thetaIn + 273.0) * kR * M / kCv));
}

// Tank temperature after dt with outflow M.
double DischargeTemp(double theta, double M, double P, double V, double dt) {
  const double K = MassFactor(theta, P, V);
  return Fin(theta + dt * K * (-(theta + 273.0) * kR * M / kCv));
}

// Tank temperature after dt with inflow Mi at thetaIn and outflow Mo.
double InOutTemp(double theta, double thetaIn, double Mi, double Mo, double P, double V, double dt) {
  const double K = MassFactor(theta, P, V);
  return Fin(theta + dt * K * ((thetaIn - theta) * Mi + 0.4 * (Mi * (thetaIn + 273.0) - (theta + 273.0) * Mo)));
}

// Tank pressure after dt with net inflow Mnet, the temperature going from
// theta to theta1.
double NewPressure(double P, double theta, double theta1, double Mnet, double V, double dt) {
  double h = Div(Fin(Mnet * kR * (theta1 + 273.0)), V / 1000.0);
  if (theta1 != theta) {
    h = Fin(h + Div(Fin(Div(1e6 * (P + 0.1), theta1 + 273.0) * (theta1 - theta)), dt));
  }
  return Fin(P + 1e-6 * dt * h);
}

void DebugStep(const char* text, double Qm, double Ttn, double Ptn) {
  if (!DebugLogEnabled) return;
  WriteDebugLog(std::string(text) + DebugNum(Qm) + " Ttn = " + DebugNum(Ttn) + " Ptn = " + DebugNum(Ptn));
}

// Where a run writes its points: null pointers in the trial pass.
struct Curves {
  double* time = nullptr;
  double* p1 = nullptr;
  double* p2 = nullptr;  // tank 2, tank to tank only
};

// What a run found: the time and the pressures at its end step, or zeros
// when it never reached its end condition.
struct RunResult {
  double time = 0.0;
  double p1 = 0.0;
};

// One run of charge (0), discharge (1) or tank to tank (2): at most N steps
// of dt from the initial state, ending at the type's end condition. The
// points after the end step continue the time and hold the end pressures.
RunResult Simulate(const TTankInOutInRec& in, bool adiabatic, double dt, int32_t N, const Curves& out) {
  const double T = in.T;
  double time = 0.0;
  double P1 = in.P0, P2 = in.P0B;
  double th1 = T, th2 = T;
  for (int32_t i = 0; i < N; ++i) {
    time = Fin(time + dt);
    double n1 = 0.0, n2 = 0.0, t1 = T, t2 = T;
    bool end = false;
    switch (in.TYPEID) {
      case TANK_CHARGE: {
        const double M = MassFlow(T, in.C, in.b, in.J_PRESS, P1);
        if (adiabatic) t1 = ChargeTemp(th1, T, M, P1, in.V, dt);
        n1 = NewPressure(P1, th1, t1, M, in.V, dt);
        end = Ord(n1) >= in.J_PRESS;
        // The flow stops as the tank reaches the supply pressure: the step
        // that passes it ends there, never above it.
        if (end && P1 < in.J_PRESS) n1 = in.J_PRESS;
        DebugStep("Qm = ", M, t1, n1);
        break;
      }
      case TANK_DISCHARGE: {
        const double M = MassFlow(adiabatic ? th1 : T, in.C, in.b, P1, in.H_PRESS);
        if (adiabatic) t1 = DischargeTemp(th1, M, P1, in.V, dt);
        n1 = NewPressure(P1, th1, t1, -M, in.V, dt);
        end = !(Ord(n1) > in.H_PRESS);
        // Likewise the tank never empties below the exhaust pressure.
        if (end && P1 > in.H_PRESS) n1 = in.H_PRESS;
        DebugStep("Qm = ", M, t1, n1);
        break;
      }
      default: {  // tank to tank: tank 1 empties into tank 2
        const double M = MassFlow(th1, in.C, in.b, P1, P2);
        if (adiabatic) {
          t1 = DischargeTemp(th1, M, P1, in.V, dt);
          t2 = ChargeTemp(th2, th1, M, P2, in.VB, dt);
        }
        n1 = NewPressure(P1, th1, t1, -M, in.V, dt);
        n2 = NewPressure(P2, th2, t2, M, in.VB, dt);
        end = Ord(n2) >= Ord(n1);
        if (DebugLogEnabled) {
          WriteDebugLog("Qm = " + DebugNum(M) + " Ttn1 = " + DebugNum(t1) + " Ttn2 = " + DebugNum(t2) +
                        " Ptn1 = " + DebugNum(n1) + " Ptn2 = " + DebugNum(n2));
        }
        break;
      }
    }
    if (out.time) {
      out.time[i] = time;
      out.p1[i] = n1;
      if (out.p2) out.p2[i] = n2;
    }
    if (end) {
      WriteDebugLog(adiabatic ? "Set Time2 = " : "Set Time1 = ", time);
      if (out.time) {
        double t = time;
        for (int32_t k = i + 1; k < N; ++k) {
          t = Fin(t + dt);
          out.time[k] = t;
          out.p1[k] = n1;
          if (out.p2) out.p2[k] = n2;
        }
      }
      return {time, n1};
    }
    P1 = n1;
    P2 = n2;
    th1 = t1;
    th2 = t2;
  }
  return {};
}

// Estimated duration of the whole charge or discharge, divided into N steps
// for the trial pass (tank to tank: the trial step itself).
double TrialStep(const TTankInOutInRec& in, int32_t N) {
  switch (in.TYPEID) {
    case TANK_CHARGE: {
      const double den = Fin(Sqrt(Fin((in.T + 273.0) * 293.0)) * 341.28 * in.C);
      const double shape = in.b - Div(in.P0 + 0.1, in.J_PRESS + 0.1) + (1.0 - in.b) * 3.1415 / 2.0;
      return Div(Fin(Div(in.V, den) * shape * 1e5), N);
    }
    case TANK_DISCHARGE: {
      const double den = Fin(Sqrt(Fin((in.T + 273.0) * 293.0)) * 341.28 * in.C);
      const double shape = Ln(Div((in.P0 + 0.1) * in.b, in.H_PRESS + 0.1)) + 5.2;
      return Fin(Div(Fin(shape * in.V), den) * 1e5) / N;
    }
    default: {
      const double ratio = Div((in.P0B + 0.1) * 2.0, in.P0 + 0.1);
      return Div(Fin((Ln(Div(1.0, ratio)) + 1.0) * in.V), Fin(static_cast<double>(N) * in.C));
    }
  }
}

// Charge, discharge or tank to tank: a trial pass fixes the step so that
// both runs end within N steps (1.5 times the longer trial time), then the
// final pass records the curves and results.
int32_t ChargeOrDischarge(TTankInOutInRec& rec) {
  const TTankInOutInRec in = rec;
  const int32_t N = in.StepCount;
  if (in.TYPEID == TANK_CHARGE) WriteDebugLog("J_PRESS = ", in.J_PRESS);
  if (in.TYPEID == TANK_DISCHARGE) WriteDebugLog("H_PRESS = ", in.H_PRESS);

  WriteDebugLog("Temp Session..");
  double dt = TrialStep(in, N);
  WriteDebugLog("dt = ", dt);
  const RunResult trialIso = Simulate(in, false, dt, N, {});
  const RunResult trialAdia = Simulate(in, true, dt, N, {});

  WriteDebugLog("Master Session..");
  dt = Div(1.5 * std::max(trialIso.time, trialAdia.time), N);
  WriteDebugLog("dt = ", dt);
  const bool twoTanks = in.TYPEID == TANK_TO_TANK;
  const RunResult iso = Simulate(in, false, dt, N, {rec.CurveTime, rec.CurveIso, twoTanks ? rec.CurveIsoB : nullptr});
  const RunResult adia =
      Simulate(in, true, dt, N, {rec.CurveTime, rec.CurveAdia, twoTanks ? rec.CurveAdiaB : nullptr});

  rec.ResIsoPress = iso.p1;
  rec.ResAdiaPress = adia.p1;
  switch (in.TYPEID) {
    case TANK_CHARGE:
      rec.ResIsoTimeCharge = iso.time;
      rec.ResAdiaTimeCharge = adia.time;
      break;
    case TANK_DISCHARGE:
      rec.ResIsoTimeDischarge = iso.time;
      rec.ResAdiaTimeDischarge = adia.time;
      break;
    default:
      rec.ResIsoTimeTank = iso.time;
      rec.ResAdiaTimeTank = adia.time;
      break;
  }
  WriteDebugLog("Error = ", 0);
  return 0;
}

// Supply and consumption cycle: on-phase 1, off-phase 1, on-phase 2,
// off-phase 2, with the tank pressure held between H_PRESS and J_PRESS.
int32_t ChargeDischargeCycle(TTankInOutInRec& rec) {
  const TTankInOutInRec in = rec;
  const int32_t N = in.StepCount;
  const bool supplyByC = in.SupplyByC == 1;
  const bool exhaustByC = in.ExhaustByC == 1;
  const double duration[4] = {exhaustByC ? in.On1TimeC : in.On1TimeQ, in.Off1Time,
                              exhaustByC ? in.On2TimeC : in.On2TimeQ, in.Off2Time};
  const double total = Fin(duration[0] + duration[1] + duration[2] + duration[3]);
  const double dt = Div(total, N);
  WriteDebugLog("total time = ", total);
  WriteDebugLog("type = ", (supplyByC ? 1 : 0) + (exhaustByC ? 2 : 0) + 1);

  // A phase takes about duration / dt steps and never more than total / dt;
  // beyond twice N it cannot end.
  const int64_t stepBound = 2 * static_cast<int64_t>(N) + 8;
  double phaseEnd[2][4] = {};
  for (int run = 0; run < 2; ++run) {
    const bool adiabatic = run == 1;
    WriteDebugLog("CALC NO:" + std::to_string(run + 1));
    double* curve = adiabatic ? rec.CurveAdia : rec.CurveIso;
    double P = in.P0, theta = in.T, offset = 0.0;
    int64_t s = 0;
    for (int phase = 0; phase < 4; ++phase) {
      WriteDebugLog("LOOP NO:" + std::to_string(phase + 1));
      const bool on = phase % 2 == 0;
      const double consumption = phase == 0 ? in.Q21 : in.Q22;
      double tau = 0.0;
      int64_t steps = 0;
      do {
        if (++steps > stepBound) break;
        tau = std::min(Fin(tau + dt), duration[phase]);
        const double Mi = supplyByC ? MassFlow(theta, in.C, in.b, in.J_PRESS, P) : MassFlowOf(in.Q1);
        double Mo = 0.0;
        if (on) Mo = exhaustByC ? MassFlow(theta, in.C2, in.b2, P, in.H_PRESS) : MassFlowOf(consumption);
        double theta1 = in.T;
        if (adiabatic) {
          const bool atLimit = Ord(P) >= in.J_PRESS || P <= in.H_PRESS;
          theta1 = atLimit ? theta : InOutTemp(theta, in.T, Mi, Mo, P, in.V, dt);
        }
        double P1 = NewPressure(P, theta, theta1, Fin(Mi - Mo), in.V, dt);
        if (P1 >= in.J_PRESS) P1 = in.J_PRESS;
        if (P1 <= in.H_PRESS) P1 = in.H_PRESS;
        if (s <= N - 1) {
          rec.CurveTime[s] = offset + tau;
          curve[s] = P1;
          ++s;
        }
        if (DebugLogEnabled) {
          WriteDebugLog("No = " + DebugPadded(s, 3) + " Qm1 = " + DebugNum(Mi) + " Qm2 = " + DebugNum(Mo) +
                        " dt = " + DebugFixed(tau, 4) + " Ttn = " + DebugNum(theta1) + " Ptn = " + DebugNum(P1));
        }
        P = P1;
        theta = theta1;
      } while (!(Ord(tau) >= duration[phase] || tau >= total));
      if (!(tau >= duration[phase])) return -100 - 10 * phase - run;
      phaseEnd[run][phase] = P;
      offset = Fin(offset + tau);
    }
  }

  WriteDebugLog("Result Time");
  for (int i = 0; i < 8; ++i) WriteDebugLog(std::to_string(i + 1) + " = ", phaseEnd[i / 4][i % 4]);
  (exhaustByC ? rec.ResIsoOn1C : rec.ResIsoOn1Q) = phaseEnd[0][0];
  rec.ResIsoOff1 = phaseEnd[0][1];
  (exhaustByC ? rec.ResIsoOn2C : rec.ResIsoOn2Q) = phaseEnd[0][2];
  rec.ResIsoOff2 = phaseEnd[0][3];
  (exhaustByC ? rec.ResAdiaOn1C : rec.ResAdiaOn1Q) = phaseEnd[1][0];
  rec.ResAdiaOff1 = phaseEnd[1][1];
  (exhaustByC ? rec.ResAdiaOn2C : rec.ResAdiaOn2Q) = phaseEnd[1][2];
  rec.ResAdiaOff2 = phaseEnd[1][3];
  return 0;
}

// Every curve the TYPEID fills must hold StepCount points: the arrays, not
// a bound of the engine's, limit the steps.
bool CurvesFit(const TTankInOutInRec& in) {
  const int32_t N = in.StepCount;
  const auto fits = [N](const double* p) { return p && DynArrayLength(p) >= N; };
  if (!fits(in.CurveTime) || !fits(in.CurveIso) || !fits(in.CurveAdia)) return false;
  return in.TYPEID != TANK_TO_TANK || (fits(in.CurveIsoB) && fits(in.CurveAdiaB));
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_TANKINOUT(TTankInOutInRec* In) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!In) return -1;
    StartDebugLog("GET_TANKINOUT TYPEID=" + std::to_string(In->TYPEID));
    if (In->TYPEID < TANK_CHARGE || In->TYPEID > TANK_CHARGE_DISCHARGE) return -1;
    if (In->StepCount < 1 || !CurvesFit(*In)) return -1;
    if (In->TYPEID == TANK_CHARGE_DISCHARGE) return ChargeDischargeCycle(*In);
    return ChargeOrDischarge(*In);
  });
}
