// The window over simulated boards: start-up, Get, Put, Enumerate, the board choice and the
// presence poll ticking through an unplug and a replug.
#include "GuiTestSupport.h"
#include "board/DemoBoards.h"

using namespace guitest;

namespace {

// The presence poll ticks once an hour here so that " Device OK" does not race the texts under
// test, however slow the machine; the poll has tests of its own below.
class TwoBoardsTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.pollIntervalMs = 3600 * 1000; }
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

}  // namespace

using NoBoardTest = WindowTest;

TEST_F(NoBoardTest, StartsInTheNoBoardState) {
    EXPECT_EQ(frame->StatusText(), " No devices present");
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
    EXPECT_EQ(frame->image, hid->Image(second));
    EXPECT_EQ(frame->StatusText(), " Configuration upload complete");
    EXPECT_TRUE(frame->WxButton3->IsEnabled());
    EXPECT_TRUE(frame->WxButton1->IsEnabled());
    EXPECT_TRUE(frame->WxTimer1->IsRunning());
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), model::FirmwareText(hid->Image(second)));
    EXPECT_EQ(frame->rows[0].function->GetSelection(),
              model::Encoder(hid->Image(second).Configuration[0]));
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(TwoBoardsTest, ChoosingTheOtherBoardThenGetReadsIt) {
    const model::ConfigImage shown = frame->image;
    Choose(frame->Selection, 0);
    EXPECT_EQ(frame->image, shown) << "choosing a board does not read it";
    Click(frame->WxButton3);
    EXPECT_EQ(frame->image, hid->Image(first));
    EXPECT_EQ(frame->StatusText(), " Configuration upload complete");
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(TwoBoardsTest, PutWritesTheEditedImage) {
    Choose(frame->rows[3].function, 5);
    Type(frame->WxEdit2, "42");
    Click(frame->WxButton1);
    EXPECT_EQ(frame->StatusText(), " Configuration download complete");
    EXPECT_EQ(hid->Image(second), frame->image);
    EXPECT_EQ(hid->Image(second).Configuration[3], 0x20);
    EXPECT_EQ(hid->Image(second).Configuration[41], 42);

    hid->InjectFault({board::SimulatedHid::Call::SendFeatureReport, 4});
    Click(frame->WxButton1);
    EXPECT_EQ(frame->StatusText(), " Configuration download failed");
}

TEST_F(TwoBoardsTest, EnumerateFindsTheBoardsAgainAndReads) {
    hid->Image(second).Configuration[40] = 77;
    Click(frame->WxButton5);
    EXPECT_EQ(frame->Selection->GetCount(), 2u);
    EXPECT_EQ(frame->image.Configuration[40], 77);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "77");
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(OneBoardTest, PollNoticesUnplugAndReplug) {
    ASSERT_TRUE(
        WaitFor([&] { return frame->StatusText() == " Device OK"; }, std::chrono::seconds(2)));
    Type(frame->WxEdit1, "99");  // an unsaved edit
    hid->Unplug(only);
    ASSERT_TRUE(WaitFor([&] { return frame->StatusText() == " No devices present"; },
                        std::chrono::seconds(2)));
    EXPECT_FALSE(frame->WxButton3->IsEnabled());
    EXPECT_FALSE(frame->WxButton1->IsEnabled());
    EXPECT_EQ(frame->Selection->GetCount(), 0u);
    EXPECT_EQ(frame->image.Configuration[40], 99) << "the user's edits are kept";
    EXPECT_EQ(hid->OpenHandles(), 0);

    hid->Image(only).Configuration[41] = 33;
    hid->Replug(only);
    ASSERT_TRUE(
        WaitFor([&] { return frame->Selection->GetCount() == 1u; }, std::chrono::seconds(2)));
    EXPECT_EQ(frame->image, hid->Image(only));
    EXPECT_EQ(frame->WxEdit2->GetValue(), "33");
    EXPECT_TRUE(frame->WxButton3->IsEnabled());
    EXPECT_EQ(hid->OpenHandles(), 1);
}

TEST_F(OneBoardTest, ExitClosesTheBoard) {
    Click(frame->WxButton4);
    EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.IsEmpty(); }));
    frame = nullptr;  // the window destroyed itself, and the simulated boards with it
}
