// The command line program's logic, run in-process against simulated boards: every command and
// every exit status, several boards, a board that fails a report and one that vanishes during a
// write, the backups a write leaves, output that can't be written, and a signal during a write.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "board/SimulatedHid.h"
#include "cli/Cli.h"
#include "cli/ExitCode.h"
#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "tests/support/TempFolder.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using board::SimulatedHid;
using Call = SimulatedHid::Call;

// The tests compare whole images to tell whether a board still holds its own configuration or took
// the file's, so these three must differ from one another.
const model::ConfigImage kOnBoardA = model::PatternImage(11);
const model::ConfigImage kOnBoardB = model::PatternImage(22);
const model::ConfigImage kInFile = model::PatternImage(33);

// Channels 3 and 9 in use and named.
model::NamedImage NamedInFile() {
    // Starts from the content of panel.xml, so named.xml differs from it in the functions of two
    // channels and in their names.
    model::NamedImage named(kInFile);
    // Channels count from 1 and the arrays from 0, hence the "- 1": the function of channel 3 lies
    // at kFunctionByte + 2.
    for (const int channel : {3, 9}) {
        named.image.Configuration[model::kFunctionByte + channel - 1] =
            model::FunctionCodeFromIndex(model::PUSHBUTTONS);
    }
    // The same shift by hand: names[2] belongs to channel 3 and names[8] to channel 9.
    named.names[2] = "HDG knob";
    named.names[8] = "Gear lever";
    return named;
}

// Public: the table's set-up steps reach into it.
class CliTest : public ::testing::Test {
  public:
    // Writes the files that the command words refer to: panel.xml matches neither board,
    // same-as-a.xml matches board A, and broken.xml is an element that is never closed, so loading
    // it must fail.
    CliTest() {
        file::SaveConfiguration(kInFile, folder.File("panel.xml"));
        file::SaveConfiguration(kOnBoardA, folder.File("same-as-a.xml"));
        file::SaveConfiguration(NamedInFile(), folder.File("named.xml"));
        folder.Write("broken.xml", "<Arrays>");
    }

    // Boards "A" and "B", or only "A".
    void PlugIn(int count) {
        // AddBoard returns the number by which the simulator's other calls know the board. A board
        // that isn't plugged in keeps -1, so a set-up step may use `b` only in a case with two
        // boards.
        if (count >= 1) a = sim.AddBoard(L"A", kOnBoardA);
        if (count >= 2) b = sim.AddBoard(L"B", kOnBoardB);
    }

    // Runs the program with `words`, "{}" standing for the test's folder.
    ExitCode Run(std::vector<std::string> words) {
        // Emptied at each run, so a test that runs several commands sees just the output of the
        // latest one. Whatever it needs from an earlier run it must check or copy before the next.
        out.str("");
        err.str("");
        for (std::string& word : words) {
            // Only a leading "{}/" is replaced: "{}/panel.xml" loses three characters and becomes
            // the full path of panel.xml. Other words, such as the path of a backup, pass through
            // as they are.
            if (word.starts_with("{}/")) word = folder.File(word.substr(3));
        }
        // Built anew for each run, so a test can change backupRoot or output beforehand and the
        // program gets the change. Each platform comes from the same simulator, which is how
        // boards keep their contents from one run to the next.
        const Context context{[this](bool) { return sim.Share(); }, backupRoot, *output, err,
                              [this] { return stopRequested.load(); }};
        return static_cast<ExitCode>(cli::Run(words, context));
    }

    // For a thread that plugs boards in: returns once the program has looked at what is plugged
    // in at its start, so that what comes next is news to it.
    void AfterTheFirstLook() {
        // Polls the simulator's count of listings. This suits the first run of a test: an earlier
        // run would have listed already, and the wait would end at once.
        while (sim.Calls(Call::ListInterfaces) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // An empty serial lists the backups of all boards. The newest comes first, so front() is the
    // latest and back() the oldest. backupRoot must hold a value here, so a test that resets it
    // can't call this.
    std::vector<file::Backup> Backups(const std::string& serial = {}) const {
        return file::BackupStore(*backupRoot).List(serial);
    }

    // One simulator for the whole test: what a run writes to a board is what the next run reads
    // from it.
    SimulatedHid sim;
    // Board numbers from AddBoard, -1 until PlugIn sets them.
    int a = -1, b = -1;
    testsupport::TempFolder folder;
    // Must stay below `folder`, whose path it is initialized from. A test resets it to stand for a
    // system that offers no folder for backups.
    std::optional<fs::path> backupRoot = folder.path() / "backups";
    std::ostringstream out, err;
    // A pointer, so that a test can put a stream that refuses its output in place of `out`.
    std::ostream* output = &out;              // where the program's standard output goes
    // Atomic because a test's second thread may set it while the program, on the test's own
    // thread, asks for it.
    std::atomic<bool> stopRequested = false;  // a signal came

    // What diff says first of two files of the test's folder.
    std::string DiffHeading(const std::string& before, const std::string& after) const {
        // The two lines that open the output when two files differ, with the full paths that Run
        // puts in for "{}/".
        return "--- " + folder.File(before) + "\n+++ " + folder.File(after) + "\n";
    }
};

// What the program says and how it ends, for every command and outcome.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    int boards;  // 0, 1 ("A") or 2 ("A" and "B")
    // Set-up beyond the boards, run once they are plugged in, so it can use t.a and t.b. May be
    // empty.
    std::function<void(CliTest&)> before;
    std::vector<std::string> words;
    ExitCode exit;
    // An empty piece asks for nothing: it does not claim that the stream stayed empty. The same
    // goes for saysOnErr.
    std::string saysOnOut;  // a piece of standard output, or ""
    std::string saysOnErr;  // a piece of standard error, or ""
};

// Joins the fixture with the table's parameter, so each row runs in a fresh fixture with its own
// folder and simulator.
class CliCases : public CliTest, public ::testing::WithParamInterface<Case> {};

// Runs one row: boards first, then the row's own set-up, then the command. Both streams go into
// the failure messages, since a wrong status is mostly explained by what the program said.
TEST_P(CliCases, EndsWithItsStatusAndSaysWhy) {
    const Case& c = GetParam();
    PlugIn(c.boards);
    // An empty std::function throws when called, hence the test before the call.
    if (c.before) c.before(*this);

    EXPECT_EQ(Run(c.words), c.exit) << "out: " << out.str() << "\nerr: " << err.str();
    // find("") returns 0 and not npos, so a row with an empty piece passes here.
    EXPECT_NE(out.str().find(c.saysOnOut), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.saysOnErr), std::string::npos) << err.str();
    // Differs is a result of diff and not a failure, so it may leave standard error empty. For a
    // row such as ListAccessRefused, which names no text, this is the check that the program
    // explains itself.
    if (c.exit != ExitCode::Done && c.exit != ExitCode::Differs) {
        EXPECT_FALSE(err.str().empty()) << "a failure is never silent";
    }
}

