// Key capture through key events as the toolkit delivers them: on GTK with the hardware key code
// (evdev code + 8), on Windows with the scan code and the layout's virtual-key code.
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

constexpr RawKey kShift{50, 0x10, 0x2A}, kCtrl{37, 0x11, 0x1D}, kA{38, 0x41, 0x1E},
    kSpace{65, 0x20, 0x39}, kF5{71, 0x74, 0x3F}, kMenu{135, 0x5D, 0x15D}, kReturn{36, 0x0D, 0x1C},
    kKeypadEnter{104, 0x0D, 0x11C},
    kRightCtrl{105, 0x11, 0x11D},  // Windows names either Ctrl VK_CONTROL
    kFrenchA{24, 0x41, 0x10};      // "a" on a French layout: the key at the Q position

// A key press as the toolkit delivers it to the window that holds the keyboard while a button
// waits.
void Press(ZUV_IrudFrm* frame, int keyCode, RawKey raw, int modifiers = 0) {
    PressKey(KeyReceiver(frame), keyCode, raw, modifiers);
}

}  // namespace

class CaptureTest : public WindowTest {
  protected:
    wxButton* Slot(int slot) { return frame->keyButtons[slot]; }
    bool Waiting(int slot) { return Slot(slot)->GetBackgroundColour() == frame->colours.waiting; }
};

TEST_F(CaptureTest, KeysAndModifiersAreStoredAndLabelled) {
    struct Case {
        int keyCode;
        RawKey raw;
        int modifiers;
        uint8_t modifier, usage;
        const char* label;
    };
    const Case cases[] = {
        {'A', kA, wxMOD_CONTROL | wxMOD_SHIFT, 0x03, 0x04, " ctl+shft+A"},
        {WXK_F5, kF5, wxMOD_CONTROL, 0x01, 0x3E, " ctl+F5"},
        {WXK_RETURN, kReturn, 0, 0x00, 0x28, " Enter"},
        {'A', kFrenchA, 0, 0x00, 0x14, " Q"},  // the board sends the position
        {WXK_NUMPAD_ENTER, kKeypadEnter, 0, 0x00, 0x28, " Enter"},
        {WXK_MENU, kMenu, 0, 0x00, 0x00, " "},
        {WXK_MENU, kMenu, wxMOD_CONTROL, 0x01, 0x00, " ctl+"},
        {'A', kA, wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT, 0x07, 0x04, " alt+ctl+shft+A"},
        {'?', {3, 0, 0}, 0, 0x00, 0x00, " "},  // a key the mapping cannot place
    };
    for (const auto& c : cases) {
        Click(Slot(7));
        ASSERT_EQ(frame->keys().KeyButton(), 8);
        Press(frame, c.keyCode, c.raw, c.modifiers);
        EXPECT_EQ(frame->keys().KeyButton(), 0);
        EXPECT_EQ(frame->document().Image().Modifier[7], c.modifier) << c.label;
        EXPECT_EQ(frame->document().Image().UsageID[7], c.usage) << c.label;
        EXPECT_EQ(Slot(7)->GetLabel(), c.label);
        EXPECT_EQ(frame->keys().Label(7), c.label) << "the stored slot labels the same";
        EXPECT_FALSE(Waiting(7));
    }
}

TEST_F(CaptureTest, SecondClickCancels) {
    Slot(3)->SetLabel(" X");
    const model::ConfigImage before = frame->document().Image();
    Click(Slot(3));
    EXPECT_TRUE(Waiting(3));
    Click(Slot(3));
    EXPECT_FALSE(Waiting(3));
    EXPECT_EQ(frame->keys().KeyButton(), 0);
    EXPECT_EQ(Slot(3)->GetLabel(), " X");
    EXPECT_EQ(frame->document().Image(), before);
}

TEST_F(CaptureTest, WaitMovesToAnotherButton) {
    Click(Slot(0));
    Click(Slot(20));
    EXPECT_EQ(frame->keys().KeyButton(), 21);
    Press(frame, 'A', kA);
    EXPECT_EQ(frame->document().Image().UsageID[20], 0x04);
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x00);
    EXPECT_FALSE(Waiting(20));
    EXPECT_TRUE(Waiting(0)) << "the first button keeps the waiting colour";
    Click(Slot(0));
    EXPECT_FALSE(Waiting(0));
    EXPECT_EQ(frame->keys().KeyButton(), 0);
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x00);
}

TEST_F(CaptureTest, ModifierAloneKeepsWaitingAndIdleKeysChangeNothing) {
    Click(Slot(95));
    Press(frame, WXK_SHIFT, kShift, wxMOD_SHIFT);
    Press(frame, WXK_CONTROL, kCtrl, wxMOD_CONTROL);
    Press(frame, WXK_CONTROL, kRightCtrl, wxMOD_CONTROL);
    EXPECT_EQ(frame->keys().KeyButton(), 96);
    Press(frame, WXK_SPACE, kSpace);
    EXPECT_EQ(frame->document().Image().Modifier[95], 0x00);
    EXPECT_EQ(frame->document().Image().UsageID[95], 0x2C);
    EXPECT_EQ(Slot(95)->GetLabel(), " Spc");

    const model::ConfigImage before = frame->document().Image();
    Press(frame, 'A', kA);
    EXPECT_EQ(frame->document().Image(), before);
}
