// Air-blow nozzle jet: GET_AIRBLOW_USECOUNT, GET_AIRBLOW_CALC, GET_AIRBLOW_SENTEI.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Nozzle and jet data: pressures MPa gauge, lengths mm, temperature deg C.
struct TAirblowSenteiInRec {
  int32_t SolveFor;      // GET_AIRBLOW_SENTEI: 0 diameter, 1 inlet pressure, 2 distance, 3 pressure at the distance
  int32_t NozzleType;    // 0 single hole, 1 hole at the end of a pipe of PipeLength
  double InletPress;     // nozzle inlet (supply) pressure P0
  double Diameter;       // nozzle diameter d
  double PipeLength;     // pipe length x (type 1)
  double TargetPress;    // pressure at the distance Pt (GET_AIRBLOW_SENTEI)
  double Distance;       // distance from the nozzle L
  double AirTemp;        // air temperature T
  double CriticalRatio;  // critical pressure ratio b
};

// Results: flow dm3/min (ANR), pressures MPa, velocities m/s, lengths mm.
// The arrays are the caller's; the engine writes them by index within the
// counts given and never resizes them.
struct TAirblowSenteiOutRec {
  double AirConsumption;        // nozzle air consumption Q
  double SolvedValue;           // GET_AIRBLOW_SENTEI: the solved quantity
  double SectionDist[3];        // L/3, 2L/3, L
  double SectionPress[3];       // centre pressure at the sections
  double SectionVel[3];         // centre velocity at the sections
  int32_t CurvePoints;          // points of both axial curves
  double* PressCurveX;          // axial pressure curve: distance
  double* PressCurveY;          // axial pressure curve: pressure
  int32_t VelCurvePoints;       // set to CurvePoints by the caller; not read
  double* VelCurveX;            // axial velocity curve: distance
  double* VelCurveY;            // axial velocity curve: velocity
  int32_t ProfilePoints;        // in: allocated profile length (not read); out: points produced
  double* PressProfile;         // pressure at each profile point
  double* PressProfileY;        // radial offset of each point from the axis
  double* PressProfileSection;  // section 1, 2 or 3 of each point
  int32_t ProfileCapacity;      // allocated length of the velocity profile arrays (not read)
  double* VelProfile;           // velocity at each profile point
  double* VelProfileY;          // radial offset of each point
  double* VelProfileSection;    // section of each point
};

#pragma pack(pop)

static_assert(sizeof(TAirblowSenteiInRec) == 64);
static_assert(offsetof(TAirblowSenteiInRec, NozzleType) == 4);
static_assert(offsetof(TAirblowSenteiInRec, InletPress) == 8);
static_assert(offsetof(TAirblowSenteiInRec, Diameter) == 16);
static_assert(offsetof(TAirblowSenteiInRec, PipeLength) == 24);
static_assert(offsetof(TAirblowSenteiInRec, TargetPress) == 32);
static_assert(offsetof(TAirblowSenteiInRec, Distance) == 40);
static_assert(offsetof(TAirblowSenteiInRec, AirTemp) == 48);
static_assert(offsetof(TAirblowSenteiInRec, CriticalRatio) == 56);

static_assert(offsetof(TAirblowSenteiOutRec, SolvedValue) == 8);
static_assert(offsetof(TAirblowSenteiOutRec, SectionDist) == 16);
static_assert(offsetof(TAirblowSenteiOutRec, SectionPress) == 40);
static_assert(offsetof(TAirblowSenteiOutRec, SectionVel) == 64);
static_assert(offsetof(TAirblowSenteiOutRec, CurvePoints) == 88);
static_assert(offsetof(TAirblowSenteiOutRec, PressCurveX) == 92);
static_assert(offsetof(TAirblowSenteiOutRec, VelCurvePoints) == 92 + 2 * sizeof(double*));
static_assert(offsetof(TAirblowSenteiOutRec, ProfilePoints) == 96 + 4 * sizeof(double*));
static_assert(offsetof(TAirblowSenteiOutRec, ProfileCapacity) == 100 + 7 * sizeof(double*));
static_assert(sizeof(TAirblowSenteiOutRec) == 104 + 10 * sizeof(double*));

// Number of profile points to allocate before GET_AIRBLOW_CALC for that
// nozzle diameter and distance (mm); 0 when it cannot be given.
TOLVEX_API int32_t GET_AIRBLOW_USECOUNT(double Diameter, double Distance) noexcept;

// Air consumption, centre pressure and velocity at L/3, 2L/3 and L, the
// axial curves (CurvePoints points) and the profiles across the jet at the
// three sections. 0 done; -1 a fault, or (nothing written) a CurvePoints
// below 1, a curve array whose stored length is below CurvePoints or a
// profile array whose stored length is below the points the sections give;
// -2 the pipe's conductance cannot be given; a negative single-hole flow
// returned truncated (at most -1).
TOLVEX_API int32_t GET_AIRBLOW_CALC(const TAirblowSenteiInRec* In, TAirblowSenteiOutRec* Out) noexcept;

// Solves In->SolveFor from the other three of diameter, inlet pressure,
// distance and pressure at the distance; writes AirConsumption and
// SolvedValue and the solved field of In. 0 done; -1 a fault or a pressure
// search without an end; -2 NozzleType or SolveFor out of range or the
// pipe's conductance cannot be given; -5 no pipe diameter found in 100 001
// steps; a negative single-hole result returned truncated (at most -1).
TOLVEX_API int32_t GET_AIRBLOW_SENTEI(TAirblowSenteiInRec* In, TAirblowSenteiOutRec* Out) noexcept;
