// Feeds arbitrary bytes to the configuration file loader. Beyond "no crash, no leak, no hang"
// (each input has a second at most): a failed load leaves the image and the channel names exactly
// as they were, the outcome depends on the file alone and not on what they held, every name
// loaded is one a name may be, and a loaded configuration saves and loads back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "file/ConfigFile.h"
#include "model/NamedImage.h"

// The fuzzer's -max_len: inputs up to the largest file the loader takes, so that the slowest
// files it parses are the ones tried.
static_assert(ENCODERBOARD_FUZZ_MAX_LEN == file::kLargestFile);

namespace {

// Two configurations that share no byte and no name.
model::NamedImage Filled(uint8_t seed) {
    model::NamedImage filled;
    auto* bytes = reinterpret_cast<uint8_t*>(&filled.image);
    for (size_t i = 0; i < sizeof filled.image; ++i) bytes[i] = static_cast<uint8_t>(seed ^ i);
    filled.names.fill(std::to_string(seed));
    return filled;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "file loader fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const model::NamedImage kUntouched = Filled(0xA5);
    static const model::NamedImage kOtherUntouched = Filled(0x5A);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    model::NamedImage loaded = kUntouched;
    const file::LoadResult result = file::LoadConfigurationFromBuffer(bytes, loaded);
    if (result != file::LoadResult::Loaded) {
        if (!(loaded == kUntouched)) Fail("a failed load changed the image or the names");
        return 0;
    }

    // A load stores every byte and name, or none at all (an Arrays without sections): never
    // some.
    model::NamedImage other = kOtherUntouched;
    if (file::LoadConfigurationFromBuffer(bytes, other) != result) {
        Fail("the same file loaded with another result into another image");
    }
    const bool storedNothing = loaded == kUntouched && other == kOtherUntouched;
    if (!storedNothing && !(loaded == other)) Fail("a load kept what the image held before");
    for (const std::string& name : storedNothing ? model::ChannelNames{} : loaded.names) {
        if (model::ChannelNameOf(name) != name) Fail("a name was loaded that no name may be");
    }

    const std::string saved = file::ConfigurationXml(loaded);
    model::NamedImage reloaded;
    if (file::LoadConfigurationFromBuffer(saved, reloaded) != file::LoadResult::Loaded ||
        !(reloaded == loaded)) {
        Fail("a loaded configuration did not save and load back unchanged");
    }
    return 0;
}
