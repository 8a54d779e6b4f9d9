// GET_DORENCONVERT, GET_AIRSTATECHANGE and GET_AIRFILTER_CHECK on random
// records, the filter's point count inside and outside the record.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

namespace {

// The checks apply to every return code. Out starts at 0.0 so that a call which writes nothing
// still passes, and only a written value can fail.
void Drain(FuzzInput& in) {
  TDrainInRec rec;
  in.Fill(rec, {offsetof(TDrainInRec, OutputKind), offsetof(TDrainInRec, InputKind)});
  PlacedRecord<TDrainInRec> r(in, rec);
  double out[2] = {0.0, 0.0};
  const int32_t rc = GET_DORENCONVERT(r.get(), out);
  FUZZ_CHECK(rc == 0 || rc == -1);
  FUZZ_CHECK(Finite({out[0], out[1]}) && out[0] >= 0.0 && out[1] >= 0.0);
}

void StateChange(FuzzInput& in) {
  TStateChangeInRec rec;
  in.Fill(rec, {offsetof(TStateChangeInRec, Process), offsetof(TStateChangeInRec, Sought)});
  // Polytropic is narrowed to 0..2. Exponent, already filled by Fill, gets a second draw copied in
  // at its offset, the way Fill writes its doubles.
  rec.Polytropic = in.Byte() % 3;
  const double n = in.Double();
  std::memcpy(reinterpret_cast<unsigned char*>(&rec) + offsetof(TStateChangeInRec, Exponent), &n, sizeof n);
  PlacedRecord<TStateChangeInRec> r(in, rec);
  const TStateChangeOutRec zero{};
  PlacedRecord<TStateChangeOutRec> out(in, zero);
  const int32_t rc = GET_AIRSTATECHANGE(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  const TStateChangeOutRec o = out.Copy();
  // This is checked for any return code, so a failing call may leave only finite values or the
  // zeroed start.
  FUZZ_CHECK(Finite({o.Press2, o.Temp2, o.Volume2}));
}

void Filter(FuzzInput& in) {
  TFilterCheckRec rec;
  in.Fill(rec, {offsetof(TFilterCheckRec, PointCount), offsetof(TFilterCheckRec, Verdict)});
  // The count lands mostly in 0..kFilterCheckPoints, sometimes at -1 or one past the end, now and
  // then at INT32_MIN, -1, INT32_MAX or any int32.
  rec.PointCount = in.Count(0, kFilterCheckPoints);
  // 7 is neither verdict, so success must store 0 or 1 and a failure must leave the 7, like every
  // other byte, as it was.
  rec.Verdict = 7;
  PlacedRecord<TFilterCheckRec> r(in, rec);
  const int32_t rc = GET_AIRFILTER_CHECK(r.get());
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -3);
  FUZZ_CHECK(rc == 0 ? r->Verdict == 0 || r->Verdict == 1 : r.Unchanged(rec));
  // Every count is looked up: a count beyond the record uses its ten
  // points, one below 1 finds no segment.
  if (rec.PointCount < 1) FUZZ_CHECK(rc == -3 || rc == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  // One byte picks the export; the remaining bytes feed only that export's record.
  switch (in.Pick(3)) {
    case 0: Drain(in); break;
    case 1: StateChange(in); break;
    default: Filter(in); break;
  }
  return 0;
}
