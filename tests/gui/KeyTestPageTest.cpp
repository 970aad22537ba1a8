// The test page: key presses are listed with the slots in use that send them, never captured and
// never taken as shortcuts; the list keeps the last 200 and Clear empties it.
#include <wx/uiaction.h>

#include <regex>

#include "frame/StatusTexts.h"
#include "tests/support/EventCounter.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

constexpr RawKey kF5{71, 0x74, 0x3F};
constexpr int kTestPage = 2;

void SetFunction(model::ConfigImage& image, int channel, int functionIndex) {
    image.Configuration[model::kFunctionByte + channel - 1] =
        model::FunctionCodeFromIndex(functionIndex);
}

void SetKey(model::ConfigImage& image, int channel, int column, uint8_t modifier, uint8_t usage) {
    image.Modifier[model::SlotOf(channel, column)] = modifier;
    image.UsageID[model::SlotOf(channel, column)] = usage;
}

// Channel 5 is a pushbutton that sends F5 on its UP or ON; channel 2 a single encoder that sends
// ctl+shft+A both ways; Space sits in a slot that pushbuttons do not use.
model::ConfigImage WiredImage() {
    model::ConfigImage image{};
    SetFunction(image, 5, model::PUSHBUTTONS);
    SetKey(image, 5, 1, 0, 0x3E);
    SetKey(image, 5, 2, 0, 0x2C);
    SetFunction(image, 2, model::SINGLE_ENCODER);
    SetKey(image, 2, 1, model::kModCtrl | model::kModShift, 0x04);
    SetKey(image, 2, 2, model::kModCtrl | model::kModShift, 0x04);
    image.Configuration[model::kLengthByte] = 10;
    image.Configuration[model::kPauseByte] = 10;
    return image;
}

class KeyTestPageTest : public WindowTest {
  protected:
    void Prepare(ZUV_IrudFrm& window) override { window.board().pollIntervalMs = kQuietPollMs; }
    void PlugIn(board::SimulatedHid& sim) override { sim.AddBoard(L"SIM-0001", WiredImage()); }

    void ShowTestPage() {
        frame->Notebook1->SetSelection(kTestPage);  // raises the page-changed event, as a click
        ASSERT_TRUE(WaitFor("the test page to show", [&] { return frame->TestPageShown(); }));
        Yield();
    }
    // A key press as the window's key hook gets it, from the board or the keyboard.
    void HookKey(int keyCode, RawKey raw, int modifiers = 0) {
        wxKeyEvent event = KeyEventOf(wxEVT_CHAR_HOOK, frame, keyCode, raw, modifiers);
        frame->HandleWindowEvent(event);
        Yield();
    }
    int Rows() const { return frame->testPage->List().Rows(); }
    wxString Cell(int row, int column) const {
        return frame->testPage->List().Cell(row, frame::KeyPressList::Column(column));
    }

    wxUIActionSimulator sim;
};

}  // namespace

TEST_F(KeyTestPageTest, RealKeysAreListedNewestFirstWithTheSlotsThatSendThem) {
    // A pending change and a waiting key button: neither may take the keys on the test page.
    Tick(frame->rows[0].overrun, true);
    Click(frame->keyButtons[model::SlotOf(5, 1)]);
    ASSERT_EQ(frame->keys().KeyButton(), model::SlotOf(5, 1) + 1);
    const model::ConfigImage before = frame->document().Image();
    const wxString status = frame->status().Text();

    ShowTestPage();
    EXPECT_EQ(frame->keys().KeyButton(), 0) << "the test page ends a wait";
    sim.Char(WXK_F5);
    sim.Char('a', wxMOD_CONTROL | wxMOD_SHIFT);
    sim.Char(WXK_SPACE);
    sim.Char('b');
    sim.Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor("five rows in the test list", [&] { return Rows() == 5; }))
        << Rows() << " rows";

    struct Row {
        const char* keystroke;
        const char* sentBy;
    };
    const Row expected[] = {
        {"ctl+Z", "not assigned"},
        {"B", "not assigned"},
        {"Spc", "not assigned"},  // its slot is one pushbuttons do not use
        {"ctl+shft+A", "channel 2, UP or ON; channel 2, DOWN or OFF"},
        {"F5", "channel 5, UP or ON"},
    };
    const std::regex time(R"(\d\d:\d\d:\d\d\.\d\d\d)");
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(std::regex_match(Cell(row, 0).utf8_string(), time)) << Cell(row, 0);
        EXPECT_EQ(Cell(row, 1), expected[row].keystroke);
        EXPECT_EQ(Cell(row, 2), expected[row].sentBy);
    }
    EXPECT_EQ(frame->document().Image(), before) << "nothing captured, nothing undone";
    EXPECT_EQ(frame->status().Text(), status);
    EXPECT_NE(frame->keyButtons[model::SlotOf(5, 1)]->GetBackgroundColour(),
              frame::ThemeColours().waiting)
        << "the button no longer shows the waiting colour";
}

