// A read saved through another user's link in a shared folder: refused, and the message names
// the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/SimulatedHid.h"
#include "cli/Cli.h"
#include "cli/ExitCode.h"
#include "tests/support/SharedFolderLink.h"
#include "tests/support/TempFolder.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// The simulated board is read in full before the save is refused, so the exit status is FileError
// and not one about the board.
TEST(CliLinkTest, ReadNamesTheLinkThatStoppedItsSave) {
    testsupport::TempFolder folder;
    fs::create_directory(folder.path() / "mine");
    const std::optional<fs::path> link =
        testsupport::PlantAnotherUsersLink(folder.path(), folder.path() / "mine");
    // Without the link there is nothing to refuse, so the test skips rather than passing without
    // having checked anything.
    if (!link) GTEST_SKIP() << "needs root to give a link to another user";
    board::SimulatedHid sim;
    sim.AddBoard(L"A", model::PatternImage(11));
    std::ostringstream out, err;
    const Context context{
        [&](bool) { return sim.Share(); }, folder.path() / "backups", out, err, {}};

    // The path leads through the link, so a save that followed it would put read.xml into "mine".
    const std::vector<std::string> words{"read", (*link / "read.xml").string()};
    const auto exit = static_cast<ExitCode>(cli::Run(words, context));
    EXPECT_EQ(exit, ExitCode::FileError);
    EXPECT_NE(err.str().find("can't save the configuration of A: " + link->string() +
                             " is another user's link in a shared folder"),
              std::string::npos)
        << err.str();
    // Checks the link's target itself: neither read.xml nor a partly written file may have come
    // through.
    EXPECT_TRUE(fs::is_empty(folder.path() / "mine"));
}

}  // namespace
}  // namespace cli
