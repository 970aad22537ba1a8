// The fixed key layout toggle and how a refresh shows the flag.
#include "tests/support/Window.h"

using namespace testsupport;

// Drives the fixed layout button through real window events and checks four things that must
// agree: byte 42 of the configuration, the button's colour and label, the status text, and which
// key buttons are enabled. The flag changes in two ways, by a click or by writing the image and
// calling UpdateButtons. The tests pin where these differ, as a refresh leaves the status text
// alone.
class FixedLayoutTest : public WindowTest {
  protected:
    int EnabledKeys() {
        int n = 0;
        // IsEnabled adds 1 or 0; in wx a button under a disabled parent also counts as disabled.
        for (wxButton* b : frame->keyButtons) n += b->IsEnabled();
        return n;
    }
    bool Yellow() { return frame->WxButton71->GetBackgroundColour() == frame->colours.fixedLayout; }
};

TEST_F(FixedLayoutTest, ToggleSwitchesFlagLookAndKeys) {
    SetInImage(frame, [](model::ConfigImage& image) {
        // Usages run from 0x04 to 0x17, so no slot is empty and a lost key would show in the
        // comparison at the end.
        for (int slot = 0; slot < 96; ++slot) image.UsageID[slot] = 0x04 + slot % 20;
    });
    Choose(frame->rows[0].function, 0);  // channel 1 uses columns 1 and 2 only
    const model::ConfigImage keys = frame->document().Image();

    Click(frame->WxButton71);
    EXPECT_EQ(frame->document().Image().Configuration[42], 1);
    EXPECT_TRUE(Yellow());
    EXPECT_EQ(frame->WxButton71->GetLabel(), "Use My Own Keys -->");
    EXPECT_EQ(EnabledKeys(), 0);
    EXPECT_EQ(frame->status().Text(), " Default key set for VOZAvavir is used");

    Choose(frame->rows[0].function, 5);  // a function pick keeps the keys disabled
    EXPECT_EQ(EnabledKeys(), 0);
    EXPECT_EQ(frame->keyButtons[80]->GetLabel(), frame->keys().Label(80));

    Click(frame->WxButton71);
    EXPECT_EQ(frame->document().Image().Configuration[42], 0);
    EXPECT_FALSE(Yellow());
    EXPECT_EQ(frame->WxButton71->GetLabel(), "Use VozAvavir -->");
    EXPECT_EQ(frame->status().Text(), " Customer keys are used");
    // Function 5 was picked while the keys were disabled, so the count follows the latest pick,
    // not the first one.
    EXPECT_EQ(EnabledKeys(), 6) << "only the columns channel 1's function uses";
    // Only the key arrays are compared, since the function pick changed Configuration.
    EXPECT_TRUE(std::equal(keys.Modifier, keys.Modifier + 96, frame->document().Image().Modifier));
    EXPECT_TRUE(std::equal(keys.UsageID, keys.UsageID + 96, frame->document().Image().UsageID));
}

TEST_F(FixedLayoutTest, WaitingButtonStaysWaitingAcrossTheToggle) {
    Click(frame->keyButtons[4]);
    Click(frame->WxButton71);
    // KeyButton counts from 1, so index 4 reads as 5.
    EXPECT_EQ(frame->keys().KeyButton(), 5);
    EXPECT_EQ(frame->keyButtons[4]->GetBackgroundColour(), frame->colours.waiting);
}

TEST_F(FixedLayoutTest, RefreshShowsOnlyFlagOneAndFollowsTheImageBack) {
    SetInImage(frame, [](model::ConfigImage& image) {
        // Gives all 16 channels a function code, so that clearing the flag enables all 96 keys.
        for (int c = 0; c < 16; ++c) image.Configuration[c] = 0x20;
        image.Configuration[42] = 1;
    });
    frame->UpdateButtons();
    EXPECT_TRUE(Yellow());
    // The refresh label has one dash before the arrow, the click's has two.
    EXPECT_EQ(frame->WxButton71->GetLabel(), "Use My Own Keys ->");
    EXPECT_EQ(EnabledKeys(), 0);
    const wxString status = frame->status().Text();

    SetInImage(frame, [&](model::ConfigImage& image) { image.Configuration[42] = 0; });
    frame->UpdateButtons();
    EXPECT_FALSE(Yellow());
    EXPECT_EQ(frame->WxButton71->GetLabel(), "Use VozAvavir -->");
    EXPECT_EQ(EnabledKeys(), 96);
    EXPECT_EQ(frame->status().Text(), status);

    SetInImage(frame, [&](model::ConfigImage& image) {
        image.Configuration[42] = 2;  // not shown as the fixed layout...
    });
    frame->UpdateButtons();
    EXPECT_FALSE(Yellow());
    EXPECT_EQ(EnabledKeys(), 96);
    Click(frame->WxButton71);  // ...but a click takes it as set
    // The click turns 2 into 0, not 1.
    EXPECT_EQ(frame->document().Image().Configuration[42], 0);
    EXPECT_EQ(frame->status().Text(), " Customer keys are used");
}

TEST_F(FixedLayoutTest, DisableThenEnableTouchesOnlyKeyButtons) {
    frame->keys().DisableButtons();
    EXPECT_EQ(EnabledKeys(), 0);
    EXPECT_TRUE(frame->WxButton71->IsEnabled());
    EXPECT_TRUE(frame->rows[0].function->IsEnabled());
    frame->keys().EnableButtons();
    // All 96 are expected although this test picks no function.
    EXPECT_EQ(EnabledKeys(), 96);
}
