// GET_KANROCALC through the loaded library. Expected values are worked from
// the network equations: in a network without loops every branch carries
// the flow that the node balance gives, so the relaxed estimate after k
// steps is QR(k) = q + 0.2^k (1 - q), and the iteration stops at the first
// k with 0.8 x 0.2^k x |1 - q| < 1e-5; the node pressures then follow from
// the branch conductances at QR(k).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine_library.h"
#include "pipe_network.h"

namespace {

using tolvex::TDynArrayF64;
using tolvex::TDynArrayI32;
constexpr double kPi = std::numbers::pi;

struct Branch {
  int32_t from, to;
  double db, lb, rm;
};

// A network with the caller-owned arrays of a record.
struct Net {
  TDynArrayF64 Db, Lb, Rm, Q, P, Nd, Pu;
  TDynArrayI32 Ea, Eb, Nn;
  TKanroRec rec{};

  Net(int32_t type, const std::vector<Branch>& branches, const std::vector<double>& q,
      const std::vector<double>& p) {
    const int32_t nb = static_cast<int32_t>(branches.size()), nn = static_cast<int32_t>(q.size());
    Db.SetLength(nb), Lb.SetLength(nb), Rm.SetLength(nb), Ea.SetLength(nb), Eb.SetLength(nb);
    for (int32_t b = 0; b < nb; ++b) {
      Db[b] = branches[b].db, Lb[b] = branches[b].lb, Rm[b] = branches[b].rm;
      Ea[b] = branches[b].from, Eb[b] = branches[b].to;
    }
    Q.SetLength(nn), P.SetLength(nn);
    for (int32_t i = 0; i < nn; ++i) Q[i] = q[i], P[i] = p[i];
    if (type == 1) Nd.SetLength(nn), Nn.SetLength(nn), Pu.SetLength(nn);
    rec.TYPEID = type;
    Bind();
  }
  void Bind() {
    rec.Db = Db.data(), rec.Lb = Lb.data(), rec.Rm = Rm.data(), rec.Q = Q.data(), rec.P = P.data();
    rec.Ea = Ea.data(), rec.Eb = Eb.data(), rec.Nd = Nd.data(), rec.Nn = Nn.data(), rec.Pu = Pu.data();
  }
  void Nozzles(int32_t node, double dia, int32_t count, double press) {
    Nd[node] = dia, Nn[node] = count, Pu[node] = press;
  }
};

int32_t Call(Net& n) {
  static auto* f = TOLVEX_EXPORT(GET_KANROCALC);
  return f(&n.rec);
}

// Nozzle outflow (m3/s) of `count` nozzles of d mm at p MPa: velocity
// sqrt(2 p / rho) with rho = 1000, times the bore area.
double NozzleFlow(double d, int32_t count, double p) {
  return -std::sqrt(2 * p * 1e6 / 1000) * (d * 1e-3) * (d * 1e-3) * kPi / 4 * count;
}

// Flow estimate at the step where the iteration stops, for branch flow q.
double SettledEstimate(double q) {
  int k = 0;
  while (!(0.8 * std::pow(0.2, k) * std::fabs(1 - q) < 1e-5)) ++k;
  return q + std::pow(0.2, k) * (1 - q);
}

// Water pressure drop (Pa) along a branch carrying q at the estimate qr:
// 8 rho Rm L q |qr| / (pi2 D5) with rho = 1000.
double WaterDrop(const Branch& b, double q, double qr) {
  return q * std::fabs(qr) * b.rm * 8 * b.lb * 1000 / (std::pow(b.db, 5) * kPi * kPi);
}

TEST(PipeNetwork, TwoAirNodesMatchTheClosedForm) {
  // 600 dm3/min drawn at node 1 through 100 m of 25 mm from node 2 at
  // 0.6 MPa. At the fixed point the conductance formula gives
  // (p2 - p1) (p1 + p2) / 2 = C, C = q |60 q| Rm L 1e6 60 / (1e-6 D^5.31)
  // with q in dm3/s and D in mm: p1 = sqrt(p2^2 - 2C).
  const Branch b{1, 2, 0.025, 100, 0.02};
  Net n(0, {b}, {-600, 0}, {0, 0.6});
  ASSERT_EQ(Call(n), 0);
  const double q = 10, p2 = 0.7e6;
  const double C = q * (60 * q) * b.rm * b.lb * 1e6 * 60 / (1e-6 * std::pow(1000 * b.db, 5.31));
  const double p1 = std::sqrt(p2 * p2 - 2 * C);
  const double drop = (p2 - p1) / 1e6;
  ASSERT_NEAR(drop, 0.04, 0.001);  // the case is what it claims to be
  // The flow estimate stops within 0.2^9 x 11 / 10 of q: the drop within 1e-5.
  EXPECT_NEAR(n.P[0], (p1 - 1e5) / 1e6, 1e-5 * drop);
  EXPECT_DOUBLE_EQ(n.P[1], 0.6);
  EXPECT_DOUBLE_EQ(n.Q[0], -600);
  EXPECT_DOUBLE_EQ(n.Q[1], 600);  // the balance
}

TEST(PipeNetwork, TwoWaterNodesStopAtTheSettledEstimate) {
  // Three 2 mm nozzles at 0.3 MPa on node 1, fed from node 2 at 0.5 MPa.
  const Branch b{1, 2, 0.02, 50, 0.03};
  Net n(1, {b}, {0, 0}, {0, 0.5});
  n.Nozzles(0, 2, 3, 0.3);
  ASSERT_EQ(Call(n), 0);
  const double q = NozzleFlow(2, 3, 0.3);
  EXPECT_NEAR(n.P[0], (0.5e6 + WaterDrop(b, q, SettledEstimate(q))) / 1e6, 1e-12);
  EXPECT_NEAR(n.P[1], 0.5, 1e-15);
  EXPECT_NEAR(n.Q[0], q * 60, 1e-15);
  EXPECT_NEAR(n.Q[1], -q * 60, 1e-15);
}

TEST(PipeNetwork, WaterChainAddsTheDropsOfEachBranch) {
  // Node 1 - node 2 - node 3 (reference, 0.6 MPa), nozzles on 1 and 2.
  const Branch b1{1, 2, 0.015, 20, 0.03}, b2{3, 2, 0.02, 40, 0.025};  // b2 drawn backwards
  Net n(1, {b1, b2}, {0, 0, 0}, {0, 0, 0.6});
  n.Nozzles(0, 2, 3, 0.3);
  n.Nozzles(1, 1.5, 4, 0.25);
  ASSERT_EQ(Call(n), 0);
  const double q1 = NozzleFlow(2, 3, 0.3), q2 = NozzleFlow(1.5, 4, 0.25);
  // Branch 1 carries q1 from node 1 to 2; branch 2 carries -(q1 + q2) from 3 to 2.
  const double p2 = 0.6e6 - WaterDrop(b2, -(q1 + q2), SettledEstimate(-(q1 + q2)));
  const double p1 = p2 + WaterDrop(b1, q1, SettledEstimate(q1));
  EXPECT_NEAR(n.P[1], p2 / 1e6, 1e-12);
  EXPECT_NEAR(n.P[0], p1 / 1e6, 1e-12);
  EXPECT_NEAR(n.Q[2], -(q1 + q2) * 60, 1e-15);
}

TEST(PipeNetwork, ParallelBranchesShareTheFlow) {
  // Two equal branches between the nodes: each carries q/2 by symmetry.
  const Branch b{1, 2, 0.02, 50, 0.03};
  Net n(1, {b, b}, {0, 0}, {0, 0.5});
  n.Nozzles(0, 3, 4, 0.4);
  ASSERT_EQ(Call(n), 0);
  const double q = NozzleFlow(3, 4, 0.4);
  EXPECT_NEAR(n.P[0], (0.5e6 + WaterDrop(b, q / 2, SettledEstimate(q / 2))) / 1e6, 1e-12);
}

TEST(PipeNetwork, ABranchWithoutDiameterOrFrictionCarriesNothing) {
  const Branch b1{1, 2, 0.015, 20, 0.03}, b2{2, 3, 0.02, 40, 0.025};
  Net plain(1, {b1, b2}, {0, 0, 0}, {0, 0, 0.6});
  Net noDiameter(1, {b1, {1, 3, 0, 5, 0.02}, b2}, {0, 0, 0}, {0, 0, 0.6});
  Net noFriction(1, {b1, b2, {1, 3, 0.01, 5, 0}}, {0, 0, 0}, {0, 0, 0.6});
  for (Net* n : {&plain, &noDiameter, &noFriction}) {
    n->Nozzles(0, 2, 3, 0.3);
    n->Nozzles(1, 1.5, 4, 0.25);
    ASSERT_EQ(Call(*n), 0);
  }
  for (Net* n : {&noDiameter, &noFriction}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(n->P[i], plain.P[i], 1e-12) << i;
      EXPECT_EQ(n->Q[i], plain.Q[i]) << i;
    }
  }
}

