// The upstream-piping exports on random circuits: GET_UPPERPIPESENTEI_1,
// _2, _3, GET_UPPERPIPE_COND and GET_UPPERPIPE_SPCALC, with end-pipe,
// nozzle and branch counts of every sign (below 1 refused).
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

namespace {

// The output fields each call writes, cleared before it so that an
// unwritten field cannot pass for a result.
void ClearResults(TUpperPipeOutRec& out) {
  out.Consumption = out.PressLoss = out.ConductanceRatio = out.RES_PRESS = out.RES_MAIN_P = 0.0;
  out.RES_EDA_MIN = out.RES_EDA_MAX = out.RES_NOZZLE_MIN = out.RES_NOZZLE_MAX = 0.0;
  out.RES_WORKP_MIN = out.RES_WORKP_MAX = 0.0;
}

void ExpectFiniteResults(const TUpperPipeOutRec& o) {
  FUZZ_CHECK(Finite({o.Consumption, o.PressLoss, o.ConductanceRatio, o.RES_PRESS, o.RES_MAIN_P, o.RES_EDA_MIN,
                     o.RES_EDA_MAX, o.RES_NOZZLE_MIN, o.RES_NOZZLE_MAX, o.RES_WORKP_MIN, o.RES_WORKP_MAX}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const int which = in.Pick(5);
  if (which == 3) {
    const int32_t kind = in.Enum();
    const double length = in.Double(), k1 = in.Double(), dia = in.Double();
    const int32_t branches = in.Count(1, 100);
    const double C = GET_UPPERPIPE_COND(kind, length, k1, dia, branches);
    FUZZ_CHECK(Finite({C}));
    // A header without a branch is refused.
    if ((kind == 2 || kind == 3) && branches < 1) FUZZ_CHECK(C == -1.0);
    return 0;
  }
  TUpperPipeInRec rec;
  in.Fill(rec, {offsetof(TUpperPipeInRec, PressKind), offsetof(TUpperPipeInRec, PressKind2),
                offsetof(TUpperPipeInRec, RequiredKind), offsetof(TUpperPipeInRec, UseRegulator),
                offsetof(TUpperPipeInRec, ValveOnMain), offsetof(TUpperPipeInRec, Symmetric),
                offsetof(TUpperPipeInRec, EndCount), offsetof(TUpperPipeInRec, NozzlesPerEnd)});
  // A header of a hundred end pipes can already spend a call's whole
  // budget of flow evaluations, seconds under the sanitizers: larger counts
  // (the unit tests take those) are folded into 2..101.
  rec.EndCount = in.Count(1, 100);
  if (rec.EndCount > 101) rec.EndCount = 2 + rec.EndCount % 100;
  rec.NozzlesPerEnd = in.Count(1, 1000);
  TUpperPipeOutRec out;
  in.Fill(out, {});
  if (which != 2) ClearResults(out);
  PlacedRecord<TUpperPipeInRec> r(in, rec);
  PlacedRecord<TUpperPipeOutRec> o(in, out);
  // No end pipe or no nozzle is no circuit: refused before any write.
  const bool refused = which != 2 && (rec.EndCount < 1 || rec.NozzlesPerEnd < 1);
  int32_t rc;
  switch (which) {
    case 0:
      rc = GET_UPPERPIPESENTEI_1(r.get(), o.get());
      FUZZ_CHECK(rc == 0 || rc == -1 || rc == -101);
      if (rc == 0) {
        const TUpperPipeInRec res = r.Copy();
        FUZZ_CHECK(Finite({res.NozzlePress, res.RES_VALVE_PRESS, res.RES_VALVE_C, res.RES_MAINPIPE_C,
                           res.RES_EDAKANPIPE_C, res.RES_EDAPIPE_C, res.NozzleC, o->RES_PRESS}));
      }
      break;
    case 1:
      rc = GET_UPPERPIPESENTEI_2(r.get(), o.get());
      FUZZ_CHECK(rc == 0 || rc == -1);
      if (rc == 0) ExpectFiniteResults(o.Copy());
      break;
    case 2:
      rc = GET_UPPERPIPESENTEI_3(nullptr, o.get());
      FUZZ_CHECK(rc == 0 || rc == -1);
      if (rc == 0) FUZZ_CHECK(Finite({o->PressLoss}));
      return 0;
    default:
      rc = GET_UPPERPIPE_SPCALC(r.get(), o.get());
      FUZZ_CHECK(rc == 0 || rc == -1 || rc == -101 || rc == -102);
      if (rc == 0) {
        ExpectFiniteResults(o.Copy());
        FUZZ_CHECK(Finite({r->NozzlePress, r->NozzleC}));
      }
      break;
  }
  if (refused) FUZZ_CHECK(rc == -1 && r.Unchanged(rec) && o.Unchanged(out));
  return 0;
}
