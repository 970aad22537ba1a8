// What the window says is what happened, with boards that hang, answer late, miss a request or
// fail: every click is carried out, the caption's "*" compares against what was really written,
// a board is gone only when it is gone, failures stay readable, and the source line says where
// the configuration shown came from.
#include <wx/filename.h>

#include <filesystem>
#include <functional>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "file/ConfigFile.h"
#include "tests/support/EventCounter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Window.h"

using namespace testsupport;
using Call = board::SimulatedHid::Call;

namespace {

// One board, polled every 20 ms so that ticks fall due all the time.
class BusyPollTest : public WindowTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override {
        only = sim.AddBoard(L"SIM-0001", board::DemoImage(0));
    }
    void Prepare(ZUV_IrudFrm& window) override {
        window.board().pollIntervalMs = 20;
        window.board().waitingNoticeMs = 200;
    }
    void TearDown() override {
        hid->Release(only);
        WindowTest::TearDown();
    }
    // Holds the board at its next request and waits until a request (the poll's, or the one
    // `start` makes) is stuck there.
    void HangAtTheBoard(const std::function<void()>& start = {}) {
        hid->Hang(only);
        if (start) start();
        ASSERT_TRUE(
            WaitFor("a request to hang at the board", [&] { return hid->WaitingCalls() == 1; }));
    }
    // Waits until `ticks` more poll requests have reached the board.
    ::testing::AssertionResult PollTicks(int ticks) {
        const int start = hid->Calls(Call::GetSerialNumber);
        return WaitFor("poll requests to reach the board",
                       [&] { return hid->Calls(Call::GetSerialNumber) >= start + ticks; });
    }
    bool Unsaved() const {
        return frame->document().HasUnsavedChanges() && frame->GetTitle().StartsWith("*");
    }
    int only = 0;
};

}  // namespace

TEST_F(BusyPollTest, TheUsersOutcomesStandThroughThePollsTicksUntilRead) {
    struct Case {
        const char* name;
        std::function<void(ZUV_IrudFrm&)> act;
        const char* text;
    };
    const Case cases[] = {
        {"Undo", [](ZUV_IrudFrm& f) { Click(f.undoButton); }, " Undone: overrun of channel 3"},
        {"Get", [](ZUV_IrudFrm& f) { Click(f.WxButton3); }, board::kUploadComplete},
        {"Put", [](ZUV_IrudFrm& f) { Click(f.WxButton1); }, board::kDownloadComplete},
    };
    Tick(frame->rows[2].overrun, true);  // something to undo
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*frame);
        ASSERT_TRUE(WaitForBoard(*frame));
        ASSERT_TRUE(WaitForStatus(*frame, c.text));
        ASSERT_TRUE(PollTicks(5));
        EXPECT_EQ(frame->status().Text(), c.text) << "the poll waits until it has been read";
    }
    // Once read, the poll's routine text may come back.
    frame->status().readingTime = std::chrono::milliseconds(0);
    EXPECT_TRUE(WaitForStatus(*frame, board::kDeviceOk));
}

TEST_F(BusyPollTest, AnOutcomeHeldBehindADialogIsNoWaitForTheBoard) {
    frame->board().waitingNoticeMs = 1000;
    bool noticeShown = true;
    bool controlsLocked = true;
    frame->files().promptForPath = [&](wxFileDialog&) -> std::optional<wxString> {
        // The poll's request ended at once; its outcome waits for the dialog to close.
        hid->Release(only);
        EXPECT_TRUE(WaitFor("the poll's outcome to be held",
                            [&] { return !frame->board().AwaitingOutcome(); }));
        // A timer twice the notice's time: the notice had its chance to fire before it.
        wxTimer past;
        const TimerTicks fired(past);
        past.StartOnce(2 * frame->board().waitingNoticeMs);
        EXPECT_TRUE(WaitFor(
            "twice the notice's time", [&] { return fired.count() > 0; }, std::chrono::seconds(5)));
        noticeShown = frame->status().Text() == board::kWaitingForBoard;
        controlsLocked = !frame->WxButton5->IsEnabled();
        return std::nullopt;
    };
    HangAtTheBoard();  // the poll's request
    Click(frame->WxButton6);
    EXPECT_FALSE(noticeShown);
    EXPECT_FALSE(controlsLocked);
}

