// GET_KANROCALC on random networks: node and branch counts from the arrays'
// stored lengths, consistent and inconsistent, node numbers inside and
// outside the network.
#include "fuzz_input.h"
#include "tolvex/TolvexHeader.h"

using namespace tolvex_fuzz;

namespace {

// Small networks mostly (each step solves the node matrix), now and then
// one at or beyond the bounds.
int32_t Size(FuzzInput& in, int32_t bound) {
  switch (in.Pick(8)) {
    case 0: return bound;
    case 1: return bound + 1;
    default: return in.Byte() % 12;
  }
}

// Node numbers 1..nodes mostly, sometimes 0 or one past the last.
void Nodes(FuzzInput& in, FuzzArray<int32_t>& a, int32_t nodes) {
  for (int32_t b = 0; b < a.Length() && a.data(); ++b) a.data()[b] = static_cast<int32_t>(in.Byte() % (nodes + 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const int32_t type = in.Flag() ? in.Enum() : in.Pick(2);
  const int32_t nn = Size(in, tolvex::kMaxNetworkNodes), nb = Size(in, tolvex::kMaxNetworkBranches);
  auto len = [&](int32_t count) { return in.Pick(6) == 0 ? LengthFor(in, count) : count; };
  FuzzArray<double> db(in, len(nb)), lb(in, len(nb)), rm(in, len(nb)), q(in, len(nn)), p(in, len(nn));
  FuzzArray<int32_t> ea(in, len(nb), true), eb(in, len(nb), true);
  Nodes(in, ea, nn);
  Nodes(in, eb, nn);
  FuzzArray<double> nd(in, len(nn)), pu(in, len(nn));
  FuzzArray<int32_t> nozzles(in, len(nn), true);
  for (int32_t i = 0; i < nozzles.Length() && nozzles.data(); ++i)
    nozzles.data()[i] = in.Count(0, 1000);
  TKanroRec rec{type, 0, db.data(), lb.data(), rm.data(), q.data(), p.data(), ea.data(), eb.data(), nd.data(),
                nozzles.data(), pu.data()};
  const std::vector<double> q0(q.data(), q.data() + (q.data() ? q.Length() : 0));
  const std::vector<double> p0(p.data(), p.data() + (p.data() ? p.Length() : 0));
  PlacedRecord<TKanroRec> r(in, rec);
  const int32_t rc = GET_KANROCALC(r.get());
  FUZZ_CHECK(rc == 0 || rc == -1);
  FUZZ_CHECK(r.Unchanged(rec));
  // The engine writes the node values alone (Q holds the node count): a
  // longer P keeps its further elements as they were.
  const int32_t nodes = q.Length(), branches = db.Length();
  for (int32_t i = nodes; i < static_cast<int32_t>(p0.size()); ++i)
    FUZZ_CHECK(std::memcmp(&p0[i], p.data() + i, sizeof(double)) == 0);
  if (rc == 0) FUZZ_CHECK(q.AllFinite() && p.FirstFinite(nodes));
  // A network the engine refuses is left as it was.
  bool valid = (type == 0 || type == 1) && tolvex::CountWithin(nodes, 1, tolvex::kMaxNetworkNodes) &&
               tolvex::CountWithin(branches, 1, tolvex::kMaxNetworkBranches) && q.data() && db.data() &&
               p.Length() >= nodes && lb.Length() >= branches && rm.Length() >= branches &&
               ea.Length() >= branches && eb.Length() >= branches;
  if (valid && type == 1) valid = nd.Length() >= nodes && nozzles.Length() >= nodes && pu.Length() >= nodes;
  for (int32_t b = 0; valid && b < branches; ++b)
    valid = ea[b] >= 1 && ea[b] <= nodes && eb[b] >= 1 && eb[b] <= nodes;
  if (!valid) {
    FUZZ_CHECK(rc == -1);
    for (int32_t i = 0; i < static_cast<int32_t>(q0.size()); ++i)
      FUZZ_CHECK(std::memcmp(&q0[i], q.data() + i, sizeof(double)) == 0);
    for (int32_t i = 0; i < static_cast<int32_t>(p0.size()); ++i)
      FUZZ_CHECK(std::memcmp(&p0[i], p.data() + i, sizeof(double)) == 0);
  }
  return 0;
}
