// Discovery: which boards are listed, which one is current, what the status says, and what
// happens to the image.
#include "BoardFixture.h"
#include "board/StatusTexts.h"

namespace board::test {
namespace {

using Call = SimulatedHid::Call;

// One row per bus: how many boards, whether other devices are listed before them, and the exact
// status expected, including its leading space and the singular for one board.
struct DiscoveryCase {
    const char* name;
    int boards;
    bool otherDevices;
    const char* status;
};

class DiscoveryCases : public BoardTest, public ::testing::WithParamInterface<DiscoveryCase> {};

TEST_P(DiscoveryCases, ListsEveryBoardAndKeepsTheLastOneCurrent) {
    const DiscoveryCase& c = GetParam();
    if (c.otherDevices) AddOtherDevices();
    AddBoards(c.boards);

    const BoardOutcome outcome = link.ListBoards();

    ASSERT_TRUE(outcome.entries.has_value());
    std::vector<std::wstring> serials;
    for (int n = 0; n < c.boards; ++n) serials.push_back(SerialOf(n));
    EXPECT_EQ(*outcome.entries, serials);
    // With no boards this is -1, meaning no selection; with 17 it is 16, the last entry.
    EXPECT_EQ(outcome.selected, c.boards - 1);
    EXPECT_EQ(outcome.boardPresent, c.boards > 0);
    // Listing alone reads no configuration, so the window's image has nothing to take over.
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_EQ(outcome.Status(), c.status);
    ASSERT_EQ(link.BoardPaths().size(), static_cast<size_t>(c.boards));
    for (int n = 0; n < c.boards; ++n) EXPECT_EQ(link.BoardPaths()[n], sim.PathOf(boards[n]));
    // Devices listed with other IDs are never opened.
    EXPECT_EQ(sim.Calls(Call::Open), c.boards);

    if (c.boards > 0) {
        // The read goes to whichever board is current. AddBoards gives each board its own pattern
        // seed, 1, 11, 21 up to 161 for the seventeenth, so matching the last board's image shows
        // which one was read.
        ASSERT_EQ(link.ReadReports(image), 0);
        EXPECT_EQ(image, sim.Image(boards.back()));
        EXPECT_EQ(link.Serial(), SerialOf(c.boards - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, DiscoveryCases,
    ::testing::Values(DiscoveryCase{"NoDevice", 0, false, " No devices present"},
                      DiscoveryCase{"OnlyOtherDevices", 0, true, " No devices present"},
                      DiscoveryCase{"OneBoardAmongOthers", 1, true, " 1 device present"},
                      DiscoveryCase{"TwoBoards", 2, false, " 2 devices present"},
                      DiscoveryCase{"SeventeenBoards", 17, true, " 17 devices present"}),
    [](const auto& info) { return std::string(info.param.name); });

using DiscoveryTest = BoardTest;

// Discovery followed by a read that fails: the window keeps its configuration, never a cleared
// or half-read one.
TEST_F(DiscoveryTest, DiscoverWhoseReadFailsLeavesTheImageAsItWas) {
    AddBoards(1);
    const model::ConfigImage before = image;
    // Only the read of report 4 fails, not the listing or opening. The board therefore still
    // counts as present while the status tells of the failed upload.
    sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 4});

    const BoardOutcome outcome = Applied(link.Discover());

    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_EQ(outcome.Status(), kUploadFailed);
    EXPECT_EQ(image, before);
}

TEST_F(DiscoveryTest, StartWithoutBoardSetsTheTimingDefaultsOnly) {
    // The expected image is a copy of the fixture's pattern with just the two timing bytes
    // changed, so a change to any other byte fails the comparison.
    model::ConfigImage expected = image;
    expected.Configuration[model::kLengthByte] = 10;
    expected.Configuration[model::kPauseByte] = 5;

    const BoardOutcome outcome = Applied(link.Start());

    EXPECT_EQ(image, expected);
    EXPECT_FALSE(outcome.boardPresent);
    // The timing defaults reach the window's image through Applied although the outcome carries no
    // image, so an empty image member does not mean that nothing changes.
    EXPECT_FALSE(outcome.image.has_value());
    EXPECT_EQ(outcome.Status(), kNoDevicesPresent);
}

TEST_F(DiscoveryTest, StartWithBoardReadsIt) {
    AddBoards(2);

    const BoardOutcome outcome = Applied(link.Start());

    // boards[1] was added last and is therefore the current board that Start reads.
    EXPECT_EQ(image, sim.Image(boards[1]));
    EXPECT_TRUE(outcome.boardPresent);
    EXPECT_TRUE(outcome.image.has_value());
    EXPECT_EQ(outcome.selected, 1);
    EXPECT_EQ(outcome.Status(), kUploadComplete);
}

TEST_F(DiscoveryTest, DiscoverReadsTheBoardFoundOrDisablesTransfers) {
    AddBoards(1);
    EXPECT_TRUE(Applied(link.Discover()).image.has_value());
    EXPECT_EQ(image, sim.Image(boards[0]));

    sim.Unplug(boards[0]);
    // Taken after the first discovery, so this is the board's configuration, which must stay in
    // the window once the board is gone.
    const model::ConfigImage before = image;
    const BoardOutcome outcome = Applied(link.Discover());

    EXPECT_FALSE(outcome.boardPresent);
    EXPECT_FALSE(outcome.image.has_value());
    // The list is present but empty, which differs from an outcome without a list: the old entries
    // have to go.
    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{});
    EXPECT_EQ(outcome.Status(), kNoDevicesPresent);
    EXPECT_EQ(image, before);
}

TEST_F(DiscoveryTest, BoardThatRefusesAccessIsReportedWhenItIsTheOnlyOne) {
    AddBoards(2);
    sim.RefuseAccess(boards[0]);

    // One accessible board is enough to hide the refusal of the other; the count covers only
    // boards that could be opened.
    EXPECT_EQ(link.ListBoards().Status(), " 1 device present");
    EXPECT_EQ(link.BoardPaths(), std::vector<std::string>{sim.PathOf(boards[1])});

    sim.RefuseAccess(boards[1]);
    const BoardOutcome outcome = link.ListBoards();

    EXPECT_FALSE(outcome.boardPresent);
#ifdef __linux__
    EXPECT_EQ(
        outcome.Status(),
        " Board found but not accessible: install the udev rule (see man encoder-board-tool)");
#else
    EXPECT_EQ(outcome.Status(), " No devices present") << "only Linux has the not-accessible text";
#endif
}

TEST_F(DiscoveryTest, BoardThatVanishesBeforeItIsOpenedIsSkipped) {
    AddBoards(2);
    // Boards are opened once each in list order, so the second Open is that of boards[1]. It is
    // unplugged after it was listed and just before it is opened.
    sim.Before(Call::Open, 2, [&] { sim.Unplug(boards[1]); });

    const BoardOutcome outcome = link.ListBoards();

    EXPECT_EQ(outcome.entries, std::vector<std::wstring>{SerialOf(0)});
    // The last board that opened becomes current, not the last one listed.
    EXPECT_EQ(outcome.selected, 0);
    EXPECT_EQ(outcome.Status(), " 1 device present");
}

TEST_F(DiscoveryTest, SerialNumberIsWholeUpToTheLongestUsbStringOrEmptyWhenUnreadable) {
    const std::wstring longSerial(36, L'7');
    const std::wstring tooLong(130, L'8');
    sim.AddBoard(longSerial);
    sim.AddBoard(tooLong);
    const int mute = sim.AddBoard(L"MUTE");
    // The fault is tied to this one device, so the other two serials are still read. The board
    // that cannot give its serial keeps its place in the list with an empty text.
    sim.InjectFault({.call = Call::GetSerialNumber, .device = mute});

    const BoardOutcome outcome = link.ListBoards();

    // A USB string descriptor holds at most 255 bytes, 2 of them header, which leaves 126 whole
    // UTF-16 units. The serial of 130 is cut there, while the one of 36 stays whole.
    const std::vector<std::wstring> expected{longSerial, tooLong.substr(0, 126), L""};
    EXPECT_EQ(outcome.entries, expected);
    EXPECT_EQ(outcome.boardPresent, true);
}

TEST_F(DiscoveryTest, DiscoveryReplacesTheHandleOfTheCurrentBoard) {
    AddBoards(3);
    for (int round = 0; round < 3; ++round) {
        link.ListBoards();
        // Each round opens all three boards and must close two of them as well as the handle kept
        // from the round before. A handle left over would show as 2 in the second round.
        EXPECT_EQ(sim.OpenHandles(), 1);
    }
}

}  // namespace
}  // namespace board::test
