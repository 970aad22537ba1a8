// Undo and redo of every kind of change, the unsaved mark and the question before quitting, and
// key buttons marked when two slots in use send the same keystroke.
#include <wx/uiaction.h>

#include "board/DemoBoards.h"
#include "file/ConfigFile.h"
#include "tests/support/Input.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// Each triple holds the GTK hardware code, the Windows virtual-key code and the scan code. For A
// that is 38 = 30 + 8, and 0x1E is again 30. The Up arrow is an extended key, so its scan code
// 0x48 carries 0x100 on top and becomes 0x148.
constexpr RawKey kA{38, 0x41, 0x1E}, kUp{111, 0x26, 0x148}, kZ{52, 0x5A, 0x2C};
const wxString kTitle = "Keyboard Configuration Utility";
using Unsaved = frame::FileCommands;

// One board, holding the first demo image, is plugged in before the window starts, so that image
// is the baseline that the undo and caption tests return to.
class ChangeHistoryTest : public WindowTest {
  protected:
    // Tests that need the poll start WxTimer1 themselves with a 20 ms interval and stop it again
    // once they have seen the board's image.
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        // The number identifies this board in the later calls to SetImage, Unplug and Replug.
        board = sim.AddBoard(L"SIM-0001", board::DemoImage(0));
    }

  public:  // for the table of steps below
    using WindowTest::hid;
    // Answers the next file dialog with `path`.
    void Answer(const std::string& path) {
        // The path is captured by value because the dialog is answered after this method has
        // returned, when a temporary string from folder.File() no longer exists.
        frame->files().promptForPath = [path](wxFileDialog&) -> std::optional<wxString> {
            return wxString::FromUTF8(path);
        };
    }
    int board = 0;
    TempFolder folder;
};

// A step is performed through the window's own controls. Its name must match the window's wording
// exactly, because the test appends it to "Undo: ", "Redo: ", " Undone: " and " Redone: ".
struct StepCase {
    const char* what;  // the step's name, as the status bar and tooltips say it
    std::function<void(ChangeHistoryTest&, ZUV_IrudFrm&)> act;
};

// One case per kind of change, starting from the first demo board's configuration.
const StepCase kSteps[] = {
    {"function of channel 3", [](auto&, ZUV_IrudFrm& f) { Choose(f.rows[2].function, 1); }},
    {"pulse reduction of channel 1", [](auto&, ZUV_IrudFrm& f) { Choose(f.rows[0].reduction, 4); }},
    {"phase A only of channel 2", [](auto&, ZUV_IrudFrm& f) { Tick(f.rows[1].phaseB, false); }},
    {"overrun of channel 4", [](auto&, ZUV_IrudFrm& f) { Tick(f.rows[3].overrun, true); }},
    {"key of channel 1, DOWN or OFF",
     [](auto&, ZUV_IrudFrm& f) {
         // Column 2 is the "DOWN or OFF" key of the channel, and column 1 is "UP or ON". The click
         // only makes the button wait; the image changes with the key press that follows.
         Click(f.keyButtons[model::SlotOf(1, 2)]);
         PressKey(KeyReceiver(&f), 'A', kA, wxMOD_CONTROL);
     }},
    {"fixed key layout", [](auto&, ZUV_IrudFrm& f) { Click(f.WxButton71); }},
    {"keystroke length",
     [](auto&, ZUV_IrudFrm& f) {
         // Three edits of one field must merge into a single step: one undo has to go from 123
         // straight back to the value before the first edit, not to 12.
         for (const char* typed : {"1", "12", "123"}) Type(f.WxEdit1, typed);
     }},
    {"keystroke pause", [](auto&, ZUV_IrudFrm& f) { Type(f.WxEdit2, "44"); }},
    {"load of other.xml",
     [](ChangeHistoryTest& t, ZUV_IrudFrm& f) {
         // The second demo image differs from what the window shows, so the load is a real change.
         // A failed ASSERT leaves only this lambda, not the test that called it.
         ASSERT_TRUE(file::SaveConfiguration(board::DemoImage(1), t.folder.File("other.xml")));
         t.Answer(t.folder.File("other.xml"));
         Click(f.WxButton2);
     }},
    {"read from board SIM-0001",
     [](ChangeHistoryTest& t, ZUV_IrudFrm& f) {
         // One byte is set to 77 so that the read brings in something new; a read that changes
         // nothing is not recorded as a step.
         model::ConfigImage onBoard = board::DemoImage(0);
         onBoard.Configuration[model::kPauseByte] = 77;
         t.hid->SetImage(t.board, onBoard);
         Click(f.WxButton3);
         // The read finishes after the click has returned, so the image may be compared only once
         // the board operation is over.
         ASSERT_TRUE(WaitForBoard(f));
     }},
};

}  // namespace

