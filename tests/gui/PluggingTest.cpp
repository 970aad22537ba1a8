// Boards plugged in and out while the window runs are found without "Enumerate": a board plugged
// in with none current is read, unless that would replace unsaved changes; one plugged in beside
// the current board is listed and named, the current one staying current; one unplugged leaves
// the list; a board whose node refuses access for a moment is tried again; where the system gives
// no notices, the poll looks for boards.
#include <wx/intl.h>

#include "board/DemoBoards.h"
#include "board/StatusTexts.h"
#include "frame/StatusTexts.h"
#include "tests/support/Window.h"

namespace testsupport {
namespace {

using namespace std::chrono_literals;

class PluggingTest : public WindowTest {
  protected:
    // Plugs in a board and waits until the window lists it.
    int PlugAndWait(const std::wstring& serial, size_t listed) {
        const int board = hid->AddBoard(serial, board::DemoImage(1));
        EXPECT_TRUE(WaitFor("the board in the board choice",
                            [&] { return frame->Selection->GetCount() == listed; }));
        EXPECT_TRUE(WaitForBoard(*frame));
        return board;
    }
};

class PluggingBesideTest : public PluggingTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override {
        first = sim.AddBoard(L"SIM-A", board::DemoImage(0));
    }
    int first = 0;
};

}  // namespace

TEST_F(PluggingTest, ABoardPluggedInWithNoneCurrentIsReadAsAtTheStart) {
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    const int board = PlugAndWait(L"SIM-NEW", 1);

    EXPECT_EQ(frame->document().Image(), hid->Image(board));
    EXPECT_EQ(frame->status().Text(), " Configuration upload complete");
    EXPECT_TRUE(frame->WxButton1->IsEnabled()) << "Put";
    EXPECT_FALSE(frame->document().HasUnsavedChanges());
}

TEST_F(PluggingTest, ABoardPluggedInOverUnsavedChangesIsListedButNotRead) {
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    Type(frame->WxEdit1, "99");  // an unsaved edit
    const int board = PlugAndWait(L"SIM-NEW", 1);

    EXPECT_EQ(frame->document().Image().Configuration[40], 99) << "the edit stays";
    EXPECT_NE(frame->document().Image(), hid->Image(board));
    EXPECT_EQ(frame->status().Text(), wxString::Format(frame::kBoardPluggedNotReadText, "SIM-NEW"));
    EXPECT_TRUE(frame->WxButton3->IsEnabled()) << "Get reads it";
    ClickAndWait(frame->WxButton3);
    EXPECT_EQ(frame->document().Image(), hid->Image(board));
}

TEST_F(PluggingBesideTest, ABoardPluggedInBesideTheCurrentIsNamedAndOneUnpluggedLeaves) {
    const model::ConfigImage shown = frame->document().Image();
    const int second = PlugAndWait(L"SIM-B", 2);

    EXPECT_EQ(frame->Selection->GetString(1), "SIM-B");
    EXPECT_EQ(frame->Selection->GetSelection(), 0) << "the current board stays current";
    EXPECT_EQ(frame->document().Image(), shown);
    EXPECT_EQ(frame->status().Text(), wxString::Format(frame::kBoardsPluggedInText, "SIM-B"));

    hid->Unplug(second);
    ASSERT_TRUE(WaitFor("SIM-B to leave the board choice",
                        [&] { return frame->Selection->GetCount() == 1u; }));
    EXPECT_EQ(frame->Selection->GetString(0), "SIM-A");
    EXPECT_EQ(frame->Selection->GetSelection(), 0);
    EXPECT_EQ(frame->status().Text(), wxString::Format(frame::kBoardsUnpluggedText, "SIM-B"));
    EXPECT_EQ(frame->document().Image(), shown);
}

TEST_F(PluggingTest, ABoardWhoseNodeRefusesAccessForAMomentIsTriedAgainAndRead) {
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    // Refused until its node has the user's rights, as udev gives them a moment after the node
    // appears: the window tries again and says nothing of it meanwhile.
    const int late = hid->AddDevice(board::kBoardVendorId, board::kBoardProductId);
    hid->RefuseAccess(late);
    ASSERT_TRUE(
        WaitFor("a second try", [&] { return hid->Calls(board::SimulatedHid::Call::Open) >= 2; }));
    EXPECT_NE(frame->status().Text(), board::kBoardNotAccessible);
    hid->SetImage(late, board::DemoImage(1));
    hid->RefuseAccess(late, false);

    ASSERT_TRUE(
        WaitFor("the board read", [&] { return frame->document().Image() == hid->Image(late); }));
    EXPECT_EQ(frame->status().Text(), " Configuration upload complete");
}

TEST_F(PluggingTest, ABoardThatKeepsRefusingAccessIsSaidToAfterTheGrace) {
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    frame->board().accessGraceMs = 300;
    hid->RefuseAccess(hid->AddDevice(board::kBoardVendorId, board::kBoardProductId));

    EXPECT_TRUE(WaitForStatus(*frame, board::kBoardNotAccessible, 3s));
}

class NoNoticesTest : public PluggingTest {
  protected:
    void PlugIn(board::SimulatedHid& sim) override { sim.GiveNotices(false); }
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = 50; }
};

TEST_F(NoNoticesTest, ThePollFindsABoardPluggedIn) {
    ASSERT_TRUE(WaitForStatus(*frame, " No devices present"));
    const int board = hid->AddBoard(L"SIM-POLLED", board::DemoImage(1));

    ASSERT_TRUE(
        WaitFor("the board read", [&] { return frame->document().Image() == hid->Image(board); }));
    EXPECT_EQ(frame->Selection->GetString(0), "SIM-POLLED");
}

}  // namespace testsupport
