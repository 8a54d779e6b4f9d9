// GET_TANKINOUT through the loaded library, against runs worked step by step
// from the tank formulas (R = 288, cv = 720; mass flow TF C 0.01 1.185 Pa
// with the subsonic root above b; pressure step 1e-6 dt (M R T'/V + the
// temperature term); trial step from the estimated time / N, final step
// 1.5 x the longer trial time / N).
#include <cmath>
#include <cstring>
#include <vector>

#include "engine_library.h"
#include "temp_dir.h"
#include "guarded_array.h"

namespace {

using Curve = tolvex_test::GuardedArray;

// A record with its five curves, each `len` long (default: StepCount).
struct Tank {
  TTankInOutInRec rec{};
  Curve time, iso, adia, isoB, adiaB;

  // Curves are StepCount long (none for a StepCount below 1).
  explicit Tank(int32_t typeId, int32_t steps)
      : time(std::max(steps, 0)), iso(std::max(steps, 0)), adia(std::max(steps, 0)), isoB(std::max(steps, 0)),
        adiaB(std::max(steps, 0)) {
    rec.TYPEID = typeId;
    rec.StepCount = steps;
    Attach();
  }
  void Attach() {
    rec.CurveTime = time.data();
    rec.CurveIso = iso.data();
    rec.CurveAdia = adia.data();
    rec.CurveIsoB = isoB.data();
    rec.CurveAdiaB = adiaB.data();
  }
  int32_t Call() {
    static auto* f = TOLVEX_EXPORT(GET_TANKINOUT);
    return f(&rec);
  }
  // The 20 result values, in record order.
  std::vector<double> Results() const {
    const double* r = &rec.ResIsoPress;
    return std::vector<double>(r, r + 20);
  }
};

void ExpectNear(double actual, double expected, const char* what, int32_t i = -1) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what << " [" << i << "]";
}

void ExpectCurve(const Curve& c, const std::vector<double>& expected, const char* what) {
  for (int32_t i = 0; i < static_cast<int32_t>(expected.size()); ++i) ExpectNear(c[i], expected[i], what, i);
  EXPECT_TRUE(c.GuardIntact()) << what << " written past its length";
}

// Result fields other than `written` (offsets in the result block) stay 0.
void ExpectOnlyWritten(const Tank& t, std::initializer_list<int> written) {
  const std::vector<double> res = t.Results();
  for (int i = 0; i < 20; ++i) {
    if (std::find(written.begin(), written.end(), i) != written.end()) continue;
    EXPECT_EQ(res[i], 0.0) << "result field " << i << " written";
  }
}

enum ResultIndex {
  kIsoPress = 0, kIsoTimeCharge, kIsoTimeDischarge, kIsoTimeTank, kIsoOn1C, kIsoOn2C, kIsoOff1, kIsoOff2,
  kIsoOn1Q, kIsoOn2Q, kAdiaPress, kAdiaTimeCharge, kAdiaTimeDischarge, kAdiaTimeTank, kAdiaOn1C,
  kAdiaOn2C, kAdiaOff1, kAdiaOff2, kAdiaOn1Q, kAdiaOn2Q
};

struct RunCase {
  const char* name;
  int32_t typeId, steps;
  double T, V, VB, C, b, P0, P0B, J, H;
  std::vector<double> time, iso, adia, isoB, adiaB;
  double isoTime, isoPress, adiaTime, adiaPress;
};

