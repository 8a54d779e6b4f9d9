// GET_UNITCONVERT and CHECK_CONVERTRANGE on random records and kinds.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TUnitConvertRec src, dst;
  in.Fill(src, {offsetof(TUnitConvertRec, UnitNo)});
  in.Fill(dst, {offsetof(TUnitConvertRec, UnitNo)});
  // Unit numbers fall mostly in 0..15 and kinds in 0..17, or one past either edge, or extremes.
  src.UnitNo = in.Count(0, 15);
  dst.UnitNo = in.Count(0, 15);
  const int32_t kind = in.Count(0, 17);
  PlacedRecord<TUnitConvertRec> s(in, src), d(in, dst);
  // One flag picks the export; both records are already placed.
  if (in.Flag()) {
    const int32_t rc = GET_UNITCONVERT(s.get(), d.get(), kind);
    FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2 || rc == -3 || rc == -4);
    FUZZ_CHECK(s.Unchanged(src));
    if (rc == 0) FUZZ_CHECK(Finite({d->BaseValue, d->Value}));
    // Of the failure codes, only -3 may touch the destination.
    if (rc == -1 || rc == -2 || rc == -4) FUZZ_CHECK(d.Unchanged(dst));
  } else {
    const bool inRange = CHECK_CONVERTRANGE(s.get(), kind);
    // Only the range is written, and only with limits of the unit list.
    const TUnitConvertRec after = s.Copy();
    // The expected record is the source with just the two range fields taken over, so a change
    // anywhere else fails.
    TUnitConvertRec expected = src;
    expected.RangeMin = after.RangeMin;
    expected.RangeMax = after.RangeMax;
    FUZZ_CHECK(s.Unchanged(expected));
    // A true answer comes with both range fields at 0.0.
    if (inRange) FUZZ_CHECK(after.RangeMin == 0.0 && after.RangeMax == 0.0);
    // Either both range values are finite or nothing was written at all.
    FUZZ_CHECK(Finite({after.RangeMin, after.RangeMax}) || s.Unchanged(src));
  }
  return 0;
}