TEST(PipeNetwork, AirFlowsComeBackUnchangedAndTheLastNodeBalances) {
  const Branch b{1, 2, 0.025, 30, 0.02}, c{2, 3, 0.03, 30, 0.02};
  Net n(0, {b, c}, {-100.1, 250.7, 12345}, {0, 0, 0.7});
  ASSERT_EQ(Call(n), 0);
  EXPECT_DOUBLE_EQ(n.Q[0], -100.1);
  EXPECT_DOUBLE_EQ(n.Q[1], 250.7);
  EXPECT_DOUBLE_EQ(n.Q[2], 100.1 - 250.7);
  EXPECT_DOUBLE_EQ(n.P[2], 0.7);
  // Node 2 feeds the reference and node 1 draws from node 2.
  EXPECT_GT(n.P[1], n.P[2]);
  EXPECT_LT(n.P[0], n.P[1]);
}

TEST(PipeNetwork, InvalidNetworksFailBeforeAnythingIsWritten) {
  const Branch b{1, 2, 0.025, 100, 0.02};
  auto fresh = [&] { return Net(0, {b}, {-600, 0}, {0, 0.6}); };
  struct Case {
    const char* name;
    void (*spoil)(Net&);
  };
  const Case cases[] = {
      {"TYPEID 2", [](Net& n) { n.rec.TYPEID = 2; }},
      {"P shorter than Q", [](Net& n) { n.P.SetLength(1), n.P[0] = 0, n.Bind(); }},
      {"Lb shorter than Db", [](Net& n) { n.Lb.SetLength(0), n.Bind(); }},
      {"Rm missing", [](Net& n) { n.rec.Rm = nullptr; }},
      {"Eb shorter than Db", [](Net& n) { n.Eb.SetLength(0), n.Bind(); }},
      {"start node 0", [](Net& n) { n.Ea[0] = 0; }},
      {"end node beyond the nodes", [](Net& n) { n.Eb[0] = 3; }},
      {"no branches", [](Net& n) { n.rec.Db = nullptr; }},
      {"nozzle arrays missing for water", [](Net& n) { n.rec.TYPEID = 1; }},
      {"nozzle counts short for water",
       [](Net& n) { n.rec.TYPEID = 1, n.Nd.SetLength(2), n.Pu.SetLength(2), n.Nn.SetLength(1), n.Bind(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Net n = fresh();
    c.spoil(n);
    const int32_t np = tolvex::DynArrayLength(n.rec.P);
    const std::vector<double> q(n.rec.Q, n.rec.Q + 2), p(n.rec.P, n.rec.P + np);
    EXPECT_EQ(Call(n), -1);
    EXPECT_EQ(std::vector<double>(n.rec.Q, n.rec.Q + 2), q);
    EXPECT_EQ(std::vector<double>(n.rec.P, n.rec.P + np), p);
  }
  Net noNodes(0, {b}, {}, {});
  EXPECT_EQ(Call(noNodes), -1);
}

// A chain of `nodes` air nodes, each drawing 1 dm3/min, fed from the last.
Net AirChain(int32_t nodes) {
  std::vector<Branch> branches;
  for (int32_t i = 1; i < nodes; ++i) branches.push_back({i, i + 1, 0.025, 1, 0.02});
  std::vector<double> q(nodes, -1.0), p(nodes, 0.0);
  p.back() = 0.6;
  return Net(0, branches, q, p);
}

// Q and Db give the nodes and branches; longer arrays beside them are read
// only as far as those go and keep the rest.
TEST(PipeNetwork, LongerArraysAreReadAsFarAsTheCounts) {
  const Branch b{1, 2, 0.02, 50, 0.03};
  Net exact(1, {b}, {0, 0}, {0, 0.5});
  exact.Nozzles(0, 2, 3, 0.3);
  ASSERT_EQ(Call(exact), 0);

  Net longer(1, {b}, {0, 0}, {0, 0.5});
  longer.P.SetLength(3), longer.P[1] = 0.5, longer.P[2] = 9;
  longer.Nd.SetLength(4), longer.Nn.SetLength(4), longer.Pu.SetLength(4);
  longer.Nozzles(0, 2, 3, 0.3);
  longer.Nozzles(3, 5, 7, 0.2);  // past the nodes: not a node of the network
  for (TDynArrayF64* a : {&longer.Lb, &longer.Rm}) a->SetLength(2);
  longer.Lb[0] = b.lb, longer.Rm[0] = b.rm, longer.Lb[1] = longer.Rm[1] = 7;
  longer.Ea.SetLength(2), longer.Eb.SetLength(2);
  longer.Ea[0] = 1, longer.Eb[0] = 2, longer.Ea[1] = 9, longer.Eb[1] = 9;  // past the branches: not read
  longer.Bind();
  ASSERT_EQ(Call(longer), 0);
  EXPECT_EQ(longer.P[0], exact.P[0]);
  EXPECT_EQ(longer.P[1], exact.P[1]);
  EXPECT_EQ(longer.Q[0], exact.Q[0]);
  EXPECT_EQ(longer.P[2], 9);
}

// Networks up to kMaxNetworkNodes nodes and kMaxNetworkBranches branches
// are solved; larger ones, whose every step costs ever more, are refused
// before anything is written.
TEST(PipeNetwork, SizesWithinTheirBounds) {
  constexpr int32_t kNodes = tolvex::kMaxNetworkNodes, kBranches = tolvex::kMaxNetworkBranches;
  Net chain = AirChain(kNodes);
  ASSERT_EQ(Call(chain), 0);
  EXPECT_NEAR(chain.Q[kNodes - 1], kNodes - 1.0, 1e-9);  // the balance of the others
  EXPECT_LT(chain.P[0], chain.P[kNodes - 2]);
  Net longer = AirChain(kNodes + 1);
  EXPECT_EQ(Call(longer), -1);
  EXPECT_EQ(longer.Q[0], -1.0);

  // kBranches equal branches side by side each carry q / kBranches.
  const Branch b{1, 2, 0.02, 50, 0.03};
  Net parallel(1, std::vector<Branch>(kBranches, b), {0, 0}, {0, 0.5});
  parallel.Nozzles(0, 3, 4, 0.4);
  ASSERT_EQ(Call(parallel), 0);
  const double q = NozzleFlow(3, 4, 0.4) / kBranches;
  EXPECT_NEAR(parallel.P[0], (0.5e6 + WaterDrop(b, q, SettledEstimate(q))) / 1e6, 1e-12);

  Net tooMany(1, std::vector<Branch>(kBranches + 1, b), {0, 0}, {0, 0.5});
  tooMany.Nozzles(0, 3, 4, 0.4);
  EXPECT_EQ(Call(tooMany), -1);
  EXPECT_EQ(tooMany.P[0], 0.0);
}

// The nozzle count of a node only multiplies its outflow: any count is
// taken, none gives no flow and a negative one an inflow.
TEST(PipeNetwork, NozzleCountsMultiplyTheOutflow) {
  const Branch b{1, 2, 0.02, 50, 0.03};
  for (int32_t nozzles : {4, 5000, 0, -3, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(nozzles);
    Net n(1, {b}, {0, 0}, {0, 0.5});
    n.Nozzles(0, 3, nozzles, 0.4);
    ASSERT_EQ(Call(n), 0);
    const double q = NozzleFlow(3, nozzles, 0.4);
    const double p0 = (0.5e6 + WaterDrop(b, q, SettledEstimate(q))) / 1e6;
    EXPECT_NEAR(n.P[0], p0, 1e-12 * std::max(1.0, std::fabs(p0)));
    EXPECT_NEAR(n.Q[0], q * 60, 1e-15 * std::max(1.0, std::fabs(q * 60)));
  }
}

TEST(PipeNetwork, ANodeWithoutBranchesIsAZeroPivot) {
  // Node 1 is connected to nothing; Q and P keep their working units.
  Net n(0, {{2, 3, 0.025, 100, 0.02}}, {-120, -60, 0}, {0.5, 0.4, 0.6});
  EXPECT_EQ(Call(n), -1);
  EXPECT_DOUBLE_EQ(n.Q[0], -2);
  EXPECT_DOUBLE_EQ(n.Q[1], -1);
  EXPECT_DOUBLE_EQ(n.Q[2], 3);
  EXPECT_DOUBLE_EQ(n.P[0], 0.6e6);
  EXPECT_DOUBLE_EQ(n.P[2], 0.7e6);
}

TEST(PipeNetwork, FaultsInTheInputsFail) {
  Net negativePressure(1, {{1, 2, 0.02, 50, 0.03}}, {0, 0}, {0, 0.5});
  negativePressure.Nozzles(0, 2, 3, -0.3);  // no root of a negative pressure
  EXPECT_EQ(Call(negativePressure), -1);
  Net negativeDiameter(0, {{1, 2, -0.02, 50, 0.03}}, {-600, 0}, {0, 0.5});
  EXPECT_EQ(Call(negativeDiameter), -1);
}

// The iteration limit: the two air nodes above settle in the step k = 9
// (0.8 x 0.2^9 x 11 < 1e-5), that is after ten steps.
TEST(PipeNetwork, StopsWithFailureAtTheIterationLimit) {
  for (int limit : {9, 10}) {
    Net n(0, {{1, 2, 0.025, 100, 0.02}}, {-600, 0}, {0, 0.6});
    const int32_t rc = tolvex::KanroCalc(&n.rec, limit);
    if (limit == 9) {
      EXPECT_EQ(rc, -1);
      EXPECT_DOUBLE_EQ(n.Q[0], -10);  // left in working units
      EXPECT_DOUBLE_EQ(n.P[1], 0.7e6);
    } else {
      EXPECT_EQ(rc, 0);
      EXPECT_NEAR(n.P[0], 0.56003, 1e-5);
    }
  }
}

}  // namespace
