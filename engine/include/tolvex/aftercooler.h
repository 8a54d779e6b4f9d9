// Aftercooler selection: GET_AFTERCOOLER_SENTEI.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Performance tables of one aftercooler model at one air flow.
struct TAftercoolerColumn {
  double InTemp[4];  // inlet air temperatures, degrees C, ascending
  double T0[4];      // base outlet values at InTemp
  double Temp[5];    // ambient temperatures, degrees C, ascending
  double K[5];       // correction factors at Temp, descending
};

// One candidate model checked against the operating point (degrees C,
// dm3/min ANR).
struct TAftercoolerRec {
  int32_t Reserved;
  double IN_TEMP;     // inlet air temperature
  double TEMP;        // ambient (cooling) temperature
  double AIR_Q;       // air flow
  double MaxOutTemp;  // highest allowed outlet temperature
  double Spare;
  double AQ, BQ, CQ;  // flows of the three columns, ascending
  TAftercoolerColumn ColA, ColB, ColC;
  int32_t Verdict;  // out: 1 selected; set to 0 at the start
  double Tro;       // out: outlet temperature, written when selected
};

#pragma pack(pop)

static_assert(sizeof(TAftercoolerColumn) == 144);
static_assert(sizeof(TAftercoolerRec) == 512);
static_assert(offsetof(TAftercoolerRec, IN_TEMP) == 4);
static_assert(offsetof(TAftercoolerRec, MaxOutTemp) == 28);
static_assert(offsetof(TAftercoolerRec, AQ) == 44);
static_assert(offsetof(TAftercoolerRec, ColA) == 68);
static_assert(offsetof(TAftercoolerRec, ColB) == 212);
static_assert(offsetof(TAftercoolerRec, ColC) == 356);
static_assert(offsetof(TAftercoolerRec, Verdict) == 500);
static_assert(offsetof(TAftercoolerRec, Tro) == 504);

// Outlet temperature of the model at the operating point, from its tables.
// 0 selected (Verdict 1, Tro written); -1001 outlet above MaxOutTemp; -1 the
// outlet cannot be computed or any other fault; -2 AIR_Q outside AQ..CQ;
// -3 IN_TEMP outside a column's inlet table or T0 not ascending; -4 T0 not
// ascending with flow; -5 TEMP outside a column's ambient table or K not
// descending; -6 AIR_Q outside the bracket of the K interpolation. Verdict
// stays 0 on every failure.
TOLVEX_API int32_t GET_AFTERCOOLER_SENTEI(TAftercoolerRec* Rec) noexcept;
