// The 500 ms presence poll: a board that answers costs one serial number request; a board that
// is gone is looked for again, and the board found is read.
#include "BoardFixture.h"
#include "board/StatusTexts.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

class PresenceTest : public BoardTest {
  protected:
    void Start(int boardCount) {
        AddBoards(boardCount);
        Applied(link.FirstActivation());
        sim.ResetCallCounts();
    }
};

TEST_F(PresenceTest, AnsweringBoardCostsOneSerialNumberRequest) {
    Start(1);
    const model::ConfigImage before = image;

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_EQ(outcome.status, kDeviceOk);
    EXPECT_FALSE(outcome.entries.has_value());
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_EQ(sim.Calls(Call::GetSerialNumber), 1);
    EXPECT_EQ(sim.TotalCalls(), 1);
    EXPECT_EQ(image, before);
}

TEST_F(PresenceTest, UnpluggedBoardEmptiesTheListAndKeepsTheImage) {
    Start(1);
    image.UsageID[5] = 0x2C;  // an unsaved edit
    const model::ConfigImage edited = image;
    sim.Unplug(boards[0]);

    for (int tick = 0; tick < 3; ++tick) {
        const BoardOutcome outcome = Applied(link.TimerTick());
        EXPECT_EQ(outcome.status, kNoDevicesPresent);
        EXPECT_EQ(outcome.entries, std::vector<std::wstring>{});
        EXPECT_EQ(outcome.selected, -1);
        EXPECT_FALSE(outcome.boardPresent);
        EXPECT_FALSE(outcome.image.has_value());
        EXPECT_EQ(outcome.serial, SerialOf(0)) << "a save after the unplug still proposes it";
    }
    EXPECT_EQ(image, edited);
    EXPECT_EQ(link.MemberHit, 0);
}

TEST_F(PresenceTest, RepluggedBoardIsFoundAndReadAgain) {
    Start(1);
    sim.Unplug(boards[0]);
    Applied(link.TimerTick());
    model::ConfigImage changed = sim.Image(boards[0]);
    changed.Configuration[0] = 0x20;  // changed elsewhere while away
    sim.SetImage(boards[0], changed);
    sim.Replug(boards[0]);

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_TRUE(outcome.image.has_value());
    EXPECT_EQ(outcome.status, kUploadComplete);
    EXPECT_EQ(image, sim.Image(boards[0]));
    EXPECT_EQ(link.Members[0], sim.PathOf(boards[0]));
    EXPECT_EQ(Applied(link.TimerTick()).status, kDeviceOk);
}

TEST_F(PresenceTest, WhenTheCurrentOfTwoBoardsGoesTheOtherOneIsRead) {
    Start(2);
    sim.Unplug(boards[1]);

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_EQ(outcome.status, kUploadComplete);
    EXPECT_EQ(image, sim.Image(boards[0]));
}

TEST_F(PresenceTest, WhenTheOtherOfTwoBoardsGoesThePollStillSucceeds) {
    Start(2);
    sim.Unplug(boards[0]);

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_EQ(outcome.status, kDeviceOk);
    EXPECT_EQ(outcome.selected, 1);
    EXPECT_EQ(link.Members.size(), 2u);  // the stale entry stays until the next discovery
}

TEST_F(PresenceTest, AFailedSerialNumberRequestRunsDiscovery) {
    Start(1);
    sim.InjectFault({.call = Call::GetSerialNumber});

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_TRUE(outcome.entries.has_value());
    EXPECT_EQ(outcome.status, kUploadComplete);
    EXPECT_EQ(sim.Calls(Call::ListInterfaces), 1);
}

TEST_F(PresenceTest, TickWithoutBoardLooksForOne) {
    Applied(link.FirstActivation());
    AddBoards(1);

    const BoardOutcome outcome = Applied(link.TimerTick());

    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_EQ(image, sim.Image(boards[0]));
}

}  // namespace
}  // namespace board::test
