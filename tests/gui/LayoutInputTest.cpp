// Capture with real key presses on a French and a German keyboard layout. The board sends key
// positions, so a key stores its position whatever character the layout gives it, and its button
// shows what it types there. Runs on a display with that layout (tests/support/with-xvfb.sh
// --layout), named by ENCODERBOARD_TEST_LAYOUT; skipped elsewhere. On the usual US layout, every
// key keeps the key tables' name.
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/KeyChooser.h"
#include "frame/KeyNames.h"
#include "keys/KeyTables.h"
#include "tests/support/Input.h"
#include "tests/support/Window.h"

using namespace testsupport;

namespace {

struct LayoutKey {
    const char* layout;
    unsigned x11;  // the key's hardware code: its position
    uint8_t usage;
    const char* label;  // UTF-8
    const char* what;
    // Wine's X driver guesses each key's scan code from the characters the display's layout
    // gives it, and finds none for some keys (such as ß): under Wine such a key arrives with a
    // made-up scan code, where Windows reads the keyboard's own.
    bool positionGuessedByWine = true;
};

// clang-format off
constexpr LayoutKey kLayoutKeys[] = {
    {"fr", 24, 0x14, " A", "a, at the Q position"},
    {"fr", 25, 0x1A, " Z", "z, at the W position"},
    {"fr", 47, 0x33, " M", "m, at the ; position"},
    {"fr", 38, 0x04, " Q", "q, at the A position"},
    {"fr", 10, 0x1E, " &", "&, at the 1 position"},
    {"de", 29, 0x1C, " Z", "z, at the Y position"},
    {"de", 52, 0x1D, " Y", "y, at the Z position"},
    {"de", 11, 0x1F, " 2", "2, at the 2 position"},
    {"de", 20, 0x2D, " \xC3\x9F", "sharp s, at the - position", false},
    {"de", 51, 0x32, " #", "#, at the ISO #~ position"},
    {"de", 61, 0x38, " -", "-, at the / position"},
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
                            [&] { return frame->keys().KeyButton() == slot + 1; }));
        ASSERT_TRUE(PressOnXServer(key.x11)) << "xdotool did not start";
        ASSERT_TRUE(WaitFor("the key to be taken", [&] { return frame->keys().KeyButton() == 0; }))
            << key.what;
        EXPECT_EQ(frame->document().Image().UsageID[slot], key.usage) << layout << ": " << key.what;
        EXPECT_EQ(frame->document().Image().Modifier[slot], 0) << key.what;
        // The label shows what the key types; the tooltip names its US key where that differs.
        const wxString label = frame->keyButtons[slot]->GetLabelText();
        EXPECT_EQ(label, wxString::FromUTF8(key.label)) << key.what;
        const wxString usName = wxString::FromUTF8(std::string(keys::UsageName(key.usage)));
        const bool named = label != " " + usName;
        EXPECT_EQ(frame->keyButtons[slot]->GetToolTipText().Contains(usName + " position"), named)
            << key.what << ": " << frame->keyButtons[slot]->GetToolTipText();
        EXPECT_EQ(frame->keys().Label(slot), label) << "a refresh names it the same";
    }
    EXPECT_GT(pressed, 0) << "no keys listed for the layout " << layout;
}

TEST_F(LayoutInputTest, TheKeyChooserGroupsKeysByWhatTheyType) {
    wxString layout;
    wxGetEnv("ENCODERBOARD_TEST_LAYOUT", &layout);
    using keys::KeyGroup;
    const std::vector<uint8_t> letters = frame::KeyChooser::KeysShownIn(KeyGroup::Letters);
    const auto isLetter = [&](uint8_t usage) {
        return std::find(letters.begin(), letters.end(), usage) != letters.end();
    };
    // The US ; position types M on a French layout, the US M position a comma.
    EXPECT_EQ(isLetter(0x33), layout == "fr");
    EXPECT_EQ(isLetter(0x10), layout != "fr");
    EXPECT_EQ(frame::KeyChooser::GroupShown(0x10),
              layout == "fr" ? KeyGroup::Others : KeyGroup::Letters);
    EXPECT_EQ(letters.size(), 26u) << "one key for each letter on " << layout;
}

TEST_F(LayoutInputTest, OnTheUsLayoutEveryKeyHasItsTableName) {
    if (wxGetEnv("ENCODERBOARD_TEST_LAYOUT", nullptr)) GTEST_SKIP() << "not the US layout";
    for (const keys::KeyRow& row : keys::KeyRows()) {
        const std::string name(keys::UsageName(row.usageId));
        if (name.empty()) continue;  // the modifiers
        EXPECT_EQ(frame::KeystrokeLabel(model::kModCtrl, row.usageId), " ctl+" + name);
        EXPECT_TRUE(frame::UsPositionNote(row.usageId).empty()) << name;
    }
}
