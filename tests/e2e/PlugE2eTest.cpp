// Boards plugged in and out through the real kernel with udev's own notices (the lab's guest runs
// systemd-udevd for these tests): a board plugged in is found and read without being asked for,
// a second is listed beside the current one and leaves the list when unplugged, a node that
// becomes accessible a second late is written, not refused, a write from this process and one
// from encoder-board-cli never mix on one board, and `write --each` programs boards as they come.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

#include "board/BoardSession.h"
#include "board/HidapiPlatform.h"
#include "file/ConfigFile.h"
#include "tests/board/PostedCalls.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using board::BoardOutcome;
using Request = board::BoardSession::Request;
using e2e::VirtualBoardProcess;

constexpr char kUdevRunning[] = "/run/udev/control";

bool UdevRuns() {
    return ::access(kUdevRunning, F_OK) == 0;
}

// encoder-board-cli with `words`, in a child process (as `limits` say), standard output into
// `transcript`; its exit code.
int RunCli(const std::vector<std::string>& words, const std::string& transcript,
           const testsupport::ChildLimits& limits = {}) {
    return testsupport::RunInChild(limits, [&] {
        if (!std::freopen(transcript.c_str(), "w", stdout)) return 126;
        std::vector<char*> argv{const_cast<char*>(E2E_CLI_PATH)};
        for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execv(E2E_CLI_PATH, argv.data());
        return 127;
    });
}

std::string Contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A board session as the window has it, its event queue played by the test.
class PlugE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        if (!UdevRuns()) GTEST_SKIP() << "needs udev running: tests/e2e/run.sh starts it";
        session_ = std::make_unique<board::BoardSession>(
            e2e::TestBoardsOnly(board::MakeHidapiPlatform()), posted_.Post(),
            [this](Request request, const BoardOutcome& outcome) {
                reported_.emplace_back(request, outcome);
            },
            board::BeforeWrite{},
            [this] { session_->Refresh({.anyBoard = true, .boardBack = {}}); });
        ASSERT_TRUE(session_->WatchesDevices());
        session_->Ask(Request::Start);
        ASSERT_TRUE(Next(Request::Start));
    }
    void TearDown() override {
        if (session_) session_->Stop(board::BoardWorker::kStopWait);
    }

    // Runs the posted calls until an outcome of `request` arrives that `wanted` accepts; the
    // last such outcome, or nothing after a generous bound.
    std::optional<BoardOutcome> Next(
        Request request, const std::function<bool(const BoardOutcome&)>& wanted =
                             [](const BoardOutcome&) { return true; }) {
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < limit) {
            posted_.Run();
            for (; seen_ < reported_.size(); ++seen_) {
                if (reported_[seen_].first == request && wanted(reported_[seen_].second)) {
                    return reported_[seen_++].second;
                }
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }

    testsupport::TempFolder scratch_;
    board::test::PostedCalls posted_;
    std::vector<std::pair<Request, BoardOutcome>> reported_;
    size_t seen_ = 0;
    std::unique_ptr<board::BoardSession> session_;
};

TEST_F(PlugE2e, ABoardPluggedInIsListedAndReadWithoutBeingAskedFor) {
    std::vector<double> millis;
    for (int round = 0; round < 10; ++round) {
        VirtualBoardProcess board(scratch_, "E2E-PLUG-" + std::to_string(round),
                                  {"--start-unplugged", "--pattern", std::to_string(round)});
        const auto start = std::chrono::steady_clock::now();
        board.PlugIn();
        const auto read =
            Next(Request::Refresh, [](const BoardOutcome& o) { return o.image.has_value(); });
        ASSERT_TRUE(read) << "round " << round;
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        EXPECT_EQ(*read->image, model::PatternImage(static_cast<uint8_t>(round)));
        board.Unplug();
        ASSERT_TRUE(Next(Request::Refresh, [](const BoardOutcome& o) { return !o.boardPresent; }));
    }
    std::sort(millis.begin(), millis.end());
    const double median = (millis[4] + millis[5]) / 2;
    RecordProperty("plug_to_read_median_ms", std::to_string(median));
    std::printf("plug to listed and read, ms: median %.0f, fastest %.0f, slowest %.0f\n", median,
                millis.front(), millis.back());
}

TEST_F(PlugE2e, ASecondBoardIsListedBesideTheCurrentAndLeavesWhenUnplugged) {
    VirtualBoardProcess first(scratch_, "E2E-FIRST", {"--pattern", "1"});
    const auto read =
        Next(Request::Refresh, [](const BoardOutcome& o) { return o.image.has_value(); });
    ASSERT_TRUE(read);
    const int current = read->selected;

    VirtualBoardProcess second(scratch_, "E2E-SECOND", {"--pattern", "2"});
    const auto listed =
        Next(Request::Refresh, [](const BoardOutcome& o) { return !o.pluggedIn.empty(); });
    ASSERT_TRUE(listed);
    ASSERT_TRUE(listed->entries);
    EXPECT_EQ(listed->entries->size(), 2u);
    EXPECT_EQ(listed->pluggedIn, std::vector<std::wstring>{L"E2E-SECOND"});
    EXPECT_EQ(listed->serial, L"E2E-FIRST") << "the current board stays current";
    EXPECT_FALSE(listed->image) << "nothing is read";

    second.Unplug();
    const auto left =
        Next(Request::Refresh, [](const BoardOutcome& o) { return !o.unplugged.empty(); });
    ASSERT_TRUE(left);
    EXPECT_EQ(left->entries, std::vector<std::wstring>{L"E2E-FIRST"});
    EXPECT_EQ(left->unplugged, std::vector<std::wstring>{L"E2E-SECOND"});
    EXPECT_EQ(left->serial, L"E2E-FIRST");
    EXPECT_EQ(current, 0);
}

