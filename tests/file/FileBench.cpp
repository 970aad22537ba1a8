// Save and load of a full image, and the load against wx's bare parse of the same file: the walk
// of the document should add at most half again.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <filesystem>
#include <string>

#include "file/ConfigFile.h"

namespace {

namespace fs = std::filesystem;

model::ConfigImage FullImage() {
    model::ConfigImage image{};
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    for (size_t i = 0; i < sizeof image; ++i) bytes[i] = static_cast<uint8_t>(i * 37);
    return image;
}

// One folder for the whole run, removed at exit.
struct BenchFolder {
    BenchFolder()
        : path(fs::temp_directory_path() /
               ("encoderboard-file-bench-" + std::to_string(getpid()))) {
        fs::create_directories(path);
        file::SaveConfiguration(FullImage(), File("load.xml"));
    }
    ~BenchFolder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
    fs::path path;
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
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

}  // namespace

BENCHMARK_MAIN();