// The steps share one window and each ends redone, so every step starts from the result of the one
// before it.
TEST_F(ChangeHistoryTest, EveryKindOfChangeIsOneStepThatUndoAndRedoWalk) {
    for (const StepCase& step : kSteps) {
        SCOPED_TRACE(step.what);
        const model::ConfigImage before = frame->document().Image();
        step.act(*this, *frame);
        const model::ConfigImage after = frame->document().Image();
        // If the action had changed nothing, the undo below would take back the previous step and
        // the failure would be hard to read.
        ASSERT_NE(before, after);
        EXPECT_TRUE(frame->undoButton->IsEnabled());
        EXPECT_EQ(frame->undoButton->GetToolTipText(), wxString("Undo: ") + step.what);
        EXPECT_FALSE(frame->redoButton->IsEnabled());

        Click(frame->undoButton);
        EXPECT_EQ(frame->document().Image(), before);
        EXPECT_EQ(frame->status().Text(), wxString(" Undone: ") + step.what);
        EXPECT_EQ(frame->redoButton->GetToolTipText(), wxString("Redo: ") + step.what);
        Click(frame->redoButton);
        EXPECT_EQ(frame->document().Image(), after);
        EXPECT_EQ(frame->status().Text(), wxString(" Redone: ") + step.what);
        EXPECT_FALSE(frame->redoButton->IsEnabled());
        // WxEdit1 shows configuration byte 40 as a decimal number, so it tells whether redo
        // refreshed the controls along with the image.
        EXPECT_EQ(frame->WxEdit1->GetValue(), wxString::Format("%u", after.Configuration[40]))
            << "the window shows the image";
    }
}

TEST_F(ChangeHistoryTest, NothingIsUndoneBehindTheFirstConfigurationShown) {
    ASSERT_EQ(frame->document().Image(), board::DemoImage(0)) << "the start's read";
    EXPECT_FALSE(frame->undoButton->IsEnabled());
    EXPECT_EQ(frame->undoButton->GetToolTipText(), "Nothing to undo");
    const wxString status = frame->status().Text();
    // The shortcut is sent to the window directly, because the disabled button alone does not show
    // that Ctrl+Z has nothing to take back either.
    wxKeyEvent ctrlZ = KeyEventOf(wxEVT_CHAR_HOOK, frame, 'Z', kZ, wxMOD_CONTROL);
    frame->HandleWindowEvent(ctrlZ);
    EXPECT_EQ(frame->document().Image(), board::DemoImage(0));
    EXPECT_EQ(frame->GetTitle(), kTitle) << "nothing unsaved";
    EXPECT_EQ(frame->status().Text(), status);
}

TEST_F(ChangeHistoryTest, WorkSavedThenABoardReadByThePollIsNothingUnsaved) {
    Tick(frame->rows[5].overrun, true);
    Answer(folder.File("saved.xml"));
    Click(frame->WxButton6);
    ASSERT_EQ(frame->status().Text(), " Configuration file saved");
    hid->Unplug(board);
    frame->WxTimer1->Start(20);
    ASSERT_TRUE(WaitFor("the unplugged board to leave the board choice",
                        [&] { return frame->Selection->GetCount() == 0u; }));
    // The image is exchanged while the board is unplugged, so the read after the replug is certain
    // to differ from the saved work.
    hid->SetImage(board, board::DemoImage(1));  // another configuration comes in
    hid->Replug(board);
    ASSERT_TRUE(WaitFor(
        "the board's configuration to show",
        [&] { return frame->document().Image() == board::DemoImage(1); }, std::chrono::seconds(2)));
    // The timer stops first so that no further tick can start a board operation while the last one
    // is being waited for.
    frame->WxTimer1->Stop();
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_FALSE(frame->document().HasUnsavedChanges())
        << "the work is in the file, this on the board";
    EXPECT_EQ(frame->GetTitle(), kTitle);
}

