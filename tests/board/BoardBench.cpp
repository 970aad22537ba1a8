// Our own work around the platform calls: discovery among many interfaces, and a whole read and
// write of the image, against simulated devices, called directly and through the board thread.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "board/BoardLink.h"
#include "board/BoardWorker.h"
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
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.HIDInit());
    }
}
BENCHMARK(BM_DiscoveryAmongFiftyInterfaces);

void BM_ReadWholeImage(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    link.HIDInit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadWholeImage);

void BM_WriteWholeImage(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    const model::ConfigImage image{};
    link.HIDInit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Put(image));
    }
}
BENCHMARK(BM_WriteWholeImage);

void BM_PollTick(benchmark::State& state) {
    board::BoardLink link(CrowdedBus());
    link.HIDInit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.TimerTick());
    }
}
BENCHMARK(BM_PollTick);

// The board thread as the window uses it: start an operation, wait for its outcome.
class WorkerRound {
  public:
    WorkerRound()
        : worker_(CrowdedBus(), [this](board::BoardOutcome outcome) {
              std::lock_guard lock(mutex_);
              last_ = std::move(outcome);
              arrived_ = true;
              done_.notify_one();
          }) {
        Run([](board::BoardLink& link) { return link.HIDInit(); });
    }

    void Run(board::BoardWorker::Operation operation) {
        {
            std::lock_guard lock(mutex_);
            arrived_ = false;
        }
        worker_.Start(std::move(operation));
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return arrived_; });
        benchmark::DoNotOptimize(last_);
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool arrived_ = false;
    board::BoardOutcome last_;
    board::BoardWorker worker_;  // last: it delivers into the members above
};

void BM_ReadWholeImageThroughWorker(benchmark::State& state) {
    WorkerRound round;
    for (auto _ : state) round.Run([](board::BoardLink& link) { return link.Get(); });
}
BENCHMARK(BM_ReadWholeImageThroughWorker)->UseRealTime();

void BM_WriteWholeImageThroughWorker(benchmark::State& state) {
    WorkerRound round;
    const model::ConfigImage image{};
    for (auto _ : state) {
        round.Run([copy = image](board::BoardLink& link) { return link.Put(copy); });
    }
}
BENCHMARK(BM_WriteWholeImageThroughWorker)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
