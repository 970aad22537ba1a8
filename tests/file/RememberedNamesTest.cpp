// The names remembered per board on this computer: kept by the board's serial number beside the
// backups, given back to that board alone, written only when they changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "file/RememberedNames.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Exercises the store of channel names on real files, in a fresh temporary folder for each test.
// The tests keep names with Remember and read them with Recall, and use FileOf to reach a file
// directly and delete, copy or damage it in between. Names that can't be had come back as a
// default ChannelNames, and a failed write as false. SomeNames is the sample they share; its other
// channels stay empty.
model::ChannelNames SomeNames() {
    model::ChannelNames names;
    names[2] = "HDG knob";
    names[8] = "Gear lever \u03A9";
    // These characters have a meaning in XML, so the round trip works only if they are escaped on
    // writing.
    names[15] = "A & B <1> \"q\"";
    return names;
}

class RememberedNamesTest : public testing::Test {
  protected:
    testsupport::TempFolder data;
    // Declared after the folder because its initializer uses the folder's path.
    file::NameStore store{data.path() / "names"};
};

TEST_F(RememberedNamesTest, LieBesideTheBackups) {
    EXPECT_EQ(file::NamesFolderBeside(data.path() / "encoder-board-tool" / "backups"),
              data.path() / "encoder-board-tool" / "names");
}

TEST_F(RememberedNamesTest, ComeBackForTheirBoardAlone) {
    // A slash, an escape character and an empty serial must each still lead to a regular file.
    for (const std::wstring serial : {L"SIM-0001", L"A/B", L"\x1b[31m", L""}) {
        ASSERT_TRUE(store.Remember(serial, SomeNames())) << fs::path(serial);
        EXPECT_EQ(store.Recall(serial), SomeNames()) << fs::path(serial);
        EXPECT_TRUE(fs::is_regular_file(store.FileOf(serial))) << fs::path(serial);
    }
    EXPECT_EQ(store.Recall(L"SIM-0002"), model::ChannelNames{}) << "a board never named";
    // Only channel 0 is named, so equality below also proves that the earlier names 2, 8 and 15
    // are gone: names are replaced, not merged.
    model::ChannelNames other;
    other[0] = "Flaps";
    ASSERT_TRUE(store.Remember(L"SIM-0001", other));
    EXPECT_EQ(store.Recall(L"SIM-0001"), other) << "the names last kept";
    EXPECT_EQ(store.Recall(L"A/B"), SomeNames()) << "another board keeps its own";
}

TEST_F(RememberedNamesTest, NamesThatAreKeptAlreadyWriteNothing) {
    EXPECT_TRUE(store.Remember(L"SIM-0001", {}));
    EXPECT_FALSE(fs::exists(data.path() / "names")) << "a board without names leaves no file";
    ASSERT_TRUE(store.Remember(L"SIM-0001", SomeNames()));
    // Without its file the board counts as having no names, so keeping empty names is no change
    // and must not bring the file back.
    fs::remove(store.FileOf(L"SIM-0001"));
    EXPECT_TRUE(store.Remember(L"SIM-0001", {}));
    EXPECT_FALSE(fs::exists(store.FileOf(L"SIM-0001")));
}

TEST_F(RememberedNamesTest, AFileOfAnotherBoardOrNoneAtAllGivesNoNames) {
    // On Windows two serial numbers that differ in case only share a file: the serial number in
    // it tells them apart.
    ASSERT_TRUE(store.Remember(L"abc", SomeNames()));
    const fs::path shared = store.FileOf(L"ABC");
    std::error_code noSuchFile;  // where names tell case apart: the copy stands for sharing
    // With an error code, a missing file gives false instead of an exception, and the copy is then
    // made.
    if (!fs::equivalent(store.FileOf(L"abc"), shared, noSuchFile)) {
        fs::copy_file(store.FileOf(L"abc"), shared);
    }
    EXPECT_EQ(store.Recall(L"ABC"), model::ChannelNames{});

    // In turn: nothing at all, a tag cut short, the right serial under the wrong root, and the
    // right root without a serial.
    for (const char* broken :
         {"", "<ChannelNames", "<Arrays serial=\"ABC\"><c0 name=\"x\"/></Arrays>",
          "<ChannelNames><c0 name=\"x\"/></ChannelNames>"}) {
        testsupport::WriteBytes(shared, broken);
        EXPECT_EQ(store.Recall(L"ABC"), model::ChannelNames{}) << broken;
    }
    EXPECT_TRUE(store.Remember(L"ABC", SomeNames())) << "a broken file is replaced";
    EXPECT_EQ(store.Recall(L"ABC"), SomeNames());
}

TEST_F(RememberedNamesTest, ANameNoNameMayBeIsLeftOut) {
    ASSERT_TRUE(store.Remember(L"SIM-0001", SomeNames()));
    std::string text = testsupport::ReadBytes(store.FileOf(L"SIM-0001"));
    const size_t at = text.find("HDG knob");
    ASSERT_NE(at, std::string::npos) << text;
    // Turns "HDG knob" into a line feed followed by " knob". The file stays well-formed, so only
    // channel 2 may be lost.
    text.replace(at, 3, "&#10;");
    testsupport::WriteBytes(store.FileOf(L"SIM-0001"), text);
    model::ChannelNames expected = SomeNames();
    expected[2].clear();
    EXPECT_EQ(store.Recall(L"SIM-0001"), expected);
}

TEST_F(RememberedNamesTest, AFolderThatCanNotBeMadeKeepsNothingAndSaysSo) {
    // A regular file in the folder's place stops even root, whom permissions would not.
    testsupport::WriteBytes(data.path() / "names", "a file where the folder would be");
    EXPECT_FALSE(store.Remember(L"SIM-0001", SomeNames()));
    EXPECT_EQ(store.Recall(L"SIM-0001"), model::ChannelNames{});
}

}  // namespace