// Unlike work that was saved, this edit exists nowhere but in the window. The read after the
// replug replaces it, so that read has to be a step that can be undone.
TEST_F(ChangeHistoryTest, AReplugReReadIsUndoneBackToTheUsersEdits) {
    Tick(frame->rows[5].overrun, true);  // the user's edit
    const model::ConfigImage edited = frame->document().Image();
    hid->Unplug(board);
    frame->WxTimer1->Start(20);
    ASSERT_TRUE(WaitFor("the unplugged board to leave the board choice",
                        [&] { return frame->Selection->GetCount() == 0u; }));
    hid->SetImage(board, board::DemoImage(1));
    hid->Replug(board);
    ASSERT_TRUE(WaitFor(
        "the replugged board's image to show",
        [&] { return frame->document().Image() == board::DemoImage(1); }, std::chrono::seconds(2)));
    frame->WxTimer1->Stop();
    ASSERT_TRUE(WaitForBoard(*frame));

    Click(frame->undoButton);
    EXPECT_EQ(frame->document().Image(), edited);
    EXPECT_EQ(frame->status().Text(), " Undone: read from board SIM-0001");
}

TEST_F(ChangeHistoryTest, AReadThatChangedNothingIsNoStepAndANewChangeDropsTheRedo) {
    Tick(frame->rows[1].phaseB, false);
    Click(frame->undoButton);
    ASSERT_TRUE(frame->redoButton->IsEnabled());
    // The undo has brought the window back to what the board holds, so this read delivers an
    // identical image while a redo is pending.
    Click(frame->WxButton3);  // reads what the window already shows
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_TRUE(frame->redoButton->IsEnabled()) << "a read that changed nothing is no step";
    Tick(frame->rows[0].overrun, false);
    EXPECT_FALSE(frame->redoButton->IsEnabled());
}

TEST_F(ChangeHistoryTest, TheCaptionIsMarkedWhileChangesAreNeitherWrittenNorSaved) {
    EXPECT_EQ(frame->GetTitle(), kTitle) << "the first activation's read counts as unchanged";
    Choose(frame->rows[6].function, 4);
    EXPECT_EQ(frame->GetTitle(), "*" + kTitle);
    Click(frame->undoButton);
    EXPECT_EQ(frame->GetTitle(), kTitle) << "undone back to what was read";

    Choose(frame->rows[6].function, 4);
    Click(frame->WxButton1);  // Put
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->GetTitle(), kTitle);

    // Function 4 is now on the board and function 5 goes to the file. The mark compares with the
    // latest of the two, so going back to 4 counts as unsaved although the board has it.
    Choose(frame->rows[6].function, 5);
    Answer(folder.File("saved.xml"));
    Click(frame->WxButton6);  // Save
    EXPECT_EQ(frame->GetTitle(), kTitle);
    Click(frame->undoButton);
    EXPECT_EQ(frame->GetTitle(), "*" + kTitle) << "undone to what the board holds, not the file";
    Click(frame->redoButton);
    EXPECT_EQ(frame->GetTitle(), kTitle);
}

TEST_F(ChangeHistoryTest, ExitAsksOnlyWithUnsavedChangesAndCancelKeepsTheProgram) {
    int asked = 0;
    bool quit = false;
    frame->files().askAboutUnsaved = [&](Unsaved::UnsavedReason reason) {
        EXPECT_EQ(reason, Unsaved::UnsavedReason::Quit);
        ++asked;
        return quit ? Unsaved::UnsavedAnswer::Discard : Unsaved::UnsavedAnswer::Cancel;
    };
    Tick(frame->rows[0].overrun, false);
    Click(frame->WxButton4);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(frame->IsShown()) << "Cancel keeps the program";
    // Close() returns false when the close event is vetoed, which is how the refusal shows here.
    EXPECT_FALSE(frame->Close()) << "the close box asks too, and is refused";
    EXPECT_EQ(asked, 2);

    // The undo returns to the configuration that was read, so the count of questions must stay at
    // 2.
    Click(frame->undoButton);  // no changes left: no question
    Click(frame->WxButton4);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;  // the window destroyed itself
}

TEST_F(ChangeHistoryTest, ExitWithChangesQuitsWhenTheUserSaysSo) {
    frame->files().askAboutUnsaved = [](auto) { return Unsaved::UnsavedAnswer::Discard; };
    Tick(frame->rows[0].overrun, false);
    Click(frame->WxButton4);
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;
}

