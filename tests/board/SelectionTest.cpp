// Choosing an entry of the board list: it makes that board current only while a board still answers
// at the entry's device path; otherwise nothing changes.
#include <functional>

#include "BoardFixture.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

// Two boards are listed and the start makes the second one current, so entry 0 is always the other
// board and entry 1 the current one. `image` holds what was read from boards[1].
class SelectionTest : public BoardTest {
  protected:
    void SetUp() override {
        AddBoards(2);
        Applied(link.Start());
        sim.ResetCallCounts();
    }
};

TEST_F(SelectionTest, ChosenBoardBecomesCurrentWithoutTouchingTheImage) {
    const model::ConfigImage before = image;

    const BoardOutcome outcome = link.Choose(0);

    EXPECT_EQ(outcome.selected, 0);
    EXPECT_FALSE(outcome.entries.has_value());
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_TRUE(outcome.Status().empty());
    EXPECT_EQ(image, before);
    EXPECT_EQ(link.Serial(), SerialOf(0));
    EXPECT_EQ(sim.Calls(Call::GetFeatureReport), 0);

    // Choosing reads nothing; only this explicit read brings the chosen board's configuration into
    // the image.
    Applied(link.Read());
    EXPECT_EQ(image, sim.Image(boards[0]));
}

TEST_F(SelectionTest, WriteAfterChoosingWritesTheImageToTheChosenBoard) {
    // The image still comes from boards[1], so the two boards being equal afterwards shows that
    // the write went to the chosen board and not to the one current before.
    link.Choose(0);
    link.Write(image);

    EXPECT_EQ(sim.Image(boards[0]), sim.Image(boards[1]));
}

TEST_F(SelectionTest, ChoosingTheCurrentBoardAgainKeepsOneHandle) {
    EXPECT_EQ(link.Choose(1).selected, 1);
    // Opening the board a second time without letting go of the first handle would leave two.
    EXPECT_EQ(sim.OpenHandles(), 1);
}

struct FailedChoice {
    const char* name;
    int entry;
    // Run against the simulator just before the choice, to bring about the reason why it must
    // fail.
    std::function<void(SimulatedHid&, const std::vector<int>& boards)> change;
};

class FailedChoices : public SelectionTest, public ::testing::WithParamInterface<FailedChoice> {};

TEST_P(FailedChoices, LeaveTheCurrentBoardAndPointTheChoiceBackAtIt) {
    GetParam().change(sim, boards);
    const model::ConfigImage before = image;

    const BoardOutcome outcome = link.Choose(GetParam().entry);

    // Whatever entry was asked for, the outcome names 1, the entry still current, so that the
    // window can put its selection back.
    EXPECT_EQ(outcome.selected, 1);
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_TRUE(outcome.Status().empty());
    EXPECT_EQ(image, before);
    EXPECT_EQ(link.BoardPaths().size(), 2u);
    // The read proves that the current board's handle survived the failed choice and that its
    // index is not merely reported.
    ASSERT_EQ(Applied(link.Read()).Status(), " Configuration upload complete");
    EXPECT_EQ(image, sim.Image(boards[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Selection, FailedChoices,
    ::testing::Values(FailedChoice{"DeviceVanished", 0,
                                   [](SimulatedHid& sim, const auto& b) { sim.Unplug(b[0]); }},
                      FailedChoice{"DeviceCameBackUnderAnotherPath", 0,
                                   [](SimulatedHid& sim, const auto& b) {
                                       // The board is present again but under a new path. The
                                       // listed path leads nowhere, and the link must not look the
                                       // board up by other means.
                                       sim.Unplug(b[0]);
                                       sim.Replug(b[0]);
                                   }},
                      FailedChoice{"PathTakenByAnotherDevice", 0,
                                   [](SimulatedHid& sim, const auto& b) {
                                       // The path is taken over by a device with another vendor
                                       // and product, so something does answer there, but it is
                                       // not a board.
                                       const std::string path = sim.PathOf(b[0]);
                                       sim.Unplug(b[0]);
                                       sim.AddDevice(kMouseVendor, kMouseProduct, path);
                                   }},
                      FailedChoice{
                          "AccessRefused", 0,
                          [](SimulatedHid& sim, const auto& b) { sim.RefuseAccess(b[0]); }},
                      FailedChoice{"VanishedBetweenListingAndOpening", 0,
                                   [](SimulatedHid& sim, const auto& b) {
                                       // The hook fires at the first open, so the board is still
                                       // there when the choice begins. It runs after this function
                                       // has returned, and therefore keeps the board's number by
                                       // value.
                                       sim.Before(Call::Open, 1,
                                                  [&sim, board = b[0]] { sim.Unplug(board); });
                                   }},
                      FailedChoice{"NoSuchEntry", 2, [](SimulatedHid&, const auto&) {}},
                      FailedChoice{"NoEntry", -1, [](SimulatedHid&, const auto&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board::test
