// The real window on the real hidapi platform against a virtual board through the kernel, driven
// through a whole round as a user would: read the board, edit, "Put", "Save", "Load".
#include <memory>

#include "board/DemoBoards.h"
#include "board/HidapiPlatform.h"
#include "board/StatusTexts.h"
#include "file/ConfigFile.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;
using std::chrono::seconds;

namespace {

constexpr char kSerial[] = "E2E-GUI";
// Channel 1 starts as a single encoder; as "Switch (ON + OFF)" it also uses event column 6.
constexpr int kChannel = 1;
constexpr int kSwitchesIndex = model::SWITCHES;
constexpr int kColumn6Slot = model::SlotOf(kChannel, 6);

class GuiRoundE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        const std::string start = scratch_.File("start.xml");
        ASSERT_TRUE(file::SaveConfiguration(board::DemoImage(0), start));
        board_ = std::make_unique<e2e::VirtualBoardProcess>(
            scratch_, kSerial, std::vector<std::string>{"--load", start});

        // The presence poll has end-to-end tests of its own; here its " Device OK" must not
        // overwrite the status texts under test, however slow the guest. The first activation
        // discovers and reads the board: seconds in an emulated guest.
        frame = ShowWindow(
            e2e::TestBoardsOnly(board::MakeHidapiPlatform()),
            [](ZUV_IrudFrm& window) { window.board().pollIntervalMs = kQuietPollMs; }, seconds(30));
    }

    void TearDown() override {
        if (frame) frame->Destroy();  // closes the board before the virtual board stops
        Yield();
    }

    // A real pointer click through the X server, so that the window also holds the keyboard.
    void ClickWithPointer(wxWindow* window) { testsupport::ClickWithPointer(input_, window); }

    // Answers the next file dialog with `path`, noting the file name it proposed.
    void AnswerFileDialogWith(const std::string& path) {
        frame->files().promptForPath = [this,
                                        path](wxFileDialog& dialog) -> std::optional<wxString> {
            proposedName_ = dialog.GetFilename();
            return wxString::FromUTF8(path);
        };
    }

    testsupport::TempFolder scratch_;
    std::unique_ptr<e2e::VirtualBoardProcess> board_;
    ZUV_IrudFrm* frame = nullptr;
    wxUIActionSimulator input_;
    wxString proposedName_;
};

TEST_F(GuiRoundE2e, ReadEditPutSaveAndLoadThroughTheKernel) {
    const model::ConfigImage start = board::DemoImage(0);
    frame::ChannelRow& row = frame->rows[kChannel - 1];
    wxButton* column6 = frame->keyButtons[kColumn6Slot];

    // Start: the board is listed by its serial number, read, and shown.
    ASSERT_EQ(frame->status().Text(), board::kUploadComplete);
    ASSERT_EQ(frame->Selection->GetCount(), 1u);
    EXPECT_EQ(frame->Selection->GetString(0), kSerial);
    EXPECT_EQ(frame->Selection->GetSelection(), 0);
    EXPECT_TRUE(frame->WxButton1->IsEnabled());
    EXPECT_EQ(frame->document().Image(), start);
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), model::FirmwareText(start));
    ASSERT_EQ(row.function->GetSelection(), model::SINGLE_ENCODER);
    EXPECT_FALSE(column6->IsEnabled());

    // Edit: a function, then a key captured from a real key press.
    Choose(row.function, kSwitchesIndex);
    ASSERT_TRUE(column6->IsEnabled());
    ClickWithPointer(column6);
    ASSERT_TRUE(WaitFor(
        "the column 6 key button to wait for a key",
        [&] { return frame->keys().KeyButton() == kColumn6Slot + 1; }, seconds(5)));
    input_.Char(WXK_F5, wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor(
        "the key to be taken", [&] { return frame->keys().KeyButton() == 0; }, seconds(5)));
    EXPECT_EQ(column6->GetLabel(), " ctl+F5");

    model::ConfigImage edited = start;
    edited.Configuration[kChannel - 1] = model::FunctionCodeFromIndex(kSwitchesIndex);
    edited.Modifier[kColumn6Slot] = model::kModCtrl;
    edited.UsageID[kColumn6Slot] = 0x3E;  // F5
    ASSERT_EQ(frame->document().Image(), edited);

    // "Put": the board now holds exactly the window's image.
    Click(frame->WxButton1);
    ASSERT_TRUE(WaitForBoard(*frame, seconds(30)));
    EXPECT_EQ(frame->status().Text(), board::kDownloadComplete);
    EXPECT_EQ(board_->Status().image, edited);

    // "Save", proposing the board's serial number as the file name.
    const std::string saved = scratch_.File("round.xml");
    AnswerFileDialogWith(saved);
    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), file::kSaveDoneText);
    EXPECT_EQ(proposedName_, wxString(kSerial) + ".xml");

    // Change the window away from the saved configuration.
    Choose(row.function, model::kNoFunctionIndex);
    Type(frame->WxEdit1, "99");
    ASSERT_NE(frame->document().Image(), edited);
    ASSERT_FALSE(column6->IsEnabled());

    // "Load" brings back the saved configuration into the image and every control it touches.
    AnswerFileDialogWith(saved);
    Click(frame->WxButton2);
    EXPECT_EQ(frame->status().Text(), file::StatusText(file::LoadResult::Loaded));
    EXPECT_EQ(frame->document().Image(), edited);
    EXPECT_EQ(row.function->GetSelection(), kSwitchesIndex);
    EXPECT_TRUE(column6->IsEnabled());
    EXPECT_EQ(column6->GetLabel(), " ctl+F5");
    EXPECT_EQ(frame->WxEdit1->GetValue(), "10");
    EXPECT_EQ(board_->Status().image, edited) << "a load does not touch the board";
}

}  // namespace