// The user runs the program without root; the board's node gets the user's rights a second after
// it appears, as udev gives them a moment late.
TEST(PlugAccessE2e, ANodeMadeAccessibleASecondLateIsWrittenNotRefused) {
    if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
    if (!UdevRuns()) GTEST_SKIP() << "needs udev running: tests/e2e/run.sh starts it";
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make the node refuse another user";
    testsupport::TempFolder scratch;
    ::chmod(scratch.path().c_str(), 0777);
    ASSERT_TRUE(file::SaveConfiguration(model::PatternImage(55), scratch.File("panel.xml")));
    ::chmod(scratch.File("panel.xml").c_str(), 0644);
    const std::string transcript = scratch.File("transcript.txt");
    ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);  // the child's backups

    int exit = -1;
    std::thread cli([&] {
        exit = RunCli({"write", "--each", "--count", "1", scratch.File("panel.xml")}, transcript,
                      testsupport::kWithoutRoot);
    });
    VirtualBoardProcess board(scratch, "E2E-LATE", {"--pattern", "3"});
    ::chmod(board.Node().c_str(), 0600);
    std::this_thread::sleep_for(1s);  // the delay under test, not a wait for an event
    ::chmod(board.Node().c_str(), 0666);
    cli.join();

    EXPECT_EQ(exit, 0) << Contents(transcript);
    EXPECT_EQ(board.Status().image, model::PatternImage(55));
}

// This process's "Put" (the window's way: a session, the read before the write and a backup) and
// encoder-board-cli's write race for one slow board, started together: a write with its read
// before and its read back (16 requests of 400 ms) takes longer than the other waits (3 s). The
// board always holds one whole configuration, and the one that waited in vain says it was busy.
TEST_F(PlugE2e, APutHereAndAWriteByTheCommandLineNeverMixOnOneBoard) {
    session_->Stop(board::BoardWorker::kStopWait);
    session_ = std::make_unique<board::BoardSession>(
        e2e::TestBoardsOnly(board::MakeHidapiPlatform()), posted_.Post(),
        [this](Request request, const BoardOutcome& outcome) {
            reported_.emplace_back(request, outcome);
        },
        [](const std::wstring&, const model::ConfigImage&) {
            return std::optional<std::string>("kept");
        });
    VirtualBoardProcess board(scratch_, "E2E-RACE", {"--pattern", "9", "--reply-delay", "400"});
    session_->Ask(Request::Start);
    ASSERT_TRUE(Next(Request::Start, [](const BoardOutcome& o) { return o.image.has_value(); }));
    const model::ConfigImage ours = model::PatternImage(101);
    const model::ConfigImage theirs = model::PatternImage(202);
    ASSERT_TRUE(file::SaveConfiguration(theirs, scratch_.File("theirs.xml")));
    ::setenv("XDG_DATA_HOME", scratch_.path().c_str(), 1);
    int wonHere = 0, wonThere = 0, busy = 0;
    for (int round = 0; round < 20; ++round) {
        int cliExit = -1;
        std::thread cli([&] {
            cliExit = RunCli({"write", "--force", scratch_.File("theirs.xml")},
                             scratch_.File("race.txt"));
        });
        session_->Write(ours);
        const auto put = Next(Request::Write);
        cli.join();
        ASSERT_TRUE(put);
        const bool here = put->result == board::BoardResult::Written;
        const bool there = cliExit == 0;
        EXPECT_TRUE(here || there) << "round " << round << ": one of them writes";
        EXPECT_TRUE(here || put->result == board::BoardResult::BoardBusyNothingWritten)
            << "round " << round << ": " << put->Status();
        EXPECT_TRUE(there || cliExit == 7)
            << "round " << round << ": " << cliExit << " " << Contents(scratch_.File("race.txt"));
        // Whole: what the one that wrote wrote, or, when the second waited its turn, either.
        const model::ConfigImage held = board.Status().image;
        EXPECT_TRUE(here && there ? held == ours || held == theirs : held == (here ? ours : theirs))
            << "round " << round;
        wonHere += here;
        wonThere += there;
        busy += !here || !there;
    }
    std::printf(
        "20 rounds: the Put here wrote %d times, the CLI %d times; one of them said the "
        "board was busy in %d rounds, in the others the second waited its turn\n",
        wonHere, wonThere, busy);
    EXPECT_GT(busy, 0) << "a write that waits in vain says so";
}

TEST(WriteEachE2e, ProgramsThreeBoardsPluggedInOneAfterAnother) {
    if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
    if (!UdevRuns()) GTEST_SKIP() << "needs udev running: tests/e2e/run.sh starts it";
    testsupport::TempFolder scratch;
    ASSERT_TRUE(file::SaveConfiguration(model::PatternImage(77), scratch.File("panel.xml")));
    ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
    const std::string transcript = scratch.File("transcript.txt");

    int exit = -1;
    std::thread cli([&] {
        exit = RunCli({"write", "--each", "--count", "3", scratch.File("panel.xml")}, transcript);
    });
    std::vector<std::unique_ptr<VirtualBoardProcess>> boards;
    for (int n = 1; n <= 3; ++n) {
        boards.push_back(std::make_unique<VirtualBoardProcess>(
            scratch, "E2E-EACH-" + std::to_string(n), std::vector<std::string>{"--pattern", "5"}));
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (boards.back()->Status().image != model::PatternImage(77) &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(boards.back()->Status().image, model::PatternImage(77)) << n;
    }
    cli.join();

    EXPECT_EQ(exit, 0);
    const std::string text = Contents(transcript);
    std::printf("write --each transcript:\n%s", text.c_str());
    EXPECT_NE(text.find("[3] E2E-EACH-3: writing"), std::string::npos) << text;
}

}  // namespace
