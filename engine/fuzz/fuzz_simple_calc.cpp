// The short closed-form exports on random records: GET_DENRYOKUHI,
// GET_PRESSAIR, GET_AIRPRESSCOST, GET_PIPE_C, GET_MEINPIPE_AK,
// GET_MEINPIPE_SR, GET_ENERGYCONVERT, GET_PRESS_ENERGY, GET_AIRLOSTCOST.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

namespace {

// A result cell: written only with success (or as the export says).
struct Cell {
  // It starts at +0.0; any write other than +0.0 shows.
  double value = 0.0;
  // It needs signbit because -0.0 == 0.0: a written -0.0 must count as touched.
  bool Untouched() const { return value == 0.0 && !std::signbit(value); }
};

void PressCost(FuzzInput& in) {
  TAirPressCostInRec rec;
  // An empty offset list makes every field a double.
  in.Fill(rec, {});
  PlacedRecord<TAirPressCostInRec> r(in, rec);
  Cell out;
  const int32_t rc = GET_AIRPRESSCOST(r.get(), &out.value);
  FUZZ_CHECK(rc == 0 || rc == -1);
  FUZZ_CHECK(rc == 0 ? Finite({out.value}) : out.Untouched());
}

void PipeC(FuzzInput& in) {
  TPipeCRec rec;
  in.Fill(rec, {});
  // PipeC is the result field. Starting it at 0 makes the unchanged-record test on failure compare
  // against a known value.
  rec.PipeC = 0;
  PlacedRecord<TPipeCRec> r(in, rec);
  const int32_t rc = GET_PIPE_C(r.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  // Failure is checked against the whole record, not PipeC alone.
  FUZZ_CHECK(rc == 0 ? Finite({r->PipeC}) : r.Unchanged(rec));
}

void MainPipeDrop(FuzzInput& in) {
  TMainPipeDropRec rec;
  in.Fill(rec, {});
  PlacedRecord<TMainPipeDropRec> r(in, rec);
  Cell out;
  const int32_t rc = GET_MEINPIPE_AK(r.get(), &out.value);
  // -101 counts as a result code here.
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -101);
  // Only -1 must leave the cell at +0.0. Both 0 and -101 must write a finite value.
  FUZZ_CHECK(rc == -1 ? out.Untouched() : Finite({out.value}));
}

void MainPipeFlow(FuzzInput& in) {
  TMainPipeFlowRec rec;
  in.Fill(rec, {});
  PlacedRecord<TMainPipeFlowRec> r(in, rec);
  Cell out;
  const int32_t rc = GET_MEINPIPE_SR(r.get(), &out.value);
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2 || rc == -3);
  // Every failure code (-1, -2, -3) must leave the cell untouched.
  FUZZ_CHECK(rc == 0 ? Finite({out.value}) : out.Untouched());
}

void EnergyConvert(FuzzInput& in) {
  TEnergyConvertInRec rec;
  in.Fill(rec, {offsetof(TEnergyConvertInRec, Direction)});
  PlacedRecord<TEnergyConvertInRec> r(in, rec);
  const TEnergyConvertOutRec zero{};
  PlacedRecord<TEnergyConvertOutRec> out(in, zero);
  const int32_t rc = GET_ENERGYCONVERT(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2);
  const TEnergyConvertOutRec o = out.Copy();
  if (rc == 0) FUZZ_CHECK(Finite({o.Total, o.Rate, o.Derived1, o.Derived2, o.Derived3}));
  // Only -2 promises an untouched output; after -1 the output is not checked.
  if (rc == -2) FUZZ_CHECK(out.Unchanged(zero));
}

void PressEnergy(FuzzInput& in) {
  TPressEnergyInRec rec;
  in.Fill(rec, {});
  PlacedRecord<TPressEnergyInRec> r(in, rec);
  // The output starts as a value-initialised record; it is checked only on success.
  PlacedRecord<TPressEnergyOutRec> out(in, TPressEnergyOutRec{});
  const int32_t rc = GET_PRESS_ENERGY(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  if (rc == 0) FUZZ_CHECK(Finite({out->Power, out->ShaftPower}));
}

void AirLostCost(FuzzInput& in) {
  TAirLostCostInRec rec;
  in.Fill(rec, {offsetof(TAirLostCostInRec, HoleKind)});
  PlacedRecord<TAirLostCostInRec> r(in, rec);
  PlacedRecord<TAirLostCostOutRec> out(in, TAirLostCostOutRec{});
  const int32_t rc = GET_AIRLOSTCOST(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  // Output values are checked only on success.
  if (rc != 0) return;
  const TAirLostCostOutRec o = out.Copy();
  FUZZ_CHECK(Finite({o.VolumeRate, o.VolumeTotal, o.CostRate, o.CostTotal}));
  // HoleC lives in the input record. For diameter and area holes, success must leave it finite
  // there.
  if (rec.HoleKind == AIRLOST_HOLE_DIAMETER || rec.HoleKind == AIRLOST_HOLE_AREA) FUZZ_CHECK(Finite({r->HoleC}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  // One byte chooses among eight cases: case 0 for the two plain-value exports, then one per
  // record export.
  switch (in.Pick(8)) {
    case 0: {
      // GET_PRESSAIR reuses the first two values given to GET_DENRYOKUHI. Both results must be
      // finite whatever the doubles, NaN and infinities included.
      const double a = in.Double(), b = in.Double(), c = in.Double();
      FUZZ_CHECK(Finite({GET_DENRYOKUHI(a, b, c)}));
      const double p = GET_PRESSAIR(a, b);
      FUZZ_CHECK(Finite({p}));
      break;
    }
    case 1: PressCost(in); break;
    case 2: PipeC(in); break;
    case 3: MainPipeDrop(in); break;
    case 4: MainPipeFlow(in); break;
    case 5: EnergyConvert(in); break;
    case 6: PressEnergy(in); break;
    default: AirLostCost(in); break;
  }
  return 0;
}
