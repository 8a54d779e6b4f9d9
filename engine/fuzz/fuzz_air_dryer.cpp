// GET_AIRDRYER_CHECK on random models and operating points.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TAirdryerRec rec;
  in.Fill(rec, {offsetof(TAirdryerRec, DryerType), offsetof(TAirdryerRec, Reserved), offsetof(TAirdryerRec, Verdict)});
  // Verdict starts at 7, outside 0 and 1, so the check after a successful call shows the call
  // really wrote it.
  rec.Verdict = 7;
  rec.TotalFlow = 0.0;
  PlacedRecord<TAirdryerRec> r(in, rec);
  const int32_t rc = GET_AIRDRYER_CHECK(r.get());
  FUZZ_CHECK(rc <= 0);
  if (rc == 0) FUZZ_CHECK(r->Verdict == 0 || r->Verdict == 1);
  // TotalFlow starts at 0.0 and must be finite on every return code.
  FUZZ_CHECK(Finite({r->TotalFlow}));
  return 0;
}
