// Every window with a chart worked at the limits of its items, as a user
// does: each iteration calculates a case at one end of the items' ranges
// and then one at the other end (or clears the results by editing an
// input), so that each axis goes from a tiny range to a huge one and back.
// Each step must show its result at once, a few milliseconds, never the
// seconds an axis takes to lay out one tick per old step across a new
// range (thousands of graphics items made and destroyed).
//   bench_windows [--benchmark_filter=Flow]
#include "testhost/CalcHost.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

extern "C" void ShowFlowCaclForm(uintptr_t host) noexcept;
extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;
extern "C" void ShowChargeCaclForm(uintptr_t host) noexcept;
extern "C" void ShowCalcAirBlowNozzleForm(uintptr_t host) noexcept;
extern "C" void ShowCharacteristicForm(uintptr_t host) noexcept;

namespace {

using vrx::testing::CalcHost;
using Inputs = std::vector<std::pair<const char*, const char*>>;

struct Window {
    CalcHost::Entry entry;
    const char* name;
    const char* close;
};

// Enters the window in a program folder of its own and runs the timed
// loop inside it; `user` is one iteration's work.
void InWindow(benchmark::State& state, const Window& w, const std::function<void(CalcHost&)>& prepare,
              const std::function<void(CalcHost&)>& user) {
    vrx::testing::EnsureApplication();
    vrx::testing::ProgramFolder folder{QStringLiteral(VRX_APP_DIR_FOR_BENCH)};
    CalcHost host;
    host.closeButton = QLatin1String(w.close);
    // The benchmark library keeps the text's pointer, not a copy.
    static std::string error;
    bool failed = false;
    auto skip = [&](const QString& what) {
        if (failed)
            return;
        error = what.toStdString();
        state.SkipWithError(error.c_str());
        failed = true;
    };
    host.fail = skip;
    host.run(w.entry, QLatin1String(w.name), [&] {
        prepare(host);
        for (auto _ : state) {
            user(host);
            QApplication::processEvents();  // the window painted, as the user sees it
        }
    });
    if (!host.boxes.empty())
        skip("a message was shown: " + host.lastBox());
}

void Enter(CalcHost& host, const Inputs& inputs) {
    for (const auto& [field, text] : inputs)
        host.type(QLatin1String(field), QLatin1String(text));
}

const Window kFlow{ShowFlowCaclForm, "FlowCaclForm", "skbtnMain"};

// Target Q through the largest conductance (10000, b 0), then through a
// tiny one; each typing clears the results back to the empty frame.
void FlowLargestAndSmallestConductance(benchmark::State& state) {
    InWindow(state, kFlow, [](CalcHost&) {}, [](CalcHost& host) {
        Enter(host, {{"EdtC", "10000"}, {"EdtB", "0"}});
        host.click("sbtnCalc");
        Enter(host, {{"EdtC", "0.0001"}, {"EdtB", "0.3"}});
        host.click("sbtnCalc");
        Enter(host, {{"EdtC", "0.002"}});
        host.click("sbtnCalc");
        Enter(host, {{"EdtP1", "0.6"}});  // a small flow's frame back to the empty one
        Enter(host, {{"EdtP1", "0.5"}});
    });
}
BENCHMARK(FlowLargestAndSmallestConductance)->Unit(benchmark::kMillisecond)->Iterations(3);

const Window kGls{ShowGLSCaclForm, "GLSForm", "skbtnMain"};

// A liquid through the largest Av with a light liquid, then a small one.
void GlsLiquidLargestAndSmallestArea(benchmark::State& state) {
    InWindow(state, kGls, [](CalcHost& host) { host.chooseTab("PageControl1", 1); }, [](CalcHost& host) {
        Enter(host, {{"EdtLiquid_Av", "100000"}, {"EdtLiquid_dP", "10"}, {"EdtLiquid_G", "0.25"}});
        host.click("sbtnCalc");
        Enter(host, {{"EdtLiquid_Av", "0.01"}, {"EdtLiquid_dP", "0.001"}, {"EdtLiquid_G", "1"}});
        host.click("sbtnCalc");
    });
}
BENCHMARK(GlsLiquidLargestAndSmallestArea)->Unit(benchmark::kMillisecond)->Iterations(3);

// Air through the largest conductance, then a tiny one.
void GlsGasLargestAndSmallestConductance(benchmark::State& state) {
    InWindow(state, kGls, [](CalcHost&) {}, [](CalcHost& host) {
        Enter(host, {{"EdtGas_C", "10000"}});
        host.click("sbtnCalc");
        Enter(host, {{"EdtGas_C", "0.001"}});
        host.click("sbtnCalc");
    });
}
BENCHMARK(GlsGasLargestAndSmallestConductance)->Unit(benchmark::kMillisecond)->Iterations(3);

const Window kCharge{ShowChargeCaclForm, "ChargeCaclForm", "BtnMain"};

// A tiny tank charged in a moment, then a large one charged for long.
void ChargeTinyAndLargeTank(benchmark::State& state) {
    InWindow(state, kCharge, [](CalcHost&) {}, [](CalcHost& host) {
        Enter(host, {{"EdtC_V0", "0.005"}});
        host.click("BtnCalculation");
        host.click("BtnReturn");
        Enter(host, {{"EdtC_V0", "10"}});
        host.click("BtnCalculation");
        host.click("BtnReturn");
    });
}
BENCHMARK(ChargeTinyAndLargeTank)->Unit(benchmark::kMillisecond)->Iterations(3);

const Window kBlow{ShowCalcAirBlowNozzleForm, "frmNewCalcAirBlowNozzle", "skbtnMain"};

// The thinnest nozzle at its farthest distance at the lowest pressure,
// then the widest at the longest distance at the highest one.
void BlowNozzleExtremes(benchmark::State& state) {
    InWindow(state, kBlow, [](CalcHost&) {}, [](CalcHost& host) {
        Enter(host, {{"ComboBox1", "0.001"}, {"ComboBox2", "0.1"}, {"ComboBox4", "50"}});
        host.click("sbtnCalc");
        Enter(host, {{"ComboBox1", "1.5"}, {"ComboBox2", "20"}, {"ComboBox4", "10000"}});
        host.click("sbtnCalc");
    });
}
BENCHMARK(BlowNozzleExtremes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The nozzle at the end of the longest pipe, then of the shortest.
void BlowPipeLongestAndShortest(benchmark::State& state) {
    InWindow(state, kBlow, [](CalcHost& host) { host.click("rbtnType2"); }, [](CalcHost& host) {
        Enter(host, {{"ComboBox3", "100000"}, {"ComboBox2", "20"}, {"ComboBox4", "10000"}});
        host.click("sbtnCalc");
        Enter(host, {{"ComboBox3", "1"}, {"ComboBox2", "0.1"}, {"ComboBox4", "1"}});
        host.click("sbtnCalc");
    });
}
BENCHMARK(BlowPipeLongestAndShortest)->Unit(benchmark::kMillisecond)->Iterations(3);

const Window kCharacteristic{ShowCharacteristicForm, "CharacteristicForm", "BtnMain"};

// The lowest supply through the narrowest pipes, then the highest
// through the widest.
void CharacteristicLowestAndHighestSupply(benchmark::State& state) {
    InWindow(state, kCharacteristic, [](CalcHost&) {}, [](CalcHost& host) {
        Enter(host, {{"EdtSupply", "0.1"}, {"EdtSonic_A", "0.001"}, {"EdtSonic_B", "0.001"}, {"EdtSonic_C", "0.001"}});
        host.click("BtnCalculation");
        host.click("SkinButton6");
        Enter(host, {{"EdtSupply", "1.5"}, {"EdtSonic_A", "10000"}, {"EdtSonic_B", "10000"}, {"EdtSonic_C", "10000"}});
        host.click("BtnCalculation");
        host.click("SkinButton6");
    });
}
BENCHMARK(CharacteristicLowestAndHighestSupply)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
