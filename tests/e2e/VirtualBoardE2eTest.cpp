// The virtual board itself through the kernel: its XML files, its plugging schedule and its
// clean exit, as a user of the tool relies on them.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "board/BoardLink.h"
#include "board/HidapiPlatform.h"
#include "board/StatusTexts.h"
#include "file/ConfigFile.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tools/virtual-board/VirtualBoard.h"

namespace {

using e2e::VirtualBoardProcess;
using model::PatternImage;
using std::chrono::milliseconds;

// The kernel's name of the HID device behind a hidraw node ("0003:04D8:FE7A.0007"), empty when
// there is no such node: unique while the machine runs, whereas the node of a board that
// unplugged may go at once to another test's board.
std::string DeviceBehind(const std::string& node) {
    std::error_code error;
    const std::filesystem::path device =
        std::filesystem::canonical(std::filesystem::path("/sys/class/hidraw") /
                                       std::filesystem::path(node).filename() / "device",
                                   error);
    return error ? std::string() : device.filename().string();
}

// Only the scratch folder is shared; each test starts its board with its own options and talks to
// it through a BoardLink, a status query or signals.
class VirtualBoardE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
    }

    testsupport::TempFolder scratch_;
};

TEST_F(VirtualBoardE2e, StartsFromAnXmlFileAndWritesItsImageAfterEveryWriteAndOnExit) {
    const std::string start = scratch_.File("start.xml");
    const std::string saved = scratch_.File("saved.xml");
    ASSERT_TRUE(file::SaveConfiguration(PatternImage(12), start));
    VirtualBoardProcess board(scratch_, "E2E-XML", {"--load", start, "--save", saved});

    board::BoardLink link(e2e::TestBoardsOnly(board::MakeHidapiPlatform()));
    const board::BoardOutcome read = link.Discover();
    ASSERT_EQ(read.Status(), board::kUploadComplete);
    EXPECT_EQ(read.image, PatternImage(12));

    ASSERT_EQ(link.Write(PatternImage(13)).Status(), board::kDownloadComplete);
    model::ConfigImage written{};
    ASSERT_EQ(file::LoadConfiguration(saved, written), file::LoadResult::Loaded);
    EXPECT_EQ(written, PatternImage(13));

    link.Close();
    std::filesystem::remove(saved);
    const std::string node = board.Node();
    const std::string device = DeviceBehind(node);
    ASSERT_FALSE(device.empty()) << node;
    EXPECT_EQ(board.Stop(), 0);
    EXPECT_NE(DeviceBehind(node), device) << "the board must unplug when it stops";
    model::ConfigImage atExit{};
    ASSERT_EQ(file::LoadConfiguration(saved, atExit), file::LoadResult::Loaded);
    EXPECT_EQ(atExit, PatternImage(13));
}

// Whatever ends it, a closed terminal or a reader of its output gone included, the board
// unplugs and saves its image: none of these may take the default action that skips the save.
TEST_F(VirtualBoardE2e, EveryStopSignalUnplugsAndSavesOnExit) {
    const struct {
        int signal;
        const char* name;
    } stops[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}, {SIGPIPE, "SIGPIPE"}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        const std::string saved = scratch_.File(std::string("saved-") + stop.name + ".xml");
        VirtualBoardProcess board(scratch_, std::string("E2E-") + stop.name,
                                  {"--pattern", "31", "--save", saved});
        const std::string node = board.Node();
        const std::string device = DeviceBehind(node);
        ASSERT_FALSE(device.empty()) << node;
        EXPECT_EQ(board.Stop(stop.signal), 0);
        EXPECT_NE(DeviceBehind(node), device) << "the board must unplug when it stops";
        model::ConfigImage atExit{};
        ASSERT_EQ(file::LoadConfiguration(saved, atExit), file::LoadResult::Loaded);
        EXPECT_EQ(atExit, PatternImage(31));
    }
}

TEST_F(VirtualBoardE2e, ASlowBoardAnswersEveryRequestWholeAndInOrder) {
    VirtualBoardProcess board(scratch_, "E2E-SLOW-LINK",
                              {"--pattern", "21", "--reply-delay", "200"});

    board::BoardLink link(e2e::TestBoardsOnly(board::MakeHidapiPlatform()));
    const board::BoardOutcome read = link.Discover();
    ASSERT_EQ(read.Status(), board::kUploadComplete);
    EXPECT_EQ(read.image, PatternImage(21));

    ASSERT_EQ(link.Write(PatternImage(22)).Status(), board::kDownloadComplete);
    EXPECT_EQ(board.Status().image, PatternImage(22));
    EXPECT_EQ(link.Read().image, PatternImage(22));
    link.Close();
    EXPECT_EQ(board.Stop(), 0);
}

TEST_F(VirtualBoardE2e, PlugsInAndOutOnSchedule) {
    VirtualBoardProcess board(
        scratch_, "E2E-SCHEDULE",
        {"--start-unplugged", "--plug-in-after", "300", "--unplug-after", "600"});
    // The order of the waits matters: the second wait for a plug proves a replug only because an
    // unplug was seen before it.
    EXPECT_TRUE(board.WaitPlugged());
    EXPECT_TRUE(board.WaitUnplugged());
    EXPECT_TRUE(board.WaitPlugged()) << "after an unplug it plugs in again";
    // At least 2 rather than exactly 2, because the schedule goes on while the status is being
    // fetched.
    EXPECT_GE(board.Status().plugs, 2u);
}

}  // namespace
