// "Put" keeps what the board held as a backup first (on the board thread, through the session),
// writes nothing when that read or the backup fails, and asks before writing a backup of one
// board onto another.
#include <wx/button.h>

#include <optional>
#include <string>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "file/Backups.h"
#include "file/ConfigFile.h"
#include "frame/StatusTexts.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserDataFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

using Call = board::SimulatedHid::Call;

// Runs the window against two simulated boards and a temporary user data folder, so the backups a
// "Put" makes can be listed and loaded back. No dialog opens: callbacks answer both the question
// about another board and the choice of a file.
class BackupWindowTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override {
        window.board().pollIntervalMs = kQuietPollMs;
        // The answer is read when the question comes, so a test can change writeToOtherBoard
        // between two writes. Each question is recorded, which lets a test check that none was
        // asked.
        window.board().confirmOtherBoard = [this](auto how, const wxString& from,
                                                  const wxString& to) {
            EXPECT_EQ(how, frame::BoardPanel::FromOtherBoard::Backup);
            asked.push_back(from + " -> " + to);
            return writeToOtherBoard;
        };
    }
    // The two boards start with different demo images, so a comparison tells whose contents were
    // kept or written.
    void PlugIn(board::SimulatedHid& sim) override {
        first = sim.AddBoard(L"SIM-A", board::DemoImage(0));
        second = sim.AddBoard(L"SIM-B", board::DemoImage(1));  // current: the last found
    }
    std::vector<file::Backup> Backups(const std::string& serial) const {
        return file::BackupStore(*file::DefaultBackupRoot()).List(serial);
    }
    // A failed load is reported but does not end the test; the caller then compares whatever the
    // zeroed image holds.
    model::ConfigImage Loaded(const std::filesystem::path& path) const {
        model::ConfigImage image{};
        EXPECT_EQ(file::LoadConfiguration(path.string(), image), file::LoadResult::Loaded);
        return image;
    }
    // Answers the file prompt with the path and clicks the load button. The path is captured by
    // value because the callback outlives this call.
    void Load(const std::filesystem::path& path) {
        frame->files().promptForPath = [path](wxFileDialog&) -> std::optional<wxString> {
            return wxString::FromUTF8(path.string());
        };
        Click(frame->WxButton2);
    }
    // Edits the window's configuration, so that "Put" changes the board.
    void Edit() { Type(frame->WxEdit2, "42"); }

    // Must stay declared before dataHere, which takes its path on construction and is destroyed
    // first.
    const TempFolder data;
    const UserDataFolderAt dataHere{data.path()};
    int first = 0, second = 0;
    bool writeToOtherBoard = false;
    std::vector<wxString> asked;
};

TEST_F(BackupWindowTest, PutKeepsWhatTheBoardHeldBeforeWriting) {
    Edit();
    ClickAndWait(frame->WxButton1);

    EXPECT_EQ(frame->status().Text(), board::kDownloadComplete);
    EXPECT_EQ(hid->Image(second), frame->document().Image());
    const std::vector<file::Backup> kept = Backups("SIM-B");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Loaded(kept[0].path), board::DemoImage(1));
    EXPECT_TRUE(Backups("SIM-A").empty());
}

TEST_F(BackupWindowTest, ABackupFolderThatCantBeWrittenStopsTheWrite) {
    // A plain file takes the folder's name, so the backup has nowhere to go.
    WriteBytes(data.path() / "encoder-board-tool", "a file where the folder should be");
    Edit();
    ClickAndWait(frame->WxButton1);

    EXPECT_EQ(frame->status().Text(), board::kBackupFailed);
    EXPECT_EQ(hid->Image(second), board::DemoImage(1)) << "nothing written";
    // The image alone would not reveal a write of identical bytes; an empty list of received data
    // does.
    EXPECT_TRUE(hid->Received(second).empty());
}

TEST_F(BackupWindowTest, AFailedReadBeforeTheWriteKeepsNothingAndWritesNothing) {
    // Asked again after one miss, the report fails again.
    hid->InjectFault({.call = Call::GetFeatureReport, .reportId = 3, .times = 2});
    Edit();
    ClickAndWait(frame->WxButton1);

    EXPECT_EQ(frame->status().Text(), board::kDownloadFailedNothingWritten);
    EXPECT_TRUE(Backups("SIM-B").empty());
    EXPECT_TRUE(hid->Received(second).empty());
}

TEST_F(BackupWindowTest, ABackupGoesOntoAnotherBoardOnlyWhenTheUserSaysSo) {
    // A backup of SIM-B, made by a write to it.
    Edit();
    ClickAndWait(frame->WxButton1);
    const std::filesystem::path backupOfB = Backups("SIM-B").front().path;
    Choose(frame->Selection, 0);  // SIM-A
    // The board just chosen must be settled before the backup is loaded over it in the window.
    ASSERT_TRUE(WaitForBoard(*frame));
    Load(backupOfB);

    ClickAndWait(frame->WxButton1);
    // Here writeToOtherBoard is still false, so the question is refused and SIM-A keeps demo image
    // 0.
    EXPECT_EQ(asked, std::vector<wxString>{"SIM-B -> SIM-A"});
    EXPECT_EQ(frame->status().Text(), frame::kNotWrittenText);
    EXPECT_EQ(hid->Image(first), board::DemoImage(0));

    writeToOtherBoard = true;
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(frame->status().Text(), board::kDownloadComplete);
    // SIM-A now holds demo image 1, which SIM-B held before its edit, and not the edited "42"
    // configuration.
    EXPECT_EQ(hid->Image(first), board::DemoImage(1));
}

TEST_F(BackupWindowTest, ABackupGoesBackOntoItsOwnBoardWithoutAQuestion) {
    Edit();
    ClickAndWait(frame->WxButton1);
    // Only one write has happened, so the list has one entry, taken before the next "Put".
    Load(Backups("SIM-B").back().path);

    ClickAndWait(frame->WxButton1);

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(hid->Image(second), board::DemoImage(1));
}

}  // namespace
