/*
 * Checks the table that BuildSheet makes from a configuration image, before any renderer touches
 * it. Each test starts from a zeroed image, sets functions, keys or single bytes in it, builds the
 * sheet and compares headings, rows and notes as strings. A full row has nine cells: channel,
 * function and reduction, then one for each of the six event columns. Array positions count from
 * zero while channels and columns count from one, so most direct accesses are off by one from the
 * channel they mean.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sheet/KeyMapSheet.h"
#include "tests/sheet/SheetImages.h"

using namespace sheet;
using namespace sheet_test;
using Cells = std::vector<std::string>;

// All six event columns get a key in each case, so a blank cell can only come from the function
// not using that column, not from a key that is missing.
TEST(KeyMapSheet, EachFunctionFillsOnlyTheColumnsItUses) {
    struct Case {
        int function;
        uint8_t reduction;
        Cells row;  // channel 5's row
    };
    const Case cases[] = {
        {model::SINGLE_ENCODER, 4, {"5", "Single Encoder", "1:4", "A", "B", "", "", "", ""}},
        {model::DUAL_ENCODER, 8, {"5", "Dual Encoder", "1:8", "A", "B", "C", "D", "", ""}},
        {model::ENCODER_WITH_PUSHBUTTON,
         1,
         {"5", "Encoder + PushBtn", "1:1", "A", "B", "C", "", "", ""}},
        {model::ENCODER_AND_SWITCH, 0, {"5", "Encoder + Switch", "", "A", "B", "C", "D", "", ""}},
        // a reduction beyond 1:8 shows as the choice shows it
        {model::SINGLE_ENCODER, 200, {"5", "Single Encoder", "1:1", "A", "B", "", "", "", ""}},
        // no reduction for buttons and switches, whatever the byte holds
        {model::PUSHBUTTONS, 3, {"5", "Pushbutton", "", "A", "", "C", "", "E", ""}},
        {model::SWITCHES, 3, {"5", "Switch (ON + OFF)", "", "A", "B", "C", "D", "E", "F"}},
    };
    for (const Case& c : cases) {
        model::ConfigImage image = ImageWithTiming();
        SetFunction(image, 5, c.function);
        SetAllKeys(image, 5);
        // The reduction bytes follow one another by channel, so an offset of 4 is channel 5.
        image.Configuration[model::kReductionByte + 4] = c.reduction;
        const Sheet sheet = BuildSheet(image, Unnamed{});
        // ASSERT, not EXPECT: without a row, reading rows[0] below would be undefined.
        ASSERT_EQ(sheet.rows.size(), 1u) << c.function;
        EXPECT_EQ(sheet.rows[0], c.row) << c.function;
        EXPECT_EQ(sheet.headings.size(), c.row.size());
    }
}

TEST(KeyMapSheet, ListsOnlyChannelsWithAFunctionInChannelOrder) {
    model::ConfigImage image = ImageWithTiming();
    // Channel 16 is set before channel 2, so the expected order can't come from the order of these
    // calls.
    SetFunction(image, 16, model::SWITCHES);
    SetFunction(image, 2, model::PUSHBUTTONS);
    SetFunction(image, 9, model::kNoFunctionIndex);
    image.Configuration[3] = 0x03;  // two bits: no valid function, shown as none
    // Index 4 is channel 5. Its byte has a single bit set, unlike channel 4's, and still must not
    // produce a row.
    image.Configuration[4] = 0x40;
    const Sheet sheet = BuildSheet(image, Unnamed{});
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.rows[0][0], "2");
    EXPECT_EQ(sheet.rows[1][0], "16");
}

TEST(KeyMapSheet, KeysAreNamedAsTheKeyButtonsShowThem) {
    struct Case {
        uint8_t modifier;
        uint8_t usage;
        const char* text;
    };
    // The modifier is a set of bits: 0x07 joins ctl (0x01), shft (0x02) and alt (0x04). The text
    // has an order of its own, with alt first, whatever the order of the bits.
    const Case cases[] = {
        {0x00, 0x04, "A"},
        {0x01, 0x3E, "ctl+F5"},
        {0x07, 0x2E, "alt+ctl+shft+=+key"},
        {0x00, 0x00, ""},  // a slot without a key stays blank
        {0x02, 0x00, "shft+"},
        // Right Alt+F9 and Win+A read apart from F9 and A.
        {0x40, 0x42, "ralt+F9"},
        {0x08, 0x04, "win+A"},
    };
    for (const Case& c : cases) {
        model::ConfigImage image{};
        SetFunction(image, 1, model::SINGLE_ENCODER);
        image.Modifier[model::SlotOf(1, 2)] = c.modifier;
        image.UsageID[model::SlotOf(1, 2)] = c.usage;
        // Cell 4 is event column 2, the slot set above: three leading cells, then column 1 in cell
        // 3. A missing row makes at() throw instead of reading past the end.
        EXPECT_EQ(BuildSheet(image, Unnamed{}).rows.at(0).at(4), c.text) << int(c.usage);
    }
}

TEST(KeyMapSheet, TheCallersNamerNamesEveryUsedSlotAndNoOther) {
    model::ConfigImage image{};
    SetFunction(image, 7, model::ENCODER_WITH_PUSHBUTTON);
    SetAllKeys(image, 7);
    // One slot gets a modifier, so that a namer given its two arguments in the wrong order would
    // be noticed.
    image.Modifier[model::SlotOf(7, 3)] = model::kModAlt;
    std::vector<std::pair<int, int>> asked;
    const KeyNamer namer = [&](uint8_t modifier, uint8_t usage) {
        asked.emplace_back(modifier, usage);
        return "key " + std::to_string(usage) + "/" + std::to_string(modifier);
    };
    const Sheet sheet = BuildSheet(image, Unnamed{}, namer);
    // Column n holds usage 4 + n - 1, so columns 1 to 3 ask for 4, 5 and 6. Columns 4 to 6 hold
    // keys too but are not used here. The comparison also fixes the order of the calls and that
    // each slot is asked for once.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {4, 6}}));
    EXPECT_EQ(sheet.rows.at(0),
              (Cells{"7", "Encoder + PushBtn", "", "key 4/0", "key 5/0", "key 6/4", "", "", ""}));
}

TEST(KeyMapSheet, HeaderNamesSourceAndTiming) {
    struct Case {
        Source source;
        const char* line;  // nullptr: no source line
    };
    const Case cases[] = {
        {FromBoard{"SIM-0001", "1.2.3.4"}, "Board SIM-0001, firmware 1.2.3.4"},
        {FromFile{"panel left.xml"}, "File panel left.xml"},
        {Unnamed{}, nullptr},
    };
    for (const Case& c : cases) {
        const Sheet sheet = BuildSheet(ImageWithTiming(), c.source);
        const bool hasTiming =
            std::ranges::count(sheet.notes, "Keystroke length 12 ms, pause 7 ms");
        EXPECT_TRUE(hasTiming);
        if (c.line) {
            EXPECT_EQ(sheet.notes.front(), c.line);
        } else {
            // rfind with position 0 can match only at the start, so this tests for a prefix:
            // without a source the timing note comes first.
            EXPECT_EQ(sheet.notes.front().rfind("Keystroke length", 0), 0u);
        }
    }
}

TEST(KeyMapSheet, FixedLayoutSaysSoAndListsNoKeys) {
    model::ConfigImage image = ImageWithTiming();
    SetFunction(image, 1, model::SWITCHES);
    SetAllKeys(image, 1);
    // Set after the function and keys, which stay in the image: the sheet must leave the keys out
    // although they are there.
    image.Configuration[model::kFixedLayoutByte] = 1;
    bool named = false;
    const Sheet sheet =
        BuildSheet(image, Unnamed{}, [&](uint8_t, uint8_t) { return named = true, "x"; });
    EXPECT_FALSE(named);
    EXPECT_EQ(sheet.headings, (Cells{"Channel", "Function", "Reduction"}));
    EXPECT_EQ(sheet.rows, (std::vector<Cells>{{"1", "Switch (ON + OFF)", ""}}));
    EXPECT_TRUE(std::ranges::count(
        sheet.notes,
        "The board sends its fixed key layout: the keys set for the channels are not sent."));
}

TEST(KeyMapSheet, EmptyImageSaysNoChannelHasAFunction) {
    const Sheet sheet = BuildSheet(model::ConfigImage{}, Unnamed{});
    EXPECT_TRUE(sheet.rows.empty());
    EXPECT_EQ(sheet.notes.back(), "No channel has a function.");
    // Without any rows the event headings remain, unlike with the fixed layout, which has only the
    // first three.
    EXPECT_EQ(sheet.headings.size(), 3u + model::kEventColumns);
}
