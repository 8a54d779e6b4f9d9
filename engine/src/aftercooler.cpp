// Aftercooler selection: outlet temperature of one model from its tables.
#include "tolvex/aftercooler.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "debug_log.h"
#include "fault.h"
#include "packed.h"

namespace tolvex {
namespace {

// Flows and temperatures are compared to five decimals: the values times
// 100000, rounded half to even, so table values typed with a stray sixth
// decimal still match.
double Key(double v) { return std::nearbyint(Fin(Ord(v) * 100000.0)); }
bool Eq(double a, double b) { return Key(a) == Key(b); }
bool Lt(double a, double b) { return Key(a) < Key(b); }

// A failed lookup of one step, carrying that step's code.
struct StepFailed {
  int32_t code;
};

// Runs one interpolation; a fault inside becomes the step's code.
template <class F>
double Step(int32_t code, F&& body) {
  try {
    return body();
  } catch (const EngineFault&) {
    throw StepFailed{code};
  }
}

// One table of a column (copied out of the record): breakpoints xs with
// values ys. The inlet table's values rise (interpolated from the lower end
// of a bracket), the ambient table's fall (interpolated from the upper end).
template <std::size_t N>
struct Table {
  const char* name;  // the looked-up quantity in the debug lines
  std::array<double, N> xs;
  std::array<double, N> ys;
  bool falling;
  int32_t code;  // failure code of the lookup
};

// The table's value at v: an entry's own value when v equals its
// breakpoint, else the line through the bracketing pair.
template <std::size_t N>
double Lookup(const Table<N>& t, double v) {
  constexpr int n = static_cast<int>(N);
  for (int k = 0; k < n; ++k) {
    if (Eq(v, t.xs[k])) {
      if (DebugLogEnabled) WriteDebugLog(std::string(t.name) + "=#" + std::to_string(k + 1));
      return t.ys[k];
    }
  }
  for (int k = 0; k + 1 < n; ++k) {
    const double x0 = t.xs[k], x1 = t.xs[k + 1], y0 = t.ys[k], y1 = t.ys[k + 1];
    if (!(Lt(x0, v) && Lt(v, x1))) continue;
    if (DebugLogEnabled)
      WriteDebugLog("#" + std::to_string(k + 1) + "<" + t.name + "<#" + std::to_string(k + 2));
    if (!t.falling) {
      if (Lt(y1, y0)) throw StepFailed{t.code};
      return Step(t.code, [&] { return Fin(y0 + Div(v - x0, x1 - x0) * (y1 - y0)); });
    }
    if (Lt(y0, y1)) {
      if (DebugLogEnabled)
        WriteDebugLog("Bat range  TE1=" + DebugNum(x0) + " TEin=" + DebugNum(v) + " TE2=" + DebugNum(x1) +
                      " K1=" + DebugNum(y0) + " K2=" + DebugNum(y1));
      throw StepFailed{t.code};
    }
    return Step(t.code, [&] { return Fin(y1 + Div(x1 - v, x1 - x0) * (y0 - y1)); });
  }
  if (t.falling && DebugLogEnabled)
    WriteDebugLog("Bat K_RANGE TEMP=" + DebugNum(v) + " RANGE=" + DebugNum(t.xs[0]) + " To " +
                  DebugNum(t.xs[n - 1]));
  throw StepFailed{t.code};
}

// Base value T0 of a column at the inlet temperature.
double LookupT0(const TAftercoolerColumn& c, double inTemp) {
  return Lookup(Table<4>{"IN_TEMP", CopyTable(&c.InTemp), CopyTable(&c.T0), false, -3}, inTemp);
}

// Correction factor K of a column at the ambient temperature.
double LookupK(const TAftercoolerColumn& c, double temp) {
  return Lookup(Table<5>{"TEMP", CopyTable(&c.Temp), CopyTable(&c.K), true, -5}, temp);
}

// Outlet temperature Tro of the model, or a failure code.
int32_t OutletTemp(const TAftercoolerRec& r, double& tro) {
  const double qin = r.AIR_Q;
  const TAftercoolerColumn* lower = nullptr;
  const TAftercoolerColumn* upper = nullptr;
  double qL = 0, qU = 0;
  if (Eq(qin, r.AQ)) {
    WriteDebugLog("Qin=AQ");
    lower = &r.ColA;
  } else if (Eq(qin, r.BQ)) {
    WriteDebugLog("Qin=BQ");
    lower = &r.ColB;
  } else if (Eq(qin, r.CQ)) {
    WriteDebugLog("Qin=CQ");
    lower = &r.ColC;
  } else if (Lt(r.AQ, qin) && Lt(qin, r.BQ)) {
    WriteDebugLog("AQ<Qin<BQ");
    lower = &r.ColA, upper = &r.ColB, qL = r.AQ, qU = r.BQ;
  } else if (Lt(r.BQ, qin) && Lt(qin, r.CQ)) {
    WriteDebugLog("BQ<Qin<CQ");
    lower = &r.ColB, upper = &r.ColC, qL = r.BQ, qU = r.CQ;
  } else {
    return -2;
  }

  double t0 = 0, k = 0;
  try {
    if (!upper) {
      t0 = LookupT0(*lower, r.IN_TEMP);
      k = LookupK(*lower, r.TEMP);
    } else {
      const double t0L = LookupT0(*lower, r.IN_TEMP);
      const double t0U = LookupT0(*upper, r.IN_TEMP);
      if (Lt(t0U, t0L)) return -4;
      t0 = Step(-4, [&] { return Fin(t0L + Div(qin - qL, qU - qL) * (t0U - t0L)); });
      const double kL = LookupK(*lower, r.TEMP);
      const double kU = LookupK(*upper, r.TEMP);
      if (!(Lt(qL, qin) && Lt(qin, qU))) {
        if (DebugLogEnabled) {
          WriteDebugLog("Bat range K3");
          WriteDebugLog("K1=", kL);
          WriteDebugLog("K2=", kU);
          WriteDebugLog("Qin=", qin);
          WriteDebugLog("Q1=", qL);
          WriteDebugLog("Q2=", qU);
        }
        return -6;
      }
      k = Step(-6, [&] { return Fin(kL + Div(qin - qL, qU - qL) * (kU - kL)); });
    }
  } catch (const StepFailed& f) {
    return f.code;
  }
  WriteDebugLog("T0 = ", t0);
  WriteDebugLog("K  = ", k);
  tro = Div(t0, k);  // K = 0: the outlet cannot be computed (-1)
  WriteDebugLog("Tro  = ", tro);
  return 0;
}

int32_t Select(TAftercoolerRec& r) {
  r.Verdict = 0;
  StartDebugLog("GET_AFTERCOOLER_SENTEI");
  if (DebugLogEnabled) {
    WriteDebugLog("AIR_Q = " + DebugNum(r.AIR_Q) + " dm3/min(ANR)");
    WriteDebugLog("AQ = " + DebugNum(r.AQ) + " dm3/min(ANR)");
    WriteDebugLog("BQ = " + DebugNum(r.BQ) + " dm3/min(ANR)");
    WriteDebugLog("CQ = " + DebugNum(r.CQ) + " dm3/min(ANR)");
  }
  double tro = 0;
  int32_t code = OutletTemp(r, tro);
  bool selected = false;
  if (code == 0) {
    if (!Lt(r.MaxOutTemp, tro)) {
      WriteDebugLog("SELECT OK");
      selected = true;
    } else {
      WriteDebugLog("SELECT NG");
      code = -1001;
    }
  }
  WriteDebugLog("ERROR CODE=", code);
  // Written last so that a failing log line leaves Verdict at 0.
  if (selected) {
    r.Verdict = 1;
    r.Tro = tro;
  }
  return code;
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_AFTERCOOLER_SENTEI(TAftercoolerRec* Rec) noexcept {
  using namespace tolvex;
  if (!Rec) return -1;
  // No handler of its own in the calculation: any fault outside the guarded
  // lookups (the debug log, a NaN compared) is the general failure.
  const int32_t code = guarded(-1, [&]() -> int32_t { return Select(*Rec); });
  if (code != 0) Rec->Verdict = 0;
  return code;
}
