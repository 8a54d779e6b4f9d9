// GET_HUMIDITYCONVERT on random records.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  THumidityInRec rec;
  // Mode is the one int32 field; every other field is a double.
  in.Fill(rec, {offsetof(THumidityInRec, Mode)});
  PlacedRecord<THumidityInRec> r(in, rec);
  const THumidityOutRec zero{};
  PlacedRecord<THumidityOutRec> out(in, zero);
  const int32_t rc = GET_HUMIDITYCONVERT(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  // The input record stays byte for byte the same whatever the return code.
  FUZZ_CHECK(r.Unchanged(rec));
  const THumidityOutRec o = out.Copy();
  if (rc == 0) {
    FUZZ_CHECK(Finite({o.MixRatio, o.RelHum, o.DewPointAtm, o.DewPointPress}));
    FUZZ_CHECK(o.RelHum >= 0.0 && o.RelHum <= 100.0);
  }
  // Modes outside 0..3 are refused with -1, and the output stays all zero.
  if (rec.Mode < 0 || rec.Mode > 3) FUZZ_CHECK(rc == -1 && out.Unchanged(zero));
  return 0;
}
