// Small images for the sheet's tests: one channel set up at a time.
#pragma once

#include <cstdint>

#include "model/ConfigImage.h"

namespace sheet_test {

inline void SetFunction(model::ConfigImage& image, int channel, int functionIndex) {
    image.Configuration[channel - 1] = model::FunctionCodeFromIndex(functionIndex);
}

// Every event column of the channel gets a key of its own, used by the function or not: usage
// 0x04 ("A") + column - 1, so column 1 sends "A" and column 6 "F".
inline void SetAllKeys(model::ConfigImage& image, int channel) {
    for (int column = 1; column <= model::kEventColumns; ++column) {
        image.UsageID[model::SlotOf(channel, column)] = static_cast<uint8_t>(0x04 + column - 1);
    }
}

inline model::ConfigImage ImageWithTiming() {
    model::ConfigImage image{};
    image.Configuration[model::kLengthByte] = 12;
    image.Configuration[model::kPauseByte] = 7;
    return image;
}

}  // namespace sheet_test