// Worked from the formulas step by step. The first charge step by hand:
// trial dt = 10 / (293 x 341.28 x 2) x (0.3 - 0.1/0.6 + 0.7 x 3.1415/2) x 1e5
// / 10 = 0.61645974; the trial runs end after 9 (isothermal) and 6
// (adiabatic) steps, so dt = 1.5 x 5.54813769 / 10 = 0.83222065. Step 1
// isothermal: r = 0.1/0.6 < b (choked), M = 2 x 0.01 x 1.185 x 0.6 =
// 0.01422 kg/s, P = 1e-6 x dt x 0.01422 x 288 x 293 / 0.01 = 0.099861525.
// The isothermal discharge below does not reach 0 within the final pass
// (its trial steps overshoot), so its time and pressure stay 0.
// The step that ends a charge or a discharge would pass the supply or the
// exhaust pressure (0.508206 for a supply of 0.5, -0.003243 for an exhaust
// of 0): the flow stops there, so that step and the points after it hold
// the supply or exhaust pressure itself.
const RunCase kRuns[] = {
    {"charge", 0, 10, 20, 10, 0, 2, 0.3, 0, 0, 0.5, 0,
     {0.8322206531443959, 1.6644413062887917, 2.4966619594331876, 3.3288826125775834, 4.161103265721979,
      4.993323918866375, 5.825544572010771, 6.657765225155167, 7.489985878299563, 8.322206531443959},
     {0.099861525, 0.19961132823062544, 0.2953376139193356, 0.3810749931100426, 0.4507016773030029,
      0.4976447275100466, 0.5, 0.5, 0.5, 0.5},
     {0.16829397888327613, 0.30500343560216003, 0.42306159329650134, 0.5, 0.5,
      0.5, 0.5, 0.5, 0.5, 0.5},
     {}, {}, 5.825544572010771, 0.5, 3.3288826125775834, 0.5},
    {"charge, warm, subsonic near the end", 0, 12, 40, 3, 0, 0.8, 0.45, 0.2, 0, 0.7, 0,
     {0.39035614799959956, 0.7807122959991991, 1.1710684439987986, 1.5614245919983982, 1.9517807399979978,
      2.3421368879975972, 2.7324930359971966, 3.122849183996796, 3.5132053319963954, 3.903561479995995,
      4.293917627995595, 4.6842737759951945},
     {0.2860669791666667, 0.371982788828742, 0.45521567754960224, 0.5323479785565738, 0.5999460613691666,
      0.6545889013302, 0.6926692740735183, 0.7, 0.7, 0.7,
      0.7, 0.7},
     {0.3268264843546739, 0.45000831096834903, 0.5610288208713937, 0.650048450398251, 0.7,
      0.7, 0.7, 0.7, 0.7, 0.7,
      0.7, 0.7},
     {}, {}, 3.122849183996796, 0.7, 1.9517807399979978, 0.7},
    {"discharge, isothermal run not ended", 1, 10, 20, 5, 0, 1, 0.4, 0.6, 0, 0, 0,
     {0.9344892632446307, 1.8689785264892613, 2.803467789733892, 3.7379570529785227, 4.672446316223153,
      5.606935579467784, 6.541424842712415, 7.475914105957045, 8.410403369201676, 9.344892632446307},
     {0.46917799223919565, 0.36280512407063126, 0.27631213045219105, 0.2059836898086177, 0.14879883174744266,
      0.10230141159184032, 0.06496357924361801, 0.03601145595180917, 0.014930061865210436,
      0.0015828613924773732},
     {0.422400922458841, 0.2947683938161536, 0.20175463779521874, 0.1330967867742709, 0.081875558294812,
      0.044340412911275155, 0.018233377051559228, 0.002186181889029002, 0.0,
      0.0},
     {}, {}, 0.0, 0.0, 8.410403369201676, 0.0},
    {"discharge against back pressure", 1, 15, 0, 8, 0, 1.5, 0.25, 0.8, 0, 0, 0.2,
     {0.7238156270164777, 1.4476312540329555, 2.171446881049433, 2.895262508065911, 3.619078135082389,
      4.342893762098867, 5.066709389115345, 5.790525016131823, 6.514340643148301, 7.238156270164779,
      7.9619718971812565, 8.685787524197734, 9.409603151214212, 10.13341877823069, 10.857234405247167},
     {0.6828343806603872, 0.5819176632241094, 0.4955017197506201, 0.42209529931776824, 0.36044098208087944,
      0.30949853003525174, 0.2684369243835887, 0.23664184968865698, 0.21376193443818414, 0.2,
      0.2, 0.2, 0.2, 0.2,
      0.2},
     {0.6394948081863892, 0.5129965247085857, 0.41386505458173206, 0.33709973902172374, 0.2789800777236031,
      0.23684531835449424, 0.20905261657544952, 0.2, 0.2, 0.2,
      0.2, 0.2, 0.2, 0.2, 0.2},
     {}, {}, 7.238156270164779, 0.2, 5.790525016131823, 0.2},
    {"tank to tank", 2, 10, 25, 10, 5, 1.5, 0.35, 0.7, 0.1, 0, 0,
     {0.338629436111989, 0.677258872223978, 1.0158883083359669, 1.354517744447956, 1.693147180559945,
      2.0317766166719338, 2.3704060527839226, 2.7090354888959114, 3.0476649250079, 3.386294361119889},
     {0.6590212474453954, 0.6201627929744827, 0.584261680237969, 0.5526449243604626, 0.5266207324386155,
      0.5075312451144527, 0.497155893497637, 0.497155893497637, 0.497155893497637, 0.497155893497637},
     {0.6431264985366314, 0.5912850975988208, 0.5476008540885138, 0.5155789658079372, 0.4995645101703946,
      0.4995645101703946, 0.4995645101703946, 0.4995645101703946, 0.4995645101703946, 0.4995645101703946},
     {0.18195750510920913, 0.2596744140510343, 0.3314766395240618, 0.3947101512790746, 0.446758535122769,
      0.48493750977109473, 0.5056882130047261, 0.5056882130047261, 0.5056882130047261, 0.5056882130047261},
     {0.2235577180585353, 0.33173048191393706, 0.42112203556501815, 0.48595942607693005, 0.5181508947308299,
      0.5181508947308299, 0.5181508947308299, 0.5181508947308299, 0.5181508947308299, 0.5181508947308299},
     2.3704060527839226, 0.497155893497637, 1.693147180559945, 0.4995645101703946},
};

