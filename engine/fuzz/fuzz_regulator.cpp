// GET_GENATUBEN_CHECK on random tables and operating points.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TGenatubenCheckRec rec;
  in.Fill(rec, {offsetof(TGenatubenCheckRec, Verdict)});
  // 7 is no verdict: success must store 0 or 1, and each failure code -1..-5 must leave the
  // record, the 7 included, as it was.
  rec.Verdict = 7;
  PlacedRecord<TGenatubenCheckRec> r(in, rec);
  const int32_t rc = GET_GENATUBEN_CHECK(r.get());
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2 || rc == -3 || rc == -4 || rc == -5);
  FUZZ_CHECK(rc == 0 ? r->Verdict == 0 || r->Verdict == 1 : r.Unchanged(rec));
  return 0;
}