TEST_F(KeyTestPageTest, UnderTheFixedLayoutKeysAreListedWithoutSlots) {
    wxWindow* notice = Find<wxWindow>(frame, "TestFixedLayoutNotice");
    ASSERT_NE(notice, nullptr);
    ShowTestPage();
    EXPECT_FALSE(notice->IsShown());

    Click(frame->WxButton71);  // the board's own key set
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(Find<wxStaticText>(frame, "TestFixedLayoutNotice")->GetLabel(),
              frame::kTestFixedLayoutText);
    HookKey(WXK_F5, kF5);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 1), "F5");
    EXPECT_EQ(Cell(0, 2), "");

    Click(frame->undoButton);  // back to own keys
    EXPECT_FALSE(notice->IsShown());
    HookKey(WXK_F5, kF5);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 2), "channel 5, UP or ON");
}

TEST_F(KeyTestPageTest, AKeyIsMatchedByItsPositionWhateverItTypes) {
    // On a French layout the key at the A position types "q": the board's A is that key.
    constexpr RawKey kFrenchQ{38, 'Q', 0x1E};
    ShowTestPage();
    HookKey('Q', kFrenchQ, wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 1), "ctl+shft+A");
    EXPECT_EQ(Cell(0, 2), "channel 2, UP or ON; channel 2, DOWN or OFF");
}

TEST_F(KeyTestPageTest, EachInputIsListedWithItsChannelsName) {
    frame->document().Rename(2, "Trim");
    frame->document().Rename(5, "Gear lever");
    ShowTestPage();
    HookKey('A', RawKey{38, 'A', 0x1E}, wxMOD_CONTROL | wxMOD_SHIFT);
    HookKey(WXK_F5, kF5);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, 2), "channel 5 Gear lever, UP or ON");
    EXPECT_EQ(Cell(1, 2), "channel 2 Trim, UP or ON; channel 2 Trim, DOWN or OFF");
}

TEST_F(KeyTestPageTest, TheListKeepsTheLast200AndClearEmptiesIt) {
    ShowTestPage();
    const int pressed = frame::KeyTestPage::kEntriesKept + 5;
    for (int i = 0; i < pressed; ++i) {
        frame->testPage->ListKeyPress(KeyEventOf(wxEVT_CHAR_HOOK, frame, WXK_F5, kF5),
                                      wxString::Format("t%d", i), frame->document().Image());
    }
    ASSERT_EQ(Rows(), 200);
    EXPECT_EQ(Cell(0, 0), wxString::Format("t%d", pressed - 1));
    EXPECT_EQ(Cell(199, 0), wxString::Format("t%d", pressed - 200));

    Click(frame->testPage->ClearButton());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(KeyTestPageTest, KeysOnOtherPagesAreNotListed) {
    for (int page : {0, 1}) {
        frame->Notebook1->ChangeSelection(page);
        HookKey(WXK_F5, kF5);
    }
    EXPECT_EQ(Rows(), 0);
}

TEST_F(KeyTestPageTest, SpaceOrEnterPressesAFocusedButtonAndOnlyTheListListsKeys) {
    ShowTestPage();
    struct Case {
        wxButton* button;
        int key;
    };
    // Top-bar buttons that start a board operation or change the configuration, and the page's
    // own Clear.
    const Case cases[] = {
        {frame->WxButton3, WXK_SPACE},  {frame->WxButton3, WXK_RETURN},
        {frame->WxButton5, WXK_SPACE},  {frame->WxButton71, WXK_RETURN},
        {frame->WxButton71, WXK_SPACE}, {frame->testPage->ClearButton(), WXK_SPACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->GetName().utf8_string() + " " + std::to_string(c.key));
        ASSERT_TRUE(WaitForBoard(*frame));
        EventCounter<wxCommandEvent> presses(c.button, wxEVT_BUTTON, c.button->GetId());
        c.button->SetFocus();
        Yield();
        ASSERT_EQ(wxWindow::FindFocus(), c.button);
        sim.Char(c.key);
        EXPECT_TRUE(WaitFor("the button to be pressed", [&] { return presses.count() == 1; }));
        EXPECT_EQ(Rows(), 0) << "a key that presses a button is not the board's";
    }
    ASSERT_TRUE(WaitForBoard(*frame));

    // With the list focused, as the page leaves it, the same keys are the board's.
    EventCounter<wxCommandEvent> anyPress(frame, wxEVT_BUTTON);
    frame->testPage->FocusList();
    sim.Char(WXK_SPACE);
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor("two rows in the test list", [&] { return Rows() == 2; })) << Rows();
    EXPECT_EQ(Cell(0, 1), "Enter");
    EXPECT_EQ(Cell(1, 1), "Spc");
    EXPECT_EQ(anyPress.count(), 0);
}