Tank MakeTank(const RunCase& c) {
  Tank t(c.typeId, c.steps);
  t.rec.T = c.T;
  t.rec.V = c.V;
  t.rec.VB = c.VB;
  t.rec.C = c.C;
  t.rec.b = c.b;
  t.rec.P0 = c.P0;
  t.rec.P0B = c.P0B;
  t.rec.J_PRESS = c.J;
  t.rec.H_PRESS = c.H;
  t.rec.CallerReserved = t.rec.ViewTime = t.rec.ViewPress1 = t.rec.ViewPress2 = 5;
  return t;
}

TEST(TankInOut, RunsMatchStepByStepWorkedValues) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    Tank t = MakeTank(c);
    t.Attach();
    ASSERT_EQ(t.Call(), 0);
    ExpectCurve(t.time, c.time, "CurveTime");
    ExpectCurve(t.iso, c.iso, "CurveIso");
    ExpectCurve(t.adia, c.adia, "CurveAdia");
    if (c.typeId == 2) {
      ExpectCurve(t.isoB, c.isoB, "CurveIsoB");
      ExpectCurve(t.adiaB, c.adiaB, "CurveAdiaB");
    } else {
      EXPECT_TRUE(t.isoB.AllUntouched());
      EXPECT_TRUE(t.adiaB.AllUntouched());
    }
    const int isoTime = kIsoTimeCharge + c.typeId, adiaTime = kAdiaTimeCharge + c.typeId;
    const std::vector<double> res = t.Results();
    ExpectNear(res[kIsoPress], c.isoPress, "ResIsoPress");
    ExpectNear(res[isoTime], c.isoTime, "iso time");
    ExpectNear(res[kAdiaPress], c.adiaPress, "ResAdiaPress");
    ExpectNear(res[adiaTime], c.adiaTime, "adia time");
    ExpectOnlyWritten(t, {kIsoPress, isoTime, kAdiaPress, adiaTime});
    for (double v : {t.rec.CallerReserved, t.rec.ViewTime, t.rec.ViewPress1, t.rec.ViewPress2}) EXPECT_EQ(v, 5);
  }
}