TEST_F(BusyPollTest, APutClickedWhileThePollIsAtTheBoardIsCarriedOut) {
    Type(frame->WxEdit1, "33");
    HangAtTheBoard();  // the poll's request
    Click(frame->WxButton1);
    // No poll after this one: a later " Device OK" would replace the write's text under test
    // whenever the write takes longer than a tick (it reads the board and keeps a backup first).
    frame->WxTimer1->Stop();
    hid->Release(only);
    ASSERT_TRUE(WaitFor("the board to hold the window's image",
                        [&] { return hid->Image(only) == frame->document().Image(); }));
    ASSERT_TRUE(WaitForStatus(*frame, board::kDownloadComplete));
    EXPECT_FALSE(Unsaved());
}

TEST_F(BusyPollTest, AnEditWhileAPutIsAtTheBoardKeepsTheMarkAndExitAsks) {
    Type(frame->WxEdit1, "33");
    const model::ConfigImage clicked = frame->document().Image();
    HangAtTheBoard([&] { Click(frame->WxButton1); });
    Type(frame->WxEdit2, "42");  // while the write waits
    hid->Release(only);
    ASSERT_TRUE(WaitForBoard(*frame));

    EXPECT_EQ(hid->Image(only), clicked) << "the board got the copy taken at the click";
    EXPECT_TRUE(Unsaved()) << "the edit was never written";
    bool asked = false;
    frame->files().askAboutUnsaved = [&](auto) {
        asked = true;
        return frame::FileCommands::UnsavedAnswer::Cancel;
    };
    Click(frame->WxButton4);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(wxTopLevelWindows.IsEmpty());
    // Undoing the edit comes back to what the board holds: nothing is unsaved any more.
    Click(frame->undoButton);
    EXPECT_FALSE(Unsaved());
}

TEST_F(BusyPollTest, ExitWhileAPutIsAtTheBoardWaitsForTheWriteToEnd) {
    Type(frame->WxEdit1, "33");
    HangAtTheBoard([&] { Click(frame->WxButton1); });
    ASSERT_TRUE(WaitFor("Put to be locked", [&] { return !frame->WxButton1->IsEnabled(); }));
    Click(frame->WxButton4);
    EXPECT_TRUE(EventLoopAnswers());
    EXPECT_FALSE(wxTopLevelWindows.IsEmpty()) << "the window waits for the board";
    EXPECT_EQ(frame->status().Text(), board::kWaitingForBoard);

    hid->Release(only);
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;  // the window destroyed itself
    EXPECT_EQ(hid->Received(only).size(), 5u) << "all five reports were written";
    EXPECT_EQ(hid->Image(only).Configuration[model::kLengthByte], 33);
}

namespace {

// The first read of the board fails in its third report.
class FailedFirstReadTest : public WindowTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(L"SIM-0001", board::DemoImage(0));
        sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 3});
    }
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
};

}  // namespace

TEST_F(FailedFirstReadTest, LeavesAWindowThatShowsTheImage) {
    ASSERT_EQ(frame->status().Text(), board::kUploadFailed);
    const auto shown = [](uint8_t value) { return wxString::Format("%u", unsigned{value}); };
    EXPECT_EQ(frame->WxEdit1->GetValue(),
              shown(frame->document().Image().Configuration[model::kLengthByte]));
    EXPECT_EQ(frame->WxEdit2->GetValue(),
              shown(frame->document().Image().Configuration[model::kPauseByte]));
    EXPECT_EQ(frame->rows[0].function->GetSelection(),
              model::Encoder(frame->document().Image().Configuration[model::kFunctionByte]));
    EXPECT_FALSE(frame->document().HasUnsavedChanges());
}

