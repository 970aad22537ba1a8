/*
 * Finds the text and background colours in a pixel area and rates their contrast. Pixels are
 * counted by colour, the commonest becomes the background, and the colour with the highest ratio
 * against it becomes the text.
 */
#include "tests/themes/Contrast.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace themes {

namespace {

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB curve, which is a straight line near black and a power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) {
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

uint32_t Packed(Rgb c) {
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

Rgb Unpacked(uint32_t packed) {
    return {static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8),
            static_cast<uint8_t>(packed)};
}

}  // namespace

std::string ToString(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextContrast MeasureText(const Pixels& picture, Area area) {
    std::unordered_map<uint32_t, int> counts;
    // Clipped on all sides: {2, 0, 9, 9} on a 4 by 3 picture reads columns 2 and 3 of its three
    // rows.
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, picture.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, picture.width); ++x) {
            ++counts[Packed(picture.At(x, y))];
        }
    }
    // No pixel in the picture: the ratio is 0, below any real one.
    if (counts.empty()) return {};
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    const Rgb background = Unpacked(most->first);
    TextContrast found{background, background, 1.0};
    for (const auto& [packed, count] : counts) {
        const Rgb pixel = Unpacked(packed);
        const double ratio = ContrastRatio(pixel, background);
        if (ratio > found.ratio) found = {pixel, background, ratio};
    }
    return found;
}

}  // namespace themes
