// GET_KUUKISYOUHI on random records, with counts anywhere in their range.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TKuukiSyouhiInRec rec;
  in.Fill(rec, {offsetof(TKuukiSyouhiInRec, Kind), offsetof(TKuukiSyouhiInRec, CylinderType),
                offsetof(TKuukiSyouhiInRec, GripperType), offsetof(TKuukiSyouhiInRec, SystemCount),
                offsetof(TKuukiSyouhiInRec, ActuatingCycle), offsetof(TKuukiSyouhiInRec, NozzleCount)});
  // After Fill, the three counts are redrawn within bounds. For example, SystemCount lies between
  // 0 and 10000, so the calculation sees counts in its range rather than arbitrary bytes.
  rec.SystemCount = in.Count(0, 10000);
  rec.ActuatingCycle = in.Count(0, 1000000);
  rec.NozzleCount = in.Count(0, 1000);
  PlacedRecord<TKuukiSyouhiInRec> r(in, rec);
  double result = 0.0;
  const int32_t rc = GET_KUUKISYOUHI(r.get(), &result);
  FUZZ_CHECK(rc == 0 || rc == -1);
  // The call must not write to its input record.
  FUZZ_CHECK(r.Unchanged(rec));
  // On error the result must stay at the 0.0 it was given. On success it must be finite.
  FUZZ_CHECK(rc == 0 ? Finite({result}) : result == 0.0);
  return 0;
}
