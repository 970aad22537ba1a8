#include <gtest/gtest.h>

#include "sheet/DisplayWidth.h"

using sheet::DisplayWidth;

TEST(DisplayWidth, CountsTerminalCells) {
    struct Case {
        const char* text;
        std::size_t cells;
    };
    const Case cases[] = {
        {"", 0},
        {"ctl+F5", 6},
        {"\xC3\x84", 1},                  // Ä, two bytes
        {"e\xCC\x81", 1},                 // e and a combining acute accent
        {"\xE2\x82\xAC", 1},              // €, three bytes, one cell
        {"\xE4\xB8\xAD\xE6\x96\x87", 4},  // two CJK ideographs, two cells each
        {"\xEA\xB0\x80", 2},              // a Hangul syllable
        {"\xF0\x9F\x98\x80", 2},          // an emoji, four bytes
        {"\xFF", 1},                      // a byte that starts nothing
        {"\xC3", 1},                      // a sequence cut short at the end
        {"\xE2\x82"
         "A",
         2},              // cut short before another character
        {"\x80\x80", 2},  // stray continuation bytes
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.cells) << c.text;
}
