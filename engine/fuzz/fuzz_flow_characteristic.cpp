// GET_RYURYOCOND on random records, with Points and the curves' stored
// lengths consistent and inconsistent.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TRyuryoCondInRec rec;
  in.Fill(rec, {offsetof(TRyuryoCondInRec, Fluid), offsetof(TRyuryoCondInRec, Kind), offsetof(TRyuryoCondInRec, Target),
                offsetof(TRyuryoCondInRec, Points)});
  // Points mostly 3..66, or the edges 2, 3, 100000, 100001, or extremes.
  rec.Points = in.Count(3, 100000);
  // Both curves start zeroed and take separate stored lengths, capped at 2048, so Points 100000
  // always gets shorter curves.
  FuzzArray<double> q(in, LengthFor(in, rec.Points), true), p(in, LengthFor(in, rec.Points), true);
  rec.CurveQ = q.data();
  rec.CurveP = p.data();
  PlacedRecord<TRyuryoCondInRec> r(in, rec);
  double result = 0.0;
  const int32_t rc = GET_RYURYOCOND(r.get(), &result);
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2 || rc == -3 || rc == -1001 || rc == -1002);
  FUZZ_CHECK(Finite({result}));
  // Success must leave every element of both curves finite, not only the first Points.
  if (rc == 0) FUZZ_CHECK(q.AllFinite() && p.AllFinite());
  const bool fits = rec.Points >= 3 && q.Length() >= rec.Points && p.Length() >= rec.Points && q.data() && p.data();
  // When the curves are too short, -3 and -1001 are exempt. Any other code must be -1, with the
  // result still 0.0 and the record untouched.
  if (!fits && rc != -3 && rc != -1001) FUZZ_CHECK(rc == -1 && result == 0.0 && r.Unchanged(rec));
  return 0;
}
