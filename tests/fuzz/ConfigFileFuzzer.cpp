// Feeds arbitrary bytes to the configuration file loader. Beyond "no crash, no leak, no hang"
// (each input has a second at most): a failed load leaves the image exactly as it was, the
// outcome depends on the file alone and not on what the image held, and a loaded image saves
// and loads back byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "file/ConfigFile.h"

// The fuzzer's -max_len: inputs up to the largest file the loader takes, so that the slowest
// files it parses are the ones tried.
static_assert(ENCODERBOARD_FUZZ_MAX_LEN == file::kLargestFile);

namespace {

// Two images that share no byte.
model::ConfigImage Filled(uint8_t seed) {
    model::ConfigImage image{};
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    for (size_t i = 0; i < sizeof image; ++i) bytes[i] = static_cast<uint8_t>(seed ^ i);
    return image;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "file loader fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const model::ConfigImage kUntouched = Filled(0xA5);
    static const model::ConfigImage kOtherUntouched = Filled(0x5A);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    model::ConfigImage image = kUntouched;
    const file::LoadResult result = file::LoadConfigurationFromBuffer(bytes, image);
    if (result != file::LoadResult::Loaded) {
        if (!(image == kUntouched)) Fail("a failed load changed the image");
        return 0;
    }

    // A load stores every byte, or none at all (an Arrays without sections): never some.
    model::ConfigImage other = kOtherUntouched;
    if (file::LoadConfigurationFromBuffer(bytes, other) != result) {
        Fail("the same file loaded with another result into another image");
    }
    const bool storedNothing = image == kUntouched && other == kOtherUntouched;
    if (!storedNothing && !(image == other)) Fail("a load kept bytes the image held before");

    const std::string saved = file::ConfigurationXml(image);
    model::ConfigImage reloaded{};
    if (file::LoadConfigurationFromBuffer(saved, reloaded) != file::LoadResult::Loaded ||
        !(reloaded == image)) {
        Fail("a loaded image did not save and load back unchanged");
    }
    return 0;
}
