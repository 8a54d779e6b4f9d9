// Simple calculations: electricity cost, air volume, cost of compressed air, pipe conductance, main pipes, energy, leakage.
//
// Pressures MPa gauge (absolute = gauge + 0.1), temperatures degrees C,
// flows dm3/min (ANR) unless a comment says otherwise.
#pragma once

#include <cstddef>

#include "tolvex/DynArray.h"
#include "tolvex/Exports.h"

#pragma pack(push, 1)

// Input of GET_AIRPRESSCOST: annual costs and the annual air consumption.
struct TAirPressCostInRec {
  double PowerCost;
  double OperatingCost;
  double MaintenanceCost;
  double Depreciation;
  double AirVolume;
  double CurrencyFactor;
};

// GET_PIPE_C: the two factors enter only as their product (a loss
// coefficient and the pipe length).
struct TPipeCRec {
  double PipeDia;      // d
  double PipeFactorA;
  double PipeFactorB;
  double PipeC;        // result
};

// Input of GET_MEINPIPE_AK (pressure drop of a main pipe).
struct TMainPipeDropRec {
  double PipeLength;   // L
  double PipeDia;      // d
  double SupplyPress;  // P
  double Flow;         // Q
  double DropCoef;     // k
};

// Input of GET_MEINPIPE_SR (flow of a main pipe).
struct TMainPipeFlowRec {
  double PipeDia;      // d
  double SupplyPress;  // P
};

// Input of GET_ENERGYCONVERT.
struct TEnergyConvertInRec {
  int32_t Direction;   // 0 from Total, otherwise from Rate
  double Total;
  double Rate;
  double Time;
  double Factor1;
  double Factor2;
  double Factor3;
};

struct TEnergyConvertOutRec {
  double Total;
  double Rate;
  double Derived1;
  double Derived2;
  double Derived3;
};

// Input of GET_PRESS_ENERGY (compression power).
struct TPressEnergyInRec {
  double Stages;          // z
  double HeatRatio;       // k
  double DischargePress;  // P2
  double SuctionPress;    // P1
  double Flow;            // Q, m3/min (ANR) for a power in kW
  double Efficiency;
};

struct TPressEnergyOutRec {
  double Power;
  double ShaftPower;
};

// Kinds of TAirLostCostInRec::HoleKind.
enum : int32_t {
  AIRLOST_HOLE_DIAMETER = 0,
  AIRLOST_HOLE_AREA = 1,
  AIRLOST_HOLE_CONDUCTANCE = 2,
  AIRLOST_HOLE_FLOW = 3,
};

// Input of GET_AIRLOSTCOST (leakage flow and its cost).
struct TAirLostCostInRec {
  int32_t HoleKind;      // 0 diameter, 1 effective area, 2 conductance, 3 flow given
  double HoleDia;        // d, mm
  double HoleArea;       // S, mm2
  double HoleC;          // C, written by the call for kinds 0 and 1
  double CriticalRatio;  // b; 0 is replaced by 0.5 in this record, except for kind 2
  double Press;          // P
  double LeakCount;
  double UnitCost;
  double Hours;
  double AirTemp;
  double CostDivisor;
  double GivenFlow;      // kind 3
};

struct TAirLostCostOutRec {
  double VolumeRate;
  double VolumeTotal;
  double CostRate;
  double CostTotal;
};

#pragma pack(pop)

