/*
 * Checks how the configuration image is read and changed: function codes against choice indexes,
 * flag bits per channel, slot numbers, firmware digits and numbers typed as text. Input that fits
 * no rule has a fixed result too, such as kNoEntry for an invalid function code.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/ConfigImage.h"

using namespace model;

TEST(FunctionCodes, ChoiceIndexAndCodeMapBothWays) {
    struct Case {
        int index;
        uint8_t code;
    };
    // Index n from 0 to 5 is the code 1 << n, so index 3 gives 0x08. Index 6 stands for no
    // function.
    const Case cases[] = {{0, 0x01}, {1, 0x02}, {2, 0x04}, {3, 0x08},
                          {4, 0x10}, {5, 0x20}, {6, 0x00}};
    for (const auto& c : cases) {
        EXPECT_EQ(FunctionCodeFromIndex(c.index), c.code) << c.index;
        EXPECT_EQ(Encoder(c.code), c.index) << int(c.code);
    }
    // An index outside the choices gives the same code as no function.
    EXPECT_EQ(FunctionCodeFromIndex(-1), 0);
    EXPECT_EQ(FunctionCodeFromIndex(7), 0);
}

TEST(FunctionCodes, EveryInvalidCodeShowsNoEntry) {
    for (int code = 0; code < 256; ++code) {
        // code & (code - 1) clears the lowest set bit, so only 0 and single bits leave 0: 0x10 &
        // 0x0F is 0, but 0x18 & 0x17 is 0x10. The limit 0x20 rules out 0x40 and 0x80.
        const bool valid = code == 0 || (code <= 0x20 && (code & (code - 1)) == 0);
        if (!valid) {
            EXPECT_EQ(Encoder(static_cast<uint8_t>(code)), kNoEntry) << code;
        }
    }
}

TEST(FunctionRules, ColumnsAndReductionOfEveryFunction) {
    struct Case {
        int index;
        unsigned columns;
        bool reduction;
    };
    // Bit n of the mask stands for column n + 1, so 0b010101 means columns 1, 3 and 5.
    const Case cases[] = {
        {SINGLE_ENCODER, 0b000011, true},
        {DUAL_ENCODER, 0b001111, true},
        {ENCODER_WITH_PUSHBUTTON, 0b000111, true},
        {ENCODER_AND_SWITCH, 0b001111, true},
        {PUSHBUTTONS, 0b010101, false},
        {SWITCHES, 0b111111, false},
        {kNoFunctionIndex, 0, false},
        {kNoEntry, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UsedEventColumns(c.index), c.columns) << c.index;
        EXPECT_EQ(ReductionApplies(c.index), c.reduction) << c.index;
    }
}

TEST(Reduction, ValueToChoiceIndex) {
    EXPECT_EQ(ReductionIndex(0), kNoEntry);
    for (int v = 1; v <= 8; ++v) EXPECT_EQ(ReductionIndex(static_cast<uint8_t>(v)), v - 1);
    EXPECT_EQ(ReductionIndex(9), 0);
    EXPECT_EQ(ReductionIndex(200), 0);
}

TEST(FlagBits, ChannelsOneEightNineSixteen) {
    struct Case {
        int channel;
        int byteOffset;
        uint8_t mask;
    };
    // Channel c is bit (c - 1) % 8 of byte (c - 1) / 8: channel 9 is bit 0 of the second byte.
    const Case cases[] = {{1, 0, 0x01}, {8, 0, 0x80}, {9, 1, 0x01}, {16, 1, 0x80}};
    for (int first : {kPhaseBFlagsByte, kOverrunFlagsByte}) {
        for (const auto& c : cases) {
            ConfigImage image{};
            SetChannelFlag(image, first, c.channel, true);
            EXPECT_EQ(image.Configuration[first + c.byteOffset], c.mask);
            EXPECT_TRUE(ChannelFlag(image, first, c.channel));
            ConfigImage expected{};
            expected.Configuration[first + c.byteOffset] = c.mask;
            EXPECT_EQ(image, expected) << "only the channel's bit changes";
            SetChannelFlag(image, first, c.channel, false);
            EXPECT_EQ(image, ConfigImage{});
        }
    }
    ConfigImage image{};
    // The plain offset 32 pins kPhaseBFlagsByte itself; the loop above uses the constant on both
    // sides and would not notice it moving. 0x81 sets channels 1 and 8.
    image.Configuration[32] = 0x81;
    image.Configuration[33] = 0x01;
    for (int ch = 1; ch <= 16; ++ch) {
        EXPECT_EQ(ChannelFlag(image, kPhaseBFlagsByte, ch), ch == 1 || ch == 8 || ch == 9) << ch;
    }
}

TEST(Firmware, DigitsOfBytes46And47) {
    struct Case {
        uint8_t high, low;
        const char* text;
    };
    // Each byte is divided by 10, and quotient and remainder are shown in hexadecimal: 255 gives
    // 25 and 5, hence 19.5, and 100 gives 10 and 0, hence a.0.
    const Case cases[] = {
        {12, 34, "1.2.3.4"}, {1, 7, "0.1.0.7"}, {0, 0, "0.0.0.0"}, {255, 100, "19.5.a.0"}};
    for (const auto& c : cases) {
        ConfigImage image{};
        image.Configuration[46] = c.high;
        image.Configuration[47] = c.low;
        EXPECT_EQ(FirmwareText(image), c.text);
    }
}

TEST(Slots, NumberingOfChannelsAndColumns) {
    EXPECT_EQ(SlotOf(1, 1), 0);
    EXPECT_EQ(SlotOf(16, 6), 95);
    // Slots run through all 16 channels of a column before the next column: (5 - 1) * 16 + (14 -
    // 1) is 77.
    EXPECT_EQ(SlotOf(14, 5), 77);
    EXPECT_EQ(ChannelOfSlot(77), 14);
    EXPECT_EQ(ColumnOfSlot(77), 5);
    for (int s = 0; s < kKeySlots; ++s) EXPECT_EQ(SlotOf(ChannelOfSlot(s), ColumnOfSlot(s)), s);
}

TEST(Image, LayoutMatchesTheBoard) {
    // 48 configuration bytes and 96 modifiers, one per slot, put the usage IDs at 144. Padding or
    // a reordered member would shift them.
    EXPECT_EQ(offsetof(ConfigImage, Modifier), 48u);
    EXPECT_EQ(offsetof(ConfigImage, UsageID), 144u);
}

TEST(DecimalText, LowEightBitsOfThePlainConversion) {
    struct Case {
        const char* text;
        uint8_t value;
    };
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit. The result wraps: 300 - 256 is 44.
    const Case cases[] = {
        {"10", 10}, {"300", 44},  {"-1", 255}, {"", 0},    {"12abc", 12}, {"abc", 0},
        {"  7", 7}, {" 007 ", 7}, {"+5", 5},   {"256", 0}, {"-", 0},      {"123456789012", 0x14},
    };
    for (const auto& c : cases) EXPECT_EQ(LowByteOfDecimal(c.text), c.value) << c.text;
    // A number far beyond 64 bits is still read in full: 10^23 - 1 modulo 256.
    unsigned expected = 0;
    // Reducing after each digit leaves the same remainder as reducing the whole number, and keeps
    // the value small enough not to overflow.
    for (int i = 0; i < 23; ++i) expected = (expected * 10 + 9) % 256;
    EXPECT_EQ(LowByteOfDecimal("99999999999999999999999"), expected);
}

TEST(TimingOfText, TakesOnlyWholeNumbersFromOneTo250) {
    const struct {
        const char* text;
        std::optional<uint8_t> value;
    } cases[] = {
        {"1", 1},
        {"250", 250},
        {" 42 ", 42},
        {"007", 7},
        {"0", std::nullopt},
        {"251", std::nullopt},
        {"300", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TimingOfText(c.text), c.value) << '"' << c.text << '"';
}

TEST(PatternImage, GivesEveryByteItsOwnValueAndEverySeedItsOwnImage) {
    const ConfigImage image = PatternImage(3);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    // The set is as large as the image only if no byte value repeats, which needs an image of at
    // most 256 bytes.
    EXPECT_EQ(std::set<uint8_t>(bytes, bytes + sizeof image).size(), sizeof image);
    EXPECT_NE(PatternImage(3), PatternImage(4));
}