// Runs that end in their first step: the time found is one final step,
// 1.5 x (trial estimate / N) / N, and the pressure does not move because no
// air flows (equal pressures give a zero subsonic root; a supply below the
// tank gives no reverse flow). Trial estimates: charge 10 / (293 x 341.28 x
// 2) x (0.3 - Pa/Ja + 0.7 x 3.1415/2) x 1e5 / 50; tank to tank
// (ln(1/2) + 1) x 10 / (50 x 2).
TEST(TankInOut, RunsThatEndInTheFirstStep) {
  struct Edge {
    const char* name;
    int32_t typeId;
    double P0, P0B, J;
    double step;  // final dt
  } const edges[] = {
      {"charge at supply pressure", 0, 0.5, 0, 0.5, 0.0011986344522688331},
      {"supply below the tank", 0, 0.6, 0, 0.5, 0.0006986096510386917},
      {"tank to tank, equal pressures", 2, 0.4, 0.4, 0, 0.0009205584583201641},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    Tank t(e.typeId, 50);
    t.rec.T = 20;
    t.rec.V = 10;
    t.rec.VB = 4;
    t.rec.C = 2;
    t.rec.b = 0.3;
    t.rec.P0 = e.P0;
    t.rec.P0B = e.P0B;
    t.rec.J_PRESS = e.J;
    ASSERT_EQ(t.Call(), 0);
    const std::vector<double> res = t.Results();
    ExpectNear(res[kIsoTimeCharge + e.typeId], e.step, "iso time");
    ExpectNear(res[kAdiaTimeCharge + e.typeId], e.step, "adia time");
    EXPECT_EQ(res[kIsoPress], e.P0);
    EXPECT_EQ(res[kAdiaPress], e.P0);
    for (int32_t i = 0; i < 50; ++i) {
      ExpectNear(t.time[i], e.step * (i + 1), "padded time", i);
      EXPECT_EQ(t.iso[i], e.P0);
      EXPECT_EQ(t.adia[i], e.P0);
      if (e.typeId == 2) {
        EXPECT_EQ(t.isoB[i], e.P0B);
        EXPECT_EQ(t.adiaB[i], e.P0B);
      }
    }
    EXPECT_TRUE(t.time.GuardIntact() && t.iso.GuardIntact() && t.adia.GuardIntact());
  }
}

struct CycleCase {
  const char* name;
  int32_t supplyByC, exhaustByC;
  double J, H, P0, C2;
  std::vector<double> time, iso, adia;
  double isoEnds[4], adiaEnds[4];
};

// Cycle with V 20, T 20, C 1 / b 0.3, b2 0.25, Q1 300, Q21 500, Q22 200;
// on/off 3, 2, 4, 1 s by flow (dt = 10/10 = 1 s) or 2.5, 2, 3.5, 1 s through
// C2 (dt = 0.9 s, the on-phases end on clipped steps, more steps than N).
// By hand, flow mode, first isothermal step: net -200 dm3/min = -0.00395
// kg/s, P = 0.5 - 1e-6 x 1 x 0.00395 x 288 x 293 / 0.02 = 0.48333416.
const CycleCase kCycles[] = {
    {"supply Q1, consumption Q21/Q22", 0, 0, 0.7, 0, 0.5, 0.8,
     {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0},
     {0.48333416, 0.46666832, 0.45000248000000004, 0.47500124000000005, 0.5, 0.50833292, 0.5166658399999999,
      0.5249987599999999, 0.5333316799999999, 0.5583304399999999},
     {0.4767780919204979, 0.4542038092917449, 0.43224906235018673, 0.46752359028845597, 0.5027864373326938,
      0.5143478489949375, 0.5257855673566606, 0.5371076353553192, 0.5483214805550558, 0.58355661382371},
     {0.45000248000000004, 0.5, 0.5333316799999999, 0.5583304399999999},
     {0.43224906235018673, 0.5027864373326938, 0.5483214805550558, 0.58355661382371}},
    {"supply through C, consumption Q21/Q22", 1, 0, 0.6, 0, 0.55, 0.8,
     {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0},
     {0.523737392203899, 0.5008239191716556, 0.4802698154773105, 0.5031927171320669, 0.5240776064375827,
      0.52612454267905, 0.5279383832825477, 0.5295422094450866, 0.5309575324762424, 0.5488700917525965},
     {0.5134842276535234, 0.48429800234860537, 0.45988428012834565, 0.4951477589492375, 0.5259490463519814,
      0.5287231863574752, 0.5309931863031042, 0.5328435316974363, 0.534346897547805, 0.5589807187738178},
     {0.4802698154773105, 0.5240776064375827, 0.5309575324762424, 0.5488700917525965},
     {0.45988428012834565, 0.5259490463519814, 0.534346897547805, 0.5589807187738178}},
    {"supply Q1, consumption through C2", 0, 1, 0.7, 0, 0.5, 0.8,
     {0.9, 1.8, 2.5, 3.4, 4.3, 4.5, 5.4, 6.3, 7.2, 8.0},
     {0.50089995536, 0.5017675139340003, 0.5026038419484492, 0.5251027259484492, 0.5476016099484492,
      0.5701004939484492, 0.568476956697747, 0.566911863889082, 0.5654031116268992, 0.5639486717521269},
     {0.501260261601363, 0.5024478866821346, 0.503567383582203, 0.5352693209580798, 0.5669627635399291,
      0.5986478361709622, 0.5941842480110874, 0.5900080008609954, 0.5860998406550976, 0.5824418566723357},
     {0.5026038419484492, 0.5701004939484492, 0.5639486717521269, 0.6089464397521269},
     {0.503567383582203, 0.5986478361709622, 0.5824418566723357, 0.6457957480060058}},
    {"supply through C, consumption through C2", 1, 1, 0.7, 0.3, 0.5, 2,
     {0.9, 1.8, 2.5, 3.4, 4.3, 4.5, 5.4, 6.3, 7.2, 8.0},
     {0.4826764699778147, 0.46850524501661217, 0.45691390252750813, 0.4865930533415109, 0.5148681046574936,
      0.541611018637902, 0.5166226777239546, 0.49626072447829034, 0.47961828092084524, 0.46600331108899307},
     {0.47586616480305727, 0.4584004445355053, 0.445747006839818, 0.48891273066160307, 0.5286937013539175,
      0.5649185681162379, 0.5223103741072619, 0.4918444803865982, 0.4698563738747003, 0.45394375343165383},
     {0.45691390252750813, 0.541611018637902, 0.46600331108899307, 0.5230991538961602},
     {0.445747006839818, 0.5649185681162379, 0.45394375343165383, 0.5356087935756817}},
};

