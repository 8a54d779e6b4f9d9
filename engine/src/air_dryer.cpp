// Air dryer check: refrigerated capacity by correction factors; heatless
// and membrane outlet dew point by pressure bands, plus purge air.
#include "tolvex/air_dryer.h"

#include <string>

#include "debug_log.h"
#include "fault.h"
#include "packed.h"
#include "table_lookup.h"

namespace tolvex {
namespace {

// A fault inside `body` becomes `code`.
template <class F>
int32_t Trap(int32_t code, F&& body) {
  // Only an EngineFault becomes `code`; any other exception passes through Trap unchanged.
  try {
    return body();
  } catch (const EngineFault&) {
    return code;
  }
}

// Logs the status and returns it unchanged, so callers can write `return Fail(-101)`.
int32_t Fail(int32_t code) {
  WriteDebugLog("Err=", code);
  return code;
}

// First factor whose key, truncated to a whole number, is i j k; 0 if none.
double Factor(const TAirdryerRec& r, int i, int j, int k) {
  // For example, I=2, J=1, K=3 gives key 213, which matches a stored code of 213.0 once truncated.
  const int32_t key = i * 100 + j * 10 + k;
  // All 120 entries are scanned and the first match wins. A corner with no entry contributes a
  // factor of 0 to the interpolation.
  for (int n = 0; n < 120; ++n)
    if (trunc_i32(r.FactorCode[n]) == key) return r.FactorValue[n];
  return 0.0;
}

int32_t Refrigerated(TAirdryerRec& r) {
  WriteDebugLog("-->IN COOL");
  const auto ti = CopyTable(&r.TiTable);
  const auto te = CopyTable(&r.TeTable);
  const auto to = CopyTable(&r.ToTable);
  // A negative band means the value lies outside the table. Band i is read below as the interval
  // ti[i]..ti[i+1].
  const int i = TableBand(ti, r.InletTemp);
  if (i < 0) return Fail(-101);
  const int j = TableBand(te, r.AmbientTemp);
  if (j < 0) return Fail(-102);
  const int k = TableBand(to, r.OutTemp);
  // Unlike the other bands, -103 does not go through Fail: it logs the first three
  // outlet-temperature entries along with the code.
  if (k < 0) {
    if (DebugLogEnabled)
      WriteDebugLog("Err=-103 K_T_OUT1:" + DebugNum(r.ToTable[0]) + " , K_T_OUT2:" + DebugNum(r.ToTable[1]) +
                    " , K_T_OUT3:" + DebugNum(r.ToTable[2]));
    return -103;
  }
  if (DebugLogEnabled) {
    WriteDebugLog("TI1=", i + 1);
    WriteDebugLog("TI2=", i + 2);
    WriteDebugLog("TE1=", j + 1);
    WriteDebugLog("TE2=", j + 2);
    WriteDebugLog("TO1=", k + 1);
    WriteDebugLog("TO2=", k + 2);
    WriteDebugLog("TI1_T=", r.TiTable[i]);
    WriteDebugLog("TI2_T=", r.TiTable[i + 1]);
    WriteDebugLog("TE1_T=", r.TeTable[j]);
    WriteDebugLog("TE2_T=", r.TeTable[j + 1]);
    WriteDebugLog("TO1_T=", r.ToTable[k]);
    WriteDebugLog("TO2_T=", r.ToTable[k + 1]);
  }
  // Keys are 1-based: i x 100 + j x 10 + k.
  const int I = i + 1, J = j + 1, K = k + 1;
  // The eight corner factors are ordered with K varying fastest. So kb[0]=(I,J,K),
  // kb[1]=(I,J,K+1), kb[2]=(I,J+1,K), and kb[4..7] repeat the pattern for I+1.
  double kb[8];
  int n = 0;
  for (int di = 0; di < 2; ++di)
    for (int dj = 0; dj < 2; ++dj)
      for (int dk = 0; dk < 2; ++dk) kb[n++] = Factor(r, I + di, J + dj, K + dk);
  if (DebugLogEnabled)
    for (n = 0; n < 8; ++n) WriteDebugLog("KB" + std::to_string(n + 1) + "=", kb[n]);

  double ktc1 = 0;
  const int32_t rc = Trap(-104, [&]() -> int32_t {
    // Along TI, TE, then TO, each as a two-point line in its band.
    auto line = [](double b0, double b1, double y0, double y1, double v) {
      return Fin(y0 + Div(v - b0, b1 - b0) * (y1 - y0));
    };
    const double kta1 = line(ti[i], ti[i + 1], kb[0], kb[4], r.InletTemp);
    const double kta2 = line(ti[i], ti[i + 1], kb[1], kb[5], r.InletTemp);
    const double kta3 = line(ti[i], ti[i + 1], kb[2], kb[6], r.InletTemp);
    const double kta4 = line(ti[i], ti[i + 1], kb[3], kb[7], r.InletTemp);
    // ktb1 combines the K corners across the TE band, and ktb2 does the same for the K+1 corners.
    // The final step below runs along TO.
    const double ktb1 = line(te[j], te[j + 1], kta1, kta3, r.AmbientTemp);
    const double ktb2 = line(te[j], te[j + 1], kta2, kta4, r.AmbientTemp);
    ktc1 = line(to[k], to[k + 1], ktb1, ktb2, r.OutTemp);
    if (DebugLogEnabled) {
      WriteDebugLog("Kta1=", kta1);
      WriteDebugLog("Kta2=", kta2);
      WriteDebugLog("Kta3=", kta3);
      WriteDebugLog("Kta4=", kta4);
      WriteDebugLog("Ktb1=", ktb1);
      WriteDebugLog("Ktb2=", ktb2);
      WriteDebugLog("Ktc1=", ktc1);
    }
    return 0;
  });
  if (rc != 0) return Fail(rc);

  const auto kpPress = CopyTable(&r.KpPress);
  const int p = TableBand(kpPress, r.Press);
  if (p < 0) return Fail(-201);
  int32_t verdict = 0;
  const int32_t rcKp = Trap(-202, [&]() -> int32_t {
    if (DebugLogEnabled) {
      WriteDebugLog("Pi1=", p + 1);
      WriteDebugLog("Pi2=", p + 2);
      WriteDebugLog("Pi1_P=", r.KpPress[p]);
      WriteDebugLog("Pi2_P=", r.KpPress[p + 1]);
    }
    const double kp = TableLine(kpPress, CopyTable(&r.KpValue), p, r.Press);
    WriteDebugLog("Kp=", kp);
    // The model fits when its rated flow covers the flow corrected by both factors. For example,
    // Flow 100 with kp 0.9 and ktc1 0.8 needs 138.9.
    verdict = Ord(r.RatedFlow) >= Div(r.Flow, Fin(kp * ktc1)) ? 1 : 0;
    return 0;
  });
  if (rcKp != 0) return Fail(rcKp);
  // Verdict is written only on success, so every failure leaves the previous value in place.
  r.Verdict = verdict;
  return 0;
}

// Outlet dew point at flow x from the curves of the pressure bands.
int32_t DewPoint(const TAirdryerRec& r, double x, double& tout) {
  const TAirdryerPressBand* b = r.Band;
  const double P = Ord(r.Press);
  int first;  // band of the lower curve; 2 = the third curve alone
  // Below b[0].P there is no curve, so the result is -301. Each band interpolates its own curve
  // and the next; at or above b[2].P the third curve is extrapolated alone.
  if (b[0].P <= P && P < b[1].P)
    first = 0;
  else if (b[1].P <= P && P < b[2].P)
    first = 1;
  else if (P >= b[2].P)
    first = 2;
  else
    return Fail(-301);
  const int32_t rc = Trap(-302, [&]() -> int32_t {
    auto curve = [&](const TAirdryerPressBand& c) { return Fin(Fin(c.K1 * x * x) + c.K2 * x + c.K3); };
    if (DebugLogEnabled) {
      // Logs Kpi1..3 for the lower curve and Kpi4..6 for the upper one. The third band alone logs
      // only Kpi1..3.
      for (int n = first; n < first + 2 && n < 3; ++n) {
        WriteDebugLog("Kpi" + std::to_string(3 * (n - first) + 1) + "=", b[n].K1);
        WriteDebugLog("Kpi" + std::to_string(3 * (n - first) + 2) + "=", b[n].K2);
        WriteDebugLog("Kpi" + std::to_string(3 * (n - first) + 3) + "=", b[n].K3);
      }
    }
    if (first == 2) {
      const double t3 = curve(b[2]);
      // The third curve is scaled by the pressure excess. For example, b[2].P=0.7 and P=0.84 give
      // 1.2 times t3.
      tout = Fin(t3 + Div(P - b[2].P, b[2].P) * t3);
    } else {
      const double t1 = curve(b[first]);
      const double t2 = curve(b[first + 1]);
      tout = Fin(t1 + Div(P - b[first].P, b[first + 1].P - b[first].P) * (t2 - t1));
    }
    WriteDebugLog("Tout=", tout);
    return 0;
  });
  return rc != 0 ? Fail(rc) : 0;
}

// Verdict of a heatless or membrane dryer whose outlet dew point at flow x
// is compared with the limit; purge air is added to a fitting model's flow.
int32_t DewPointVerdict(TAirdryerRec& r, double x) {
  double tout = 0;
  if (const int32_t rc = DewPoint(r, x, tout); rc != 0) return rc;
  bool fits = false;
  if (const int32_t rc = Trap(-302, [&]() -> int32_t {
        // A dew point equal to the limit still fits.
        fits = !(tout > Ord(r.DewLimit));
        return 0;
      });
      rc != 0)
    return Fail(rc);
  // An unfit model leaves TotalFlow untouched.
  if (!fits) {
    r.Verdict = 0;
    return 0;
  }
  WriteDebugLog("Use_OutAir=", tout);
  r.Verdict = 1;
  // A purge line that cannot be evaluated leaves no total flow.
  r.TotalFlow = or_fallback(0.0, [&] {
    // The purge flow is read off the line through the two purge points. For example, (0.5, 10) and
    // (0.7, 14) at Press 0.6 give qp=12.
    const double qp = Fin(r.PurgeFlow1 + Div(r.Press - r.PurgePress1, r.PurgePress2 - r.PurgePress1) *
                                             (r.PurgeFlow2 - r.PurgeFlow1));
    WriteDebugLog("Qp=", qp);
    return Fin(r.Flow + qp);
  });
  return 0;
}

int32_t Heatless(TAirdryerRec& r) {
  WriteDebugLog("-->IN HEAT");
  // The heatless type reads the curves at the flow as given.
  return DewPointVerdict(r, r.Flow);
}

int32_t Membrane(TAirdryerRec& r) {
  WriteDebugLog("-->IN MEN");
  const auto memTemp = CopyTable(&r.MemTemp);
  const int h = TableBand(memTemp, r.InletTemp);
  if (h < 0) return Fail(-401);
  double qr = 0;
  const int32_t rc = Trap(-402, [&]() -> int32_t {
    if (DebugLogEnabled) {
      WriteDebugLog("Hti1=", h + 1);
      WriteDebugLog("Hti2=", h + 2);
      WriteDebugLog("Hti1_K=", r.MemFactor[h]);
      WriteDebugLog("Hti2_K=", r.MemFactor[h + 1]);
    }
    // The flow is divided by the temperature factor before the curves are read. For example, Flow
    // 100 with factor 0.8 reads them at 125.
    const double factor = TableLine(memTemp, CopyTable(&r.MemFactor), h, r.InletTemp);
    qr = Div(r.Flow, factor);
    WriteDebugLog("Qr=", qr);
    return 0;
  });
  if (rc != 0) return Fail(rc);
  return DewPointVerdict(r, qr);
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_AIRDRYER_CHECK(TAirdryerRec* Rec) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Rec) return -1;
    WriteDebugLog("##### AIRDRYER CALC #####");
    // An unknown dryer type is logged and returns -1.
    switch (Rec->DryerType) {
      case DRYER_REFRIGERATED: return Refrigerated(*Rec);
      case DRYER_HEATLESS: return Heatless(*Rec);
      case DRYER_MEMBRANE: return Membrane(*Rec);
      default: return Fail(-1);
    }
  });
}
