// The window over simulated boards: start-up, Get, Put, Enumerate, the board choice, the
// presence poll ticking through an unplug and a replug, and a board that stops answering.
#include <chrono>
#include <thread>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "file/ConfigFile.h"
#include "frame/StatusTexts.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The presence poll ticks once an hour here so that " Device OK" does not race the texts under
// test, however slow the machine; the poll has tests of its own below.
class TwoBoardsTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddDevice(0x046D, 0xC077);  // a mouse
        first = sim.AddBoard(L"SIM-A", board::DemoImage(0));
        second = sim.AddBoard(L"SIM-B", board::DemoImage(1));
    }
    int first = 0, second = 0;
};

class OneBoardTest : public WindowTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override {
        only = sim.AddBoard(L"SIM-0001", board::DemoImage(0));
    }
    int only = 0;
};

// Two boards that give one serial number.
class AlikeBoardsTest : public WindowTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override {
        sim.AddBoard(L"DUP", board::DemoImage(0));
        sim.AddBoard(L"DUP", board::DemoImage(1));
        sim.AddBoard(L"SIM-C", board::DemoImage(0));
    }
};

}  // namespace

TEST_F(AlikeBoardsTest, AreListedApartByTheirPaths) {
    ASSERT_EQ(frame->Selection->GetCount(), 3u);
    EXPECT_EQ(frame->Selection->GetString(0), "DUP (/sim/hidraw0)");
    EXPECT_EQ(frame->Selection->GetString(1), "DUP (/sim/hidraw1)");
    EXPECT_EQ(frame->Selection->GetString(2), "SIM-C") << "a serial of its own stands alone";
}

using NoBoardTest = WindowTest;

TEST_F(NoBoardTest, StartsInTheNoBoardState) {
    EXPECT_EQ(frame->status().Text(), " No devices present");
    EXPECT_FALSE(frame->WxButton3->IsEnabled());
    EXPECT_FALSE(frame->WxButton1->IsEnabled());
    EXPECT_EQ(frame->Selection->GetCount(), 0u);
    EXPECT_FALSE(frame->WxTimer1->IsRunning());
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), "-.-.-.-");
}

TEST_F(TwoBoardsTest, StartReadsTheLastBoardAndShowsIt) {
    EXPECT_EQ(frame->Selection->GetCount(), 2u);
    EXPECT_EQ(frame->Selection->GetString(0), "SIM-A");
    EXPECT_EQ(frame->Selection->GetString(1), "SIM-B");
    EXPECT_EQ(frame->Selection->GetSelection(), 1);
    EXPECT_EQ(frame->document().Image(), hid->Image(second));
    EXPECT_EQ(frame->status().Text(), " Configuration upload complete");
    EXPECT_TRUE(frame->WxButton3->IsEnabled());
    EXPECT_TRUE(frame->WxButton1->IsEnabled());
    EXPECT_TRUE(frame->WxTimer1->IsRunning());
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), model::FirmwareText(hid->Image(second)));
    EXPECT_EQ(frame->rows[0].function->GetSelection(),
              model::Encoder(hid->Image(second).Configuration[0]));
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(TwoBoardsTest, ChoosingTheOtherBoardShowsItUnlessThatDropsUnsavedWork) {
    Choose(frame->Selection, 0);
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->document().Image(), hid->Image(first)) << "the grid shows the board chosen";
    EXPECT_EQ(frame->status().Text(), " Configuration upload complete");
    EXPECT_EQ(hid->OpenHandles(), 1);

    Type(frame->WxEdit2, "42");  // unsaved
    const model::ConfigImage edited = frame->document().Image();
    Choose(frame->Selection, 1);
    ASSERT_TRUE(WaitForBoard(*frame));
    EXPECT_EQ(frame->document().Image(), edited) << "unsaved work is not dropped";
    ClickAndWait(frame->WxButton3);
    EXPECT_EQ(frame->document().Image(), hid->Image(second)) << "Get reads it";
}

