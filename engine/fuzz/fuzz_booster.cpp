// GET_ZOUATUBEN_CYLQ and GET_ZOUATUBEN_CHECK on random records, with any
// booster count (none refused before anything is written).
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TZouatubenRec rec;
  in.Fill(rec, {offsetof(TZouatubenRec, CheckMode), offsetof(TZouatubenRec, OptionA), offsetof(TZouatubenRec, OptionB),
                offsetof(TZouatubenRec, MAX_DAISU), offsetof(TZouatubenRec, Side), offsetof(TZouatubenRec, CylType),
                offsetof(TZouatubenRec, Reserved), offsetof(TZouatubenRec, RES_VALUE),
                offsetof(TZouatubenRec, RES_DAISU), offsetof(TZouatubenRec, BoosterModel)});
  // After Fill, MAX_DAISU is redrawn between 1 and 100.
  rec.MAX_DAISU = in.Count(1, 100);
  // Both results start at 0.0, so the finiteness check after GET_ZOUATUBEN_CHECK holds on paths
  // that never write them.
  rec.RES_1ST_USE_Q = rec.RES_TANK_MIN_V = 0.0;
  PlacedRecord<TZouatubenRec> r(in, rec);
  if (in.Flag()) {
    double v = 0.0;
    const int32_t rc = GET_ZOUATUBEN_CYLQ(r.get(), &v);
    FUZZ_CHECK(rc == 0 || rc == -1);
    FUZZ_CHECK(Finite({v}));
    // GET_ZOUATUBEN_CYLQ gives its value through v only and must leave the record as it was.
    FUZZ_CHECK(r.Unchanged(rec));
    return 0;
  }
  const int32_t rc = GET_ZOUATUBEN_CHECK(r.get());
  // The allowed codes are 0, the positive 102, -1, -201 to -203 and -301 to -303. Any other code
  // fails.
  FUZZ_CHECK(rc == 0 || rc == 102 || rc == -1 || rc == -201 || rc == -202 || rc == -203 || rc == -301 || rc == -302 ||
             rc == -303);
  if (rec.MAX_DAISU < 1) FUZZ_CHECK(rc == -1 && r.Unchanged(rec));
  // Both results must be finite on every return code, errors included.
  FUZZ_CHECK(Finite({r->RES_1ST_USE_Q, r->RES_TANK_MIN_V}));
  return 0;
}
