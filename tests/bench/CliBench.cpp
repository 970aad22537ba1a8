// The command line program writing one file to every board plugged in ("write --all"): for each
// board the read and backup before the write, the write and the read back, against 16 simulated
// boards. Two files in turn, so that every write really changes every board and keeps a backup.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/SimulatedHid.h"
#include "cli/Cli.h"
#include "file/ConfigFile.h"
#include "tests/support/TempFolder.h"

namespace {

void BM_WriteAllToSixteenBoards(benchmark::State& state) {
    board::SimulatedHid sim;
    for (int n = 0; n < 16; ++n) sim.AddBoard(L"BENCH-" + std::to_wstring(n));
    const testsupport::TempFolder folder;
    file::SaveConfiguration(model::PatternImage(1), folder.File("one.xml"));
    file::SaveConfiguration(model::PatternImage(2), folder.File("two.xml"));
    std::ostringstream out, err;
    const cli::Context context{
        [&](bool) { return sim.Share(); }, folder.path() / "backups", out, err, {}};
    const std::vector<std::string> words[] = {{"write", "--all", folder.File("one.xml")},
                                              {"write", "--all", folder.File("two.xml")}};
    size_t round = 0;
    for (auto _ : state) {
        const int status = cli::Run(words[round++ % 2], context);
        if (status != 0) state.SkipWithError(err.str().c_str());
        out.str("");
    }
    state.counters["boards"] = 16;
}
BENCHMARK(BM_WriteAllToSixteenBoards)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
