// GET_AIRBLOW_USECOUNT, GET_AIRBLOW_CALC and GET_AIRBLOW_SENTEI on random
// records; the calculation's four counts consistent and inconsistent with
// the stored lengths of its ten arrays.
#include <algorithm>

#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

namespace {

TAirblowSenteiInRec Input(FuzzInput& in) {
  TAirblowSenteiInRec rec;
  in.Fill(rec, {offsetof(TAirblowSenteiInRec, SolveFor), offsetof(TAirblowSenteiInRec, NozzleType)});
  return rec;
}

// The output record's counts: often as the calculator sets them (the
// profile count from GET_AIRBLOW_USECOUNT), otherwise anything.
TAirblowSenteiOutRec Output(FuzzInput& in, const TAirblowSenteiInRec& jet) {
  constexpr int32_t kMany = 100000;
  TAirblowSenteiOutRec out{};
  out.CurvePoints = in.Count(1, kMany);
  out.VelCurvePoints = in.Flag() ? out.CurvePoints : in.Count(out.CurvePoints, kMany);
  const int32_t use = GET_AIRBLOW_USECOUNT(jet.Diameter, jet.Distance);
  out.ProfilePoints = in.Flag() ? use : in.Count(0, kMany);
  out.ProfileCapacity = in.Flag() ? out.ProfilePoints : in.Count(0, kMany);
  return out;
}

bool Holds(const FuzzArray<double>& a, int32_t n) { return a.Length() >= n && (n <= 0 || a.data()); }

void Calc(FuzzInput& in) {
  const TAirblowSenteiInRec jet = Input(in);
  TAirblowSenteiOutRec out = Output(in, jet);
  FuzzArray<double> px(in, LengthFor(in, out.CurvePoints), true), py(in, LengthFor(in, out.CurvePoints), true);
  FuzzArray<double> vx(in, LengthFor(in, out.VelCurvePoints), true), vy(in, LengthFor(in, out.VelCurvePoints), true);
  FuzzArray<double> pp(in, LengthFor(in, out.ProfilePoints), true), ppy(in, LengthFor(in, out.ProfilePoints), true),
      pps(in, LengthFor(in, out.ProfilePoints), true);
  FuzzArray<double> vp(in, LengthFor(in, out.ProfileCapacity), true),
      vpy(in, LengthFor(in, out.ProfileCapacity), true), vps(in, LengthFor(in, out.ProfileCapacity), true);
  out.PressCurveX = px.data(), out.PressCurveY = py.data(), out.VelCurveX = vx.data(), out.VelCurveY = vy.data();
  out.PressProfile = pp.data(), out.PressProfileY = ppy.data(), out.PressProfileSection = pps.data();
  out.VelProfile = vp.data(), out.VelProfileY = vpy.data(), out.VelProfileSection = vps.data();

  PlacedRecord<TAirblowSenteiInRec> r(in, jet);
  PlacedRecord<TAirblowSenteiOutRec> o(in, out);
  const int32_t rc = GET_AIRBLOW_CALC(r.get(), o.get());
  FUZZ_CHECK(rc <= 0);
  FUZZ_CHECK(r.Unchanged(jet));
  // CurvePoints sizes all four curves, one point at least (the curve's
  // step divides by it); the profile arrays must hold the points the
  // sections give, whatever the counts beside them say.
  const int32_t n = out.CurvePoints;
  const bool curvesFit = n >= 1 && Holds(px, n) && Holds(py, n) && Holds(vx, n) && Holds(vy, n);
  if (!curvesFit) FUZZ_CHECK(rc == -1 && o.Unchanged(out));
  if (rc != 0) return;
  const TAirblowSenteiOutRec res = o.Copy();
  FUZZ_CHECK(Finite({res.AirConsumption}));
  for (int k = 0; k < 3; ++k) FUZZ_CHECK(Finite({res.SectionDist[k], res.SectionPress[k], res.SectionVel[k]}));
  int32_t shortest = pp.Length();
  for (const FuzzArray<double>* a : {&ppy, &pps, &vp, &vpy, &vps}) shortest = std::min(shortest, a->Length());
  FUZZ_CHECK(res.ProfilePoints >= 0 && res.ProfilePoints <= shortest);
  for (const FuzzArray<double>* a : {&px, &py, &vx, &vy, &pp, &ppy, &pps, &vp, &vpy, &vps})
    FUZZ_CHECK(a->AllFinite());
}

void Sentei(FuzzInput& in) {
  const TAirblowSenteiInRec jet = Input(in);
  PlacedRecord<TAirblowSenteiInRec> r(in, jet);
  const TAirblowSenteiOutRec zero{};
  PlacedRecord<TAirblowSenteiOutRec> o(in, zero);
  const int32_t rc = GET_AIRBLOW_SENTEI(r.get(), o.get());
  FUZZ_CHECK(rc <= 0);
  const TAirblowSenteiOutRec res = o.Copy();
  if (rc == 0) FUZZ_CHECK(Finite({res.AirConsumption, res.SolvedValue}));
  // Never the curves: only the two results may change.
  TAirblowSenteiOutRec expected = zero;
  expected.AirConsumption = res.AirConsumption;
  expected.SolvedValue = res.SolvedValue;
  FUZZ_CHECK(o.Unchanged(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  switch (in.Pick(3)) {
    case 0: {
      const double d = in.Double(), L = in.Double();
      FUZZ_CHECK(GET_AIRBLOW_USECOUNT(d, L) >= 0);
      break;
    }
    case 1: Calc(in); break;
    default: Sentei(in); break;
  }
  return 0;
}