void SetCycle(Tank& t, int32_t supplyByC, int32_t exhaustByC) {
  TTankInOutInRec& r = t.rec;
  r.T = 20;
  r.V = 20;
  r.C = 1;
  r.b = 0.3;
  r.C2 = 0.8;
  r.b2 = 0.25;
  r.Q1 = 300;
  r.Q21 = 500;
  r.Q22 = 200;
  r.On1TimeQ = 3;
  r.Off1Time = 2;
  r.On2TimeQ = 4;
  r.Off2Time = 1;
  r.On1TimeC = 2.5;
  r.On2TimeC = 3.5;
  r.P0 = 0.5;
  r.J_PRESS = 0.7;
  r.H_PRESS = 0;
  r.SupplyByC = supplyByC;
  r.ExhaustByC = exhaustByC;
}

TEST(TankInOut, CycleMatchesStepByStepWorkedValuesInEveryFlowMode) {
  for (const CycleCase& c : kCycles) {
    SCOPED_TRACE(c.name);
    Tank t(3, 10);
    SetCycle(t, c.supplyByC, c.exhaustByC);
    t.rec.J_PRESS = c.J;
    t.rec.H_PRESS = c.H;
    t.rec.P0 = c.P0;
    t.rec.C2 = c.C2;
    ASSERT_EQ(t.Call(), 0);
    ExpectCurve(t.time, c.time, "CurveTime");
    ExpectCurve(t.iso, c.iso, "CurveIso");
    ExpectCurve(t.adia, c.adia, "CurveAdia");
    EXPECT_TRUE(t.isoB.AllUntouched());
    EXPECT_TRUE(t.adiaB.AllUntouched());
    const std::vector<double> res = t.Results();
    const bool byC = c.exhaustByC == 1;
    const int iso[4] = {byC ? kIsoOn1C : kIsoOn1Q, kIsoOff1, byC ? kIsoOn2C : kIsoOn2Q, kIsoOff2};
    const int adia[4] = {byC ? kAdiaOn1C : kAdiaOn1Q, kAdiaOff1, byC ? kAdiaOn2C : kAdiaOn2Q, kAdiaOff2};
    for (int k = 0; k < 4; ++k) {
      ExpectNear(res[iso[k]], c.isoEnds[k], "iso phase end", k);
      ExpectNear(res[adia[k]], c.adiaEnds[k], "adia phase end", k);
    }
    ExpectOnlyWritten(t, {iso[0], iso[1], iso[2], iso[3], adia[0], adia[1], adia[2], adia[3]});
  }
}

