// The 500 ms presence poll: a board that answers costs one serial number request; a board that
// is gone is looked for again, and the board found is read.
#include "BoardFixture.h"
#include "board/StatusTexts.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

class PresenceTest : public BoardTest {
  protected:
    // The boards are plugged in before the link starts, so the start finds and reads one; with two
    // boards it is the last, index 1. Resetting the counts afterwards lets a test count only the
    // calls of its own presence check.
    void Start(int boardCount) {
        AddBoards(boardCount);
        Applied(link.Start());
        sim.ResetCallCounts();
    }
};

TEST_F(PresenceTest, AnsweringBoardCostsOneSerialNumberRequest) {
    Start(1);
    const model::ConfigImage before = image;

    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_EQ(outcome.Status(), kDeviceOk);
    // A missing list means that the list did not change. That is not the same as an empty list,
    // which says that no board is left.
    EXPECT_FALSE(outcome.entries.has_value());
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_EQ(sim.Calls(Call::GetSerialNumber), 1);
    // One call in total, and that one the serial number request, rules out a new listing, an open
    // or a read on every poll.
    EXPECT_EQ(sim.TotalCalls(), 1);
    EXPECT_EQ(image, before);
}

TEST_F(PresenceTest, UnpluggedBoardEmptiesTheListAndKeepsTheImage) {
    Start(1);
    image.UsageID[5] = 0x2C;  // an unsaved edit
    const model::ConfigImage edited = image;
    sim.Unplug(boards[0]);

    // The first tick finds the board gone; the later two start without a current board. All three
    // must give the same outcome, so a window may apply each of them without harm.
    for (int tick = 0; tick < 3; ++tick) {
        const BoardOutcome outcome = Applied(link.CheckPresence());
        EXPECT_EQ(outcome.Status(), kNoDevicesPresent);
        EXPECT_EQ(outcome.entries, std::vector<std::wstring>{});
        EXPECT_EQ(outcome.selected, -1);
        EXPECT_FALSE(outcome.boardPresent);
        EXPECT_FALSE(outcome.image.has_value());
        EXPECT_EQ(outcome.serial, SerialOf(0)) << "a save after the unplug still proposes it";
    }
    // No outcome carried an image, so applying three of them left the unsaved edit in place.
    EXPECT_EQ(image, edited);
    EXPECT_EQ(link.BoardPaths().size(), 0u);
}

TEST_F(PresenceTest, RepluggedBoardIsFoundAndReadAgain) {
    Start(1);
    sim.Unplug(boards[0]);
    // This check makes the link notice the loss. The next one then starts without a board and has
    // to look for it.
    Applied(link.CheckPresence());
    model::ConfigImage changed = sim.Image(boards[0]);
    // The changed byte makes the board differ from the image read at the start, so the comparison
    // below can only succeed after a fresh read.
    changed.Configuration[0] = 0x20;  // changed elsewhere while away
    sim.SetImage(boards[0], changed);
    sim.Replug(boards[0]);

    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_TRUE(outcome.image.has_value());
    EXPECT_EQ(outcome.Status(), kUploadComplete);
    EXPECT_EQ(image, sim.Image(boards[0]));
    // A replugged board comes back under another device path, so the link must have taken the path
    // from the new listing.
    EXPECT_EQ(link.BoardPaths()[0], sim.PathOf(boards[0]));
    // The found board is read once; the check after that is an ordinary poll again.
    EXPECT_EQ(Applied(link.CheckPresence()).Status(), kDeviceOk);
}

TEST_F(PresenceTest, WhenTheCurrentOfTwoBoardsGoesTheOtherOneIsRead) {
    Start(2);
    sim.Unplug(boards[1]);

    // The current board was index 1 of two. With one entry left the selection moves to 0, and the
    // image is replaced by that board's.
    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_EQ(outcome.Status(), kUploadComplete);
    EXPECT_EQ(image, sim.Image(boards[0]));
}

TEST_F(PresenceTest, WhenTheOtherOfTwoBoardsGoesThePollStillSucceeds) {
    Start(2);
    // The poll asks only the current board, boards[1], so the loss of the other one goes
    // unnoticed. Index 1 stays right because the list still has both entries; in a list of one it
    // would point past the end.
    sim.Unplug(boards[0]);

    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_EQ(outcome.Status(), kDeviceOk);
    EXPECT_EQ(outcome.selected, 1);
    EXPECT_EQ(link.BoardPaths().size(), 2u);  // the stale entry stays until the next discovery
}

// A board busy with something else may miss one request: it is gone only when discovery no
// longer lists it or a second request fails too.
struct MissedRequests {
    const char* name;
    // How many serial number requests in a row fail before the board answers again.
    int failedRequests;
    bool gone;
};

class MissedRequestTest : public PresenceTest,
                          public ::testing::WithParamInterface<MissedRequests> {};

TEST_P(MissedRequestTest, OfTheCurrentOfTwoBoards) {
    Start(2);
    image.UsageID[5] = 0x2C;  // an unsaved edit
    const model::ConfigImage edited = image;
    // With one failure the first request is missed, the listing still has the board and the second
    // request succeeds, so the board stays. With two failures the second request is missed too and
    // the board counts as gone. It is still plugged in, so the discovery that follows finds it
    // again, last in the list.
    sim.InjectFault({.call = Call::GetSerialNumber, .times = GetParam().failedRequests});

    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_EQ(outcome.entries.has_value(), GetParam().gone);
    EXPECT_EQ(outcome.selected, 1) << "the last board found is the current one either way";
    if (GetParam().gone) {
        EXPECT_EQ(outcome.Status(), kUploadComplete);
        // Finding the board anew includes reading it, so here the unsaved edit is replaced by what
        // the board holds.
        EXPECT_EQ(image, sim.Image(boards[1]));
    } else {
        EXPECT_EQ(outcome.Status(), kDeviceOk);
        EXPECT_EQ(image, edited) << "nothing is read";
        EXPECT_EQ(sim.Calls(Call::ListInterfaces), 1) << "asked whether the board is still listed";
        EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Poll, MissedRequestTest,
                         ::testing::Values(MissedRequests{"OneMissedRequest", 1, false},
                                           MissedRequests{"TwoMissedRequests", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresenceTest, CheckWithoutBoardLooksForOne) {
    // Started with nothing plugged in, the link has no board to ask, so the check goes straight to
    // looking for one.
    Applied(link.Start());
    AddBoards(1);

    const BoardOutcome outcome = Applied(link.CheckPresence());

    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_EQ(image, sim.Image(boards[0]));
}

}  // namespace
}  // namespace board::test
