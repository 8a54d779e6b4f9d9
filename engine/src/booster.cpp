// Pressure booster selection: stroke volume of a cylinder, the boosters'
// flow at the required pressure, and the buffer tank when they fall short.
#include "tolvex/booster.h"

#include "booster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "debug_log.h"
#include "fault.h"
#include "packed.h"
#include "table_lookup.h"

namespace tolvex::booster {
namespace {

// Breakpoints closer than a relative 1e-16 count as equal.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-16 * std::max(std::fabs(a), std::fabs(b)); }
bool AtMost(double a, double b) { return a < b || Near(a, b); }
bool Inside(int32_t m, double x) { return m >= 0 && m <= 4 && AtMost(0.1, x) && AtMost(x, 1.0); }

struct Line {
  double a, b;
};

// Upper ends of the segments; the first segment is closed below at 0.1.
constexpr double kSegmentTop[10] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.9, 1.0};

// kQf[model][segment] = {a, b}
constexpr Line kQf[5][10] = {
    {{98.65721186, 4.35957436}, {48.69239925, 14.35253689}, {73.14664665, 7.01626266}, {85.33328487, 2.14160738}, {74.03563301, 7.79043331}, {41.74773428, 27.16317255}, {2.17048241, 54.86724886}, {-25.62906843, 75.71691199}, {-127.53316673, 157.24019062}, {-424.60340568, 424.60340568}},
    {{295.57836775, 24.00383731}, {-43.2377409, 91.76705904}, {291.64088971, -8.69653015}, {276.30804119, -2.56339074}, {209.46378559, 30.85873706}, {358.15422583, -58.35552708}, {358.15422583, -58.35552708}, {180.8300054, 74.63763824}, {183.0305887, 72.8771716}, {293.44359244, -26.49453176}},
    {{1626.84055837, 110.12509104}, {34.47221361, 428.59875999}, {987.72501173, 142.62292056}, {1314.2894947, 11.99712737}, {334.3570793, 501.96333507}, {-151.02437995, 793.19221062}, {-791.95114441, 1241.84094574}, {-791.95114441, 1241.84094574}, {-1778.07579714, 2030.74066793}, {-4304.724505, 4304.724505}},
    {{2876.68398453, 199.28252476}, {0.93898129, 774.43152541}, {2093.19327085, 146.75523854}, {2090.61488527, 147.78659278}, {754.0013299, 816.09337046}, {-44.96835766, 1295.475183}, {-1115.68383808, 2044.97601929}, {-1115.68383808, 2044.97601929}, {-2822.30272473, 3410.27112861}, {-8701.98676355, 8701.98676355}},
    {{3243.2815357, 76.81927974}, {2343.63890942, 256.747805}, {1233.97336129, 589.64746944}, {-271.3686256, 1191.78426419}, {1301.70722238, 405.24634021}, {1631.91471577, 207.12184417}, {1383.48995992, 381.01917326}, {1383.48995992, 381.01917326}, {-2261.28105978, 3296.83598903}, {-4825.83742813, 5604.93672055}},
};
// kQg[model][segment] = {a, b}
constexpr Line kQg[5][10] = {
    {{131.99255801, 2.0520795}, {110.2476251, 6.40106608}, {117.1120122, 4.34174995}, {166.55633141, -15.43597773}, {137.36767493, -0.84164949}, {135.9026037, 0.03739324}, {133.34640211, 1.82673436}, {201.81261215, -49.52292317}, {182.41623812, -34.00582395}, {154.93977001, -9.27700265}},
    {{424.85725017, 14.63917444}, {250.68641815, 49.47334084}, {404.22008398, 3.41324109}, {446.92952954, -13.67053713}, {446.67638033, -13.54396252}, {457.91243301, -20.28559413}, {480.75739321, -36.27706627}, {421.49542054, 8.16941323}, {416.69550251, 12.00934766}, {418.23734822, 10.62168651}},
    {{2222.04556495, 66.85866373}, {1419.72027347, 227.32372203}, {1343.95660103, 250.05282376}, {2121.16384129, -60.83007234}, {565.7598243, 716.87193615}, {-132.61349736, 1135.89592915}, {-1062.963708, 1787.1410766}, {-1062.963708, 1787.1410766}, {-2524.55076208, 2956.41071986}, {-6843.1503399, 6843.1503399}},
    {{3953.45708126, 121.03240067}, {2502.05165585, 411.31348575}, {2757.87891985, 334.56530655}, {2897.39709493, 278.75803652}, {1142.48894985, 1156.21210906}, {8.9439208, 1836.33912648}, {-1512.74313179, 2901.5200633}, {-1512.74313179, 2901.5200633}, {-3948.42990437, 4850.06948137}, {-12964.82567432, 12964.82567432}},
    {{3643.16843752, 48.86804235}, {3107.11650468, 156.07842892}, {2509.59098238, 335.33608561}, {1828.75376028, 607.67097445}, {1964.40649792, 539.84460563}, {2928.22308366, -38.44534581}, {2076.28646285, 557.91028876}, {2076.28646285, 557.91028876}, {954.77731165, 1455.11760972}, {403.24419907, 1951.49741104}},
};

// Slope constant of the fall-back parabola, per model.
constexpr double kSlope[5] = {8, 45, 90, 190, 72};

double Piecewise(const Line (&table)[5][10], int32_t m, double x) {
  if (!Inside(m, x)) return 0.0;
  for (int s = 0; s < 10; ++s)
    if (AtMost(x, kSegmentTop[s])) return table[m][s].a * x + table[m][s].b;
  return 0.0;  // not reached: x <= 1.0 here
}

}  // namespace