static_assert(sizeof(TAirPressCostInRec) == 48);
static_assert(offsetof(TAirPressCostInRec, AirVolume) == 32);
static_assert(offsetof(TAirPressCostInRec, CurrencyFactor) == 40);
static_assert(sizeof(TPipeCRec) == 32);
static_assert(offsetof(TPipeCRec, PipeC) == 24);
static_assert(sizeof(TMainPipeDropRec) == 40);
static_assert(offsetof(TMainPipeDropRec, SupplyPress) == 16);
static_assert(offsetof(TMainPipeDropRec, DropCoef) == 32);
static_assert(sizeof(TMainPipeFlowRec) == 16);
static_assert(offsetof(TMainPipeFlowRec, SupplyPress) == 8);
static_assert(sizeof(TEnergyConvertInRec) == 52);
static_assert(offsetof(TEnergyConvertInRec, Total) == 4);
static_assert(offsetof(TEnergyConvertInRec, Time) == 20);
static_assert(offsetof(TEnergyConvertInRec, Factor3) == 44);
static_assert(sizeof(TEnergyConvertOutRec) == 40);
static_assert(offsetof(TEnergyConvertOutRec, Derived1) == 16);
static_assert(sizeof(TPressEnergyInRec) == 48);
static_assert(offsetof(TPressEnergyInRec, DischargePress) == 16);
static_assert(offsetof(TPressEnergyInRec, Efficiency) == 40);
static_assert(sizeof(TPressEnergyOutRec) == 16);
static_assert(sizeof(TAirLostCostInRec) == 92);
static_assert(offsetof(TAirLostCostInRec, HoleDia) == 4);
static_assert(offsetof(TAirLostCostInRec, HoleC) == 20);
static_assert(offsetof(TAirLostCostInRec, CriticalRatio) == 28);
static_assert(offsetof(TAirLostCostInRec, AirTemp) == 68);
static_assert(offsetof(TAirLostCostInRec, GivenFlow) == 84);
static_assert(sizeof(TAirLostCostOutRec) == 32);
static_assert(offsetof(TAirLostCostOutRec, CostRate) == 16);

// Annual electricity cost A x B / C (power consumption x rate / currency
// factor); 0 on a fault (C = 0, overflow, NaN).
TOLVEX_API double GET_DENRYOKUHI(double A, double B, double C) noexcept;

// Annual air volume A x 60 x B (flow per minute x hours per year); 0 when
// the result is not finite.
TOLVEX_API double GET_PRESSAIR(double A, double B) noexcept;

// Cost of compressed air: the sum of the four costs x CurrencyFactor,
// divided by AirVolume; 0 when that sum or AirVolume is exactly 0.
// 0 done; -1 a fault (Out not written).
TOLVEX_API int32_t GET_AIRPRESSCOST(const TAirPressCostInRec* In, double* Out) noexcept;

// Conductance of a pipe into Rec.PipeC: d2 pi/4 / sqrt(A x B / d^1.31 + 1).
// 0 done; -1 a fault (PipeC not written).
TOLVEX_API int32_t GET_PIPE_C(TPipeCRec* Rec) noexcept;

// Pressure drop of a main pipe Q2 k L / (d^5.31 (P + 0.1)) into *Out (0 when
// either term is not positive). 0 done; -1 L, d or Q not positive, or a
// fault; -101 the drop exceeds the supply pressure (the drop is written).
TOLVEX_API int32_t GET_MEINPIPE_AK(const TMainPipeDropRec* In, double* Out) noexcept;

// Flow of a main pipe sqrt(d^5.31 (P + 0.1)2 k / 75213) into *Out, k by the
// diameter (0.1 from 6.5 to 16.1, 0.05 from 16.2 to 52.9, in tenths rounded
// half to even). 0 done; -1 d or P not positive, or a fault; -2 diameter
// outside those ranges; -3 a zero result.
TOLVEX_API int32_t GET_MEINPIPE_SR(const TMainPipeFlowRec* In, double* Out) noexcept;

// Total and rate of an energy over Time (Rate = Total x 60 / Time, or the
// reverse), and three quantities derived by factors. 0 done; -2 Time, or the
// given Total or Rate, not positive (Out untouched); -1 a fault (Out may be
// partly written).
TOLVEX_API int32_t GET_ENERGYCONVERT(const TEnergyConvertInRec* In, TEnergyConvertOutRec* Out) noexcept;

// Compression power of z stages with heat ratio k and, when it is not 0, the
// shaft power Power / Efficiency. Out is zeroed first. 0 done; -1 a fault.
TOLVEX_API int32_t GET_PRESS_ENERGY(const TPressEnergyInRec* In, TPressEnergyOutRec* Out) noexcept;

// Leakage flow through holes and its cost. Writes In.HoleC for kinds 0 and
// 1, and In.CriticalRatio = 0.5 when it is 0 (except kind 2). Out is zeroed
// first. 0 done; -1 a fault (Out may be partly written).
TOLVEX_API int32_t GET_AIRLOSTCOST(TAirLostCostInRec* In, TAirLostCostOutRec* Out) noexcept;