TEST(TankInOut, CyclePressureIsHeldBetweenExhaustAndSupplyPressure) {
  // Consumption 2500 against 600 supply drains the 5 dm3 tank to H within
  // each on-phase; the off-phases fill it to J.
  Tank t(3, 40);
  SetCycle(t, 0, 0);
  t.rec.V = 5;
  t.rec.Q1 = 600;
  t.rec.Q21 = t.rec.Q22 = 2500;
  t.rec.On1TimeQ = t.rec.On2TimeQ = 6;
  t.rec.Off1Time = t.rec.Off2Time = 4;
  t.rec.J_PRESS = 0.6;
  t.rec.H_PRESS = 0.3;
  ASSERT_EQ(t.Call(), 0);
  for (const Curve* c : {&t.iso, &t.adia}) {
    double lo = 1e9, hi = -1e9;
    for (int32_t i = 0; i < 40; ++i) lo = std::min(lo, (*c)[i]), hi = std::max(hi, (*c)[i]);
    EXPECT_EQ(lo, 0.3);
    EXPECT_EQ(hi, 0.6);
  }
  const std::vector<double> res = t.Results();
  for (int k : {kIsoOn1Q, kIsoOn2Q, kAdiaOn1Q, kAdiaOn2Q}) EXPECT_EQ(res[k], 0.3);
  for (int k : {kIsoOff1, kIsoOff2, kAdiaOff1, kAdiaOff2}) EXPECT_EQ(res[k], 0.6);
}

// A phase that the total time cuts short: the first (isothermal) run
// reports it as -100 - 10 x phase; the results stay unwritten.
TEST(TankInOut, CyclePhaseThatCannotEndReturnsItsCode) {
  struct PhaseCase {
    double on1, off1, on2, off2;
    int32_t code;
  } const cases[] = {
      {10, -5, 0, 0, -100},  // total 5 ends on-phase 1 at 5 of 10 s
      {1, 10, -6, 0, -110},
      {1, 1, 10, -7, -120},
      {1, -7, 1, 10, -130},
      // A step that underflows to 0 never advances the phase clock: the
      // phase ends at the step bound instead of hanging.
      {5e-324, 0, 0, 0, -100},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.code);
    Tank t(3, 10);
    SetCycle(t, 0, 0);
    t.rec.On1TimeQ = c.on1;
    t.rec.Off1Time = c.off1;
    t.rec.On2TimeQ = c.on2;
    t.rec.Off2Time = c.off2;
    EXPECT_EQ(t.Call(), c.code);
    ExpectOnlyWritten(t, {});
    EXPECT_TRUE(t.time.GuardIntact() && t.iso.GuardIntact() && t.adia.AllUntouched());
  }
}

// Nothing may be written when the call is refused: every curve and the
// whole record stay as they were.
TEST(TankInOut, RefusedCallsWriteNothing) {
  struct Refused {
    const char* name;
    int32_t typeId, steps;
    int shortCurve;  // index of the curve given length steps - 1, or -1
    bool nullCurve;
  } const cases[] = {
      {"unknown TYPEID 4", 4, 10, -1, false},
      {"unknown TYPEID -1", -1, 10, -1, false},
      {"StepCount 0", 0, 0, -1, false},
      {"StepCount negative", 3, -5, -1, false},
      {"StepCount lowest", 0, INT32_MIN, -1, false},
      {"short CurveTime", 0, 10, 0, false},
      {"short CurveIso", 1, 10, 1, false},
      {"short CurveAdia", 3, 10, 2, false},
      {"short CurveIsoB, tank to tank", 2, 10, 3, false},
      {"short CurveAdiaB, tank to tank", 2, 10, 4, false},
      {"missing CurveAdia", 0, 10, 2, true},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t n = std::max(c.steps, 0);
    Tank t(c.typeId, c.steps);
    SetCycle(t, 0, 0);
    t.rec.P0B = 0.1;
    t.rec.VB = 5;
    Curve shortOne(std::max(n - 1, 0));
    double** slots[5] = {&t.rec.CurveTime, &t.rec.CurveIso, &t.rec.CurveAdia, &t.rec.CurveIsoB, &t.rec.CurveAdiaB};
    if (c.shortCurve >= 0) *slots[c.shortCurve] = c.nullCurve ? nullptr : shortOne.data();
    const TTankInOutInRec before = t.rec;
    EXPECT_EQ(t.Call(), -1);
    EXPECT_EQ(std::memcmp(&before, &t.rec, sizeof before), 0);
    for (const Curve* cv : {&t.time, &t.iso, &t.adia, &t.isoB, &t.adiaB}) EXPECT_TRUE(cv->AllUntouched());
    EXPECT_TRUE(shortOne.AllUntouched());
  }
}

