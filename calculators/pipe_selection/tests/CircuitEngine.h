#pragma once
// The engine's pressures for the circuits the window tests build: the
// window's default inputs as the engine takes them, and the catalogue's
// data of the parts the tests choose.
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <tolvex/upper_pipe.h>

namespace vrx::pipesel::testing {

// The catalogue's data of the parts these tests choose.
struct ValveData {
    double c, b;
};
inline const std::map<QString, ValveData> kValves = {
    {"PV24-20", {26, 0.30}}, {"PV25-25", {39, 0.30}}, {"AV23-25", {38, 0.5}},  // AV: S 190 / 5, b 0.5
    {"PV22-10", {8.6, 0.33}}, {"PV23-15", {14.5, 0.32}}, {"SV23-15", {12.2, 0.33}}, {"SV22-10", {7.4, 0.34}},
};
struct TubeData {
    double d, k1;
};
inline const std::map<QString, TubeData> kTubes = {
    {"GP-8A", {9.2, 0.016}},  {"GP-10A", {12.7, 0.016}}, {"GP-15A", {16.1, 0.016}}, {"SP-20A", {23.0, 0.013}},
    {"TN1612", {12.0, 0.011}}, {"TN1209", {9.0, 0.011}},  {"TN1075", {7.5, 0.011}},  {"TN0806", {6.0, 0.011}},
    {"SP-15A", {17.5, 0.013}}, {"SP-10A", {14.0, 0.013}},
};

// The default inputs of the window, as the engine takes them.
inline TUpperPipeInRec DefaultCircuit(int n, bool regulator) {
    TUpperPipeInRec in{};
    in.PressKind = 1;
    in.WorkPress = 0.1;
    in.Distance = 20;
    in.NozzleDia = 2;
    in.PressKind2 = 1;
    in.RequiredKind = 0;
    in.CondRatio = 4;
    in.NozzleB = in.UpperB = 0.5;
    in.Temp = 20;
    in.UseRegulator = regulator ? 1 : 0;
    in.ValveOnMain = 1;
    in.Symmetric = 0;
    in.EndCount = n;
    in.NozzlesPerEnd = 2;
    in.SupplyPress = 0.5;
    in.LengthA = 5;
    in.LengthB = 0.5;
    in.LengthC = 1;
    return in;
}

// The engine's pressures for the chosen parts (no middle pipe with one end
// pipe).
inline TUpperPipeOutRec Engine(TUpperPipeInRec in, const ValveData& valve, const TubeData& mainPipe,
                               const TubeData& middle, const TubeData& end) {
    TUpperPipeOutRec out{};
    EXPECT_EQ(GET_UPPERPIPESENTEI_1(&in, &out), 0);
    out.ValveC = valve.c;
    out.ValveB = valve.b;
    out.MainDia = mainPipe.d, out.MainK1 = mainPipe.k1;
    if (in.EndCount >= 2)
        out.MidDia = middle.d, out.MidK1 = middle.k1;
    out.EndDia = end.d, out.EndK1 = end.k1;
    out.MainB = out.MidB = out.EndB = 0.5;
    EXPECT_EQ(GET_UPPERPIPESENTEI_2(&in, &out), 0);
    EXPECT_EQ(GET_UPPERPIPESENTEI_3(nullptr, &out), 0);
    return out;
}
inline TUpperPipeOutRec Engine(const TUpperPipeInRec& in, const QString& valve, const QString& mainPipe,
                               const QString& middle, const QString& end) {
    return Engine(in, kValves.at(valve), kTubes.at(mainPipe), in.EndCount >= 2 ? kTubes.at(middle) : TubeData{},
                  kTubes.at(end));
}

}  // namespace vrx::pipesel::testing
