// First activation, page changes and closing.
#include "GuiTestSupport.h"

using namespace guitest;

using LifecycleTest = WindowTest;

TEST_F(LifecycleTest, FirstActivationWithoutBoardSetsTimingDefaults) {
    EXPECT_TRUE(frame->InitFlag);
    EXPECT_EQ(frame->image.Configuration[40], 10);
    EXPECT_EQ(frame->image.Configuration[41], 5);
    EXPECT_EQ(frame->WxEdit1->GetValue(), "10");
    EXPECT_EQ(frame->WxEdit2->GetValue(), "5");
    EXPECT_EQ(frame->WxStaticText6->GetLabel(), "-.-.-.-");
    EXPECT_FALSE(frame->WxTimer1->IsRunning());

    // Later activations do nothing.
    frame->image.Configuration[40] = 99;
    wxActivateEvent again(wxEVT_ACTIVATE, true, frame->GetId());
    frame->HandleWindowEvent(again);
    EXPECT_EQ(frame->image.Configuration[40], 99);
}

TEST_F(LifecycleTest, PageChangeChangesNothingElse) {
    const model::ConfigImage before = frame->image;
    frame->Notebook1->ChangeSelection(1);
    frame->Notebook1->SetSelection(0);
    Yield();
    EXPECT_EQ(frame->image, before);
}

TEST_F(LifecycleTest, ExitClosesTheWindow) {
    wxWindowID id = frame->GetId();
    Click(frame->WxButton4);
    EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.IsEmpty(); }));
    frame = nullptr;  // destroyed by the window itself
    (void)id;
}

TEST_F(LifecycleTest, CloseBoxClosesTheWindow) {
    frame->Close();
    EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.IsEmpty(); }));
    frame = nullptr;
}
