// Regulator check: the maximum flow of a pressure-reducing valve model,
// interpolated in its table at the operating point, against the required
// flow.
#include "tolvex/regulator.h"

#include "debug_log.h"
#include "fault.h"

namespace tolvex {
namespace {

// Upper and lower table value around a pressure; 0 stands for a missing row.
struct Bracket {
  double Upper;
  double Lower;
};

// The first band, from the top, that holds p (bounds inclusive). `levels`
// are the band limit and the table values, descending, ending with the
// lower limit. False when no band holds p.
template <int N>
bool FindBracket(double p, const double (&levels)[N], Bracket& b) {
  for (int i = 0; i + 1 < N; ++i) {
    const double hi = levels[i];
    const double lo = levels[i + 1];
    if (Ord(lo) <= Ord(p) && p <= Ord(hi)) {
      b.Upper = i == 0 ? 0.0 : hi;
      b.Lower = i + 2 == N ? 0.0 : lo;
      return true;
    }
  }
  return false;
}

// MAX_Q of the first table point at exactly (pIn, pSet); 0 when none.
double CornerFlow(const TGenatubenCheckRec& r, double pIn, double pSet) {
  for (int32_t i = 0; i < kGenatubenPoints; ++i)
    if (r.P_IN[i] == pIn && r.P_SET[i] == pSet) return r.MAX_Q[i];
  return 0.0;
}

// (x - a) / (b - a)
double Frac(double x, double a, double b) { return Div(x - a, b - a); }

// q at one bracket value scaled in proportion to the pressure: q x p / at.
double Scaled(double q, double p, double at) { return Div(Fin(q * p), at); }

// Linear between two corner flows along one pressure: qLo + f (qHi - qLo).
double Between(double qLo, double qHi, double f) { return Fin(qLo + Fin(f * (qHi - qLo))); }

struct Corners {
  double Q11, Q12, Q21, Q22;  // (Pu, Su), (Pu, Sl), (Pl, Su), (Pl, Sl)
};

// The interpolation case for the corners that carry a flow; 0 for none.
int32_t CaseOf(const Corners& c) {
  const int mask = (c.Q11 != 0.0 ? 8 : 0) | (c.Q12 != 0.0 ? 4 : 0) | (c.Q21 != 0.0 ? 2 : 0) |
                   (c.Q22 != 0.0 ? 1 : 0);
  switch (mask) {
    case 8 | 4 | 2 | 1: return 1;
    case 8 | 4 | 1: return 2;
    case 8 | 4: return 3;
    case 2 | 1: return 4;
    case 8 | 2: return 5;
    case 4: return 6;
    case 1: return 7;
    case 8: return 8;
    case 2: return 9;
    default: return 0;
  }
}

double MaxFlow(int32_t id, const Corners& c, double P, double S, const Bracket& in, const Bracket& set) {
  const double Pu = in.Upper, Pl = in.Lower, Su = set.Upper, Sl = set.Lower;
  double A = 0.0, B = 0.0;
  switch (id) {
    case 1:
      A = Between(c.Q21, c.Q11, Frac(P, Pl, Pu));
      B = Between(c.Q22, c.Q12, Frac(P, Pl, Pu));
      break;
    case 2:
      A = Scaled(c.Q11, P, Pu);
      B = Between(c.Q22, c.Q12, Frac(P, Pl, Pu));
      break;
    case 3:
      A = Scaled(c.Q11, P, Pu);
      B = Scaled(c.Q12, P, Pu);
      break;
    case 4:
      A = Scaled(c.Q21, P, Pl);
      B = Scaled(c.Q22, P, Pl);
      break;
    case 5:
      return Scaled(Between(c.Q21, c.Q11, Frac(P, Pl, Pu)), S, Su);
    case 6: return Scaled(Scaled(c.Q12, P, Pu), S, Sl);
    case 7: return Scaled(Scaled(c.Q22, P, Pl), S, Sl);
    case 8: return Scaled(Scaled(c.Q11, P, Pu), S, Su);
    case 9: return Scaled(Scaled(c.Q21, P, Pl), S, Su);
  }
  return Between(B, A, Frac(S, Sl, Su));
}

int32_t Check(TGenatubenCheckRec& r) {
  WriteDebugLog("##### GENATUBEN CALC #####");
  const double P = r.InPress;
  const double S = r.SetPress;
  Bracket in{}, set{};
  const double inLevels[] = {r.MAX_PRESS, r.DATA_IN_PRESS1, r.DATA_IN_PRESS2, r.DATA_IN_PRESS3, r.MIN_PRESS};
  if (!FindBracket(P, inLevels, in)) return -2;
  const double setLevels[] = {r.MAX_SET_PRESS,   r.DATA_SET_PRESS1, r.DATA_SET_PRESS2, r.DATA_SET_PRESS3,
                              r.DATA_SET_PRESS4, r.DATA_SET_PRESS5, r.DATA_SET_PRESS6, r.MIN_SET_PRESS};
  if (!FindBracket(S, setLevels, set)) return -3;

  const Corners c{CornerFlow(r, in.Upper, set.Upper), CornerFlow(r, in.Upper, set.Lower),
                  CornerFlow(r, in.Lower, set.Upper), CornerFlow(r, in.Lower, set.Lower)};
  if (DebugLogEnabled) {
    WriteDebugLog("P1=", P);
    WriteDebugLog("Ps=", S);
    WriteDebugLog("Q=", r.FlowQ);
    WriteDebugLog("P1_11=", in.Upper);
    WriteDebugLog("P1_12=", in.Upper);
    WriteDebugLog("P1_21=", in.Lower);
    WriteDebugLog("P1_22=", in.Lower);
    WriteDebugLog("Ps_11=", set.Upper);
    WriteDebugLog("Ps_12=", set.Lower);
    WriteDebugLog("Ps_21=", set.Upper);
    WriteDebugLog("Ps_22=", set.Lower);
    WriteDebugLog("Q_11=", c.Q11);
    WriteDebugLog("Q_12=", c.Q12);
    WriteDebugLog("Q_21=", c.Q21);
    WriteDebugLog("Q_22=", c.Q22);
  }
  const int32_t id = CaseOf(c);
  WriteDebugLog("in_calc_id=", id);
  if (id == 0) return -4;
  double Qmax;
  try {
    Qmax = MaxFlow(id, c, P, S, in, set);
  } catch (const EngineFault&) {
    return -5;
  }
  WriteDebugLog("Qmax=", Qmax);
  WriteDebugLog("Select_min=", r.SELECT_MIN);
  WriteDebugLog("Select_max=", r.SELECT_MAX);
  const double lo = Fin(r.SELECT_MIN * Qmax);
  const double hi = Fin(r.SELECT_MAX * Qmax);
  const int32_t verdict = Ord(lo) <= Ord(r.FlowQ) && r.FlowQ <= Ord(hi) ? 1 : 0;
  WriteDebugLog("OK(1) or NG(0)=", verdict);
  r.Verdict = verdict;
  return 0;
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_GENATUBEN_CHECK(TGenatubenCheckRec* Rec) noexcept {
  using namespace tolvex;
  if (!Rec) return -1;
  const int32_t rc = guarded(-1, [&] { return Check(*Rec); });
  if (rc != 0) {
    // The error line itself may fail when the log cannot be written.
    guarded(-1, [&]() -> int32_t {
      WriteDebugLog("Err=", rc);
      return 0;
    });
  }
  return rc;
}
