// Save and load of a full image, and the load against wx's bare parse of the same file: the walk
// of the document should add at most half again. Then the heaviest files the loader takes, and
// files it refuses, against the saved file: every load must answer at once (well under 50 ms).
#include <benchmark/benchmark.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <string>

#include "file/ConfigFile.h"
#include "tests/support/LimitFiles.h"
#include "tests/support/TempFolder.h"

namespace {

// A configuration with every byte in use.
model::ConfigImage FullImage() {
    return model::PatternImage(37);
}

// One folder for the whole run, removed at exit.
const testsupport::TempFolder& Folder() {
    static const testsupport::TempFolder folder;
    static const bool saved = file::SaveConfiguration(FullImage(), folder.File("load.xml")).saved;
    (void)saved;
    return folder;
}

// Writes a file into the folder and gives its path.
std::string Written(const std::string& name, const std::string& text) {
    Folder().Write(name, text);
    return Folder().File(name);
}

void BM_Save(benchmark::State& state) {
    const model::ConfigImage image = FullImage();
    const std::string path = Folder().File("save.xml");
    for (auto _ : state) benchmark::DoNotOptimize(file::SaveConfiguration(image, path));
}

void BM_Load(benchmark::State& state) {
    const std::string path = Folder().File("load.xml");
    model::ConfigImage image{};
    for (auto _ : state) {
        if (file::LoadConfiguration(path, image) != file::LoadResult::Loaded) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(image);
    }
}

// A load of the file at `path` that must end in `expected`.
void BM_LoadFile(benchmark::State& state, const std::string& path, file::LoadResult expected) {
    model::ConfigImage image{};
    for (auto _ : state) {
        if (file::LoadConfiguration(path, image) != expected) state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(image);
    }
}

// What any load must pay: wx reading and parsing the same file.
void BM_BareWxXmlLoad(benchmark::State& state) {
    const wxString path = Folder().File("load.xml");
    for (auto _ : state) {
        wxXmlDocument document;
        if (!document.Load(path)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document.GetRoot());
    }
}

void BM_PrintOnly(benchmark::State& state) {
    const model::ConfigImage image = FullImage();
    for (auto _ : state) benchmark::DoNotOptimize(file::ConfigurationXml(image));
}

constexpr int kRepetitions = 15;

BENCHMARK(BM_Save)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Load)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareWxXmlLoad)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintOnly)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void RegisterLoad(const std::string& name, const std::string& path, file::LoadResult expected) {
    benchmark::RegisterBenchmark(name.c_str(), BM_LoadFile, path, expected)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

// One benchmark per file, named after it: the heaviest files the loader takes, and files it
// refuses, among them one that took minutes before there were limits.
void RegisterLimitLoads() {
    for (const testsupport::HeavyFile& heavy : testsupport::HeaviestFiles()) {
        const std::string name = std::string("heaviest-") + heavy.name + ".xml";
        RegisterLoad("BM_LoadHeaviest/" + std::string(heavy.name), Written(name, heavy.text),
                     file::LoadResult::Loaded);
    }
    const std::pair<const char*, std::string> refused[] = {
        {"TooLarge", testsupport::FileOfSize(file::kLargestFile + 1)},
        {"RunTooLong", testsupport::FileWithValueRun(file::kLongestRun + 1)},
        {"OneRunOfAMegabyte", testsupport::FileWithValueRun(1024 * 1024)},
    };
    for (const auto& [name, text] : refused) {
        RegisterLoad("BM_LoadRefused/" + std::string(name),
                     Written(std::string("refused-") + name + ".xml", text),
                     file::LoadResult::CantLoadFile);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterLimitLoads();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
