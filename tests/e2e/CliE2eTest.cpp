// The command line program through the real kernel path: its commands on the hidapi platform
// against virtual boards, as a user runs them (in-process, seeing only the test's boards).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/HidapiPlatform.h"
#include "cli/Cli.h"
#include "cli/ExitCode.h"
#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"

namespace {

using cli::ExitCode;
using e2e::VirtualBoardProcess;
using model::PatternImage;

// Runs the program's commands in-process and checks their exit codes, their output and the image
// each virtual board ends up with. Run gives every command a fresh context over the same scratch
// folder, so files and backups left by one command are there for the next. The order within a test
// therefore matters: the file read from one board is what later commands compare and write.
class CliE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
    }

    ExitCode Run(const std::vector<std::string>& words) {
        // Emptied first, so that out_ and err_ hold the text of the latest command only.
        out_.str("");
        err_.str("");
        // The backup folder lies in the scratch folder, which keeps the user's own backups out of
        // the test.
        const cli::Context context{
            [](bool) { return e2e::TestBoardsOnly(board::MakeHidapiPlatform()); },
            scratch_.path() / "backups",
            out_,
            err_,
            {}};
        return static_cast<ExitCode>(cli::Run(words, context));
    }
    std::string Said() const { return "out: " + out_.str() + "\nerr: " + err_.str(); }

    testsupport::TempFolder scratch_;
    std::ostringstream out_, err_;
};

TEST_F(CliE2e, ListsReadsWritesEveryBoardWithVerifyAndDiffs) {
    // The first keeps its own firmware version on a write, as a real board may.
    VirtualBoardProcess first(scratch_, "E2E-CLI-1", {"--pattern", "1", "--keep-own-bytes"});
    // This board lacks --keep-own-bytes, so after a write it can be compared byte for byte, while
    // the first cannot.
    VirtualBoardProcess second(scratch_, "E2E-CLI-2", {"--pattern", "2"});

    ASSERT_EQ(Run({"list", "--json"}), ExitCode::Done) << Said();
    EXPECT_NE(out_.str().find("\"serial\": \"E2E-CLI-1\""), std::string::npos) << Said();
    EXPECT_NE(out_.str().find("\"path\": \"" + second.Node() + "\""), std::string::npos) << Said();

    const std::string read = scratch_.File("read.xml");
    ASSERT_EQ(Run({"read", "--serial", "E2E-CLI-2", read}), ExitCode::Done) << Said();
    model::ConfigImage saved{};
    ASSERT_EQ(file::LoadConfiguration(read, saved), file::LoadResult::Loaded);
    EXPECT_EQ(saved, second.Status().image);

    EXPECT_EQ(Run({"diff", "--serial", "E2E-CLI-2", read}), ExitCode::Done) << Said();
    // The file came from the second board, so the same comparison that just found no difference
    // must find one here.
    EXPECT_EQ(Run({"diff", "--serial", "E2E-CLI-1", read}), ExitCode::Differs) << Said();

    // Taken before the write: both the firmware text and the backup are checked against it later.
    const model::ConfigImage before = first.Status().image;
    ASSERT_EQ(Run({"write", "--all", read}), ExitCode::Done) << Said();
    EXPECT_NE(out_.str().find("[2/2] E2E-CLI-2"), std::string::npos) << Said();
    // Plain equality would fail here, as the first board holds on to bytes of its own.
    EXPECT_TRUE(model::HoldsWritten(first.Status().image, saved)) << "verified all the same";
    EXPECT_EQ(model::FirmwareText(first.Status().image), model::FirmwareText(before));
    EXPECT_EQ(second.Status().image, saved);
    // Counts how often report 1 was set. A value of 2 would mean that the write was repeated, for
    // example because verifying had taken the kept bytes for an error.
    EXPECT_EQ(first.Status().log.setCount[0], 1u) << "one write each";
    const std::vector<file::Backup> kept =
        file::BackupStore(scratch_.path() / "backups").List("E2E-CLI-1");
    ASSERT_EQ(kept.size(), 1u);
    model::ConfigImage backup{};
    file::LoadConfiguration(kept[0].path.string(), backup);
    // The backup must hold the image from before the write, not the one just written.
    EXPECT_EQ(backup, before);

    // Only the board's own bytes differ now: nothing is left to write.
    EXPECT_EQ(Run({"diff", "--serial", "E2E-CLI-1", read}), ExitCode::Done) << Said();
    EXPECT_NE(out_.str().find("(the board's own, not written)"), std::string::npos) << Said();
}

TEST_F(CliE2e, ABoardThatRefusesAReportFailsTheWriteByName) {
    VirtualBoardProcess board(scratch_, "E2E-CLI-3", {"--pattern", "3", "--fail-set", "4"});
    file::SaveConfiguration(PatternImage(9), scratch_.File("nine.xml"));

    // One refused report is enough to fail the whole command. The messages must name both the
    // board and the report, here number 4.
    EXPECT_EQ(Run({"write", scratch_.File("nine.xml")}), ExitCode::BoardFailed) << Said();
    EXPECT_NE(err_.str().find("E2E-CLI-3: writing"), std::string::npos) << Said();
    EXPECT_NE(err_.str().find("report 4"), std::string::npos) << Said();
}

}  // namespace
