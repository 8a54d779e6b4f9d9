// Meshed pipe network by nodal analysis: node conductance matrix from the
// branch incidence, Gaussian elimination for the node pressures, and
// relaxation of the branch flows until one of them settles.
#include "tolvex/pipe_network.h"

#include "pipe_network.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "debug_log.h"
#include "fault.h"
#include "tolvex/Limits.h"

namespace tolvex {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSettled = 0.00001;

std::string Idx(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

void LogArray(const char* name, const double* a, int n) {
  for (int i = 0; i < n; ++i) WriteDebugLog(std::string(name) + Idx(i + 1) + ":" + DebugNum(a[i]));
}
void LogArray(const char* name, const int32_t* a, int n) {
  for (int i = 0; i < n; ++i) WriteDebugLog(std::string(name) + Idx(i + 1) + ":" + std::to_string(a[i]));
}

// One branch's column of the incidence matrix: +1 at its start node, -1 at
// its end node (a branch from a node to itself keeps only the -1), listed
// in ascending row order.
struct Incidence {
  int rows[2];
  double signs[2];
  int count = 0;
};

Incidence Column(int32_t ea, int32_t eb) {
  Incidence c;
  const int a = ea - 1, b = eb - 1;
  if (a == b) {
    c.rows[0] = b, c.signs[0] = -1.0, c.count = 1;
  } else if (a < b) {
    c.rows[0] = a, c.signs[0] = 1.0, c.rows[1] = b, c.signs[1] = -1.0, c.count = 2;
  } else {
    c.rows[0] = b, c.signs[0] = -1.0, c.rows[1] = a, c.signs[1] = 1.0, c.count = 2;
  }
  return c;
}

class Network {
 public:
  explicit Network(TKanroRec& r) : r_(r), nn_(DynArrayLength(r.Q)), nb_(DynArrayLength(r.Db)) {}

  // Q gives the nodes and Db the branches; every other array must hold at
  // least as many, and every branch must join existing nodes. Checked before
  // anything is written.
  bool Valid() const {
    if (r_.TYPEID != KANRO_AIR && r_.TYPEID != KANRO_WATER_NOZZLES) return false;
    if (!CountWithin(nn_, 1, kMaxNetworkNodes) || !CountWithin(nb_, 1, kMaxNetworkBranches)) return false;
    if (DynArrayLength(r_.P) < nn_) return false;
    if (r_.TYPEID == KANRO_WATER_NOZZLES &&
        (DynArrayLength(r_.Nd) < nn_ || DynArrayLength(r_.Nn) < nn_ || DynArrayLength(r_.Pu) < nn_))
      return false;
    if (DynArrayLength(r_.Lb) < nb_ || DynArrayLength(r_.Rm) < nb_ || DynArrayLength(r_.Ea) < nb_ ||
        DynArrayLength(r_.Eb) < nb_)
      return false;
    for (int b = 0; b < nb_; ++b) {
      if (r_.Ea[b] < 1 || r_.Ea[b] > nn_ || r_.Eb[b] < 1 || r_.Eb[b] > nn_) return false;
    }
    return true;
  }

  int32_t Solve(int maxIterations) {
    LogInput();
    ToWorkingUnits();
    p_.assign(r_.P, r_.P + nn_);
    pav_.assign(nb_, r_.P[nn_ - 1]);
    qr_.assign(nb_, std::vector<double>{1.0});
    qh_.assign(nb_, {});
    cols_.resize(nb_);
    for (int b = 0; b < nb_; ++b) cols_[b] = Column(r_.Ea[b], r_.Eb[b]);
    Balance();

    y_.assign(nb_, 0.0);
    yn_.assign(static_cast<std::size_t>(nn_) * nn_, 0.0);
    rhs_.assign(nn_, 0.0);
    pow02_.assign(1, 1.0);
    for (int k = 0; k < maxIterations; ++k) {
      WriteDebugLog("No.", k + 1);
      BranchConductance(k);
      NodeMatrix();
      NodePressures();
      if (Relax(k)) {
        SetResult(k);
        return 0;
      }
    }
    return -1;
  }

 private:
  double& Yn(int i, int j) { return yn_[static_cast<std::size_t>(i) * nn_ + j]; }

  void LogInput() {
    if (!DebugLogEnabled) return;
    StartDebugLog("GET_KANROCALC TYPEID=" + std::to_string(r_.TYPEID));
    WriteDebugLog("****In Values****");
    LogArray("Q", r_.Q, nn_);
    LogArray("P", r_.P, nn_);
    if (r_.TYPEID == KANRO_WATER_NOZZLES) {
      LogArray("Nd", r_.Nd, nn_);
      LogArray("Nn", r_.Nn, nn_);
      LogArray("Pu", r_.Pu, nn_);
    }
    LogArray("Db", r_.Db, nb_);
    LogArray("Lb", r_.Lb, nb_);
    LogArray("Ea", r_.Ea, nb_);
    LogArray("Eb", r_.Eb, nb_);
  }

  // Node flows and pressures in working units, written back into the record.
  void ToWorkingUnits() {
    for (int i = 0; i < nn_; ++i) {
      if (r_.TYPEID == KANRO_WATER_NOZZLES) {
        // Nozzle outflow, m3/s, at the nozzle pressure.
        const double d = 1e-3 * r_.Nd[i];
        r_.Q[i] = Fin(-Sqrt(Fin(1e6 * r_.Pu[i] * 2 / 1000)) * (d * d) * kPi / 4 * r_.Nn[i]);
        r_.P[i] = Fin(1e6 * r_.P[i]);
      } else {
        r_.Q[i] = r_.Q[i] / 60;
        r_.P[i] = Fin(1e6 * r_.P[i] + 100000);
      }
    }
  }

  // The reference node takes the balance of all other node flows.
  void Balance() {
    double& last = r_.Q[nn_ - 1];
    last = 0;
    for (int i = 0; i < nn_ - 1; ++i) last = Fin(last - r_.Q[i]);
    if (DebugLogEnabled) {
      WriteDebugLog("****After Init Values****");
      LogArray("Q", r_.Q, nn_);
      LogArray("P", r_.P, nn_);
    }
  }

  void BranchConductance(int k) {
    WriteDebugLog("2-1 Start");
    for (int b = 0; b < nb_; ++b) {
      const double db = r_.Db[b], rm = r_.Rm[b], lb = r_.Lb[b];
      if (db != 0 && rm != 0) {
        const double qr = qr_[b][k];
        if (r_.TYPEID == KANRO_WATER_NOZZLES)
          y_[b] = Div(Fin(Pow(db, 5) * (kPi * kPi)), Fin(std::fabs(qr) * rm * 8 * lb * 1000));
        else
          y_[b] = Div(Fin(1e-6 * pav_[b] * Pow(1000 * db, 5.31)), Fin(std::fabs(60 * qr) * rm * lb * 1e6 * 60));
        if (DebugLogEnabled)
          WriteDebugLog("YA" + Idx(b + 1) + ":" + DebugNum(y_[b]) + "[rm=" + DebugNum(rm) + ", lb=" + DebugNum(lb) +
                        ",pav=" + DebugNum(pav_[b]) + "]");
      } else {
        y_[b] = 0;
        WriteDebugLog("DB[i] or RM[i} is ZORO");
      }
    }
  }

  // Yn = A diag(Y) At, summed over the branches in order.
  void NodeMatrix() {
    WriteDebugLog("2-2 Start");
    std::fill(yn_.begin(), yn_.end(), 0.0);
    WriteDebugLog("2-3 Start");
    WriteDebugLog("2-4 Start");
    for (int b = 0; b < nb_; ++b) {
      const Incidence& c = cols_[b];
      for (int u = 0; u < c.count; ++u)
        for (int v = 0; v < c.count; ++v) {
          double& cell = Yn(c.rows[u], c.rows[v]);
          cell = Fin(cell + c.signs[u] * y_[b] * c.signs[v]);
        }
    }
    WriteDebugLog("2-5 Start");
  }

  // Gaussian elimination without row exchange over the pivots 0 .. nn-2,
  // then back substitution; the last node keeps the reference pressure.
  void NodePressures() {
    WriteDebugLog("2-6 Start");
    for (int i = 0; i < nn_; ++i) rhs_[i] = r_.Q[i];
    WriteDebugLog("2-6-1 Start");
    for (int i = 0; i + 1 < nn_; ++i) {
      const double pivot = Yn(i, i);
      for (int j = i + 1; j < nn_; ++j) {
        const double f = Div(Yn(j, i), pivot);
        for (int c = i; c < nn_; ++c) Yn(j, c) = Fin(Yn(j, c) - f * Yn(i, c));
        rhs_[j] = Fin(rhs_[j] - f * rhs_[i]);
      }
    }
    WriteDebugLog("2-6-2 Start");
    WriteDebugLog("2-6-3 Start");
    p_[nn_ - 1] = r_.P[nn_ - 1];
    for (int i = nn_ - 2; i >= 0; --i) {
      double s = rhs_[i];
      for (int j = i + 1; j < nn_; ++j) s = Fin(s - Yn(i, j) * p_[j]);
      if (DebugLogEnabled) WriteDebugLog("yn(j,i,i)=" + DebugNum(s) + ",yn(i,i,i)" + DebugNum(Yn(i, i)));
      p_[i] = Div(s, Yn(i, i));
      if (DebugLogEnabled) WriteDebugLog("p" + Idx(i + 1) + "=" + DebugNum(p_[i]));
    }
  }

  // Branch flows from the pressures, relaxed over the flow history; true
  // when one branch has settled.
  bool Relax(int k) {
    WriteDebugLog("2-7 Start");
    for (int b = 0; b < nb_; ++b) {
      const Incidence& c = cols_[b];
      double s = 0;
      for (int u = 0; u < c.count; ++u) s = Fin(s + c.signs[u] * p_[c.rows[u]]);
      qh_[b].push_back(Fin(y_[b] * s));
    }
    WriteDebugLog("2-8 Start");
    pow02_.push_back(Pow(0.2, k + 1));  // pow02_[j] = 0.2^j
    for (int b = 0; b < nb_; ++b) {
      // QR(k+1) = 0.2^(k+1) QR(0) + sum over j = 0..k of 0.2^j 0.8 QH(k-j)
      const std::vector<double>& qh = qh_[b];
      double q = Fin(pow02_[k + 1] * qr_[b][0]);
      for (int j = 0; j <= k; ++j) q = Fin(q + pow02_[j] * 0.8 * qh[k - j]);
      qr_[b].push_back(q);
    }
    WriteDebugLog("2-9 Start");
    for (int b = 0; b < nb_; ++b) {
      const Incidence& c = cols_[b];
      double s = 0;
      for (int u = 0; u < c.count; ++u) s = Fin(s + p_[c.rows[u]]);
      pav_[b] = s / 2;
    }
    WriteDebugLog("2-10 Start");
    for (int b = 0; b < nb_; ++b)
      if (std::fabs(qr_[b][k + 1] - qr_[b][k]) < kSettled) return true;
    return false;
  }

  // k is the last step; its flow estimate QR(k) is the one logged.
  void SetResult(int k) {
    WriteDebugLog("set Result");
    for (int i = 0; i < nn_; ++i) {
      r_.Q[i] = Fin(r_.Q[i] * 60);
      r_.P[i] = r_.TYPEID == KANRO_WATER_NOZZLES ? p_[i] / 1e6 : (p_[i] - 100000) / 1e6;
    }
    if (!DebugLogEnabled) return;
    LogArray("Q", r_.Q, nn_);
    LogArray("P", r_.P, nn_);
    for (int b = 0; b < nb_; ++b) WriteDebugLog("PAV" + Idx(b + 1) + ":" + DebugNum(pav_[b] / 1e6));
    for (int b = 0; b < nb_; ++b) WriteDebugLog("QR" + Idx(b + 1) + ":" + DebugNum(qr_[b][k] * 60));
  }

  TKanroRec& r_;
  const int nn_, nb_;
  std::vector<Incidence> cols_;
  std::vector<double> p_, pav_, y_, yn_, rhs_, pow02_;
  std::vector<std::vector<double>> qr_, qh_;  // flow history per branch
};

}  // namespace

int32_t KanroCalc(TKanroRec* rec, int maxIterations) noexcept {
  return guarded(-1, [&]() -> int32_t {
    if (!rec) return -1;
    Network net(*rec);
    if (!net.Valid()) return -1;
    return net.Solve(maxIterations);
  });
}

}  // namespace tolvex

// The relaxation settles geometrically (factor 0.2 per step) on every
// sound network; one that still moves after the limit does not converge.
TOLVEX_API int32_t GET_KANROCALC(TKanroRec* Rec) noexcept {
  return tolvex::KanroCalc(Rec, tolvex::kKanroMaxIterations);
}
