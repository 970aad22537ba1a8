// The contrast measure itself, on colours whose ratios are known and on small pictures.
#include <gtest/gtest.h>

#include "tests/themes/Contrast.h"

using namespace themes;

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},        // the largest there is
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // the grey just short of readable
        {{200, 0, 0}, {240, 200, 200}, 3.99},      // the red mark on the light waiting pink
        {{240, 240, 240}, {240, 240, 240}, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << ToString(c.a);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a)) << "either way round";
    }
}

TEST(Contrast, TextIsTheMostDistinctPixelOnTheCommonestOne) {
    const Rgb page{240, 240, 240}, smoothed{150, 150, 150}, stem{46, 52, 54}, outside{0, 0, 0};
    Pixels picture{4,
                   3,
                   {page, page, page, outside,      //
                    page, stem, smoothed, outside,  //
                    page, page, page, outside}};
    const TextContrast inside = MeasureText(picture, {0, 0, 3, 3});
    EXPECT_EQ(inside.background, page);
    EXPECT_EQ(inside.text, stem);
    EXPECT_NEAR(inside.ratio, ContrastRatio(stem, page), 1e-9);

    const TextContrast blank = MeasureText(picture, {0, 0, 1, 3});
    EXPECT_EQ(blank.ratio, 1.0) << "no text, no contrast";
    EXPECT_EQ(MeasureText(picture, {2, 0, 9, 9}).background, outside) << "clipped to the picture";
}
