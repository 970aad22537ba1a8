// The command line of the virtual board and its status file.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "tests/support/TempFolder.h"
#include "tools/virtual-board/BoardStatus.h"
#include "tools/virtual-board/Options.h"

namespace virtual_board {
namespace {

using std::chrono::milliseconds;

// Puts a program name in front, as a real argument list has one, so that the tests give just the
// options. `args` is a copy, so the insertion doesn't reach the caller's list.
ParsedOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "encoder-virtual-board");
    return ParseOptions(args);
}

TEST(VirtualBoardOptions, DefaultsAreAZeroBoardPluggedInAtOnce) {
    const ParsedOptions parsed = Parse({});
    // Has to end the test on failure, because the lines below dereference the options that a
    // refusal leaves empty.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->serial, "VB-0001");
    EXPECT_EQ(parsed.options->vendorId, 0x04D8);
    EXPECT_EQ(parsed.options->productId, 0xFE7A);
    EXPECT_FALSE(parsed.options->startUnplugged);
    EXPECT_FALSE(parsed.options->pattern);
    EXPECT_EQ(parsed.options->reportDataBytes, 49);
    EXPECT_EQ(parsed.options->replyDelay, milliseconds(0));
}

// Gives the options in one command line to show that they don't disturb each other. --load is left
// out because it is refused together with --pattern, as the next test checks.
TEST(VirtualBoardOptions, ReadsEveryOption) {
    const ParsedOptions parsed = Parse({"--serial",
                                        "AB 12",
                                        "--product-id",
                                        "0xfe7b",
                                        "--vendor-id",
                                        "4d8",
                                        "--pattern",
                                        "7",
                                        "--save",
                                        "out.xml",
                                        "--status-file",
                                        "s",
                                        "--report-bytes",
                                        "48",
                                        "--fail-get",
                                        "3",
                                        "--fail-get",
                                        "5",
                                        "--fail-set",
                                        "1",
                                        "--no-answer",
                                        "2",
                                        "--start-unplugged",
                                        "--unplug-after",
                                        "250",
                                        "--plug-in-after",
                                        "0",
                                        "--reply-delay",
                                        "600",
                                        "--verbose"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    // The blank is part of a single argument and must not split the serial.
    EXPECT_EQ(o.serial, "AB 12");
    // IDs are read as hexadecimal with or without the prefix: "0xfe7b" gives 0xFE7B here, and the
    // bare "4d8" gives 0x04D8 below.
    EXPECT_EQ(o.productId, 0xFE7B);
    EXPECT_EQ(o.vendorId, 0x04D8);
    EXPECT_EQ(o.pattern, 7u);
    EXPECT_EQ(o.savePath, "out.xml");
    EXPECT_EQ(o.statusPath, "s");
    EXPECT_EQ(o.reportDataBytes, 48);
    // Entry n - 1 stands for report n, and a repeated option adds to the earlier ones: --fail-get
    // 3 and --fail-get 5 set entries 2 and 4.
    EXPECT_EQ(o.faults.failGet, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_EQ(o.faults.failSet, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(o.faults.noAnswer, (std::array<bool, 5>{false, true, false, false, false}));
    EXPECT_TRUE(o.startUnplugged);
    EXPECT_EQ(o.unplugAfter, milliseconds(250));
    EXPECT_EQ(o.plugInAfter, milliseconds(0));
    EXPECT_EQ(o.replyDelay, milliseconds(600));
    EXPECT_TRUE(o.verbose);
}

// Many cases sit just outside a limit: reports 0 and 6 around 1 to 5, 47 and 50 around the lengths
// 48 and 49, a 64-character serial, and a product ID of "10000", which in hexadecimal is one more
// than 16 bits hold. "0x30" would be 48, but the report length isn't taken in hexadecimal. Options
// that stand alone, such as "--save", lack their value.
TEST(VirtualBoardOptions, RefusesWhatItCannotDo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--fail-get", "0"},
        {"--fail-set", "6"},
        {"--no-answer", "x"},
        {"--serial", std::string(64, 'S')},
        {"--serial", "two\nlines"},
        {"--unplug-after", "-1"},
        {"--plug-in-after", "1s"},
        {"--product-id", "10000"},
        {"--pattern", "256"},
        {"--report-bytes", "47"},
        {"--report-bytes", "50"},
        {"--report-bytes", "0x30"},
        {"--report-bytes"},
        {"--reply-delay", "60001"},
        {"--reply-delay", "-1"},
        {"--reply-delay", "slow"},
        {"--reply-delay", "600ms"},
        {"--reply-delay"},
        {"--load", "a.xml", "--pattern", "1"},
        {"--unknown"},
        {"--save"},
        {"stray"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const ParsedOptions parsed = Parse(args);
        EXPECT_FALSE(parsed.options);
        // A refusal must also say why, since the caller has no options to go by.
        EXPECT_FALSE(parsed.error.empty());
    }
    // The last accepted values, next to the refused 64 characters and 60001 above; together they
    // pin each limit from both sides.
    EXPECT_TRUE(Parse({"--serial", std::string(63, 'S')}).options);
    EXPECT_EQ(Parse({"--reply-delay", "60000"}).options->replyDelay, milliseconds(60000));
}

TEST(VirtualBoardOptions, HelpNamesEveryOption) {
    const std::string help = HelpText();
    // Searched as plain substrings, so the list can also hold the signals that the help text must
    // mention. A new option has to be added here by hand to be covered.
    for (const char* option : {"--serial",       "--vendor-id",
                               "--product-id",   "--load",
                               "--pattern",      "--save",
                               "--fail-get",     "--fail-set",
                               "--no-answer",    "--start-unplugged",
                               "--unplug-after", "--plug-in-after",
                               "--status-file",  "--report-bytes",
                               "--reply-delay",  "--verbose",
                               "SIGUSR1",        "SIGTERM",
                               "SIGHUP",         "SIGPIPE"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // Asking for help counts as a successful parse with `help` set, not as an error.
    EXPECT_TRUE(Parse({"-h"}).options->help);
}

// Fills the fields with values unlike each other, so that a field lost or swapped on the way
// through FormatStatus and ParseStatus shows up.
TEST(VirtualBoardStatus, SurvivesTheRoundTripThroughText) {
    BoardStatus status;
    status.plugged = true;
    status.node = "/dev/hidraw7";
    // The blanks matter: a reader that stopped at the first one would bring back just "VB".
    status.serial = "VB 0002 with blanks";
    status.plugs = 3;
    status.image = model::PatternImage(9);
    status.log.getCount = {5, 1, 1, 1, 2};
    status.log.setCount = {0, 0, 1, 0, 0};
    // Entry 2 is report 3, the one counted in setCount above. The whole array is compared at the
    // end, so the entries left alone must come back as they were too.
    status.log.lastSet[2] = std::vector<uint8_t>(50, 0x3C);

    const auto parsed = ParseStatus(FormatStatus(status));
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->plugged);
    EXPECT_EQ(parsed->node, status.node);
    EXPECT_EQ(parsed->serial, status.serial);
    EXPECT_EQ(parsed->plugs, 3u);
    EXPECT_EQ(parsed->image, status.image);
    EXPECT_EQ(parsed->log.getCount, status.log.getCount);
    EXPECT_EQ(parsed->log.setCount, status.log.setCount);
    EXPECT_EQ(parsed->log.lastSet, status.log.lastSet);
}

TEST(VirtualBoardStatus, RefusesATextCutShortOrBroken) {
    const std::string whole = FormatStatus(BoardStatus{});
    EXPECT_TRUE(ParseStatus(whole));
    // One missing character at the very end must be enough for a refusal, so a reader can tell a
    // partly written status from a whole one.
    EXPECT_FALSE(ParseStatus(whole.substr(0, whole.size() - 1)));
    EXPECT_FALSE(ParseStatus("state plugged\n"));
    // "g" is no hexadecimal digit, so this image is broken and not merely short.
    EXPECT_FALSE(ParseStatus("state plugged\nimage 0g\n"));
    EXPECT_FALSE(ParseStatus(""));
}

// Another user's link where the board's temporary file could go must not redirect the status
// into the file it points at: the old fixed name "<status>.new", and a dangling one that the
// first write would create.
TEST(VirtualBoardStatus, IsNeverWrittenThroughALinkPlantedBesideIt) {
    namespace fs = std::filesystem;
    // The targets are relative, so each link resolves inside the temporary folder it lies in. The
    // first target exists and could be overwritten; the second doesn't and could be created.
    const struct {
        const char* what;
        const char* linkTarget;
    } cases[] = {{"a link to a victim file", "victim.txt"}, {"a dangling link", "created.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        folder.Write("victim.txt", "precious\n");
        fs::create_symlink(c.linkTarget, folder.path() / "status.new");
        BoardStatus status;
        status.plugs = 4;

        ASSERT_TRUE(WriteStatusFile(folder.File("status"), status));
        // Reading 4 back shows that the new status arrived under its own name, and not just that
        // the write reported success.
        EXPECT_EQ(ReadStatusFile(folder.File("status"))->plugs, 4u);
        EXPECT_EQ(folder.Read("victim.txt"), "precious\n");
        EXPECT_TRUE(fs::is_symlink(folder.path() / "status.new")) << "the link stays as it was";
        // Would exist if the write had followed the dangling link.
        EXPECT_FALSE(fs::exists(folder.path() / "created.txt"));
        // status, the link and the victim: no temporary file is left either.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
                  3);
    }
}

// A path that can't take the status leaves no file behind, nor a changed one.
TEST(VirtualBoardStatus, AFailedWriteLeavesNothingBehind) {
    testsupport::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "a-folder");
    // Three ways to fail: the path is already a folder, its parent folder doesn't exist, or it
    // ends in a slash and so names no file.
    for (const char* name : {"a-folder", "no-folder/status", "a-folder/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteStatusFile(folder.File(name), BoardStatus{}));
        // Checked after each name, so that a leftover file is reported under the path that caused
        // it.
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"a-folder"});
    }
}

}  // namespace
}  // namespace virtual_board