namespace {

// Two boards; the user works on the first while the second is the last one found.
class TwoBoardsPollTest : public BusyPollTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override {
        first = sim.AddBoard(L"SIM-A", board::DemoImage(0));
        only = sim.AddBoard(L"SIM-B", board::DemoImage(1));
    }
    int first = 0;
};

}  // namespace

TEST_F(TwoBoardsPollTest, OneMissedPollRequestKeepsTheBoardTheEditsAndTheMark) {
    Choose(frame->Selection, 0);
    ASSERT_TRUE(WaitForBoard(*frame));
    hid->ResetCallCounts();
    ClickAndWait(frame->WxButton3);  // reads SIM-A, which choosing it showed already
    ASSERT_EQ(frame->document().Image(), hid->Image(first));
    Type(frame->WxEdit1, "99");
    const model::ConfigImage edited = frame->document().Image();

    hid->InjectFault({.call = Call::GetSerialNumber, .times = 1});
    ASSERT_TRUE(PollTicks(4));

    EXPECT_EQ(frame->Selection->GetSelection(), 0);
    EXPECT_EQ(frame->document().Image(), edited);
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(hid->Calls(Call::GetFeatureReport), 5) << "only the user's Get read";
}

TEST_F(BusyPollTest, TheReadAfterAReplugReplacesTheEditsButKeepsTheMark) {
    Type(frame->WxEdit1, "99");
    hid->Unplug(only);
    ASSERT_TRUE(WaitForStatus(*frame, board::kNoDevicesPresent));
    hid->Replug(only);
    ASSERT_TRUE(WaitFor("the replugged board's image to show",
                        [&] { return frame->document().Image() == hid->Image(only); }));
    EXPECT_TRUE(Unsaved()) << "the edit was neither saved nor written";
    Click(frame->undoButton);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "99") << "Undo brings the edit back";
}

namespace {

// A failing action and the failure text it leaves.
struct Failing {
    const char* name;
    std::function<void(ZUV_IrudFrm&, board::SimulatedHid&, const TempFolder&)> act;
    const char* text;
};

class FailureTextTest : public BusyPollTest, public ::testing::WithParamInterface<Failing> {
  protected:
    TempFolder folder;
};

const Failing kFailings[] = {
    {"Put",
     [](ZUV_IrudFrm& frame, board::SimulatedHid& sim, const TempFolder&) {
         sim.InjectFault({.call = Call::SendFeatureReport, .reportId = 4});
         Click(frame.WxButton1);
     },
     " Configuration download failed: the board holds part of the new configuration"},
    {"Get",
     [](ZUV_IrudFrm& frame, board::SimulatedHid& sim, const TempFolder&) {
         sim.InjectFault({.call = Call::GetFeatureReport, .reportId = 2});
         Click(frame.WxButton3);
     },
     " Configuration upload failed"},
    {"Save",
     [](ZUV_IrudFrm& frame, board::SimulatedHid&, const TempFolder& folder) {
         const std::string path = folder.File("no such folder/panel.xml");
         frame.files().promptForPath = [path](wxFileDialog&) { return wxString::FromUTF8(path); };
         Click(frame.WxButton6);
     },
     " Can't save file"},
    {"Load",
     [](ZUV_IrudFrm& frame, board::SimulatedHid&, const TempFolder& folder) {
         folder.Write("broken.xml", "<Arrays>");
         const std::string path = folder.File("broken.xml");
         frame.files().promptForPath = [path](wxFileDialog&) { return wxString::FromUTF8(path); };
         Click(frame.WxButton2);
     },
     nullptr},
};

}  // namespace