double P0(int32_t m, double x) {
  if (!Inside(m, x)) return 0.0;
  switch (m) {
    case 0: return AtMost(x, 0.5) ? 4 * x : 2.0;
    case 1: return 2 * x;
    case 2:
    case 3: return AtMost(x, 0.5) ? 2 * x : 1.0;
    default: return AtMost(x, 0.8) ? 2 * x : 1.6;
  }
}

double P1(int32_t m, double x) {
  if (!Inside(m, x)) return 0.0;
  switch (m) {
    case 0: return 2 * x;
    case 2:
    case 3: return AtMost(x, 0.5) ? 1.5 * x : x + (1 - x) * 0.5;
    default: return 1.5 * x;
  }
}

double Qf(int32_t m, double x) { return Piecewise(kQf, m, x); }
double Qg(int32_t m, double x) { return Piecewise(kQg, m, x); }

int32_t Qmax(int32_t model, double p, double x, double& q) {
  // Outlet pressure over flow: the parabola p(Q) = d + m Q + o Q2 through
  // the middle point (f, e) and the point (g, h) where it falls to the inlet.
  const double d = P0(model, x), e = P1(model, x), f = Qf(model, x), g = Qg(model, x), h = x;
  const double l = Fin(f * g * g - f * f * g);
  double m = Div(Fin(f * f * (d - h) - g * g * (d - e)), l);
  double o = Div(Fin(g * (d - e) - f * (d - h)), l);
  if (m > 0) {
    // Rising at zero flow: use the parabola with its vertex at -K instead.
    const double t = 2 * kSlope[model];
    o = Div(h - d, Fin(g * g + g * t));
    m = Fin(t * o);
  }
  const double r = Fin(m * m - 4 * o * (d - p));
  if (r < 0) return 102;
  const double root = Div(-m - Sqrt(r), 2 * o);
  // A negative root lies before zero flow: p is above the outlet pressure
  // the booster reaches at all.
  if (root < 0) return 102;
  q = root;
  return 0;
}

}  // namespace tolvex::booster

