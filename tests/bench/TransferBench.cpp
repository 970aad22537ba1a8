// A whole read (Read) and a whole write (Write) of the board logic through the real kernel
// path, each beside the five bare hidapi feature-report calls it is made of, against the same
// virtual board.
// Needs /dev/uhid (tests/e2e/run.sh runs it in the lab guest); reports, never fails.
#include <hidapi.h>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>

#include "board/BoardLink.h"
#include "board/HidapiPlatform.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/WorkerRound.h"

namespace {

constexpr size_t kReportSize = 50;

struct Lab {
    testsupport::TempFolder scratch;
    std::unique_ptr<e2e::VirtualBoardProcess> board;
    hid_device* bare = nullptr;
    std::unique_ptr<board::BoardLink> link;
    std::unique_ptr<testsupport::WorkerRound> worker;  // the same transfers on the board thread
    model::ConfigImage image{};
};
Lab* lab = nullptr;

void BareRead(benchmark::State& state) {
    uint8_t buffer[kReportSize];
    for (uint8_t id = 1; id <= 5; ++id) {
        buffer[0] = id;
        if (hid_get_feature_report(lab->bare, buffer, kReportSize) < 0) {
            state.SkipWithError("hid_get_feature_report failed");
        }
    }
}

void BareWrite(benchmark::State& state) {
    uint8_t buffer[kReportSize] = {};
    for (uint8_t id = 1; id <= 5; ++id) {
        buffer[0] = id;
        if (hid_send_feature_report(lab->bare, buffer, kReportSize) < 0) {
            state.SkipWithError("hid_send_feature_report failed");
        }
    }
}

// Each iteration runs the five bare calls and then the board logic's whole transfer, timing
// both, so that the drift of an emulated machine hits both alike. The counters give the mean
// of each and what the board logic adds, in percent of the bare calls.
template <typename Ours>
void Compare(benchmark::State& state, void (*bare)(benchmark::State&), Ours ours) {
    using Clock = std::chrono::steady_clock;
    Clock::duration bareTotal{}, oursTotal{};
    for (auto _ : state) {
        const auto start = Clock::now();
        bare(state);
        const auto middle = Clock::now();
        ours();
        const auto end = Clock::now();
        bareTotal += middle - start;
        oursTotal += end - middle;
    }
    const double bareUs = std::chrono::duration<double, std::micro>(bareTotal).count();
    const double oursUs = std::chrono::duration<double, std::micro>(oursTotal).count();
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["bare_us"] = benchmark::Counter(bareUs, perIteration);
    state.counters["ours_us"] = benchmark::Counter(oursUs, perIteration);
    state.counters["added_pct"] = bareUs > 0 ? 100.0 * (oursUs - bareUs) / bareUs : 0.0;
}

void WholeRead(benchmark::State& state) {
    Compare(state, BareRead, [] { benchmark::DoNotOptimize(lab->link->Read()); });
}

void WholeWrite(benchmark::State& state) {
    Compare(state, BareWrite, [] { benchmark::DoNotOptimize(lab->link->Write(lab->image)); });
}

// The same, as the window runs them: on the board thread, the outcome handed back.
void WholeReadThroughWorker(benchmark::State& state) {
    Compare(state, BareRead, [] {
        benchmark::DoNotOptimize(lab->worker->Run([](board::BoardLink& l) { return l.Read(); }));
    });
}

void WholeWriteThroughWorker(benchmark::State& state) {
    Compare(state, BareWrite, [] {
        benchmark::DoNotOptimize(
            lab->worker->Run([image = lab->image](board::BoardLink& l) { return l.Write(image); }));
    });
}

// Every transfer is measured alike: repeated, so that the emulated machine's drift shows.
void Measured(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(WholeRead)->Apply(Measured);
BENCHMARK(WholeWrite)->Apply(Measured);
BENCHMARK(WholeReadThroughWorker)->Apply(Measured);
BENCHMARK(WholeWriteThroughWorker)->Apply(Measured);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!e2e::UhidAvailable()) {
        std::cout << "transfer benchmark skipped: needs /dev/uhid (tests/e2e/run.sh runs it)\n";
        return 0;
    }
    Lab setup;
    lab = &setup;
    setup.board = std::make_unique<e2e::VirtualBoardProcess>(
        setup.scratch, "E2E-BENCH", std::vector<std::string>{"--pattern", "1"},
        e2e::VirtualBoardProcess::Watch::OutputOnly);
    setup.bare = hid_open_path(setup.board->Node().c_str());
    setup.link = std::make_unique<board::BoardLink>(board::MakeHidapiPlatform());
    setup.worker = std::make_unique<testsupport::WorkerRound>(board::MakeHidapiPlatform());
    if (!setup.bare || !setup.link->ListBoards().boardPresent) {
        std::cerr << "transfer benchmark: the virtual board did not open\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hid_close(setup.bare);
    return 0;
}
