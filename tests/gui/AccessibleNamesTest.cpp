// The names screen readers give the channel grid's controls, as the toolkit hands them on: each
// says its channel, and a key button's follows its keystroke through every way a label changes.
#include <functional>

#include "model/Keystrokes.h"
#include "tests/support/Accessible.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

// The same physical F5 as each platform reports it: 71 is the GTK hardware code (evdev 63 plus 8),
// 0x74 the Windows virtual-key code and 0x3F the scan code.
constexpr RawKey kF5{71, 0x74, 0x3F};

}  // namespace

using AccessibleNamesTest = DemoBoardWindowTest;

TEST_F(AccessibleNamesTest, ChannelRowControlsSayTheirChannel) {
    // Rows count from 0 and the spoken channels from 1, so rows[15] must say "Channel 16".
    const std::pair<wxWindow*, const char*> cases[] = {
        {frame->rows[0].function, "Channel 1 function"},
        {frame->rows[15].function, "Channel 16 function"},
        {frame->rows[2].reduction, "Channel 3 pulse reduction"},
        {frame->rows[8].reduction, "Channel 9 pulse reduction"},  // the table's other run
        {frame->rows[1].phaseB, "Channel 2 phase A only"},
        {frame->rows[15].overrun, "Channel 16 overrun on"},
    };
    for (const auto& [control, name] : cases) EXPECT_EQ(AccessibleName(control), name);
    // The visible text stays as it was.
    EXPECT_EQ(frame->rows[0].function->GetStringSelection(), "Single Encoder");
}

TEST_F(AccessibleNamesTest, KeyButtonNamesFollowTheirKeystroke) {
    // On the first demo board channel 1 is a single encoder sending Up and Down.
    const int down = model::SlotOf(1, 2);
    // SlotOf takes the channel counted from 1, unlike rows: channel 1 here is rows[0] in the last
    // step.
    wxButton* button = frame->keyButtons[down];
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* name;
    };
    // The steps build on each other and must keep this order: the undo needs the capture before
    // it, and the last step starts from the restored "Down".
    const Step steps[] = {
        {"as read from the board", [] {}, "Channel 1, DOWN or OFF: Down"},
        {"a key captured",
         [&] {
             // The click comes first because a key press is stored only while a button waits for
             // one.
             Click(button);
             PressKey(KeyReceiver(frame), WXK_F5, kF5, wxMOD_CONTROL);
         },
         "Channel 1, DOWN or OFF: ctl+F5"},
        {"the capture undone", [&] { Click(frame->undoButton); }, "Channel 1, DOWN or OFF: Down"},
        {"a function without the column",
         [&] { Choose(frame->rows[0].function, model::kNoFunctionIndex); },
         "Channel 1, DOWN or OFF: not set"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(AccessibleName(button), step.name) << step.what;
    }
    // The label is a lone space here, while the name still tells a listener "not set".
    EXPECT_EQ(button->GetLabel(), " ") << "the visible text stays as it was";
}

TEST_F(AccessibleNamesTest, KeyButtonsOfOtherColumnsAndChannels) {
    // Names carry the keystroke without the leading space that the visible labels have, as in
    // "ctl+shft+M".
    const std::pair<int, const char*> cases[] = {
        {model::SlotOf(6, 5), "Channel 6, ON: ctl+shft+M"},
        {model::SlotOf(2, 4), "Channel 2, DOWN or OFF: PgDn"},
        {model::SlotOf(16, 6), "Channel 16, OFF: not set"},  // a channel the board leaves unused
    };
    for (const auto& [slot, name] : cases) {
        EXPECT_EQ(AccessibleName(frame->keyButtons[slot]), name) << slot;
    }
}

TEST_F(AccessibleNamesTest, AWaitingKeyButtonSaysHowToEndTheWait) {
    const wxString hint = "Press the key to assign, or click again to cancel";
    wxButton* button = frame->keyButtons[0];
    const wxString usual = button->GetToolTipText();
    ASSERT_NE(usual, hint);
    Click(button);
    EXPECT_EQ(button->GetToolTipText(), hint);
    EXPECT_EQ(AccessibleDescription(button), hint);
    Click(button);  // cancels
    EXPECT_EQ(button->GetToolTipText(), usual);
    EXPECT_EQ(AccessibleDescription(button), usual);
    Click(button);
    PressKey(KeyReceiver(frame), WXK_F5, kF5);  // a key ends the wait too
    EXPECT_EQ(button->GetToolTipText(), usual);
    EXPECT_EQ(AccessibleDescription(button), usual);
}

TEST_F(AccessibleNamesTest, SheetPageCommandsSayWhatTheyDo) {
    const std::pair<wxWindow*, const char*> cases[] = {
        {frame->sheetPage->PrintButton(), "Print the key map"},
        {frame->sheetPage->ExportButton(), "Export the key map"},
    };
    for (const auto& [control, name] : cases) EXPECT_EQ(AccessibleName(control), name);
    // The visible label stays short and ends in a single ellipsis character; only the accessible
    // name says what is printed.
    EXPECT_EQ(frame->sheetPage->PrintButton()->GetLabel(), wxString(L"Print\u2026"));
}
