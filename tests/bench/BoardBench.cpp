// Our own work around the platform calls: discovery among many interfaces, and a whole read and
// write of the image, against simulated devices, called directly and through the board thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardLink.h"
#include "board/SimulatedHid.h"
#include "tests/support/WorkerRound.h"

namespace {

// Times board operations on simulated devices with Google Benchmark. Each benchmark builds its own
// bus and hands it to a BoardLink or a WorkerRound, so no device state passes from one to the
// next. Setup stays ahead of the timed loop, and DoNotOptimize keeps the compiler from dropping
// unused results.
inline constexpr int kOtherInterfaces = 50;

// One board after 50 other interfaces, all of them listed by every discovery.
std::unique_ptr<board::SimulatedHid> CrowdedBus() {
    auto sim = std::make_unique<board::SimulatedHid>();
    for (int n = 0; n < kOtherInterfaces; ++n) {
        // The two numbers rise together, so no two of these devices share a pair: n = 49 gives
        // 0x1031 and 49.
        sim->AddDevice(static_cast<uint16_t>(0x1000 + n), static_cast<uint16_t>(n));
    }
    sim->AddBoard(L"BENCH-0001");
    return sim;
}

void BM_DiscoveryAmongFiftyInterfaces(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.ListBoards());
    }
}
BENCHMARK(BM_DiscoveryAmongFiftyInterfaces);

void BM_ReadWholeImage(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    // One discovery ahead of the loop keeps its cost out of the read timings.
    link.ListBoards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Read());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadWholeImage);

void BM_WriteWholeImage(benchmark::State& state) {
    // The link gets no callback to run before a write, so no backup work is timed.
    board::BoardLink link(CrowdedBus());
    const model::ConfigImage image{};
    link.ListBoards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Write(image));
    }
}
BENCHMARK(BM_WriteWholeImage);

void BM_CheckPresence(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    link.ListBoards();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.CheckPresence());
    }
}
BENCHMARK(BM_CheckPresence);

void BM_ReadWholeImageThroughWorker(benchmark::State& state) {
    testsupport::WorkerRound round(CrowdedBus());
    for (auto _ : state) {
        benchmark::DoNotOptimize(round.Run([](board::BoardLink& link) { return link.Read(); }));
    }
}
// The transfer runs on the board thread, so the CPU time of the benchmark's own thread would miss
// it; wall-clock time counts it.
BENCHMARK(BM_ReadWholeImageThroughWorker)->UseRealTime();

void BM_WriteWholeImageThroughWorker(benchmark::State& state) {
    testsupport::WorkerRound round(CrowdedBus());
    const model::ConfigImage image{};
    for (auto _ : state) {
        // The closure owns its copy of the image, so the board thread never refers to this
        // function's local; that copy is part of the measured time.
        benchmark::DoNotOptimize(
            round.Run([copy = image](board::BoardLink& link) { return link.Write(copy); }));
    }
}
BENCHMARK(BM_WriteWholeImageThroughWorker)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