namespace tolvex {
namespace {

constexpr double kPi = std::numbers::pi;

int32_t CylinderVolume(const TZouatubenRec& r, double& v) {
  double d = 0, k = 1;
  switch (r.CylType) {
    case 0: d = r.Side == 0 ? 0.0 : r.RodDia; break;
    case 1:
    case 3: d = r.RodDia; break;
    case 2:
    case 6: d = 0; break;
    case 4: d = r.Side == 0 ? 0.0 : r.RodDia, k = 2; break;
    case 5: d = r.RodDia, k = 2; break;
    default: return -1;
  }
  v = Fin(1e-6 * (r.Bore * r.Bore - d * d) * kPi / 4 * r.Stroke * (r.Press + 0.1) / 0.1 * k);
  return 0;
}

// Refill time of a tank of volume v by all boosters, from the table of
// refill times over the pressure ratio.
int32_t RefillTime(const TZouatubenRec& r, double v, double& tcc) {
  DebugWindow& w = Form2();
  w.Add("---get_TCC---");
  const double rz = Div(r.Press, r.FIRST_PRESS);
  const double tankRatio = Div(r.MaxTankPress, r.FIRST_PRESS);
  const double rpz = r.Z_MAX_B_R < tankRatio ? r.Z_MAX_B_R : tankRatio;
  w.Add("Rz  =", rz);
  w.Add("Rpz   =", rpz);
  WriteDebugLog("Rz = ", rz);
  WriteDebugLog("Rpz = ", rpz);
  const auto rr = CopyTable(&r.RR);
  const auto krr = CopyTable(&r.KRR);
  const int kz = TableBand(rr, rz);
  if (kz < 0) {
    WriteDebugLog("TANKVOL RESULT_CODE = ", -301);
    return -301;
  }
  const int kpz = TableBand(rr, rpz);
  if (kpz < 0) return -302;
  w.Add("RR1   =", r.RR[kz]);
  w.Add("RR2  =", r.RR[kz + 1]);
  w.Add("KRR1   =", r.KRR[kz]);
  w.Add("KRR2   =", r.KRR[kz + 1]);
  const double tch1 = TableLine(rr, krr, kz, rz);
  const double tch2 = TableLine(rr, krr, kpz, rpz);
  tcc = Fin(Div(tch2 - tch1, r.MAX_DAISU) * (v / 10));
  w.Add("Tch1  =", tch1);
  w.Add("Tch2   =", tch2);
  w.Add("TCC   =", tcc);
  WriteDebugLog("Tch1 = ", tch1);
  WriteDebugLog("Tch2 = ", tch2);
  WriteDebugLog("TCC = ", tcc);
  return 0;
}

// Tank volume that covers one stroke of `side` while the boosters deliver
// qmax each at the boost pressure pb, and the refill time of that tank.
struct Stroke {
  double flow = 0;    // cylinder flow during the stroke
  double volume = 0;  // tank volume
  double tcc = 0;     // refill time
};

int32_t StrokeTank(const TZouatubenRec& r, int32_t side, double time, double qmax, double pb, Stroke& s) {
  TZouatubenRec c = r;
  c.Side = side;
  double v = 0;
  if (CylinderVolume(c, v) != 0) return -1;
  DebugWindow& w = Form2();
  w.Add("---GET_ZOUATUBEN_CYLQ---");
  w.Add("ResultRec.RValue=", v);
  s.flow = Fin(Div(v * 60, time) * r.CylCount);
  s.volume = Div(Fin((s.flow - qmax * r.MAX_DAISU / 2) * (time / 60)), Fin((pb - r.Press) * 9.9));
  WriteDebugLog(side == 0 ? "VaMin = " : "HMinV = ", s.volume);
  return RefillTime(r, s.volume, s.tcc);
}

int32_t TankVolume(const TZouatubenRec& r, double qmax, double& volume) {
  WriteDebugLog("## TANK VOL CALC ##");
  const double zb = Fin(r.Z_MAX_B_R * r.FIRST_PRESS);
  const double pb = zb < r.MAX_SET_PRESS ? zb : r.MAX_SET_PRESS;
  // A tank charged no higher than the required pressure cannot help.
  if (!(Ord(pb) > r.Press)) return 102;
  if (r.Side < 0 || r.Side > 2) return -1;

  Stroke push, pull;
  // One stroke's tank; with that side alone its refill time is checked.
  auto side = [&](int32_t s, double time, double limit, int32_t tooSlow, const char* log, Stroke& st) {
    const int32_t rc = StrokeTank(r, s, time, qmax, pb, st);
    if (rc != 0) return rc;
    WriteDebugLog(log, st.volume);
    if (r.Side != s) return 0;
    if (st.tcc > limit) return tooSlow;
    volume = st.volume;
    return 0;
  };
  int32_t code = 0;
  if (r.Side == 0 || r.Side == 2) code = side(0, r.PushTime, r.PushLimit, -201, "OMinV = ", push);
  // With both sides a failure of the push side stands.
  if ((r.Side == 1 || r.Side == 2) && code == 0) code = side(1, r.PullTime, r.PullLimit, -202, "HMaxV = ", pull);
  if (r.Side == 2 && code == 0) {
    if (push.tcc > r.PushLimit || pull.tcc > r.PullLimit)
      code = -203;
    else
      volume = push.volume < pull.volume ? push.volume : pull.volume;
  }
  if (code == 0) WriteDebugLog("MinV = ", volume);

  DebugWindow& w = Form2();
  w.Add("---get_tankvol---");
  w.Add("Qa =", push.flow);
  w.Add("OMinV =", push.volume);
  w.Add("Qb  =", pull.flow);
  w.Add("HMinV =", pull.volume);
  w.Add("vMin  =", volume);
  w.Add("vMin  =", volume);
  w.Add("Tcc_Push  =", push.tcc);
  w.Add("Tcc_Pull  =", pull.tcc);
  return code;
}

// Flow drawn on the inlet side for an outlet flow q.
double InletFlow(const TZouatubenRec& r, double q) {
  if (Fin(r.Z_MAX_B_R * r.FIRST_PRESS) <= r.MAX_SET_PRESS) return Fin(q * r.Z_MAX_B_R * 1.1);
  return Fin(Div(q * r.MAX_SET_PRESS, r.FIRST_PRESS) * 1.1);
}

int32_t Check(TZouatubenRec& r) {
  Form2().Add(std::string(79, '-'));
  WriteDebugLog("##### ZOUATUBEN CALC #####");
  double qmax = 0;
  if (booster::Qmax(r.BoosterModel, r.Press, r.FIRST_PRESS, qmax) != 0) return 102;
  WriteDebugLog("Use Q = ", r.USE_RYURYO_Q);

  const double q = r.USE_RYURYO_Q;
  const bool enough = Fin(r.MAX_DAISU * qmax) >= Ord(q);
  const bool withoutTank =
      r.CheckMode == 1 || (r.CheckMode == 0 && (r.OptionA == 0 || (r.OptionA == 1 && r.OptionB == 1)));
  int32_t code = 0;
  if (withoutTank) {
    if (enough) {
      r.RES_VALUE = 1;
      r.RES_1ST_USE_Q = InletFlow(r, q);
      r.RES_DAISU = r.MAX_DAISU;
      WriteDebugLog("SELECT = OK");
      WriteDebugLog("1st Use Q = ", r.RES_1ST_USE_Q);
    } else {
      r.RES_VALUE = 0;
      WriteDebugLog("SELECT = NG");
    }
  } else if (enough) {
    r.RES_1ST_USE_Q = InletFlow(r, q);
    r.RES_VALUE = 9;
  } else {
    double volume = 0;
    code = TankVolume(r, qmax, volume);
    if (code != 0) {
      r.RES_VALUE = 0;
      WriteDebugLog("SELECT = NG");
    } else {
      r.RES_VALUE = 1;
      r.RES_DAISU = r.MAX_DAISU;
      r.RES_TANK_MIN_V = volume;
      r.RES_1ST_USE_Q = InletFlow(r, qmax);
    }
  }

  try {
    DebugWindow& w = Form2();
    w.Add("---GET_ZOUATUBEN_CHECK---");
    w.Add("Q2nd =", qmax);
    w.Add("InRec.RES_1ST_USE_Q  =", r.RES_1ST_USE_Q);
    w.Add("InRec.MAX_SET_PRESS  =", r.MAX_SET_PRESS);
    w.Add("InRec.Z_MAX_B_R  =", r.Z_MAX_B_R);
    w.Add("InRec.FIRST_PRESS  =", r.FIRST_PRESS);
    w.Add("InRec.USE_RYURYO_Q  =", r.USE_RYURYO_Q);
    w.Add("InRec.RES_VALUE  =", r.RES_VALUE);
    w.Add("InRec.RES_DAISU  =", r.RES_DAISU);
    w.Add("InRec.MAX_DAISU  =", r.MAX_DAISU);
    w.Add("InRec.RES_TANK_MIN_V  =", r.RES_TANK_MIN_V);
  } catch (...) {
    return -303;
  }
  return code;
}

}  // namespace
}  // namespace tolvex

TOLVEX_API int32_t GET_ZOUATUBEN_CYLQ(const TZouatubenRec* Rec, double* RValue) noexcept {
  using namespace tolvex;
  return guarded(-1, [&]() -> int32_t {
    if (!Rec || !RValue) return -1;
    double v = 0;
    if (CylinderVolume(*Rec, v) != 0) return -1;
    *RValue = v;
    return 0;
  });
}

TOLVEX_API int32_t GET_ZOUATUBEN_CHECK(TZouatubenRec* Rec) noexcept {
  using namespace tolvex;
  // No handler of its own in the calculation: a fault (no characteristic
  // outside its range, a zero stroke time) is the general failure. The
  // refill time divides by the number of boosters: without one there is
  // nothing to check.
  return guarded(-1, [&]() -> int32_t {
    if (!Rec || Rec->MAX_DAISU < 1) return -1;
    return Check(*Rec);
  });
}
