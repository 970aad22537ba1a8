// The image bytes a feature report carries, spelled out with the image's named arrays so that
// tests check the report map independently of the code under test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/ConfigImage.h"

namespace testsupport {

// Report 1: Configuration[0..47]; 2, 3: Modifier[0..47], [48..95]; 4, 5: UsageID likewise.
inline std::span<uint8_t, 48> ReportBytes(model::ConfigImage& image, int reportId) {
    switch (reportId) {
        case 1:
            return std::span<uint8_t, 48>(image.Configuration, 48);
        case 2:
            return std::span<uint8_t, 48>(image.Modifier, 48);
        case 3:
            return std::span<uint8_t, 48>(image.Modifier + 48, 48);
        case 4:
            return std::span<uint8_t, 48>(image.UsageID, 48);
        default:
            return std::span<uint8_t, 48>(image.UsageID + 48, 48);
    }
}

inline std::span<const uint8_t, 48> ReportBytes(const model::ConfigImage& image, int reportId) {
    return ReportBytes(const_cast<model::ConfigImage&>(image), reportId);
}

// Equal bytes in two spans of any extent.
inline bool SameBytes(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace testsupport
