// Pipe network: GET_KANROCALC.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"


// Kinds of TKanroRec::TYPEID.
enum : int32_t {
  KANRO_AIR = 0,
  KANRO_WATER_NOZZLES = 1,
};

#pragma pack(push, 1)

// A meshed pipe network. Every array carries its length in front of element
// 0: the branch arrays (Db, Lb, Rm, Ea, Eb) all have the length of Db, the
// number of branches; the node arrays (Q, P and, for TYPEID 1, Nd, Nn, Pu)
// that of Q, the number of nodes. Q and P are rewritten with the results.
struct TKanroRec {
  int32_t TYPEID;    // 0 compressed air, 1 water discharged through nozzles
  int32_t Reserved;
  double* Db;        // inner diameter of each branch, m
  double* Lb;        // length of each branch, m
  double* Rm;        // friction coefficient of each branch
  double* Q;         // flow of each node (dm3/min for air); in and out
  double* P;         // pressure of each node, MPa; the last node is the reference
  int32_t* Ea;       // start node of each branch, 1-based
  int32_t* Eb;       // end node of each branch, 1-based
  double* Nd;        // nozzle diameter at each node, mm (TYPEID 1)
  int32_t* Nn;       // number of nozzles at each node (TYPEID 1)
  double* Pu;        // nozzle pressure at each node, MPa (TYPEID 1)
};

#pragma pack(pop)

static_assert(offsetof(TKanroRec, Db) == 8);
static_assert(sizeof(TKanroRec) == 8 + 10 * sizeof(void*));

// Node pressures and balancing flow of the network by nodal analysis with
// relaxed branch flows. 0 after convergence (Q and P rewritten: the last
// node's flow is the balance of all others). The nodes are as many as Q
// holds, the branches as many as Db holds; every other array must hold at
// least as many (further elements are not read), and the nozzle counts
// (TYPEID 1) only multiply. -1 for a TYPEID other than 0 or 1, an array
// shorter than its count, a node number outside 1..nodes, more than
// kMaxNetworkNodes nodes or kMaxNetworkBranches branches, no node or
// branch (nothing written in these cases); -1 also for
// a fault (a node without a connected branch gives a zero pivot) or when the
// flows do not settle within the iteration limit, Q and P then holding the
// node values converted to working units.
TOLVEX_API int32_t GET_KANROCALC(TKanroRec* Rec) noexcept;
