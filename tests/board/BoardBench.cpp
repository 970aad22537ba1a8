// Our own work around the platform calls: discovery among many interfaces, and a whole read and
// write of the image, against simulated devices.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardLink.h"
#include "board/SimulatedHid.h"

namespace {

inline constexpr int kOtherInterfaces = 50;

// One board after 50 other interfaces, all of them listed by every discovery.
std::unique_ptr<board::SimulatedHid> CrowdedBus() {
    auto sim = std::make_unique<board::SimulatedHid>();
    for (int n = 0; n < kOtherInterfaces; ++n) {
        sim->AddDevice(static_cast<uint16_t>(0x1000 + n), static_cast<uint16_t>(n));
    }
    sim->AddBoard(L"BENCH-0001");
    return sim;
}

void BM_DiscoveryAmongFiftyInterfaces(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    model::ConfigImage image{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.HIDInit(image));
    }
}
BENCHMARK(BM_DiscoveryAmongFiftyInterfaces);

void BM_ReadWholeImage(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    model::ConfigImage image{};
    link.HIDInit(image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Get(image));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadWholeImage);

void BM_WriteWholeImage(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    model::ConfigImage image{};
    link.HIDInit(image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Put(image));
    }
}
BENCHMARK(BM_WriteWholeImage);

void BM_PollTick(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    model::ConfigImage image{};
    link.HIDInit(image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.TimerTick(image));
    }
}
BENCHMARK(BM_PollTick);

}  // namespace

BENCHMARK_MAIN();
