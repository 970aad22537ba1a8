// The demo platform: two boards with different, plausible configurations.
#include <gtest/gtest.h>

#include "board/BoardLink.h"
#include "board/DemoBoards.h"
#include "model/ConfigImage.h"

namespace board {
namespace {

// Start lists the boards, makes the last one current and reads it. Positions count from 0, so
// selected 1 is SIM-0002 and the image is DemoImage(1).
TEST(DemoBoardsTest, StartsWithTwoBoardsAndTheSecondCurrent) {
    BoardLink link(MakeDemoPlatform());
    const BoardOutcome outcome = link.Start();

    EXPECT_EQ(outcome.entries, (std::vector<std::wstring>{L"SIM-0001", L"SIM-0002"}));
    EXPECT_EQ(outcome.selected, 1);
    EXPECT_EQ(outcome.Status(), " Configuration upload complete");
    EXPECT_EQ(outcome.image, DemoImage(1));
    // Choose changes the current board, and the Read after it must then return the other board's
    // image.
    link.Choose(0);
    EXPECT_EQ(link.Read().image, DemoImage(0));
}

TEST(DemoBoardsTest, SampleConfigurationsDifferAndHoldValidValues) {
    EXPECT_NE(DemoImage(0), DemoImage(1));
    EXPECT_NE(model::FirmwareText(DemoImage(0)), model::FirmwareText(DemoImage(1)));
    for (int board = 0; board < 2; ++board) {
        const model::ConfigImage image = DemoImage(board);
        EXPECT_EQ(image.Configuration[model::kLengthByte], 10);
        EXPECT_EQ(image.Configuration[model::kPauseByte], 5);
        int channelsInUse = 0;
        for (int channel = 1; channel <= model::kChannels; ++channel) {
            // Channels count from 1 but their bytes from 0, so channel 1 is Configuration[0]. A
            // negative result means the byte stands for no function, and the test stops before
            // using it as an index.
            const int function = model::Encoder(image.Configuration[channel - 1]);
            ASSERT_GE(function, 0) << channel;
            if (function == model::kNoFunctionIndex) continue;
            ++channelsInUse;
            // Every event column the function uses carries a named key.
            for (int column = 1; column <= model::kEventColumns; ++column) {
                // Bit column - 1 stands for a column: column 3 is tested with 1u << 2, which is 4.
                // Columns the function leaves unused are not checked.
                if (model::UsedEventColumns(function) & (1u << (column - 1))) {
                    EXPECT_NE(image.UsageID[model::SlotOf(channel, column)], 0)
                        << board << " " << channel << " " << column;
                }
            }
        }
        EXPECT_GE(channelsInUse, 4) << board;
    }
}

}  // namespace
}  // namespace board