TEST_F(TwoBoardsTest, PutOntoAnotherBoardThanTheGridCameFromAsksFirst) {
    std::vector<wxString> asked;
    bool write = false;
    frame->board().confirmOtherBoard = [&](auto how, const wxString& from, const wxString& to) {
        EXPECT_EQ(how, frame::BoardPanel::FromOtherBoard::Read);
        asked.push_back(from + " -> " + to);
        return write;
    };
    Type(frame->WxEdit2, "42");  // SIM-B's configuration, edited: choosing keeps it
    Choose(frame->Selection, 0);
    ASSERT_TRUE(WaitForBoard(*frame));
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(asked, std::vector<wxString>{"SIM-B -> SIM-A"});
    EXPECT_EQ(frame->status().Text(), frame::kNotWrittenText);
    EXPECT_EQ(hid->Image(first), board::DemoImage(0));

    write = true;
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(hid->Image(first), frame->document().Image());
    ClickAndWait(frame->WxButton1);  // now it comes from SIM-A, written there
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TwoBoardsTest, PutWritesTheEditedImage) {
    Choose(frame->rows[3].function, 5);
    Type(frame->WxEdit2, "42");
    ClickAndWait(frame->WxButton1);
    EXPECT_EQ(frame->status().Text(), " Configuration download complete");
    EXPECT_EQ(hid->Image(second), frame->document().Image());
    EXPECT_EQ(hid->Image(second).Configuration[3], 0x20);
    EXPECT_EQ(hid->Image(second).Configuration[41], 42);

    hid->InjectFault({board::SimulatedHid::Call::SendFeatureReport, 4});
    ClickAndWait(frame->WxButton1);
    // It names the backup of what the board held, to restore from.
    const wxString text = frame->status().Text();
    wxString backup;
    ASSERT_TRUE(text.StartsWith(
        " Configuration download failed: the board holds part of the new configuration; its "
        "backup: ",
        &backup))
        << text;
    model::ConfigImage held{};
    EXPECT_EQ(file::LoadConfiguration(backup.utf8_string(), held), file::LoadResult::Loaded);
    EXPECT_EQ(held.Configuration[41], 42) << "what the board held before this Put";
}

TEST_F(TwoBoardsTest, EnumerateFindsTheBoardsAgainAndReads) {
    model::ConfigImage changed = hid->Image(second);
    changed.Configuration[40] = 77;
    hid->SetImage(second, changed);
    ClickAndWait(frame->WxButton5);
    EXPECT_EQ(frame->Selection->GetCount(), 2u);
    EXPECT_EQ(frame->document().Image().Configuration[40], 77);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "77");
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(OneBoardTest, PollNoticesUnplugAndReplug) {
    ASSERT_TRUE(WaitForStatus(*frame, " Device OK", std::chrono::seconds(2)));
    Type(frame->WxEdit1, "99");  // an unsaved edit
    hid->Unplug(only);
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present", std::chrono::seconds(2)));
    EXPECT_FALSE(frame->WxButton3->IsEnabled());
    EXPECT_FALSE(frame->WxButton1->IsEnabled());
    EXPECT_EQ(frame->Selection->GetCount(), 0u);
    EXPECT_EQ(frame->document().Image().Configuration[40], 99) << "the user's edits are kept";
    EXPECT_EQ(hid->OpenHandles(), 0);

    model::ConfigImage changed = hid->Image(only);
    changed.Configuration[41] = 33;
    hid->SetImage(only, changed);
    hid->Replug(only);
    ASSERT_TRUE(WaitFor(
        "the replugged board in the board choice",
        [&] { return frame->Selection->GetCount() == 1u; }, std::chrono::seconds(2)));
    EXPECT_EQ(frame->document().Image(), hid->Image(only));
    EXPECT_EQ(frame->WxEdit2->GetValue(), "33");
    EXPECT_TRUE(frame->WxButton3->IsEnabled());
    EXPECT_EQ(hid->OpenHandles(), 1);
}

