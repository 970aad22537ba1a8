// Capture with real input: pointer clicks and key presses go through the X server.
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

// Drives the window's key capture through wxUIActionSimulator, so clicks and keys arrive as real
// input events. Each round clicks a key button, waits until the window reports it as waiting,
// sends a key, then waits for the report to drop to 0 before reading the image and label. Input
// arrives asynchronously, so skipping a wait could send a key too early or read old bytes.
class RealInputTest : public WindowTest {
  protected:
    void ClickWithPointer(wxWindow* window) { testsupport::ClickWithPointer(sim, window); }
    wxUIActionSimulator sim;
};

TEST_F(RealInputTest, ClickThenCtrlShiftAThenShiftAloneThenSpaceThenF5) {
    ClickWithPointer(frame->keyButtons[0]);
    ASSERT_TRUE(
        WaitFor("key button 1 to wait for a key", [&] { return frame->keys().KeyButton() == 1; }));
    sim.Char('a', wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    // Ctrl is bit 0x01 and Shift bit 0x02, so together 0x03; the letter is stored as its HID
    // usage, 0x04 for A.
    EXPECT_EQ(frame->document().Image().Modifier[0], 0x03);
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x04);
    EXPECT_EQ(frame->keyButtons[0]->GetLabel(), " ctl+shft+A");

    ClickWithPointer(frame->keyButtons[17]);
    // KeyButton() counts from 1 because 0 means none is waiting: keyButtons[17] reports 18.
    ASSERT_TRUE(WaitFor("key button 18 to wait for a key",
                        [&] { return frame->keys().KeyButton() == 18; }));
    // Counting starts before Shift is pressed; without a key-up seen, the check that the button
    // still waits would pass even if Shift got lost.
    const KeyUpCounter keyUps(KeyReceiver(frame));
    sim.KeyDown(WXK_SHIFT);
    sim.KeyUp(WXK_SHIFT);
    ASSERT_TRUE(WaitFor("a key-up to reach the window", [&] { return keyUps.count() > 0; }))
        << "Shift never reached the window";
    EXPECT_EQ(frame->keys().KeyButton(), 18) << "Shift alone keeps the button waiting";
    sim.Char(WXK_SPACE);
    ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    EXPECT_EQ(frame->document().Image().Modifier[17], 0x00);
    EXPECT_EQ(frame->document().Image().UsageID[17], 0x2C);
    EXPECT_EQ(frame->keyButtons[17]->GetLabel(), " Spc");

    // Button 1 already holds ctl+shft+A, so this also shows that a new key clears the old
    // modifiers.
    ClickWithPointer(frame->keyButtons[0]);
    ASSERT_TRUE(
        WaitFor("key button 1 to wait for a key", [&] { return frame->keys().KeyButton() == 1; }));
    sim.Char(WXK_F5);
    ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }));
    EXPECT_EQ(frame->document().Image().Modifier[0], 0x00);
    EXPECT_EQ(frame->document().Image().UsageID[0], 0x3E);
    EXPECT_EQ(frame->keyButtons[0]->GetLabel(), " F5");
}
