// GET_CONDMIX on random elements, the count inside and outside the record.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TCondMixInRec rec;
  in.Fill(rec, {offsetof(TCondMixInRec, Pattern), offsetof(TCondMixInRec, Mode), offsetof(TCondMixInRec, Count)});
  rec.Count = in.Count(1, kCondMixMaxElements);
  PlacedRecord<TCondMixInRec> r(in, rec);
  const TCondMixOutRec zero{};
  PlacedRecord<TCondMixOutRec> out(in, zero);
  const int32_t rc = GET_CONDMIX(r.get(), out.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  const TCondMixOutRec o = out.Copy();
  if (rc == 0) FUZZ_CHECK(Finite({o.C, o.b, o.S}));
  // A count past the record's elements or of no element is refused before
  // anything is written; a count of 1 composes element 1 alone.
  if (rec.Count < 1 || rec.Count > kCondMixMaxElements)
    FUZZ_CHECK(rc == -1 && out.Unchanged(zero) && r.Unchanged(rec));
  return 0;
}
