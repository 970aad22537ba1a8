// Capture with real key presses on a French and a German keyboard layout. The board sends key
// positions, so a key stores its position whatever character the layout gives it. Runs on a
// display with that layout (tests/support/with-xvfb.sh --layout), named by
// ENCODERBOARD_TEST_LAYOUT; skipped elsewhere.
#include <wx/utils.h>

#include <string>

#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

struct LayoutKey {
    const char* layout;
    unsigned x11;  // the key's hardware code: its position
    uint8_t usage;
    const char* what;
    // Wine's X driver guesses each key's scan code from the characters the display's layout
    // gives it, and finds none for some keys (such as ß): under Wine such a key arrives with a
    // made-up scan code, where Windows reads the keyboard's own.
    bool positionGuessedByWine = true;
};

// clang-format off
constexpr LayoutKey kLayoutKeys[] = {
    {"fr", 24, 0x14, "a, at the Q position"},
    {"fr", 25, 0x1A, "z, at the W position"},
    {"fr", 47, 0x33, "m, at the ; position"},
    {"fr", 38, 0x04, "q, at the A position"},
    {"de", 29, 0x1C, "z, at the Y position"},
    {"de", 52, 0x1D, "y, at the Z position"},
    {"de", 20, 0x2D, "sharp s, at the - position", false},
    {"de", 51, 0x32, "#, at the ISO #~ position"},
    {"de", 61, 0x38, "-, at the / position"},
};
// clang-format on

#ifdef __WXMSW__
constexpr bool kUnderWine = true;  // the Windows build's tests run under Wine
#else
constexpr bool kUnderWine = false;
#endif

}  // namespace

class LayoutInputTest : public WindowTest {
  protected:
    wxUIActionSimulator sim;
};

TEST_F(LayoutInputTest, KeysAreStoredByTheirPositionWhateverTheyType) {
    wxString layout;
    if (!wxGetEnv("ENCODERBOARD_TEST_LAYOUT", &layout)) GTEST_SKIP() << "no layout given";
    int pressed = 0;
    for (const LayoutKey& key : kLayoutKeys) {
        if (layout != key.layout || (kUnderWine && !key.positionGuessedByWine)) continue;
        const int slot = pressed++;
        ClickWithPointer(sim, frame->keyButtons[slot]);
        ASSERT_TRUE(WaitFor("the key button to wait for a key",
                            [&] { return frame->KeyButton == slot + 1; }));
        ASSERT_TRUE(PressOnXServer(key.x11)) << "xdotool did not start";
        ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->KeyButton == 0; }))
            << key.what;
        EXPECT_EQ(frame->image.UsageID[slot], key.usage) << layout << ": " << key.what;
        EXPECT_EQ(frame->image.Modifier[slot], 0) << key.what;
    }
    EXPECT_GT(pressed, 0) << "no keys listed for the layout " << layout;
}
