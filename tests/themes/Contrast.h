// Contrast between a text and what it is drawn on, measured from pixels as a reader sees them:
// the relative luminance and contrast ratio of the web's accessibility guidelines (WCAG 2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace themes {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::string ToString(Rgb colour);

// 1 (no contrast) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);

// What the guidelines ask of normal-sized text.
inline constexpr double kReadableContrast = 4.5;

// An RGB picture, rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<Rgb> rgb;
    Rgb At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

struct Area {
    int x, y, width, height;
};

// The text in `area` against its background: the background is the colour most pixels there
// have, the text the pixel that stands out most from it (a glyph's stem is drawn in the full text
// colour; its smoothed edges only lie between the two).
struct TextContrast {
    Rgb text, background;
    double ratio;
};
TextContrast MeasureText(const Pixels& picture, Area area);

}  // namespace themes