namespace {

// A read that does not arrive whole changes nothing the window shows.
struct BrokenRead {
    const char* name;
    std::function<void(board::SimulatedHid&, int board)> breakIt;
};

class BrokenReadTest : public OneBoardTest, public ::testing::WithParamInterface<BrokenRead> {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
};

const BrokenRead kBrokenReads[] = {
    {"Report3Fails",
     [](board::SimulatedHid& sim, int) {
         sim.InjectFault({board::SimulatedHid::Call::GetFeatureReport, 3, board::HidStatus::Failed,
                          board::SimulatedHid::kAlways});
     }},
    {"ShortAnswer", [](board::SimulatedHid& sim, int board) { sim.SetAnswerLength(board, 30); }},
    {"WrongReportId", [](board::SimulatedHid& sim, int board) { sim.SetAnswerReportId(board, 2); }},
};

}  // namespace

TEST_P(BrokenReadTest, LeavesTheConfigurationByteForByteAfterGetAndAfterEnumerate) {
    Choose(frame->rows[2].function, model::SWITCHES);  // an unsaved edit
    Type(frame->WxEdit2, "42");
    const model::ConfigImage edited = frame->document().Image();
    hid->SetImage(only, board::DemoImage(1));
    GetParam().breakIt(*hid, only);

    for (wxButton* button : {frame->WxButton3, frame->WxButton5}) {
        ClickAndWait(button);
        EXPECT_EQ(frame->status().Text(), board::kUploadFailed) << button->GetName();
        EXPECT_EQ(frame->document().Image(), edited) << button->GetName();
        EXPECT_EQ(frame->rows[2].function->GetSelection(), model::SWITCHES);
        EXPECT_EQ(frame->WxEdit2->GetValue(), "42");
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, BrokenReadTest, ::testing::ValuesIn(kBrokenReads),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A board that stops answering: each of its requests waits until the test releases it.
class HangingBoardTest : public OneBoardTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override {
        window.board().pollIntervalMs = 20;  // ticks fall due many times during a hang
        window.board().waitingNoticeMs = 200;
        // The poll speaks as soon as it may: what is read here is the hang.
        window.status().readingTime = std::chrono::milliseconds(0);
    }
    void TearDown() override {
        hid->Release(only);
        OneBoardTest::TearDown();
    }
    // Starts "Get" on the hanging board and waits until the window says it waits.
    void GetFromHangingBoard() {
        ASSERT_TRUE(WaitForStatus(*frame, board::kDeviceOk));
        hid->Hang(only);
        ASSERT_TRUE(WaitFor("a request to hang at the board", [&] {
            return hid->WaitingCalls() == 1;
        })) << "the poll did not reach the board";
        // The hanging call may be a poll tick; either way one operation waits.
        Click(frame->WxButton3);
        ASSERT_TRUE(WaitForStatus(*frame, " Waiting for the board ..."));
    }
};

}  // namespace