TEST(TankInOut, TankTwoCurvesAreNotNeededOutsideTankToTank) {
  for (int32_t typeId : {0, 1, 3}) {
    Tank t(typeId, 10);
    SetCycle(t, 0, 0);
    t.rec.P0 = 0.3;
    t.rec.C = 1;
    t.rec.CurveIsoB = t.rec.CurveAdiaB = nullptr;
    EXPECT_EQ(t.Call(), 0) << typeId;
  }
}

TEST(TankInOut, FaultsReturnMinusOne) {
  struct FaultCase {
    const char* name;
    int32_t typeId;
    double C, V, T, b;
  } const cases[] = {
      {"charge with C 0 in the trial estimate", 0, 0, 10, 20, 0.3},
      {"discharge with C 0", 1, 0, 10, 20, 0.3},
      {"tank to tank with C 0", 2, 0, 10, 20, 0.3},
      {"charge with V 0", 0, 1, 0, 20, 0.3},
      {"discharge with b 0: ln 0", 1, 1, 10, 20, 0},
      {"charge below absolute zero", 0, 1, 10, -300, 0.3},
      {"cycle with V 0", 3, 1, 0, 20, 0.3},
      {"NaN critical ratio", 0, 1, 10, 20, std::nan("")},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tank t(c.typeId, 10);
    SetCycle(t, 1, 0);
    t.rec.P0 = 0.2;
    t.rec.P0B = 0.1;
    t.rec.VB = 5;
    t.rec.H_PRESS = 0;
    t.rec.C = c.C;
    t.rec.V = c.V;
    t.rec.T = c.T;
    t.rec.b = c.b;
    EXPECT_EQ(t.Call(), -1);
    EXPECT_TRUE(t.time.GuardIntact() && t.iso.GuardIntact() && t.adia.GuardIntact());
  }
}

// The charge of the first table case.
void FirstCharge(Tank& t) {
  t.rec.T = 20;
  t.rec.V = 10;
  t.rec.C = 2;
  t.rec.b = 0.3;
  t.rec.J_PRESS = 0.5;
}

TEST(TankInOut, CalculatorsStepCountEndsBothRuns) {
  // The calculator's 1000 steps: the charge of the first table case, worked
  // through all steps (dt 0.009219155).
  Tank t(0, 1000);
  FirstCharge(t);
  ASSERT_EQ(t.Call(), 0);
  ExpectNear(t.rec.ResIsoTimeCharge, 6.139957534768941, "iso time");
  // The last steps would pass the supply pressure by 1.02e-6 and 0.98e-6 MPa.
  EXPECT_EQ(t.rec.ResIsoPress, 0.5);
  ExpectNear(t.rec.ResAdiaTimeCharge, 4.379098842365222, "adia time");
  EXPECT_EQ(t.rec.ResAdiaPress, 0.5);
  EXPECT_NEAR(t.time[999], 1000 * 0.00921915545761088, 1e-9);
  EXPECT_EQ(t.iso[999], t.rec.ResIsoPress);
  EXPECT_TRUE(t.time.GuardIntact() && t.iso.GuardIntact() && t.adia.GuardIntact());
}

