// GET_AIRBLOW_USECOUNT, GET_AIRBLOW_CALC and GET_AIRBLOW_SENTEI on random
// records; the calculation's four counts consistent and inconsistent with
// the stored lengths of its ten arrays.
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
  TAirblowSenteiOutRec out{};
  out.CurvePoints = in.Count(1, tolvex::kMaxJetCurvePoints);
  out.VelCurvePoints = in.Flag() ? out.CurvePoints : in.Count(out.CurvePoints, tolvex::kMaxJetCurvePoints);
  const int32_t use = GET_AIRBLOW_USECOUNT(jet.Diameter, jet.Distance);
  out.ProfilePoints = in.Flag() ? use : in.Count(0, tolvex::kMaxJetProfilePoints);
  out.ProfileCapacity = in.Flag() ? out.ProfilePoints : in.Count(0, tolvex::kMaxJetProfilePoints);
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
  const bool fits = tolvex::CountWithin(out.CurvePoints, 1, tolvex::kMaxJetCurvePoints) &&
                    tolvex::CountWithin(out.VelCurvePoints, out.CurvePoints, tolvex::kMaxJetCurvePoints) &&
                    tolvex::CountWithin(out.ProfilePoints, 0, tolvex::kMaxJetProfilePoints) &&
                    tolvex::CountWithin(out.ProfileCapacity, 0, tolvex::kMaxJetProfilePoints) &&
                    Holds(px, out.CurvePoints) && Holds(py, out.CurvePoints) && Holds(vx, out.VelCurvePoints) &&
                    Holds(vy, out.VelCurvePoints) && Holds(pp, out.ProfilePoints) && Holds(ppy, out.ProfilePoints) &&
                    Holds(pps, out.ProfilePoints) && Holds(vp, out.ProfileCapacity) &&
                    Holds(vpy, out.ProfileCapacity) && Holds(vps, out.ProfileCapacity);
  if (!fits) FUZZ_CHECK(rc == -1 && o.Unchanged(out));
  if (rc != 0) return;
  const TAirblowSenteiOutRec res = o.Copy();
  FUZZ_CHECK(Finite({res.AirConsumption}));
  for (int k = 0; k < 3; ++k) FUZZ_CHECK(Finite({res.SectionDist[k], res.SectionPress[k], res.SectionVel[k]}));
  FUZZ_CHECK(res.ProfilePoints >= 0 && res.ProfilePoints <= out.ProfilePoints &&
             res.ProfilePoints <= out.ProfileCapacity);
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