// Makes one report fail at every attempt, so trying again can't get it through. It names no device
// and is used in cases with a single board; where only one of two boards shall fail, the fault is
// injected with .device.
void FailReport(CliTest& t, Call call, int report) {
    t.sim.InjectFault({.call = call, .reportId = report, .times = SimulatedHid::kAlways});
}

// clang-format off
const Case kCases[] = {
    {"Help", 0, {}, {"--help"}, ExitCode::Done, "usage: encoder-board-cli", ""},
    {"Version", 0, {}, {"--version"}, ExitCode::Done, "encoder-board-cli " ENCODERBOARD_VERSION, ""},
    {"NoCommand", 0, {}, {}, ExitCode::Usage, "", "no command given"},
    {"UnknownCommand", 0, {}, {"erase"}, ExitCode::Usage, "", "unknown command 'erase'"},
    {"UnknownOption", 1, {}, {"list", "--fast"}, ExitCode::Usage, "", "unknown option '--fast'"},
    {"OptionNotTaken", 1, {}, {"read", "--all", "{}/x.xml"}, ExitCode::Usage, "", "does not take"},
    {"MissingFile", 1, {}, {"read"}, ExitCode::Usage, "", "wrong number of files"},
    {"AllAndSerial", 2, {}, {"write", "--all", "--serial", "A", "{}/panel.xml"}, ExitCode::Usage, "",
     "exclude each other"},
    {"SerialWithoutValue", 1, {}, {"read", "{}/x.xml", "--serial"}, ExitCode::Usage, "",
     "--serial needs"},
    {"EachAndSerial", 1, {}, {"write", "--each", "--serial", "A", "{}/panel.xml"}, ExitCode::Usage,
     "", "--each excludes --all and --serial"},
    {"CountOfNone", 1, {}, {"write", "--each", "--count", "0", "{}/panel.xml"}, ExitCode::Usage,
     "", "--count needs a number"},
    {"NewOnlyWithoutEach", 1, {}, {"write", "--new-only", "{}/panel.xml"}, ExitCode::Usage, "",
     "go with --each"},
    {"WatchTakesNoFile", 0, {}, {"watch", "{}/panel.xml"}, ExitCode::Usage, "",
     "wrong number of files"},

    {"ListNoBoard", 0, {}, {"list"}, ExitCode::NoBoard, "", "no board is plugged in"},
    {"ListTwo", 2, {}, {"list"}, ExitCode::Done, "\nB ", ""},
    {"ListJson", 2, {}, {"list", "--json"}, ExitCode::Done, "{\"serial\": \"B\", \"firmware\": ", ""},
    {"ListAccessRefused", 0, [](CliTest& t) { t.sim.RefuseAccess(t.sim.AddBoard(L"X")); },
     {"list"}, ExitCode::NoBoard, "", ""},

    {"ReadOne", 1, {}, {"read", "{}/read.xml"}, ExitCode::Done, "A: saved as ", ""},
    {"ReadNoBoard", 0, {}, {"read", "{}/read.xml"}, ExitCode::NoBoard, "", "no board"},
    {"ReadTwoWithoutSerial", 2, {}, {"read", "{}/read.xml"}, ExitCode::Usage, "",
     "2 boards are plugged in (A, B): say which with --serial"},
    {"ReadUnknownSerial", 2, {}, {"read", "--serial", "C", "{}/read.xml"}, ExitCode::NoBoard, "",
     "no board with serial number 'C' (plugged in: A, B)"},
    {"ReadBySerialOfTwoAlike", 0,
     [](CliTest& t) {
         // With the same serial number twice, --serial can't choose, and the message has to tell
         // the boards apart by their paths.
         t.sim.AddBoard(L"DUP");
         t.sim.AddBoard(L"DUP");
     },
     {"read", "--serial", "DUP", "{}/read.xml"}, ExitCode::Usage, "",
     "2 boards have serial number 'DUP' (/sim/hidraw0, /sim/hidraw1)"},
    {"ReadByALongSerial", 0, [](CliTest& t) { t.sim.AddBoard(L"LONG-SERIAL-0123456789-0123456789-AB"); },
     {"read", "--serial", "LONG-SERIAL-0123456789-0123456789-AB", "{}/read.xml"}, ExitCode::Done,
     "LONG-SERIAL-0123456789-0123456789-AB: saved as", ""},
    {"ListEscapesControlCharacters", 0, [](CliTest& t) { t.sim.AddBoard(L"X\x1b]0;owned\a\x9b"); },
     {"list"}, ExitCode::Done, "X\\x1b]0;owned\\x07\\u009b ", ""},
    {"ComplaintsEscapeControlCharacters", 1, {}, {"read", "--serial", "\x1b[2J", "{}/read.xml"},
     ExitCode::NoBoard, "", "no board with serial number '\\x1b[2J'"},
    {"ReadFailingReport", 1, [](CliTest& t) { FailReport(t, Call::GetFeatureReport, 3); },
     {"read", "{}/read.xml"}, ExitCode::BoardFailed, "", "A: report 3 did not arrive whole"},
    {"ReadIntoMissingFolder", 1, {}, {"read", "{}/no/such/folder/read.xml"}, ExitCode::FileError,
     "", "no/such/folder/read.xml: can't save the configuration of A"},

    {"WriteOne", 1, {}, {"write", "{}/panel.xml"}, ExitCode::Done, "A: written and verified",
     ""},
    {"WriteBySerial", 2, {}, {"write", "--serial", "B", "{}/panel.xml"}, ExitCode::Done,
     "B: written and verified", ""},
    {"WriteAll", 2, {}, {"write", "--all", "{}/panel.xml"}, ExitCode::Done, "[2/2] B: writing", ""},
    {"WriteTwoWithoutSerial", 2, {}, {"write", "{}/panel.xml"}, ExitCode::Usage, "",
     "say which with --serial"},
    {"WriteMissingFile", 1, {}, {"write", "{}/none.xml"}, ExitCode::FileError, "",
     "none.xml: Can't load file"},
    {"WriteBrokenFile", 1, {}, {"write", "{}/broken.xml"}, ExitCode::FileError, "",
     "broken.xml: Can't"},
    {"WriteRefusedReport", 1, [](CliTest& t) { FailReport(t, Call::SendFeatureReport, 2); },
     {"write", "{}/panel.xml"}, ExitCode::BoardFailed, "",
     "the board holds part of the new configuration; what it held before is in the backup "},
    {"WriteReadBeforeFails", 1, [](CliTest& t) { FailReport(t, Call::GetFeatureReport, 4); },
     {"write", "{}/panel.xml"}, ExitCode::BoardFailed, "",
     "reading before the write failed at report 4: nothing was written"},
    {"WriteVanishes", 1,
     [](CliTest& t) { t.sim.Before(Call::SendFeatureReport, 3, [&t] { t.sim.Unplug(t.a); }); },
     {"write", "{}/panel.xml"}, ExitCode::BoardFailed, "", "report 3 was refused"},
    {"WriteVerifyFails", 1,
     [](CliTest& t) {
         // The read back, after the read before the write.
         t.sim.Before(Call::GetFeatureReport, 6, [&t] {
             // A configuration travels in five reports, so calls 1 to 5 are the read before the
             // write and call 6 opens the read back. The fault is injected only then; present from
             // the start, it would meet the first read, and the write would not be reached.
             t.sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 1});
         });
     },
     {"write", "{}/panel.xml"}, ExitCode::BoardFailed, "", "written, but reading it back"},
    {"WriteAllOneFails", 2,
     [](CliTest& t) {
         // Bound to board B, so A, which comes first, is written whole. The row expects both A's
         // success on standard output and a failing status for the run.
         t.sim.InjectFault({.call = Call::SendFeatureReport, .reportId = 5,
                            .times = SimulatedHid::kAlways, .device = t.b});
     },
     {"write", "--all", "{}/panel.xml"}, ExitCode::BoardFailed, "A: written and verified",
     "B: writing"},
    {"WriteToABoardAnotherProgramHolds", 1, [](CliTest& t) { t.sim.HoldElsewhere(t.a); },
     {"write", "{}/panel.xml"}, ExitCode::Busy, "",
     "panel.xml: the board is in use by another program: nothing was written"},
    {"WriteBackupFolderBlocked", 1,
     [](CliTest& t) {
         // "blocked" is a plain file, so no folder can be made beneath it, whatever rights the
         // user running the test has. Taking away permissions would not stop root.
         t.folder.Write("blocked", "");
         t.backupRoot = t.folder.path() / "blocked" / "backups";
     },
     {"write", "{}/panel.xml"}, ExitCode::FileError, "", "A: can't write a backup into "},
    {"WriteNoDataFolder", 1, [](CliTest& t) { t.backupRoot.reset(); }, {"write", "{}/panel.xml"},
     ExitCode::FileError, "", "no folder for backups"},
    {"WriteNamesFolderBlocked", 1, [](CliTest& t) { t.folder.Write("names", ""); },
     {"write", "{}/named.xml"}, ExitCode::FileError, "A: written and verified",
     "A: can't keep the channel names in "},

    {"DiffBoardSame", 1, {}, {"diff", "{}/same-as-a.xml"}, ExitCode::Done, "are the same", ""},
    {"DiffBoardDiffers", 1, {}, {"diff", "{}/panel.xml"}, ExitCode::Differs, "--- board A", ""},
    {"DiffTwoFiles", 0, {}, {"diff", "{}/same-as-a.xml", "{}/panel.xml"}, ExitCode::Differs,
     "+++ ", ""},
    {"DiffBrokenFile", 1, {}, {"diff", "{}/broken.xml"}, ExitCode::FileError, "", "broken.xml"},
    {"DiffNoBoard", 0, {}, {"diff", "{}/panel.xml"}, ExitCode::NoBoard, "", "no board"},
    {"DiffFailingBoard", 1, [](CliTest& t) { FailReport(t, Call::GetFeatureReport, 5); },
     {"diff", "{}/panel.xml"}, ExitCode::BoardFailed, "", "report 5"},

    {"ShowFile", 0, {}, {"show", "{}/panel.xml"}, ExitCode::Done, "panel.xml", ""},
    {"ShowBoard", 2, {}, {"show", "--serial", "B"}, ExitCode::Done, "B", ""},
    {"ShowHtml", 0, {}, {"show", "--html", "{}/panel.xml"}, ExitCode::Done, "<title>Key map</title>", ""},
    {"ShowCsv", 0, {}, {"show", "--csv", "{}/panel.xml"}, ExitCode::Done, "\r\n", ""},
    {"ShowNeitherFileNorBoard", 1, {}, {"show"}, ExitCode::Usage, "", "show takes a file or --serial"},
    {"ShowFileAndBoard", 1, {}, {"show", "--serial", "A", "{}/panel.xml"}, ExitCode::Usage, "",
     "show takes a file or --serial"},
    {"ShowHtmlAndCsv", 0, {}, {"show", "--html", "--csv", "{}/panel.xml"}, ExitCode::Usage, "",
     "exclude each other"},
    {"ShowBrokenFile", 0, {}, {"show", "{}/broken.xml"}, ExitCode::FileError, "", "broken.xml"},
    {"ShowFailingBoard", 1, [](CliTest& t) { FailReport(t, Call::GetFeatureReport, 2); },
     {"show", "--serial", "A"}, ExitCode::BoardFailed, "", "A: report 2"},
    {"ShowUnknownBoard", 1, {}, {"show", "--serial", "Z"}, ExitCode::NoBoard, "", "'Z'"},

    {"BackupsNone", 0, {}, {"backups"}, ExitCode::Done, "", "no backups in"},
    {"BackupsNoDataFolder", 0, [](CliTest& t) { t.backupRoot.reset(); }, {"backups"},
     ExitCode::FileError, "", "no folder for backups"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryCommand, CliCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard output that the system refuses: at every write, as a full device does, or only at
// the flush, as a file whose disk filled up behind the buffer.
class RefusingBuffer : public std::streambuf {
  public:
    // Two moments, because a program that checks its stream only after writing, without flushing
    // it first, would miss the second.
    enum class When { EveryWrite, AtTheFlush };
    RefusingBuffer(When when, int errorNumber) : when_(when), errorNumber_(errorNumber) {}

  protected:
    // The buffer has no put area, so each character written ends up here. For AtTheFlush the
    // character is dropped and not_eof reports success; otherwise the returned eof makes the
    // stream set its bad state. errno is set first, since the program's message has to give the
    // reason.
    int_type overflow(int_type c) override {
        if (when_ == When::AtTheFlush) return traits_type::not_eof(c);
        errno = errorNumber_;
        return traits_type::eof();
    }
    // Reached when the stream is flushed. The -1 turns into the stream's bad state, which for
    // AtTheFlush is the first sign that the output is lost.
    int sync() override {
        errno = errorNumber_;
        return -1;
    }

  private:
    When when_;
    // Left in errno at each refusal, as a failing system call would leave it.
    int errorNumber_;
};

// A command that succeeds with ordinary output, so that a failure in OutputCases comes from the
// refused stream alone.
struct OutputCase {
    const char* name;
    std::vector<std::string> words;
};

// The boards and the backup that some of these commands need are set up by the test itself, the
// same for every row.
const OutputCase kOutputCases[] = {
    {"List", {"list"}},
    {"ListJson", {"list", "--json"}},
    {"Show", {"show", "{}/panel.xml"}},
    {"ShowHtml", {"show", "--html", "{}/panel.xml"}},
    {"ShowCsv", {"show", "--csv", "{}/panel.xml"}},
    {"ShowBoard", {"show", "--serial", "A"}},
    {"Backups", {"backups"}},
    {"Version", {"--version"}},
    {"Help", {"--help"}},
};

// One way for the output to fail, to be combined with each command.
struct Refusal {
    const char* name;
    RefusingBuffer::When when;
    int errorNumber;
};

// The two rows use different error numbers, so a message with a fixed reason could not pass both.
const Refusal kRefusals[] = {
    {"EveryWrite", RefusingBuffer::When::EveryWrite, ENOSPC},
    {"AtTheFlush", RefusingBuffer::When::AtTheFlush, EIO},
};

// Each of the nine commands meets both refusals, which makes 18 tests.
class OutputCases : public CliTest,
                    public ::testing::WithParamInterface<std::tuple<OutputCase, Refusal>> {};

TEST_P(OutputCases, OutputThatCantBeWrittenIsAFileErrorThatSaysWhyOnce) {
    const auto& [command, refusal] = GetParam();
    PlugIn(2);
    // Gives `backups` something to list. It has to run before `output` is swapped, as write prints
    // too and would fail on the refusing stream.
    ASSERT_EQ(Run({"write", "--serial", "A", "{}/panel.xml"}), ExitCode::Done);  // a backup
    RefusingBuffer refusing(refusal.when, refusal.errorNumber);
    std::ostream refused(&refusing);
    // `refused` is a local of this test, so `output` must not be used once the test body has
    // ended.
    output = &refused;

    EXPECT_EQ(Run(command.words), ExitCode::FileError);
    // Compares all of standard error, so a second complaint or a missing reason fails as well. The
    // message of the write above is no concern, since Run emptied the stream.
    EXPECT_EQ(err.str(), "encoder-board-cli: can't write the output: " +
                             std::generic_category().message(refusal.errorNumber) + "\n");
}

// Combine pairs every command with every refusal, so a row added to either table is covered
// without further code.
INSTANTIATE_TEST_SUITE_P(EveryCommandThatPrints, OutputCases,
                         ::testing::Combine(::testing::ValuesIn(kOutputCases),
                                            ::testing::ValuesIn(kRefusals)),
                         [](const auto& info) {
                             // Joins both names, for example "List" and "AtTheFlush" to
                             // "ListAtTheFlush", which keeps the names of the pairs unique.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// A signal comes while a board's reports go out: the board gets all of them and is read back,
// the next board is left as it was, and the program says which were written.
TEST_F(CliTest, ASignalDuringAWriteFinishesThatBoardAndLeavesTheNextUntouched) {
    // Two boards, so that there is one in progress and one still waiting when the signal comes.
    PlugIn(2);
    // Right before the second of A's five reports: stopping there would leave A with parts of two
    // configurations.
    sim.Before(Call::SendFeatureReport, 2, [this] { stopRequested = true; });
    // Before the fourth report, still within A's write: a repeated signal must not cut it short
    // either.
    sim.Before(Call::SendFeatureReport, 4, [this] { stopRequested = true; });  // a second one

    EXPECT_EQ(Run({"write", "--all", "{}/panel.xml"}), ExitCode::Stopped);
    EXPECT_EQ(sim.Image(a), kInFile);
    // All five reports arrived, none sent twice. The image alone would not show a repeated report.
    EXPECT_EQ(sim.Received(a).size(), 5u);
    EXPECT_NE(out.str().find("A: written and verified"), std::string::npos) << out.str();
    EXPECT_EQ(sim.Image(b), kOnBoardB);
    EXPECT_TRUE(sim.Received(b).empty());
    EXPECT_TRUE(Backups("B").empty()) << "the second board was not even read";
    // The second board must not even be announced, or the output would suggest that its write had
    // begun.
    EXPECT_EQ(out.str().find("[2/2]"), std::string::npos) << out.str();
    // An exact comparison: one line that accounts for both boards, though the signal came twice.
    EXPECT_EQ(err.str(), "encoder-board-cli: stopped by a signal; written: A; not written: B\n");
}

// Where each command stops when a signal comes before a call reaches the board: what it did, its
// status 6, one line that says so, and every board holding what it held or the whole file.
struct StopCase {
    const char* name;
    Call call;
    // Counted from 1 over the whole run and not per board. With five reports to a board, the 7th
    // SendFeatureReport of write --all is B's second, so A is done and B is in progress; the 2nd
    // GetFeatureReport of list still belongs to A, hence "1 of 2 boards read".
    int nth;  // the signal comes right before this call of that kind
    std::vector<std::string> words;
    std::string said;  // after "stopped by a signal; "
    // True where the run stops before it has a result to print. Where it is false, standard output
    // is not checked.
    bool printsNothing;
};

// clang-format off
const StopCase kStopCases[] = {
    {"WriteOneDuringItsReports", Call::SendFeatureReport, 3, {"write", "--serial", "B", "{}/panel.xml"},
     "written: B", false},
    {"WriteAllDuringDiscovery", Call::ListInterfaces, 1, {"write", "--all", "{}/panel.xml"},
     "not written: A, B", true},
    {"WriteAllDuringTheLastBoard", Call::SendFeatureReport, 7, {"write", "--all", "{}/panel.xml"},
     "written: A, B", false},
    {"ListDuringTheFirstRead", Call::GetFeatureReport, 2, {"list"}, "1 of 2 boards read, nothing listed",
     true},
    {"ReadDuringDiscovery", Call::ListInterfaces, 1, {"read", "--serial", "A", "{}/read.xml"},
     "nothing read", true},
    {"ReadDuringItsReports", Call::GetFeatureReport, 4, {"read", "--serial", "A", "{}/read.xml"},
     "A read, nothing done with it", true},
    {"ShowDuringItsReports", Call::GetFeatureReport, 1, {"show", "--serial", "B"},
     "B read, nothing done with it", true},
};
// clang-format on

class StopCases : public CliTest, public ::testing::WithParamInterface<StopCase> {};

// Runs each command with both boards plugged in and a signal at the row's call. The board in
// progress is finished, and what would follow is dropped.
TEST_P(StopCases, StopsBetweenBoardsAndSaysWhatWasDone) {
    const StopCase& c = GetParam();
    PlugIn(2);
    // Set before the run, as the simulator calls it from within the program's own call. No second
    // thread is needed, and the signal comes at the same point each time.
    sim.Before(c.call, c.nth, [this] { stopRequested = true; });

    EXPECT_EQ(Run(c.words), ExitCode::Stopped) << "out: " << out.str() << "\nerr: " << err.str();
    EXPECT_EQ(err.str(), "encoder-board-cli: stopped by a signal; " + c.said + "\n");
    if (c.printsNothing) {
        EXPECT_EQ(out.str(), "");
    }
    // Holds for every row: the read rows name this file and must not save it after the signal, and
    // the others never mention it.
    EXPECT_FALSE(fs::exists(folder.File("read.xml"))) << "nothing saved after the signal";
    // Checks both boards whatever the command was. Either the old image or the file's passes;
    // which of them it is follows from the text compared above.
    for (const auto& [board, held] : {std::pair{a, kOnBoardA}, std::pair{b, kOnBoardB}}) {
        EXPECT_TRUE(sim.Image(board) == held || sim.Image(board) == kInFile)
            << "board " << board << " holds part of a configuration";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoardCommand, StopCases, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the file's text as a whole and not just the values loaded from it. B is read while A is
// plugged in too, so a mix-up of the boards would show.
TEST_F(CliTest, ReadSavesTheBoardsConfigurationAsTheWindowSavesIt) {
    PlugIn(2);
    ASSERT_EQ(Run({"read", "--serial", "B", "{}/b.xml"}), ExitCode::Done);

    EXPECT_EQ(folder.Read("b.xml"), file::ConfigurationXml(kOnBoardB));
}

// Goes beyond the status: both boards hold the file, and each has one backup under its own serial
// number.
TEST_F(CliTest, WriteAllWritesEveryBoardAndBacksUpWhatEachHeld) {
    PlugIn(2);
    ASSERT_EQ(Run({"write", "--all", "{}/panel.xml"}), ExitCode::Done);

    EXPECT_EQ(sim.Image(a), kInFile);
    EXPECT_EQ(sim.Image(b), kInFile);
    ASSERT_EQ(Backups("A").size(), 1u);
    ASSERT_EQ(Backups("B").size(), 1u);
    // The backup has to load as B's former image, which proves that it was taken before the write
    // and from the right board.
    model::ConfigImage kept{};
    file::LoadConfiguration(Backups("B").front().path.string(), kept);
    EXPECT_EQ(kept, kOnBoardB);
    EXPECT_NE(out.str().find(Backups("B").front().path.string()), std::string::npos)
        << "names the backup: " << out.str();
}

TEST_F(CliTest, ABoardThatStillHoldsItsNewestBackupGetsNoSecondOne) {
    PlugIn(1);
    // The three identical writes differ in what A holds beforehand: its own image, then the
    // file's, then the file's again. Only the third finds the newest backup equal to the board.
    ASSERT_EQ(Run({"write", "{}/panel.xml"}), ExitCode::Done);  // keeps what A held
    ASSERT_EQ(Run({"write", "{}/panel.xml"}), ExitCode::Done);  // keeps the file's, now A's
    EXPECT_EQ(out.str().find("backup unchanged"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"write", "{}/panel.xml"}), ExitCode::Done);  // A still holds that

    EXPECT_NE(out.str().find("backup unchanged"), std::string::npos) << out.str();
    const std::vector<file::Backup> kept = Backups("A");
    // Three writes, two backups: A's first image and the file's.
    ASSERT_EQ(kept.size(), 2u);
    model::ConfigImage oldest{};
    // back() is the oldest, so the original configuration is still there after the later writes.
    file::LoadConfiguration(kept.back().path.string(), oldest);
    EXPECT_EQ(oldest, kOnBoardA);
}

TEST_F(CliTest, ABoardThatKeepsItsOwnFirmwareVersionIsWrittenAndVerified) {
    PlugIn(1);
    // From here on the board keeps some bytes of its own when it is written, so the read back is
    // not equal to the file byte by byte.
    sim.KeepOwnBytes(a);
    model::ConfigImage other = kInFile;  // another board's file: its firmware version and byte 45
    other.Configuration[model::kFirmwareByte] = 9;
    other.Configuration[model::kFirmwareByte + 1] = 9;
    other.Configuration[45] = 7;
    ASSERT_TRUE(file::SaveConfiguration(other, folder.File("other.xml")));
    // Taken before the write, to show afterwards that the firmware version stayed the board's.
    const model::ConfigImage held = sim.Image(a);

    ASSERT_EQ(Run({"write", "{}/other.xml"}), ExitCode::Done) << err.str();
    EXPECT_NE(out.str().find("A: written and verified"), std::string::npos) << out.str();
    // HoldsWritten and not ==, because the bytes the board keeps for itself may differ from the
    // file without the write having failed.
    EXPECT_TRUE(model::HoldsWritten(sim.Image(a), other));
    EXPECT_EQ(model::FirmwareText(sim.Image(a)), model::FirmwareText(held));

    // What is left to write: nothing; the firmware version is the board's own.
    out.str({});
    // The differing firmware version is told but does not count: the status is Done and not
    // Differs. Otherwise no write could ever make this board equal to the file.
    EXPECT_EQ(Run({"diff", "--serial", "A", "{}/other.xml"}), ExitCode::Done) << out.str();
    EXPECT_NE(out.str().find("firmware version: " + model::FirmwareText(held) + " -> " +
                             model::FirmwareText(other) + " (the board's own, not written)"),
              std::string::npos)
        << out.str();
}

TEST_F(CliTest, AFailedWriteLeavesNoBackupAndTheBoardAsItWas) {
    PlugIn(1);
    // Hits the read that comes before the write, so there is no complete image to back up.
    sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 2, .times = 2});
    ASSERT_EQ(Run({"write", "{}/panel.xml"}), ExitCode::BoardFailed);

    EXPECT_TRUE(Backups().empty());
    // No report was sent at all. Comparing images would miss a report that happened to carry the
    // same bytes.
    EXPECT_TRUE(sim.Received(a).empty());
}

TEST_F(CliTest, ABackupGoesBackOntoItsOwnBoardButAnotherOnlyWithForce) {
    PlugIn(2);
    // Creates the backup under test: it holds kOnBoardA, while A itself now holds the file.
    ASSERT_EQ(Run({"write", "--serial", "A", "{}/panel.xml"}), ExitCode::Done);
    // Copied now, since the writes below may add newer backups, and front() would then be a
    // different one.
    const std::string backupOfA = Backups("A").front().path.string();

    // Refused as a usage error before B is touched, because the user can settle it by adding
    // --force.
    EXPECT_EQ(Run({"write", "--serial", "B", backupOfA}), ExitCode::Usage);
    EXPECT_NE(err.str().find("is a backup of board A; add --force"), std::string::npos)
        << err.str();
    EXPECT_EQ(sim.Image(b), kOnBoardB);

    EXPECT_EQ(Run({"write", "--serial", "B", "--force", backupOfA}), ExitCode::Done);
    EXPECT_EQ(sim.Image(b), kOnBoardA);
    // Back on its own board the same file needs no --force, although A has held another
    // configuration since.
    EXPECT_EQ(Run({"write", "--serial", "A", backupOfA}), ExitCode::Done);
    EXPECT_EQ(sim.Image(a), kOnBoardA);
}

TEST_F(CliTest, ABackupNamesItsBoardBySerialNotByFolder) {
    // Serial numbers that older versions put into one folder, "A_B".
    const int slash = sim.AddBoard(L"A/B", kOnBoardA);
    // The two serial numbers differ only in "/", which can't be part of a folder's name.
    const int underscore = sim.AddBoard(L"A_B", kOnBoardB);
    ASSERT_EQ(Run({"write", "--serial", "A/B", "{}/panel.xml"}), ExitCode::Done) << err.str();
    // A/B's folder comes from BackupFolderName, since the serial number can't serve as one. The
    // check below shows that it isn't the folder of A_B.
    const std::vector<file::Backup> ofSlash = Backups(file::BackupFolderName(L"A/B"));
    ASSERT_EQ(ofSlash.size(), 1u);
    EXPECT_TRUE(Backups("A_B").empty());

    EXPECT_EQ(Run({"write", "--serial", "A_B", ofSlash.front().path.string()}), ExitCode::Usage);
    // The message has "A/B" with its slash, which the name of the backup's folder could not
    // supply.
    EXPECT_NE(err.str().find("is a backup of board A/B; add --force"), std::string::npos)
        << err.str();
    EXPECT_EQ(sim.Image(underscore), kOnBoardB);
    EXPECT_EQ(Run({"write", "--serial", "A/B", ofSlash.front().path.string()}), ExitCode::Done);
    EXPECT_EQ(sim.Image(slash), kOnBoardA);
}

// Boards plugged in one after another while `write --each` waits; each waits for the one
// before it to hold the file.
TEST_F(CliTest, WriteEachWritesEveryBoardAsItIsPluggedInAndGoesOnPastAFailure) {
    // Without --new-only a board that is plugged in at the start is written too, and it counts as
    // the first of the three.
    PlugIn(1);  // A, plugged in already
    // This thread plays the user who plugs boards in, while the program waits on the test's thread
    // until it has its three boards.
    std::thread plugger([this] {
        // Polls every 5 ms until the board holds the file; the sole sign of progress this thread
        // uses is the state of the simulated boards.
        const auto holdsFile = [this](int board) {
            while (!model::HoldsWritten(sim.Image(board), kInFile)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        };
        holdsFile(a);
        const int failing = sim.AddBoard(L"FAILS", kOnBoardB);
        // Refuses report 3 at every attempt and on this board alone, so A and C are not affected.
        sim.InjectFault({.call = Call::SendFeatureReport,
                         .reportId = 3,
                         .times = SimulatedHid::kAlways,
                         .device = failing});
        // The failing board's write ends with its read back, nothing more to wait for.
        while (sim.Received(failing).size() < 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        holdsFile(sim.AddBoard(L"C", kOnBoardB));
    });
    // --count 3 ends the run after three boards, the failing one included: C is announced as [3].
    const ExitCode exit = Run({"write", "--each", "--count", "3", "{}/panel.xml"});
    // Joined before the checks: the thread works on the fixture, and a std::thread destroyed while
    // still joinable ends the whole process.
    plugger.join();

    // One failure decides the status of the run, even though the board after it was written.
    EXPECT_EQ(exit, ExitCode::BoardFailed) << "one board failed";
    EXPECT_NE(out.str().find("[1] A: writing"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[3] C: writing"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("C: written and verified; backup "), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("FAILS: writing"), std::string::npos) << err.str();
    EXPECT_EQ(Backups("C").size(), 1u);
}

TEST_F(CliTest, WriteEachNewOnlyLeavesTheBoardsPluggedInBeforeAndEndsOnASignal) {
    PlugIn(1);
    std::thread plugger([this] {
        // Plugged in any earlier, the new board could be taken for one that was there before, and
        // the run would leave it alone and wait on.
        AfterTheFirstLook();
        const int fresh = sim.AddBoard(L"NEW", kOnBoardB);
        while (!model::HoldsWritten(sim.Image(fresh), kInFile)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The signal comes only when the new board holds the file, so the write is under way or
        // done and can't be skipped because of it.
        stopRequested = true;
    });
    const ExitCode exit = Run({"write", "--each", "--new-only", "{}/panel.xml"});
    plugger.join();

    // With --each and no --count the run has no end of its own, so here a signal gives Done, where
    // the other writes give Stopped.
    EXPECT_EQ(exit, ExitCode::Done) << "a signal is how the run ends: " << err.str();
    EXPECT_EQ(sim.Image(a), kOnBoardA) << "plugged in before";
    // A must not be mentioned at all, not even as skipped.
    EXPECT_EQ(out.str().find("A:"), std::string::npos) << out.str();
}

TEST_F(CliTest, WatchPrintsALineForEachBoardPluggedInOrOut) {
    PlugIn(1);  // there already: not told of
    std::thread plugger([this] {
        AfterTheFirstLook();
        const int plugged = sim.AddBoard(L"W-1", kOnBoardB);
        // Unplugged once the program has seen it: it opened it to read its serial number.
        while (sim.Calls(Call::GetSerialNumber) < 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An unplugged board can't be asked for its serial number, so the one in the second line
        // must have been kept from when it was plugged in.
        sim.Unplug(plugged);
    });
    // --count counts events and not boards: one plugged in and one unplugged end the run.
    const ExitCode exit = Run({"watch", "--json", "--count", "2"});
    plugger.join();

    EXPECT_EQ(exit, ExitCode::Done);
    // Exact output: A, which has /sim/hidraw0, appears nowhere, and each event is one JSON object
    // on its own line.
    EXPECT_EQ(out.str(),
              "{\"event\": \"plugged\", \"serial\": \"W-1\", \"path\": \"/sim/hidraw1\"}\n"
              "{\"event\": \"unplugged\", \"serial\": \"W-1\", \"path\": \"/sim/hidraw1\"}\n");
}

TEST_F(CliTest, BackupsListsNewestFirstWithTimeAndPath) {
    PlugIn(2);
    // Three writes that each find a board differing from its newest backup: A's own image, B's
    // own, and then the file's, which A has held since the first write. That makes three backups.
    Run({"write", "--serial", "A", "{}/panel.xml"});
    Run({"write", "--serial", "B", "{}/panel.xml"});
    Run({"write", "--serial", "A", "{}/same-as-a.xml"});

    ASSERT_EQ(Run({"backups"}), ExitCode::Done);
    const std::vector<file::Backup> all = Backups();
    ASSERT_EQ(all.size(), 3u);
    std::string expected;
    // Builds the expected text in the order in which the store lists its backups, so the command
    // must keep that order and add nothing.
    for (const file::Backup& backup : all) {
        expected += backup.time + " UTC  " + backup.serial + "  " + backup.path.string() + "\n";
    }
    EXPECT_EQ(out.str(), expected);
    ASSERT_EQ(Run({"backups", "--serial", "B"}), ExitCode::Done);
    // In a line the serial number stands between double spaces, so " A " would be found if a
    // backup of A were listed.
    EXPECT_EQ(out.str().find(" A "), std::string::npos) << out.str();
}

// A board's image has no room for names, so they are kept beside it under the serial number and
// joined to what is read later.
TEST_F(CliTest, ANamedFileWrittenToABoardGivesItsNamesToWhatIsReadFromIt) {
    PlugIn(2);
    ASSERT_EQ(Run({"write", "--serial", "A", "{}/named.xml"}), ExitCode::Done) << err.str();
    ASSERT_EQ(Run({"read", "--serial", "A", "{}/read.xml"}), ExitCode::Done);
    model::NamedImage read;
    ASSERT_EQ(file::LoadConfiguration(folder.File("read.xml"), read), file::LoadResult::Loaded);
    // Equal in image and names, so the names came back to their own channels.
    EXPECT_EQ(read, NamedInFile());

    ASSERT_EQ(Run({"show", "--serial", "A"}), ExitCode::Done);
    EXPECT_NE(out.str().find("\n3        HDG knob    "), std::string::npos) << out.str();
    // Done means that the names were compared as well and are the same as the file's.
    EXPECT_EQ(Run({"diff", "--serial", "A", "{}/named.xml"}), ExitCode::Done) << out.str();
    EXPECT_EQ(Run({"diff", "--serial", "B", "{}/panel.xml"}), ExitCode::Differs)
        << "another board has names of its own: none";
    // B differs from panel.xml in its settings but has no names, so a name line here would mean
    // that A's had been taken for B's.
    EXPECT_EQ(out.str().find(" name:"), std::string::npos) << out.str();

    // A file that names no channel leaves the board's names as they are.
    ASSERT_EQ(Run({"write", "--serial", "A", "{}/panel.xml"}), ExitCode::Done) << err.str();
    ASSERT_EQ(Run({"read", "--serial", "A", "{}/read.xml"}), ExitCode::Done);
    ASSERT_EQ(file::LoadConfiguration(folder.File("read.xml"), read), file::LoadResult::Loaded);
    // The image is now panel.xml's, with the names from the earlier write: a file without names
    // replaces the settings only.
    EXPECT_EQ(read, model::NamedImage(kInFile, NamedInFile().names));
}

TEST_F(CliTest, ShowListsTheNamesLastInCsv) {
    // No board is plugged in: showing a file needs none.
    ASSERT_EQ(Run({"show", "--csv", "{}/named.xml"}), ExitCode::Done);
    // The header's last column is Name and the line ends right after it, so the columns before it
    // keep their positions.
    EXPECT_NE(out.str().find(",3 off,Name\r\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(",HDG knob\r\n"), std::string::npos) << out.str();
}

TEST_F(CliTest, ANameChangeIsADifference) {
    model::NamedImage renamed = NamedInFile();
    // One change of each kind: a name replaced, one removed and one added. Index 15 is channel 16.
    renamed.names[2] = "Heading";
    renamed.names[8].clear();
    renamed.names[15] = "Flaps";
    file::SaveConfiguration(renamed, folder.File("renamed.xml"));

    ASSERT_EQ(Run({"diff", "{}/named.xml", "{}/renamed.xml"}), ExitCode::Differs);

    // The images of both files are equal, so these three lines must be all there is below the
    // heading.
    EXPECT_EQ(out.str(), DiffHeading("named.xml", "renamed.xml") +
                             "channel 3 name: \"HDG knob\" -> \"Heading\"\n"
                             "channel 9 name: \"Gear lever\" -> no name\n"
                             "channel 16 name: no name -> \"Flaps\"\n");
}

TEST_F(CliTest, DiffNamesEachChangeInTheWindowsWords) {
    // Both start as zeros, so a setting that only one of them gets appears as a change from or to
    // "not set", "off" or 0.
    model::ConfigImage before{}, after{};
    before.Configuration[model::kFunctionByte + 2] = 1;  // channel 3: single encoder
    after.Configuration[model::kFunctionByte + 2] = 16;  // pushbutton
    // The number is the divisor shown: 3 becomes "1:3".
    after.Configuration[model::kReductionByte + 2] = 3;
    // Takes the channel as counted from 1, unlike the byte offsets above, so 10 is reported as
    // channel 10.
    model::SetChannelFlag(after, model::kOverrunFlagsByte, 10, true);
    // Modifier and usage share one slot, that of channel 3, column 2, and are reported together as
    // "ctl+F5". The file after has no modifier there, so it reads "F6".
    before.Modifier[model::SlotOf(3, 2)] = model::kModCtrl;
    before.UsageID[model::SlotOf(3, 2)] = 0x3E;  // F5
    after.UsageID[model::SlotOf(3, 2)] = 0x3F;   // F6
    after.Configuration[model::kLengthByte] = 12;
    after.Configuration[model::kFixedLayoutByte] = 1;
    // Set without a key, in the last channel used here, so that the modifier alone must make a
    // line.
    after.Modifier[model::SlotOf(16, 6)] = 0x08;  // a modifier bit the window does not show
    // Has no name to go by, so it is reported by its number and its plain values.
    after.Configuration[36] = 9;                  // a byte no setting uses
    file::SaveConfiguration(before, folder.File("before.xml"));
    file::SaveConfiguration(after, folder.File("after.xml"));

    ASSERT_EQ(Run({"diff", "{}/before.xml", "{}/after.xml"}), ExitCode::Differs);

    // Fixes the order too: channel by channel, within a channel its function and reduction before
    // its keys, then the settings of the whole board, and the unnamed bytes last.
    EXPECT_EQ(out.str(), DiffHeading("before.xml", "after.xml") +
                             "channel 3 function: Single Encoder -> Pushbutton\n"
                             "channel 3 reduction: not set -> 1:3\n"
                             "channel 3, column 2, DOWN or OFF: ctl+F5 -> F6\n"
                             "channel 10 overrun: off -> on\n"
                             // Every modifier bit is named: Win alone reads apart from nothing.
                             "channel 16, column 6, OFF: not set -> win+\n"
                             "keystroke length: 0 ms -> 12 ms\n"
                             "fixed key layout: not in use -> in use\n"
                             "byte 36: 0 -> 9\n");
}

}  // namespace
}  // namespace cli
