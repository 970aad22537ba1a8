// The slots a channel's function uses, and slots in use that send the same keystroke.
#include "model/Keystrokes.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// Channels 1 and 2 as pushbuttons (columns 1, 3, 5), channel 3 a single encoder (1, 2), the rest
// without a function; every slot without a keystroke.
ConfigImage Wired() {
    ConfigImage image{};
    image.Configuration[kFunctionByte + 0] = FunctionCodeFromIndex(PUSHBUTTONS);
    image.Configuration[kFunctionByte + 1] = FunctionCodeFromIndex(PUSHBUTTONS);
    image.Configuration[kFunctionByte + 2] = FunctionCodeFromIndex(SINGLE_ENCODER);
    return image;
}

void Key(ConfigImage& image, int channel, int column, uint8_t modifier, uint8_t usage) {
    image.Modifier[SlotOf(channel, column)] = modifier;
    image.UsageID[SlotOf(channel, column)] = usage;
}

TEST(Keystrokes, SlotsInUseFollowTheFunctionAndTheFixedLayout) {
    ConfigImage image = Wired();
    EXPECT_TRUE(SlotInUse(image, SlotOf(1, 1)));
    EXPECT_FALSE(SlotInUse(image, SlotOf(1, 2)));
    EXPECT_TRUE(SlotInUse(image, SlotOf(1, 5)));
    EXPECT_TRUE(SlotInUse(image, SlotOf(3, 2)));
    EXPECT_FALSE(SlotInUse(image, SlotOf(3, 3)));
    EXPECT_FALSE(SlotInUse(image, SlotOf(4, 1))) << "no function";
    EXPECT_FALSE(SlotInUse(image, -1));
    EXPECT_FALSE(SlotInUse(image, kKeySlots));
    // The fixed layout leaves the function's slots used (their buttons show their keys) but
    // none in use; an unknown function code uses none, as its choice shows nothing.
    image.Configuration[kFixedLayoutByte] = 1;
    EXPECT_FALSE(SlotInUse(image, SlotOf(1, 1)));
    EXPECT_TRUE(SlotUsedByFunction(image, SlotOf(1, 1)));
    EXPECT_FALSE(SlotUsedByFunction(image, SlotOf(1, 2)));
    image.Configuration[kFunctionByte + 0] = 0x40;
    EXPECT_EQ(FunctionOf(image, 1), kNoEntry);
    EXPECT_FALSE(SlotUsedByFunction(image, SlotOf(1, 1)));
}

TEST(Keystrokes, SlotsInUseWithTheSameKeystrokeNameEachOther) {
    struct Case {
        const char* what;
        void (*change)(ConfigImage&);
        int firstSame, secondSame;  // what slots (1,1) and (2,3) are marked with
    };
    const int a = SlotOf(1, 1), b = SlotOf(2, 3);
    const Case cases[] = {
        {"same modifier and usage", [](ConfigImage&) {}, b, a},
        {"other modifier", [](ConfigImage& i) { Key(i, 2, 3, kModCtrl, 0x04); }, kNoSlot, kNoSlot},
        {"other usage", [](ConfigImage& i) { Key(i, 2, 3, kModShift, 0x05); }, kNoSlot, kNoSlot},
        {"usage 0 is no keystroke",
         [](ConfigImage& i) {
             Key(i, 1, 1, 0, 0);
             Key(i, 2, 3, 0, 0);
         },
         kNoSlot, kNoSlot},
        {"a slot the function does not use",
         [](ConfigImage& i) { i.Configuration[kFunctionByte + 1] = 0; }, kNoSlot, kNoSlot},
        {"fixed layout in use", [](ConfigImage& i) { i.Configuration[kFixedLayoutByte] = 1; },
         kNoSlot, kNoSlot},
    };
    for (const Case& c : cases) {
        ConfigImage image = Wired();
        Key(image, 1, 1, kModShift, 0x04);
        Key(image, 2, 3, kModShift, 0x04);
        Key(image, 3, 3, kModShift, 0x04);  // a slot channel 3's encoder does not use
        c.change(image);
        const auto same = SameKeystrokeSlots(image);
        EXPECT_EQ(same[a], c.firstSame) << c.what;
        EXPECT_EQ(same[b], c.secondSame) << c.what;
        EXPECT_EQ(same[SlotOf(3, 3)], kNoSlot) << c.what;
    }
}

TEST(Keystrokes, ThreeSlotsWithOneKeystrokeEachNameTheLowestOther) {
    ConfigImage image = Wired();
    for (int channel : {1, 2}) Key(image, channel, 5, 0, 0x3E);
    Key(image, 3, 1, 0, 0x3E);
    const auto same = SameKeystrokeSlots(image);
    EXPECT_EQ(same[SlotOf(1, 5)], SlotOf(3, 1));
    EXPECT_EQ(same[SlotOf(2, 5)], SlotOf(3, 1));
    EXPECT_EQ(same[SlotOf(3, 1)], SlotOf(1, 5));
}

TEST(Keystrokes, AKeystrokeIsFoundInEverySlotInUseThatSendsIt) {
    ConfigImage image = Wired();
    Key(image, 2, 5, kModCtrl, 0x3E);
    Key(image, 1, 1, kModCtrl, 0x3E);
    Key(image, 3, 3, kModCtrl, 0x3E);  // not used by channel 3's encoder
    Key(image, 1, 3, 0, 0x3E);         // another modifier
    EXPECT_EQ(SlotsSending(image, kModCtrl, 0x3E), (std::vector<int>{SlotOf(1, 1), SlotOf(2, 5)}));
    EXPECT_TRUE(SlotsSending(image, kModAlt, 0x3E).empty());
    image.Configuration[kFixedLayoutByte] = 1;
    EXPECT_TRUE(SlotsSending(image, kModCtrl, 0x3E).empty());
}

}  // namespace
}  // namespace model