TEST_F(HangingBoardTest, TheWindowAnswersLocksTheBoardControlsAndPilesNothingUp) {
    GetFromHangingBoard();
    for (wxWindow* control : BoardControls(*frame)) {
        EXPECT_FALSE(control->IsEnabled()) << control->GetName();
    }
    const int callsBefore = hid->TotalCalls();

    // The window goes on handling events: a timer of its own fires and an edit reaches the image.
    EXPECT_TRUE(EventLoopAnswers());
    Choose(frame->rows[0].function, model::SWITCHES);
    EXPECT_EQ(frame->document().Image().Configuration[0],
              model::FunctionCodeFromIndex(model::SWITCHES));

    // Poll ticks are skipped while the board hangs, and requests pile nothing up: however
    // often asked, one "Get" and one "Enumerate" wait.
    const TimerTicks ticks(*frame->WxTimer1);
    for (int click = 0; click < 3; ++click) {
        Click(frame->WxButton3);
        Click(frame->WxButton5);
    }
    ASSERT_TRUE(WaitFor(
        "15 poll ticks", [&] { return ticks.count() >= 15; }, std::chrono::seconds(5)));
    EXPECT_EQ(hid->TotalCalls(), callsBefore);
    EXPECT_EQ(hid->WaitingCalls(), 1);
    EXPECT_EQ(frame->status().Text(), " Waiting for the board ...");

    // The board answers again: the hanging request ends, the waiting ones run, and the board
    // is used as before. Their reads replace the edit, as every read does.
    hid->ResetCallCounts();
    hid->Release(only);
    const auto listings = [&] { return hid->Calls(board::SimulatedHid::Call::ListInterfaces); };
    ASSERT_TRUE(WaitFor("Enumerate to run and the board's image to show", [&] {
        return listings() > 0 && frame->document().Image() == hid->Image(only);
    }));
    // The poll speaks again once the waiting requests have run.
    ASSERT_TRUE(WaitFor("the poll's \" Device OK\" with the board controls enabled", [&] {
        return frame->status().Text() == board::kDeviceOk && frame->WxButton5->IsEnabled();
    }));
    for (wxWindow* control : BoardControls(*frame)) {
        EXPECT_TRUE(control->IsEnabled()) << control->GetName();
    }
    EXPECT_EQ(listings(), 1) << "one Enumerate ran";
}

TEST_F(HangingBoardTest, ABoardUnpluggedWhileHangingIsHandledByThePoll) {
    GetFromHangingBoard();
    hid->Unplug(only);
    // Whichever request hung (a poll tick or "Get"), the other one still runs after it; the
    // controls come back once nothing waits.
    ASSERT_TRUE(WaitFor("\" No devices present\" with nothing left waiting", [&] {
        return frame->status().Text() == board::kNoDevicesPresent && !frame->board().Busy();
    }));
    EXPECT_FALSE(frame->WxButton3->IsEnabled());
    EXPECT_TRUE(frame->WxButton5->IsEnabled());
    EXPECT_EQ(frame->Selection->GetCount(), 0u);

    hid->Replug(only);
    ASSERT_TRUE(WaitFor("the replugged board in the board choice",
                        [&] { return frame->Selection->GetCount() == 1u; }));
    EXPECT_EQ(frame->document().Image(), hid->Image(only));
}

TEST_F(HangingBoardTest, ClosingDuringTheHangClosesTheWindowAtOnce) {
    GetFromHangingBoard();
    frame->Close();
    EXPECT_TRUE(WaitForNoWindow());
    frame = nullptr;
    // The board thread was left waiting; once the board answers it closes the board.
    hid->Release(only);
    EXPECT_TRUE(
        WaitFor("the board thread to close the board", [&] { return hid->OpenHandles() == 0; }));
}

// "Exit" while the first read's outcome is on its way to the window: the outcome must find a
// window that is closing, not one whose timer is gone.
TEST(EarlyExitTest, ExitWhileTheFirstOutcomeIsQueuedEndsCleanly) {
    board::SimulatedHid devices;
    const int board = devices.AddBoard(L"EARLY-1", board::DemoImage(0));
    devices.Hang(board);
    auto* frame = new ZUV_IrudFrm(devices.Share(), nullptr);
    frame->Show();
    ASSERT_TRUE(
        WaitFor("a request to hang at the board", [&] { return devices.WaitingCalls() == 1; }));
    devices.Release(board);
    // The read's last report answered; its outcome is then on its way, not yet shown.
    while (devices.Calls(board::SimulatedHid::Call::GetFeatureReport) < 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    Click(frame->WxButton4);  // the queued outcome is handled after this

    EXPECT_TRUE(WaitForNoWindow());
    EXPECT_EQ(devices.OpenHandles(), 0);
}
