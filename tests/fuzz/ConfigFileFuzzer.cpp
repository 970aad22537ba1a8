// Feeds arbitrary bytes to the configuration file loader. Beyond "no crash, no leak, no hang":
// a failed load leaves the image exactly as it was, and a loaded image saves and loads back
// byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "file/ConfigFile.h"

namespace {

model::ConfigImage Untouched() {
    model::ConfigImage image{};
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    for (size_t i = 0; i < sizeof image; ++i) bytes[i] = static_cast<uint8_t>(0xA5 ^ i);
    return image;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "file loader fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const model::ConfigImage kUntouched = Untouched();
    model::ConfigImage image = kUntouched;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const file::LoadResult result = file::LoadConfigurationFromBuffer(bytes, image);
    if (file::StatusText(result).empty()) Fail("a load result without a status text");
    if (result != file::LoadResult::Loaded) {
        if (!(image == kUntouched)) Fail("a failed load changed the image");
        return 0;
    }

    const std::string saved = file::ConfigurationXml(image);
    model::ConfigImage reloaded{};
    if (file::LoadConfigurationFromBuffer(saved, reloaded) != file::LoadResult::Loaded ||
        !(reloaded == image)) {
        Fail("a loaded image did not save and load back unchanged");
    }
    return 0;
}
