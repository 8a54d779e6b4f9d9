// GET_AFTERCOOLER_SENTEI on random models and operating points.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TAftercoolerRec rec;
  in.Fill(rec, {offsetof(TAftercoolerRec, Reserved), offsetof(TAftercoolerRec, Verdict)});
  // Tro starts at 0.0, so the finiteness check below also holds on paths that never write it.
  rec.Tro = 0.0;
  PlacedRecord<TAftercoolerRec> r(in, rec);
  const int32_t rc = GET_AFTERCOOLER_SENTEI(r.get());
  FUZZ_CHECK(rc == 0 || rc == -1 || rc == -2 || rc == -3 || rc == -4 || rc == -5 || rc == -6 || rc == -1001);
  // Verdict must be 1 exactly when the call returns 0, and 0 on every error code.
  FUZZ_CHECK(r->Verdict == (rc == 0 ? 1 : 0));
  FUZZ_CHECK(Finite({r->Tro}));
  return 0;
}
