// GET_TANKINOUT on random records, StepCount and the curves' stored lengths
// consistent and inconsistent.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  TTankInOutInRec rec;
  in.Fill(rec, {offsetof(TTankInOutInRec, TYPEID), offsetof(TTankInOutInRec, StepCount),
                offsetof(TTankInOutInRec, SupplyByC), offsetof(TTankInOutInRec, ExhaustByC),
                offsetof(TTankInOutInRec, Reserved)});
  // StepCount mostly 1..64, or 0, 1, 100000, 100001, or extremes.
  rec.StepCount = in.Count(1, 100000);
  // The caller clears the result block before the call.
  std::memset(&rec.ResIsoPress, 0, offsetof(TTankInOutInRec, CallerReserved) - offsetof(TTankInOutInRec, ResIsoPress));
  // Lengths are capped at 1024. Any StepCount above 1024 (e.g. 100000) therefore gets curves that
  // are all too short, and must be refused.
  const int32_t cap = 1024;  // enough steps to end most runs, little time for the sanitizers
  // Each of the five curves takes its own stored length and starts zeroed.
  FuzzArray<double> time(in, LengthFor(in, rec.StepCount, cap), true), iso(in, LengthFor(in, rec.StepCount, cap), true),
      adia(in, LengthFor(in, rec.StepCount, cap), true), isoB(in, LengthFor(in, rec.StepCount, cap), true),
      adiaB(in, LengthFor(in, rec.StepCount, cap), true);
  rec.CurveTime = time.data(), rec.CurveIso = iso.data(), rec.CurveAdia = adia.data();
  rec.CurveIsoB = isoB.data(), rec.CurveAdiaB = adiaB.data();
  PlacedRecord<TTankInOutInRec> r(in, rec);
  const int32_t rc = GET_TANKINOUT(r.get());
  // Codes -100 through -131 are the export's own error codes, besides -1.
  FUZZ_CHECK(rc == 0 || rc == -1 || (rc <= -100 && rc >= -131));
  const int32_t n = rec.StepCount;
  // The B curves are needed only from tank to tank.
  const bool twoTanks = rec.TYPEID == TANK_TO_TANK;
  // For a record to fit, TYPEID must be 0..3 and each needed curve non-null with at least
  // StepCount elements.
  const bool fits = n >= 1 && rec.TYPEID >= 0 && rec.TYPEID <= 3 &&
                    time.data() && iso.data() && adia.data() && time.Length() >= n && iso.Length() >= n &&
                    adia.Length() >= n && (!twoTanks || (isoB.data() && adiaB.data() && isoB.Length() >= n &&
                                                         adiaB.Length() >= n));
  // A record that does not fit gets -1 and stays byte-for-byte as given, the cleared result block
  // included.
  if (!fits) FUZZ_CHECK(rc == -1 && r.Unchanged(rec));
  if (rc != 0) return 0;
  const TTankInOutInRec res = r.Copy();
  double block[20];
  const auto* bytes = reinterpret_cast<const unsigned char*>(&res);
  // The 20 doubles are read byte-wise from the copied record, starting at ResIsoPress.
  std::memcpy(block, bytes + offsetof(TTankInOutInRec, ResIsoPress), sizeof block);
  for (double v : block) FUZZ_CHECK(Finite({v}));
  // All five curves, unused B curves too, must end finite; zeroed ones pass unless written.
  for (const FuzzArray<double>* a : {&time, &iso, &adia, &isoB, &adiaB}) FUZZ_CHECK(a->AllFinite());
  return 0;
}