// A tank charges up to its supply pressure and empties down to its exhaust
// pressure, never past them: with the calculator's 1000 steps the step that
// ends a run would pass the bound by about 1e-6 MPa (a tank of 10 dm3 at
// 0.3 MPa emptied to 0 through C 1, b 0.3 ended at -5.1e-7), and no air
// flows on once the pressures are equal, so the run ends at the bound.
TEST(TankInOut, RunsEndAtTheSupplyOrExhaustPressureWithoutPassingIt) {
  // name, TYPEID, steps, T, V, VB, C, b, P0, P0B, J, H (no curves to compare).
  const RunCase cases[] = {
      {"discharge to the open air", 1, 1000, 20, 10, 0, 1, 0.3, 0.3, 0, 0, 0, {}, {}, {}, {}, {}, 0, 0, 0, 0},
      {"discharge against back pressure", 1, 1000, 20, 5, 0, 2, 0.45, 0.7, 0, 0, 0.15, {}, {}, {}, {}, {}, 0, 0, 0, 0},
      {"discharge of a small tank, subsonic all along", 1, 1000, 20, 0.5, 0, 0.4, 0.5, 0.05, 0, 0, 0,
       {}, {}, {}, {}, {}, 0, 0, 0, 0},
      {"charge", 0, 1000, 20, 10, 0, 2, 0.3, 0, 0, 0.5, 0, {}, {}, {}, {}, {}, 0, 0, 0, 0},
      {"charge of a large tank from 0.2", 0, 1000, 20, 200, 0, 5, 0.2, 0.2, 0, 0.9, 0, {}, {}, {}, {}, {}, 0, 0, 0, 0},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tank t = MakeTank(c);
    t.Attach();
    ASSERT_EQ(t.Call(), 0);
    const bool charge = c.typeId == 0;
    const double bound = charge ? c.J : c.H;
    // Both runs ended (a run that did not would leave time 0).
    EXPECT_GT(charge ? t.rec.ResIsoTimeCharge : t.rec.ResIsoTimeDischarge, 0);
    EXPECT_GT(charge ? t.rec.ResAdiaTimeCharge : t.rec.ResAdiaTimeDischarge, 0);
    EXPECT_EQ(t.rec.ResIsoPress, bound);
    EXPECT_EQ(t.rec.ResAdiaPress, bound);
    for (int32_t i = 0; i < 1000; ++i) {
      for (double p : {t.iso[i], t.adia[i]}) {
        if (charge)
          ASSERT_LE(p, bound) << i;
        else
          ASSERT_GE(p, bound) << i;
      }
    }
    EXPECT_EQ(t.iso[999], bound);
    EXPECT_EQ(t.adia[999], bound);
  }
}

TEST(TankInOut, ManyStepsEndBothRuns) {
  // The charge above in as many steps as the curves hold, far more than the
  // window takes: the same charge times within 1 % (the finer steps move
  // them a little) and the end pressures within a step's rise.
  constexpr int32_t kSteps = 250000;
  Tank t(0, kSteps);
  FirstCharge(t);
  ASSERT_EQ(t.Call(), 0);
  EXPECT_NEAR(t.rec.ResIsoTimeCharge, 6.14, 0.0614);
  EXPECT_NEAR(t.rec.ResIsoPress, 0.5, 1e-6);
  EXPECT_NEAR(t.rec.ResAdiaTimeCharge, 4.38, 0.0438);
  EXPECT_EQ(t.iso[kSteps - 1], t.rec.ResIsoPress);
  EXPECT_TRUE(t.time.GuardIntact() && t.iso.GuardIntact() && t.adia.GuardIntact());
}

}  // namespace

namespace {

using TankInOutLog = tolvex_test::DebugLogOn;

// With the log on (engine core linked into the test), every situation
// writes a fresh log and computes the same results as with it off.
TEST_F(TankInOutLog, LogsEachCallAfreshWithoutChangingResults) {
  for (int32_t typeId : {0, 1, 2, 3}) {
    SCOPED_TRACE(typeId);
    Tank quiet(typeId, 10), logged(typeId, 10);
    for (Tank* t : {&quiet, &logged}) {
      SetCycle(*t, 1, 1);
      t->rec.P0 = typeId == 0 ? 0.2 : 0.6;
      t->rec.P0B = 0.1;
      t->rec.VB = 5;
      t->rec.H_PRESS = typeId == 3 ? 0.3 : 0;
    }
    tolvex::DebugLogEnabled = false;
    ASSERT_EQ(GET_TANKINOUT(&quiet.rec), 0);
    tolvex::DebugLogEnabled = true;
    ASSERT_EQ(GET_TANKINOUT(&logged.rec), 0);
    EXPECT_EQ(quiet.Results(), logged.Results());
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(quiet.iso[i], logged.iso[i]);
    const std::vector<std::string> lines = LogLines();
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[0], tolvex::kDebugLogHeader);
    EXPECT_EQ(lines[1], "GET_TANKINOUT TYPEID=" + std::to_string(typeId));
    EXPECT_EQ(lines.back(), typeId == 3 ? "8 = " + tolvex::DebugNum(logged.rec.ResAdiaOff2) : "Error = 0");
  }
}

}  // namespace
