// GET_AIRTANK_VOLRANGE and GET_AIRTANK_RESULT on random records.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TAirtankRec rec;
  in.Fill(rec, {offsetof(TAirtankRec, Mode), offsetof(TAirtankRec, ConsumptionGiven)});
  // The four results are zeroed, so the finiteness checks read a known start rather than filled
  // bytes.
  rec.ResVolume = rec.ResVolume2 = rec.ResPress = rec.ResTime = 0.0;
  PlacedRecord<TAirtankRec> r(in, rec);
  // One input flag picks which of the two calls runs. Each call has its own set of allowed return
  // codes.
  if (in.Flag()) {
    const int32_t rc = GET_AIRTANK_VOLRANGE(r.get());
    FUZZ_CHECK(rc == 0 || rc == -1 || rc == -3);
    // On success, the volume range and Consumption must all be finite.
    if (rc == 0) FUZZ_CHECK(Finite({r->ResVolume, r->ResVolume2, r->Consumption}));
  } else {
    const int32_t rc = GET_AIRTANK_RESULT(r.get());
    FUZZ_CHECK(rc == 0 || rc == -1);
    if (rc == 0) FUZZ_CHECK(Finite({r->ResPress, r->ResTime}));
  }
  return 0;
}
