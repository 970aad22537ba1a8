// The key map sheet of a full image (all 16 channels in use, every key named): built, and built
// and rendered in each format. The window builds it on every edit while its page is shown.
#include <benchmark/benchmark.h>

#include "sheet/KeyMapSheet.h"

namespace {

// Every channel switches, so every slot is in use; keys and modifiers from the pattern.
model::ConfigImage FullImage() {
    model::ConfigImage image = model::PatternImage(11);
    for (int channel = 1; channel <= model::kChannels; ++channel) {
        image.Configuration[channel - 1] = model::FunctionCodeFromIndex(model::SWITCHES);
    }
    for (int slot = 0; slot < model::kKeySlots; ++slot) {
        image.UsageID[slot] = static_cast<uint8_t>(0x04 + slot % 0x60);
        image.Modifier[slot] &= 0x07;
    }
    image.Configuration[model::kFixedLayoutByte] = 0;
    return image;
}

const sheet::Source kSource = sheet::FromBoard{"SIM-0001", "1.2.3.4"};

void BM_BuildSheet(benchmark::State& state) {
    const model::ConfigImage image = FullImage();
    for (auto _ : state) benchmark::DoNotOptimize(sheet::BuildSheet(image, kSource));
}

template <std::string (*Render)(const sheet::Sheet&)>
void BM_BuildAndRender(benchmark::State& state) {
    const model::ConfigImage image = FullImage();
    for (auto _ : state) benchmark::DoNotOptimize(Render(sheet::BuildSheet(image, kSource)));
}

}  // namespace

BENCHMARK(BM_BuildSheet);
BENCHMARK(BM_BuildAndRender<sheet::RenderText>)->Name("BM_BuildAndRenderText");
BENCHMARK(BM_BuildAndRender<sheet::RenderHtml>)->Name("BM_BuildAndRenderHtml");
BENCHMARK(BM_BuildAndRender<sheet::RenderCsv>)->Name("BM_BuildAndRenderCsv");
BENCHMARK_MAIN();