TEST_P(FailureTextTest, StaysReadableThroughThePollsTicks) {
    ASSERT_TRUE(WaitForStatus(*frame, board::kDeviceOk));
    GetParam().act(*frame, *hid, folder);
    ASSERT_TRUE(WaitFor("the status text to change from \" Device OK\"",
                        [&] { return frame->status().Text() != board::kDeviceOk; }));
    ASSERT_TRUE(WaitForBoard(*frame));
    const wxString failure = frame->status().Text();
    if (GetParam().text) {
        EXPECT_TRUE(failure.StartsWith(GetParam().text)) << failure;  // a Put adds its backup
    }
    ASSERT_TRUE(PollTicks(3));
    EXPECT_EQ(frame->status().Text(), failure);

    // A slow poll says that it waits; once it ends well, the failure shows again.
    hid->Hang(only);
    ASSERT_TRUE(WaitForStatus(*frame, board::kWaitingForBoard));
    hid->Release(only);
    ASSERT_TRUE(PollTicks(2));
    EXPECT_EQ(frame->status().Text(), failure);

    // The user's next action ends it: its own outcome shows, and once that has been read the poll
    // speaks again.
    frame->status().readingTime = std::chrono::milliseconds(0);
    ClickAndWait(frame->WxButton3);
    EXPECT_TRUE(WaitForStatus(*frame, board::kDeviceOk));
}

INSTANTIATE_TEST_SUITE_P(Actions, FailureTextTest, ::testing::ValuesIn(kFailings),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef __WXMSW__
// A file name that is not valid UTF-8 (Latin-1 "é"), as the dialog hands it over.
TEST_F(DemoBoardWindowTest, ANameThatIsNotUtf8SavesAndLoadsThatVeryFile) {
    TempFolder folder;
    const std::string name = "caf\xE9.xml";
    const std::filesystem::path target = folder.path() / name;
    const wxString fromDialog(target.c_str(), *wxConvFileName);
    ASSERT_FALSE(fromDialog.empty());
    frame->files().promptForPath = [&](wxFileDialog&) { return fromDialog; };

    Click(frame->WxButton6);
    EXPECT_EQ(frame->status().Text(), " Configuration file saved");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{name});

    const model::ConfigImage saved = frame->document().Image();
    Type(frame->WxEdit1, "7");
    Click(frame->WxButton2);
    EXPECT_EQ(frame->status().Text(), " Configuration file successfully loaded");
    EXPECT_EQ(frame->document().Image(), saved);
}
#endif

TEST_F(TwoBoardsPollTest, TheSourceLineSaysWhereTheConfigurationCameFrom) {
    const auto source = [&] {
        EXPECT_EQ(frame->sourceLine->GetLabel(), frame->document().SourceText());
        return frame->document().SourceText();
    };
    EXPECT_TRUE(source().StartsWith("From SIM-B, read ")) << source();
    EXPECT_FALSE(source().Contains("edited"));

    Type(frame->WxEdit1, "12");
    EXPECT_TRUE(source().StartsWith("From SIM-B, read ")) << source();
    EXPECT_TRUE(source().EndsWith(wxString(L" \u00B7 edited"))) << source();

    // Choosing a board reads nothing: the line still names the board the grid came from.
    Choose(frame->Selection, 0);
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_TRUE(source().StartsWith("From SIM-B, read ")) << source();

    ClickAndWait(frame->WxButton3);
    EXPECT_TRUE(source().StartsWith("From SIM-A, read ")) << source();
    EXPECT_FALSE(source().Contains("edited"));

    TempFolder folder;
    const std::string path = folder.File("panel.xml");
    ASSERT_TRUE(file::SaveConfiguration(board::DemoImage(1), path));
    frame->files().promptForPath = [&](wxFileDialog&) { return wxString::FromUTF8(path); };
    Click(frame->WxButton2);
    EXPECT_EQ(source(), "From file panel.xml");

    ClickAndWait(frame->WxButton1);
    EXPECT_TRUE(source().StartsWith("From SIM-A, written ")) << source();
}