TEST_F(ChangeHistoryTest, ExitWithChangesSavesThemFirstWhenTheUserSaysSave) {
    frame->files().askAboutUnsaved = [](auto) { return Unsaved::UnsavedAnswer::Save; };
    Tick(frame->rows[0].overrun, false);
    const model::ConfigImage edited = frame->document().Image();
    const std::string path = folder.File("before-quitting.xml");
    // Saving while quitting still asks for a file name, so the dialog's answer must be in place
    // before Exit is clicked.
    Answer(path);
    Click(frame->WxButton4);
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;
    // The file is read back after the window has gone, which shows that it was written completely
    // before the program quit.
    model::ConfigImage saved{};
    ASSERT_EQ(file::LoadConfiguration(path, saved), file::LoadResult::Loaded);
    EXPECT_EQ(saved, edited);
}

// Real key presses: the shortcuts undo and redo, but a waiting key button takes them as its key.
TEST_F(ChangeHistoryTest, ShortcutsUndoAndRedoUnlessAKeyButtonWaits) {
    wxUIActionSimulator input;
    wxCheckBox* box = frame->rows[0].phaseB;  // not ticked on the demo board
    ClickWithPointer(input, box);             // also gives the window the keyboard
    ASSERT_TRUE(WaitFor("the check box to be ticked", [&] { return box->GetValue(); }));
    // The expected states alternate, starting from a ticked box: off, on, off, on. Each press
    // therefore has a visible effect, and both redo shortcuts, Ctrl+Y and Ctrl+Shift+Z, are
    // covered.
    const struct {
        int modifiers;
        char key;
        bool ticked;
    } presses[] = {
        {wxMOD_CONTROL, 'z', false},
        {wxMOD_CONTROL, 'y', true},
        {wxMOD_CONTROL, 'z', false},
        {wxMOD_CONTROL | wxMOD_SHIFT, 'z', true},
    };
    for (const auto& press : presses) {
        input.Char(press.key, press.modifiers);
        // Simulated input arrives through the event loop, so the result has to be waited for
        // before the next key is sent.
        EXPECT_TRUE(WaitFor("the key to reach the check box", [&] {
            return box->GetValue() == press.ticked;
        })) << press.key;
    }

    const int slot = model::SlotOf(1, 1);
    ClickWithPointer(input, frame->keyButtons[slot]);
    // KeyButton() gives the slot number plus one, since 0 means that no button is waiting.
    ASSERT_TRUE(WaitFor("the key button to wait for a key",
                        [&] { return frame->keys().KeyButton() == slot + 1; }));
    input.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    EXPECT_EQ(frame->keyButtons[slot]->GetLabel(), " ctl+Z");
    EXPECT_TRUE(box->GetValue()) << "nothing was undone";
}

namespace {

// The mark is a text colour, while waiting for a key is shown by the background, so the two do not
// overwrite each other.
bool Marked(ZUV_IrudFrm* frame, int slot) {
    return frame->keyButtons[slot]->GetForegroundColour() == frame->colours.sameKeystroke;
}

}  // namespace

TEST_F(ChangeHistoryTest, SlotsInUseWithTheSameKeystrokeAreMarkedAsTheyChange) {
    // On the first demo board channels 1 and 2 both use column 1, with different keys.
    const int up = model::SlotOf(1, 1), right = model::SlotOf(2, 1);
    EXPECT_FALSE(Marked(frame, up));

    Click(frame->keyButtons[right]);
    PressKey(KeyReceiver(frame), WXK_UP, kUp);  // the same key as channel 1's
    ASSERT_EQ(frame->document().Image().UsageID[right], frame->document().Image().UsageID[up]);
    EXPECT_TRUE(Marked(frame, up));
    EXPECT_TRUE(Marked(frame, right));
    // The note is appended to the button's own tooltip, which stays in front, and it names the
    // other slot rather than this one.
    EXPECT_TRUE(frame->keyButtons[up]->GetToolTipText().EndsWith(
        "\nSame keystroke as channel 2, UP or ON"));
    EXPECT_TRUE(frame->keyButtons[right]->GetToolTipText().StartsWith("Keycode for CLOCKWISE"));

    Choose(frame->rows[1].function, model::kNoFunctionIndex);  // channel 2 sends nothing now
    // Channel 1 was not touched, yet its button must lose the mark: a change to one slot's use has
    // to refresh the buttons that shared its keystroke.
    EXPECT_FALSE(Marked(frame, up));
    EXPECT_FALSE(frame->keyButtons[up]->GetToolTipText().Contains("Same keystroke"));
    Click(frame->undoButton);
    EXPECT_TRUE(Marked(frame, up)) << "undo brings the mark back";

    Click(frame->WxButton71);  // the board's fixed key set: no slot is sent
    EXPECT_FALSE(Marked(frame, up));
    EXPECT_FALSE(Marked(frame, right));
}
